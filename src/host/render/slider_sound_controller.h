// Plays a sound while the twirl on its object turns, feeds the turning speed to the event's
// "Velocity", and stops the sound once the turn has died away.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/events/event_trigger.h"
#include "engine/ui/graphics/text.h"
#include "host/render/twirl_module.h"
#include "host/sound/fmod_sound_channel.h"

namespace kv {

class SliderSoundController : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  static constexpr std::string_view kVelocity = "Velocity";

  Handle<kv::FMODSoundModule> FMODSoundModule;  // found or added when it first runs
  std::string FMODEventPath;                    // what every channel plays
  Handle<EventTrigger> m_trigger;               // handed to every channel
  std::vector<std::shared_ptr<FMODSoundChannel>> m_listChannel;  // started and not yet ended
  float factor = 6;  // "Velocity" = (log10(squared turn) + offset) / factor
  float speed = 0;   // the value sent as "Velocity"
  float offset = 4;
  float damp = 1;  // fall-off rate of the sent value while a drag rests, per second
  Handle<Text> text;
  bool overrideLuaControl = false;  // adds its own pointer-down entry when it first runs

  void beginDrag(BaseEventData* eventData);
  // Plays FMODEventPath, whatever the argument says.
  void beginClickPlay(const std::optional<std::string>& eventPath);

 private:
  void OnStart() override;
  void OnFixedStep() override;
  void OnDisable() override;
  void StartChannel();

  bool isDragged = false;  // a drag has been seen since the sound last stopped
  Handle<TwirlModule> twirlModule;
};

}  // namespace kv
