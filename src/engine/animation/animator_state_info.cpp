/*
 * Answers questions about names and tags by hashing the text asked for and comparing numbers, so
 * the info needs no strings.
 */
#include "engine/animation/animator_state_info.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/base/describe.h"

namespace kv {

const Type AnimatorStateInfo::kType = Describe<AnimatorStateInfo>("Engine.AnimatorStateInfo");
const Type AnimatorClipInfo::kType = Describe<AnimatorClipInfo>("Engine.AnimatorClipInfo");

// With a layer Base, both "Walk" and "Base.Walk" match its state Walk.
bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int hash = Animator::StringToHash(name);
  return hash == nameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
  return Animator::StringToHash(tag) == tagHash;
}

}  // namespace kv
