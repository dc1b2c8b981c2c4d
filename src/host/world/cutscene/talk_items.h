// The game's actions that show lines of text: each hands its list of records to its function of
// KvCutsceneDirector as one message text (see message_text.h), once, when it is triggered.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/cutscene/cutscene_item.h"

namespace kv {

class ShowTextByStory : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  // A field added here reaches the scripts only once Text() joins it as well. Joined last, it
  // leaves the positions of the others unchanged.
  struct MessageInfo {
    static const Type kType;

    std::string msg;
    int interval = 0;
    // Does not hold the colour back; it only tells the reader whether one was meant.
    bool hasColor = false;
    Color color = kWhite;
    int fontSize = 0;

    std::string Text() const;
  };

  // The order of the list is the order of the entries in the message.
  std::vector<MessageInfo> info;
  bool isCanSkip = false;

 private:
  void Trigger() override;
};

class ShowTextByTalk : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  // Name and message each have a flag, a colour and a font size of their own.
  struct MessageInfo {
    static const Type kType;

    bool isAvater = false;
    std::string name;
    std::string msg;
    int interval = 0;
    bool nameHasColor = false;
    Color nameColor = kWhite;
    int nameFontSize = 0;
    bool msgHasColor = false;
    Color msgColor = kWhite;
    int msgFontSize = 0;

    std::string Text() const;
  };

  std::vector<MessageInfo> info;
  bool isCanSkip = false;

 private:
  void Trigger() override;
};

class UICommonTalkWindow : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  struct TalkInfo {
    static const Type kType;

    bool isLeft = false;
    std::string headImagePath;
    std::string headName;
    std::string talkText;
    float durationTime = 0;

    std::string Text() const;
  };

  std::vector<TalkInfo> info;
  int sortOder = 0;

 private:
  void Trigger() override;
};

// Has the fields of UICommonTalkWindow's record plus beginTime and talkId.
class UIGlobalTalkWindow : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  struct TalkInfo {
    static const Type kType;

    bool isLeft = false;
    std::string headImagePath;
    std::string headName;
    std::string talkText;
    // A text, unlike durationTime, so it goes out exactly as entered, with no number formatting.
    std::string beginTime;
    float durationTime = 0;
    std::string talkId;

    std::string Text() const;
  };

  std::vector<TalkInfo> info;
  int sortOder = 0;

 private:
  void Trigger() override;
};

}  // namespace kv
