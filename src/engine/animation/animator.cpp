#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/callback_nesting.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene_object.h"

namespace kv {
namespace {

OrderedList<Animator>& Running() {
  static auto& running = *new OrderedList<Animator>;
  return running;
}

// At most so many loops of a clip fire their events in one step; the rest are passed over.
constexpr int kMaxLoopsAStep = 100;

}  // namespace

const Type Animator::kType = Describe<Animator>("Engine.Animator")
                                 .Field<&Animator::controller_>("controller")
                                 .Field<&Animator::speed>("speed");

const Action& Animator::animationStage = FrameLoop::At(Stage::Animation) += StepAll;

// FNV-1a, as a signed number, since scripts and records pass hashes as 32-bit integers.
int Animator::StringToHash(std::string_view name) {
  std::uint32_t hash = 2166136261U;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619U;
  }
  return static_cast<int>(hash);
}

void Animator::StepAll() {
  const float seconds = Time::DeltaTime();
  Running().ForEach([&](Animator& animator) { Guarded([&] { animator.Update(seconds); }); });
}

void Animator::OnEnable() { Running().Append(*this, place_); }

void Animator::OnDisable() { Running().Remove(place_); }

void Animator::SetController(AnimatorController* controller) {
  controller_ = controller;
  Rebuild();
}

void Animator::Rebuild() const {
  ++builds_;
  builtFor_ = controller_.Get();
  runs_.clear();
  if (!builtFor_) return;
  for (const AnimatorLayer& layer : builtFor_->layers) {
    Run& run = runs_.emplace_back();
    for (const AnimatorState& state : layer.states) {
      auto& behaviours = run.behaviours.emplace_back();
      for (const Type* type : state.behaviours.types) {
        behaviours.emplace_back(static_cast<StateMachineBehaviour*>(type->Create().release()));
      }
    }
    if (!layer.defaultState.empty() && layer.IndexOf(layer.defaultState) < 0) {
      Log::Error("the layer '{}' of '{}' has no state '{}' to begin in", layer.name,
                 builtFor_->Name(), layer.defaultState);
    }
  }
}

const AnimatorLayer& Animator::Layer(int layerIndex) const {
  if (layerIndex < 0 || layerIndex >= LayerCount()) {
    throw Error(ErrorKind::OutOfRange, "the animator has no layer {}", layerIndex);
  }
  return builtFor_->layers[layerIndex];
}

int Animator::LayerCount() const {
  RebuildIfStale();
  return static_cast<int>(runs_.size());
}

std::string Animator::GetLayerName(int layerIndex) const { return Layer(layerIndex).name; }

int Animator::GetLayerIndex(std::string_view layerName) const {
  for (int i = 0; i < LayerCount(); ++i) {
    if (builtFor_->layers[i].name == layerName) return i;
  }
  return -1;
}

bool Animator::HasState(int layerIndex, int stateHash) const {
  const AnimatorLayer& layer = Layer(layerIndex);
  for (std::size_t state = 0; state < layer.states.size(); ++state) {
    const AnimatorStateInfo info = InfoOf(layerIndex, static_cast<int>(state), 0);
    if (info.nameHash == stateHash || info.fullPathHash == stateHash) return true;
  }
  return false;
}

void Animator::RebuildIfStale() const {
  if (builtFor_ != controller_.Get()) Rebuild();
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  for (int i = layer < 0 ? 0 : layer; i < (layer < 0 ? LayerCount() : layer + 1); ++i) {
    const AnimatorLayer& each = Layer(i);
    for (std::size_t state = 0; state < each.states.size(); ++state) {
      const AnimatorStateInfo info = InfoOf(i, static_cast<int>(state), 0);
      if (info.nameHash != stateHash && info.fullPathHash != stateHash) continue;
      runs_[i].wanted = Wanted{static_cast<int>(state), normalizedTime};
      return;
    }
  }
  Log::Warning("the animator of '{}' has no such state to play", Name());
}

AnimatorStateInfo Animator::InfoOf(int layerIndex, int state, float time) const {
  const AnimatorLayer& layer = builtFor_->layers[layerIndex];
  const AnimatorState& current = layer.states[state];
  const AnimationClip* clip = current.clip.Get();
  AnimatorStateInfo info;
  info.nameHash = StringToHash(current.name);
  info.pathHash = info.fullPathHash = StringToHash(layer.name + "." + current.name);
  info.length = clip ? clip->Length() : 0;
  info.normalizedTime = info.length > 0 ? time / info.length : 0;
  info.speed = current.speed;
  info.speedMultiplier = speed;
  info.tagHash = StringToHash(current.tag);
  info.loop = clip && clip->IsLooping();
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
  Layer(layerIndex);
  const Run& run = runs_[layerIndex];
  return run.state < 0 ? AnimatorStateInfo{} : InfoOf(layerIndex, run.state, run.time);
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
  const AnimatorLayer& layer = Layer(layerIndex);
  const Run& run = runs_[layerIndex];
  if (run.state < 0 || !layer.states[run.state].clip) return {};
  return {AnimatorClipInfo{layer.states[run.state].clip, 1}};
}

