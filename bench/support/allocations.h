// Counts C++ heap allocations, by replacing operator new in this program.
#pragma once

#include <cstddef>
#include <functional>

namespace kv::bench {

// How often any thread called operator new while `work` ran. Lua's own heap is not counted.
std::size_t CountAllocations(const std::function<void()>& work);

}  // namespace kv::bench
