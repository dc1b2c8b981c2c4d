// Long runs of vectors and matrices copied by their bytes. GLM's types hold floats alone, but
// copy themselves member by member, which is slow over thousands of them.
#pragma once

#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace kv {

template <class T>
concept FloatsAlone = std::is_standard_layout_v<T> && sizeof(T) % sizeof(float) == 0 &&
                      std::is_same_v<typename T::value_type, float>;

template <FloatsAlone T>
void CopyRun(const T* from, std::size_t count, T* to) {
  // NOLINTNEXTLINE(bugprone-undefined-memory-manipulation): floats alone, whatever their copy says
  if (count > 0) std::memcpy(static_cast<void*>(to), from, count * sizeof(T));
}

// Keeps the list's memory when it is long enough already.
template <FloatsAlone T>
void AssignRun(std::vector<T>& to, std::span<const T> from) {
  to.resize(from.size());
  CopyRun(from.data(), from.size(), to.data());
}

}  // namespace kv