std::vector<StateMachineBehaviour*> Animator::GetBehaviours(const Type& type) const {
  RebuildIfStale();
  std::vector<StateMachineBehaviour*> found;
  for (const Run& run : runs_) {
    for (const auto& behaviours : run.behaviours) {
      for (const auto& behaviour : behaviours) {
        if (behaviour->GetType().IsA(type)) found.push_back(behaviour.get());
      }
    }
  }
  return found;
}

bool Animator::StillRunning(std::uint32_t builds) const {
  return IsActiveAndEnabled() && builds_ == builds;
}

void Animator::Update(float seconds) {
  if (!IsActiveAndEnabled()) return;
  RebuildIfStale();
  for (int i = 0; i < static_cast<int>(runs_.size()); ++i) {
    if (!StepLayer(i, seconds)) return;
  }
}

bool Animator::StepLayer(int layerIndex, float seconds) {
  const std::uint32_t builds = builds_;
  const AnimatorLayer& layer = builtFor_->layers[layerIndex];
  if (layer.states.empty()) return true;
  Run& run = runs_[layerIndex];
  if (run.state < 0 && !run.wanted && !Enter(layerIndex, layer.DefaultIndex(), 0)) return false;
  if (const std::optional<Wanted> wanted = std::exchange(run.wanted, std::nullopt)) {
    const AnimationClip* clip = layer.states[wanted->state].clip.Get();
    const bool fromTheStart = wanted->normalizedTime == kFromTheStart;
    const float time = fromTheStart ? 0 : wanted->normalizedTime * (clip ? clip->Length() : 0);
    if ((wanted->state != run.state || !fromTheStart) && !Enter(layerIndex, wanted->state, time)) {
      return false;
    }
  }

  const AnimatorState& state = layer.states[run.state];
  const float before = run.time;
  run.time += seconds * speed * state.speed;
  if (!FireEvents(layerIndex, before, run.time, std::exchange(run.fresh, false))) return false;

  // A clip that does not loop goes on to the next state at its end.
  const AnimationClip* clip = state.clip.Get();
  if (state.next.empty() || (clip && clip->IsLooping())) return true;
  if (run.time < (clip ? clip->Length() : 0)) return true;
  const int next = layer.IndexOf(state.next);
  if (next < 0) {
    Log::Error("the state '{}' of '{}' goes on to '{}', which is not there", state.name,
               builtFor_->Name(), state.next);
    return true;
  }
  return Enter(layerIndex, next, 0) && StillRunning(builds);
}

bool Animator::Enter(int layerIndex, int state, float time) {
  const std::uint32_t builds = builds_;
  Run& run = runs_[layerIndex];
  if (run.state >= 0) {
    const AnimatorStateInfo left = InfoOf(layerIndex, run.state, run.time);
    const auto behaviours = run.behaviours[run.state];
    for (const auto& behaviour : behaviours) {
      RunCallback([&] { behaviour->OnStateExit(*this, left, layerIndex); });
      if (!StillRunning(builds)) return false;
    }
  }
  run.state = state;
  run.time = time;
  run.fresh = true;
  const AnimatorStateInfo entered = InfoOf(layerIndex, state, time);
  const auto behaviours = run.behaviours[state];
  for (const auto& behaviour : behaviours) {
    RunCallback([&] { behaviour->OnStateEnter(*this, entered, layerIndex); });
    if (!StillRunning(builds)) return false;
  }
  return true;
}

bool Animator::FireEvents(int layerIndex, float from, float to, bool fromStart) {
  const std::uint32_t builds = builds_;
  const Run& run = runs_[layerIndex];
  const Handle<AnimationClip> clip = builtFor_->layers[layerIndex].states[run.state].clip;
  if (!clip || clip->Events().empty()) return true;
  const float length = clip->Length();

  // Each window is a stretch of clip time, from `begin` (included when `edge`) to `end`.
  const auto fire = [&](float begin, float end, bool edge) {
    for (std::size_t i = 0; i < clip->Events().size(); ++i) {
      const AnimationEvent& event = *clip->Events()[i];
      if (event.time < begin || (event.time == begin && !edge) || event.time > end) continue;
      const std::shared_ptr<AnimationEvent> fired = event.Clone();
      fired->isFiredByAnimator = true;
      fired->animatorClipInfo = {clip, 1};
      fired->animatorStateInfo = InfoOf(layerIndex, run.state, run.time);
      GetSceneObject().SendMessage(fired->functionName, fired->stringParameter, fired.get());
      if (!StillRunning(builds)) return false;
    }
    return true;
  };

  if (!clip->IsLooping() || length <= 0) {
    if (from > length) return true;
    return fire(from, std::min(to, length), fromStart);
  }
  const float firstLoop = std::floor(from / length);
  const float lastLoop = std::min(std::floor(to / length), firstLoop + kMaxLoopsAStep);
  for (float loop = firstLoop; loop <= lastLoop; ++loop) {
    const bool first = loop == firstLoop;
    const float begin = first ? from - loop * length : 0;
    const float end = loop == lastLoop ? to - loop * length : length;
    if (!fire(begin, end, !first || fromStart)) return false;
  }
  return true;
}

}  // namespace kv
