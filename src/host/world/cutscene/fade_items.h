// The game's screen fades: while one runs, a copy of the fade template covers the screen in a
// colour that comes in or goes out over the item's duration.
#pragma once

#include "engine/cutscene/cutscene_item.h"
#include "engine/ui/graphics/image.h"

namespace kv {

// A "from" fade starts at From's colour, whose alpha falls along a quarter cosine; a "to" fade ends
// at To's colour, whose alpha rises along a quarter sine. The copy goes at the end and at a stop.
class ScreenFade : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  Color From;
  Color To;
  Handle<SceneObject> transGameObject;  // the copy, while it runs
  Handle<UIImage> image;

 protected:
  ScreenFade(Color from, Color to, bool fadesIn) : From(from), To(to), fadesIn_(fadesIn) {}

 private:
  void Trigger() override;
  void UpdateTime(float time, float deltaTime) override;
  void SetTime(float time, float deltaTime) override;
  void End() override { Close(); }
  void Stop() override { Close(); }
  void ReverseTrigger() override { Close(); }
  void ReverseEnd() override;

  void Close();

  bool fadesIn_;  // from From, rather than to To
};

inline constexpr Color kClearColor{0, 0, 0, 0};

class FadeFromBlackEx : public ScreenFade {
  KV_TYPE(ScreenFade)

 public:
  FadeFromBlackEx() : ScreenFade(kBlack, kClearColor, true) {}
};

class FadeFromWhiteEx : public ScreenFade {
  KV_TYPE(ScreenFade)

 public:
  FadeFromWhiteEx() : ScreenFade(kWhite, kClearColor, true) {}
};

class FadeToBlackEx : public ScreenFade {
  KV_TYPE(ScreenFade)

 public:
  FadeToBlackEx() : ScreenFade(kClearColor, kBlack, false) {}
};

class FadeToWhiteEx : public ScreenFade {
  KV_TYPE(ScreenFade)

 public:
  FadeToWhiteEx() : ScreenFade(kClearColor, kWhite, false) {}
};

}  // namespace kv
