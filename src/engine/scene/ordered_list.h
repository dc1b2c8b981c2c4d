// A list that keeps its order and yet adds and removes in constant time.
#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace kv {

// Where an item stands in an OrderedList. The item keeps it, and the list keeps it up to date.
struct ListPlace {
  static constexpr std::size_t kNowhere = ~std::size_t{0};

  bool IsListed() const { return index != kNowhere; }

  std::size_t index = kNowhere;
};

// Removing leaves a hole. Holes are closed when they outnumber the items, or when someone wants the
// items side by side and a hole lies between them.
template <class T>
class OrderedList {
 public:
  std::size_t Size() const { return size_; }

  void Append(T& item, ListPlace& place) {
    place.index = items_.size();
    items_.push_back(&item);
    places_.push_back(&place);
    ++size_;
  }

  void Remove(ListPlace& place) {
    items_[place.index] = nullptr;
    place = {};
    --size_;
    if (!visiting_) Tidy();
  }

  void Replace(const ListPlace& place, T& item) { items_[place.index] = &item; }

  // Visits the items that were listed when the call began and still are. The visitor may append and
  // remove, and do nothing else with the list.
  template <class Visitor>
  void ForEach(Visitor visit) {
    visiting_ = true;
    for (std::size_t i = first_, end = items_.size(); i < end; ++i) {
      if (T* item = items_[i]) visit(*item);
    }
    visiting_ = false;
    Tidy();
  }

  std::span<T* const> Items() {
    if (items_.size() - first_ != size_) CloseHoles();
    return std::span(items_).subspan(first_);
  }

  std::size_t IndexOf(const ListPlace& place) {
    Items();
    return place.index - first_;
  }

  void MoveTo(ListPlace& place, std::size_t index) {
    Items();
    const std::size_t goal = first_ + index;
    while (place.index < goal) SwapWithNext(place.index);
    while (place.index > goal) SwapWithNext(place.index - 1);
  }

 private:
  void SwapWithNext(std::size_t i) {
    std::swap(items_[i], items_[i + 1]);
    std::swap(places_[i], places_[i + 1]);
    places_[i]->index = i;
    places_[i + 1]->index = i + 1;
  }

  void Tidy() {
    if (items_.size() > 2 * size_) CloseHoles();
    if (size_ == 0) return;
    while (!items_[first_]) ++first_;
    while (!items_.back()) {
      items_.pop_back();
      places_.pop_back();
    }
  }

  void CloseHoles() {
    std::size_t kept = 0;
    for (std::size_t i = first_; i < items_.size(); ++i) {
      if (!items_[i]) continue;
      items_[kept] = items_[i];
      places_[kept] = places_[i];
      places_[kept]->index = kept;
      ++kept;
    }
    items_.resize(kept);
    places_.resize(kept);
    first_ = 0;
  }

  std::vector<T*> items_;
  std::vector<ListPlace*> places_;
  std::size_t first_ = 0;  // only holes lie before it
  std::size_t size_ = 0;
  bool visiting_ = false;
};

}  // namespace kv
