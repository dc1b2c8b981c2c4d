/*
 * Reads the sound banks at the first lookup, finds events and volume groups by path, and drives
 * all tracked instances once a frame. The first use of the shared Runtime hooks Step into the
 * Layout stage and the cleanup into Shutdown. Instances are held weakly here, so being tracked
 * does not keep one alive. Listener slots live in the same Runtime and can be set before any bank
 * is read.
 */
#include "engine/audio/sound_events.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/loaded_clip.h"
#include "engine/audio/sound_device.h"
#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_time.h"

namespace kv {
namespace {

struct Runtime {
  bool banksRead = false;
  // The transparent comparison lets FindEvent search with a string view, without building a
  // string.
  std::map<std::string, std::shared_ptr<SoundEvent>, std::less<>> events;
  std::map<std::string, std::shared_ptr<VolumeGroup>, std::less<>> groups;
  std::vector<std::weak_ptr<SoundInstance>> instances;
  // A slot needs both a placement and its present flag to be heard; the two are set by separate
  // calls and may come in either order.
  std::array<std::optional<ListenerPlacement>, SoundEvents::kMostListeners> listeners;
  std::array<bool, SoundEvents::kMostListeners> present{};
};

void Step();

Runtime& TheRuntime() {
  // The initializer runs once, so the hooks are added once, however often the runtime is asked
  // for.
  static Runtime& runtime = []() -> Runtime& {
    FrameLoop::At(Stage::Layout) += [] { Step(); };
    FrameLoop::At(Stage::Shutdown) += [] {
      // Instances stop first, while the device is open, then the clips' buffers go, and the device
      // closes last. In another order the voices could still hold buffers, or the device would be
      // gone before they were deleted.
      for (const auto& weak : TheRuntime().instances) {
        if (const auto instance = weak.lock()) instance->Stop(SoundStop::Immediate);
      }
      TheRuntime().instances.clear();
      LoadedClip::ForgetAll();
      SoundDevice::Close();
      // With this flag down, a lookup after the shutdown reads the banks afresh.
      TheRuntime().banksRead = false;
      TheRuntime().events.clear();
      TheRuntime().groups.clear();
    };
    // It is not deleted, so it stays valid for code that runs while statics are being destroyed.
    return *new Runtime;
  }();
  return runtime;
}

SoundParameter::Factors ReadFactors(const Json& json) {
  const std::vector<Json> ends = json.Elements();
  // The list holds the factor at the minimum first, so [0.5, 1.5] rises with the value.
  if (ends.size() != 2) json.Fail("give the factor at the minimum and at the maximum");
  return {ends[0].AsFloat(), ends[1].AsFloat()};
}

SoundParameter ReadParameter(std::string name, const Json& json) {
  // Keys outside this list are turned down, so that a misspelt one does not pass as a default.
  json.RequireKnownKeys({"min", "max", "default", "volume", "pitch"});
  SoundParameter parameter;
  parameter.name = std::move(name);
  if (const auto at = json.Find("min")) parameter.minimum = at->AsFloat();
  if (const auto at = json.Find("max")) parameter.maximum = at->AsFloat();
  // Checked after both ends are known, since one may come from the file and the other from the
  // defaults: a minimum of 2 without a maximum fails against the default of 1.
  if (parameter.maximum < parameter.minimum) json.Fail("the maximum lies below the minimum");
  // Without a default in the file the parameter starts at its minimum, which need not be 0.
  parameter.initial = parameter.minimum;
  if (const auto at = json.Find("default")) parameter.initial = at->AsFloat();
  if (const auto at = json.Find("volume")) parameter.volume = ReadFactors(*at);
  if (const auto at = json.Find("pitch")) parameter.pitch = ReadFactors(*at);
  return parameter;
}

std::shared_ptr<VolumeGroup> GroupAt(Runtime& runtime, const std::string& path) {
  // Indexing makes an empty entry for a new path, which the next line fills. Events that name the
  // same path thus share one group and one volume, whether or not a bank lists it.
  auto& group = runtime.groups[path];
  if (!group) group = std::make_shared<VolumeGroup>(path);
  return group;
}

SoundEvent::Definition ReadEvent(Runtime& runtime, std::string path, const Json& json) {
  json.RequireKnownKeys({"clip", "loop", "3d", "minDistance", "maxDistance", "volume", "fadeOut",
                         "group", "parameters"});
  SoundEvent::Definition event;
  event.path = std::move(path);
  // The clip is the one key an event must have; the others keep the definition's defaults.
  event.clip = json.At("clip").AsText();
  if (const auto at = json.Find("loop")) event.loop = at->AsBool();
  if (const auto at = json.Find("3d")) event.spatial = at->AsBool();
  if (const auto at = json.Find("minDistance")) event.minDistance = at->AsFloat();
  if (const auto at = json.Find("maxDistance")) event.maxDistance = at->AsFloat();
  // The defaults of 1 and 20 take part here, so an event that gives just a minimum of 30 is
  // rejected.
  if (event.minDistance <= 0 || event.maxDistance < event.minDistance)
    json.Fail("the distances must be positive, the maximum no less than the minimum");
  if (const auto at = json.Find("volume")) event.volume = at->AsFloat();
  // A negative time counts as none.
  if (const auto at = json.Find("fadeOut")) event.fadeOut = std::max(at->AsFloat(), 0.F);
  if (const auto at = json.Find("group")) event.group = GroupAt(runtime, at->AsText());
  if (const auto at = json.Find("parameters")) {
    for (auto& [name, parameter] : at->Members())
      event.parameters.push_back(ReadParameter(name, parameter));
  }
  return event;
}

void ReadBank(Runtime& runtime, const std::string& name) {
  const std::optional<ResourceFile> file = Resources::ReadText(name);
  if (!file) throw Error(ErrorKind::NotFound, "resources/{}: there is no such sound bank", name);
  const Json bank = Json::Parse(file->content, file->path);
  bank.RequireKnownKeys({"volumeGroups", "events"});
  if (const auto groups = bank.Find("volumeGroups")) {
    // Listed groups are made here, so they can be found even if no event uses them.
    for (const Json& group : groups->Elements()) GroupAt(runtime, group.AsText());
  }
  if (const auto events = bank.Find("events")) {
    for (auto& [path, event] : events->Members())
      runtime.events[path] = std::make_shared<SoundEvent>(ReadEvent(runtime, path, event));
  }
}

// A bank that cannot be read is logged and left out; the others still count.
void ReadBanks(Runtime& runtime) {
  // Set before reading, so that missing or broken settings are reported once rather than at each
  // lookup.
  runtime.banksRead = true;
  std::vector<std::string> banks;
  try {
    const std::optional<ResourceFile> file = Resources::ReadText(SoundEvents::kSettings);
    if (!file) {
      Log::Warning("sound: there is no resources/{}, so no sound events are defined",
                   SoundEvents::kSettings);
      return;
    }
    const Json settings = Json::Parse(file->content, file->path);
    settings.RequireKnownKeys({"banks"});
    // Names are gathered one by one; if a later entry throws, the banks before it are still read
    // below.
    for (const Json& bank : settings.At("banks").Elements()) banks.push_back(bank.AsText());
  } catch (const Error& error) {
    Log::Error("sound: {}", error.what());
  }
  for (const std::string& bank : banks) {
    // Each bank has its own try, so that one failure does not end the loop.
    try {
      ReadBank(runtime, bank);
    } catch (const Error& error) {
      Log::Error("sound: {}", error.what());
    }
  }
}

// Lookups come through here to have the banks read. Calls that do not need them, such as placing a
// listener, use TheRuntime and do not set off the reading.
Runtime& Banks() {
  Runtime& runtime = TheRuntime();
  if (!runtime.banksRead) ReadBanks(runtime);
  return runtime;
}

void PlaceHeardListener(const Runtime& runtime) {
  for (int i = 0; i < SoundEvents::kMostListeners; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // The library has one listener, so the lowest number that is present and placed wins. If 0 is
    // absent and 1 and 2 are ready, 1 is heard. With none ready the last placement stays.
    if (!runtime.present[at] || !runtime.listeners[at]) continue;
    const ListenerPlacement& placement = *runtime.listeners[at];
    SoundDevice::PlaceListener(placement.position, placement.velocity, placement.forward,
                               placement.up);
    return;
  }
}

// Steers every instance, mixes the frame when there is no card, then measures what was mixed.
void Step() {
  Runtime& runtime = TheRuntime();
  // Until something opens the device there is nothing to steer or mix.
  if (!SoundDevice::IsOpen()) return;
  const float seconds = Time::RealDeltaTime();
  std::erase_if(runtime.instances, [](const auto& weak) { return weak.expired(); });
  // The loops walk a copy, because an instance tracked during Update would grow the original and
  // break the iteration. A new one joins at the next step.
  const std::vector<std::weak_ptr<SoundInstance>> instances = runtime.instances;
  PlaceHeardListener(runtime);
  for (const auto& weak : instances) {
    if (const auto instance = weak.lock()) instance->Update(seconds);
  }
  // Rendering stands between the two loops: Update's settings must be in place before the mix, and
  // Measure looks at its outcome. With a card this call does nothing.
  SoundDevice::Render(seconds);
  for (const auto& weak : instances) {
    if (const auto instance = weak.lock()) instance->Measure(seconds);
  }
}

}  // namespace

std::shared_ptr<SoundEvent> SoundEvents::FindEvent(std::string_view path) {
  const Runtime& runtime = Banks();
  const auto found = runtime.events.find(path);
  return found == runtime.events.end() ? nullptr : found->second;
}

std::shared_ptr<VolumeGroup> SoundEvents::FindVolumeGroup(std::string_view path) {
  const Runtime& runtime = Banks();
  const auto found = runtime.groups.find(path);
  return found == runtime.groups.end() ? nullptr : found->second;
}

// The answer says whether the event exists, not whether it can be heard: an event whose clip
// cannot be read still gives true.
bool SoundEvents::PlayOneShot(std::string_view path, Vector3 position) {
  const std::shared_ptr<SoundEvent> event = FindEvent(path);
  if (!event) return false;
  const std::shared_ptr<SoundInstance> instance = event->CreateInstance();
  // Placed before the start, so that the sound does not begin at another position.
  instance->Place(position);
  instance->Start();
  // Nobody keeps a handle to this instance, so it is released as soon as it has started.
  instance->Release();
  return true;
}

void SoundEvents::SetListenerPresent(int number, bool present) {
  // A number outside the slots is ignored, here and in PlaceListener.
  if (number < 0 || number >= kMostListeners) return;
  TheRuntime().present[static_cast<std::size_t>(number)] = present;
}

void SoundEvents::PlaceListener(int number, const ListenerPlacement& placement) {
  if (number < 0 || number >= kMostListeners) return;
  TheRuntime().listeners[static_cast<std::size_t>(number)] = placement;
}

SoundStats SoundEvents::Stats() {
  const Runtime& runtime = TheRuntime();
  // Expired entries may remain until the next step, and a living instance may no longer be valid;
  // neither is counted.
  return {.instances = static_cast<int>(std::ranges::count_if(runtime.instances,
                                                              [](const auto& weak) {
                                                                const auto instance = weak.lock();
                                                                return instance &&
                                                                       instance->IsValid();
                                                              })),
          .voicesInUse = SoundDevice::VoicesInUse(),
          .voicesMade = SoundDevice::VoicesMade(),
          .clips = LoadedClip::Count()};
}

void SoundEvents::Track(std::shared_ptr<SoundInstance> instance) {
  // Stored as a weak pointer; Step removes it once the instance is gone.
  TheRuntime().instances.push_back(instance);
}

}  // namespace kv
