// Tells the grass shader where the character it sits on stands, so that the grass bends round it.
#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

namespace kv {

// While enabled, the global keyword "_PLAYER_INTERACTIVE_ON" is on and the global vector
// "_CharacterPos" follows the object. The last to run its frame wins; any one disabled turns the
// keyword off for all.
class GrassInteractive : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  static constexpr std::string_view _PLAYER_INTERACTIVE_ON = "_PLAYER_INTERACTIVE_ON";
  static constexpr std::string_view _CHARACTER_POS = "_CharacterPos";
  static inline int _PROPERTY_ID_CHARACTER_POS = 0;  // taken at each enable

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
};

}  // namespace kv
