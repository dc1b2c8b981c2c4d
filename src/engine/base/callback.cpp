/*
 * A change to a list swaps in a new vector, so a walk under way keeps the one it began with. The
 * walks form a chain from innermostPass_ outwards through outer_, by which Set hands each the new
 * targets and the list's destructor cuts them loose.
 */
#include "engine/base/callback.h"

#include <algorithm>

namespace kv {

TargetList::Pass::Pass(const TargetList& list)
    : list_(&list), outer_(list.innermostPass_), targets_(list.targets_) {
  list.innermostPass_ = this;
}

TargetList::Pass::~Pass() {
  if (list_) list_->innermostPass_ = outer_;
}

void* TargetList::Pass::Next() {
  while (targets_ && next_ < targets_->size()) {
    const Target& target = (*targets_)[next_++];
    if (!latest_) return target.get();
    // A target that was added twice and removed once keeps only its first turn.
    const auto turn = std::count(targets_->data(), targets_->data() + next_, target);
    // If A was listed twice and removed once, its first turn (1 <= 1) runs and its second (2 > 1)
    // is skipped. A null latest list ends the walk without another target.
    if (*latest_ && turn <= std::ranges::count(**latest_, target)) return target.get();
  }
  return nullptr;
}

TargetList::TargetList(Target target) {
  if (target) targets_ = std::make_shared<std::vector<Target>>(1, std::move(target));
}

TargetList::~TargetList() {
  for (Pass* pass = innermostPass_; pass; pass = pass->outer_) pass->list_ = nullptr;
}

void TargetList::Add(const TargetList& other) {
  if (!other.targets_) return;
  auto joined = targets_ ? *targets_ : std::vector<Target>();
  joined.insert(joined.end(), other.targets_->begin(), other.targets_->end());
  Set(std::make_shared<std::vector<Target>>(std::move(joined)));
}

void TargetList::Remove(const TargetList& other) {
  if (!targets_ || !other.targets_) return;
  auto rest = *targets_;
  for (const Target& target : *other.targets_) {
    const auto last = std::find(rest.rbegin(), rest.rend(), target);
    // base() points one past the element that a reverse iterator names, hence the step by next to
    // erase the match itself.
    if (last != rest.rend()) rest.erase(std::next(last).base());
  }
  Set(rest.empty() ? nullptr : std::make_shared<std::vector<Target>>(std::move(rest)));
}

void TargetList::Set(Targets targets) noexcept {
  // The old targets go last, since their destructors may use this list.
  const Targets old = std::exchange(targets_, std::move(targets));
  for (Pass* pass = innermostPass_; pass; pass = pass->outer_) pass->latest_ = targets_;
}

bool TargetList::operator==(const TargetList& other) const {
  return targets_ && other.targets_ ? *targets_ == *other.targets_ : targets_ == other.targets_;
}

}  // namespace kv
