/*
 * Replaces the program's operator new and delete with malloc and free, and counts allocations
 * while a flag is up. CountAllocations resets the count, raises the flag around the work and
 * returns the total.
 */
#include "bench/support/allocations.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace kv::bench {
namespace {

// Off while benchmarks are timed, where counting would slow whichever side allocates more.
std::atomic<bool> counting = false;
std::atomic<std::size_t> allocations = 0;

void* Counted(void* memory) {
  if (!memory) throw std::bad_alloc();
  if (counting.load(std::memory_order_relaxed)) ++allocations;
  return memory;
}

}  // namespace

// Calls must not nest or overlap: an inner one would reset the shared count and end the counting
// for the outer one.
std::size_t CountAllocations(const std::function<void()>& work) {
  allocations = 0;
  counting = true;
  work();
  counting = false;
  return allocations;
}

}  // namespace kv::bench

// The array and nothrow forms call these.
void* operator new(std::size_t size) {
  // malloc(0) may return null, which Counted would take for exhausted memory.
  return kv::bench::Counted(std::malloc(std::max<std::size_t>(size, 1)));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return kv::bench::Counted(std::aligned_alloc(static_cast<std::size_t>(alignment), size));
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
