// A sort for comparisons that a script answers, which may contradict themselves.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace kv {

// Bottom-up merge sort. Every index it reads is bounded by the runs' own ends, so whatever `less`
// answers it stays in bounds and gives a permutation of the values; when `less` throws, `values`
// is left as it was.
template <class T, class Less>
void StableMergeSort(std::vector<T>& values, Less less) {
  const std::size_t size = values.size();
  std::vector<T> from = values;
  std::vector<T> to(size);
  for (std::size_t width = 1; width < size; width *= 2) {
    for (std::size_t low = 0; low < size; low += 2 * width) {
      const std::size_t middle = std::min(low + width, size);
      const std::size_t high = std::min(low + 2 * width, size);
      std::size_t i = low;
      std::size_t j = middle;
      std::size_t k = low;
      while (i < middle && j < high) to[k++] = less(from[j], from[i]) ? from[j++] : from[i++];
      while (i < middle) to[k++] = from[i++];
      while (j < high) to[k++] = from[j++];
    }
    from.swap(to);
  }
  values = std::move(from);
}

}  // namespace kv
