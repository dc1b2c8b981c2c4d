// A libFuzzer target, built once for each entry, whose name KV_FUZZ_ENTRY gives.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_entries.h"

namespace {

constexpr auto kFeed = [] {
  for (const kv::fuzz::Entry& entry : kv::fuzz::kEntries) {
    if (entry.name == std::string_view(KV_FUZZ_ENTRY)) return entry.feed;
  }
  throw "no such entry";
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kFeed({data, size});
  return 0;
}
