/*
 * Plays a sound for each press or drag and feeds it a velocity taken from the twirl's speed.
 * StartChannel adds channels to m_listChannel, and OnFixedStep updates them and drops those that
 * have finished. Without a TwirlModule that step does nothing, and channels stay listed until
 * OnDisable.
 */
#include "host/render/slider_sound_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/base/describe.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene_object.h"

namespace kv {

const Type SliderSoundController::kType =
    Describe<SliderSoundController>("SliderSoundController")
        .Field<&SliderSoundController::FMODSoundModule>("FMODSoundModule")
        .Field<&SliderSoundController::FMODEventPath>("FMODEventPath")
        .Field<&SliderSoundController::m_trigger>("m_trigger")
        .Field<&SliderSoundController::factor>("factor")
        .Field<&SliderSoundController::speed>("speed")
        .Field<&SliderSoundController::offset>("offset")
        .Field<&SliderSoundController::damp>("damp")
        .Field<&SliderSoundController::text>("text")
        .Field<&SliderSoundController::overrideLuaControl>("overrideLuaControl");

void SliderSoundController::StartChannel() {
  if (FMODEventPath.empty()) return;
  auto channel = std::make_shared<FMODSoundChannel>();
  channel->Init(FMODSoundModule.Get(), FMODEventPath, m_trigger.Get());
  channel->Play();
  m_listChannel.push_back(std::move(channel));
}

void SliderSoundController::beginDrag(BaseEventData* /*eventData*/) { StartChannel(); }

void SliderSoundController::beginClickPlay(const std::optional<std::string>& /*eventPath*/) {
  StartChannel();
}

void SliderSoundController::OnStart() {
  SceneObject& object = GetSceneObject();
  if (overrideLuaControl) {
    // The listener holds a handle, not a bare pointer, so it does nothing once this component is
    // destroyed.
    const Handle<SliderSoundController> self = this;
    object.GetOrAddComponent<EventTrigger>()
        .AddEntry(EventTriggerType::PointerDown)
        .callback->AddListener([self](BaseEventData*) {
          if (self) self->beginClickPlay(std::nullopt);
        });
  }
  // The kv:: is needed because the member of the same name hides the type.
  FMODSoundModule = &object.GetOrAddComponent<kv::FMODSoundModule>();
  twirlModule = object.GetComponent<TwirlModule>();
}

void SliderSoundController::OnFixedStep() {
  if (!twirlModule) return;
  const bool dragging = twirlModule->isDragging;
  // A logarithmic scale: speed 100 with offset 1 and factor 3 gives (2 + 1) / 3 = 1.
  const float v = (std::log10(twirlModule->speed) + offset) / factor;
  if (dragging && v < speed) {
    // During a drag the value falls gradually: a 0.02 s step with damp 5 takes off a tenth, so 1
    // becomes 0.9. The limit of 1 keeps a large damp from pushing it past zero.
    speed -= speed * std::min(Time::FixedDeltaTime() * damp, 1.F);
  } else {
    speed = v;
  }
  if (dragging) isDragged = true;
  // A twirl at rest has speed 0, whose logarithm is minus infinity. Turning that into 0 lets the
  // stop test below succeed.
  if (std::isinf(speed)) speed = 0;

  // The loop runs over a copy, because it erases from m_listChannel.
  const std::vector<std::shared_ptr<FMODSoundChannel>> channels = m_listChannel;
  for (const std::shared_ptr<FMODSoundChannel>& channel : channels) {
    if (isDragged && speed == 0 && !twirlModule->isDragging) {
      if (channel->EventEmitter) channel->EventEmitter->Stop();
      isDragged = false;
    }
    if (channel->IsPlaying()) {
      channel->EventEmitter->SetParameter(std::string(kVelocity), speed);
    } else {
      channel->Cleanup();
      std::erase(m_listChannel, channel);
    }
  }
}

void SliderSoundController::OnDisable() {
  const std::vector<std::shared_ptr<FMODSoundChannel>> channels = m_listChannel;
  for (const std::shared_ptr<FMODSoundChannel>& channel : channels) {
    if (channel->EventEmitter) channel->EventEmitter->Stop();
    channel->Cleanup();
    std::erase(m_listChannel, channel);
  }
}

}  // namespace kv
