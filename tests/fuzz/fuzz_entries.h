// The entry functions of the fuzz targets: each feeds arbitrary bytes to one reader of outside
// input. A refusal that the reader reports as a kv::Error is a normal end; anything else that
// escapes, and every crash, is a fault. The ordinary test run feeds them the kept cases too.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kv::fuzz {

using Input = std::span<const std::uint8_t>;

// Pairs of bytes, low first, as 16-bit units: lone halves of surrogate pairs among them.
std::u16string AsUtf16Units(Input input);

void FeedBundle(Input input);      // the bytes as a bundle file, every entry read
void FeedScene(Input input);       // the bytes as a scene, and as a template
void FeedBundleList(Input input);  // the bytes as the bundle list
void FeedMarkup(Input input);      // pairs of bytes as 16-bit units of a text with mark-up
void FeedRichText(Input input);    // the bytes as the text of both rich texts, shown for a frame

struct Entry {
  std::string_view name;  // also the folder of its kept cases
  void (*feed)(Input);
};

// One entry a line.
// clang-format off
inline constexpr Entry kEntries[] = {
    {"bundle", FeedBundle},
    {"scene", FeedScene},
    {"bundle_list", FeedBundleList},
    {"markup", FeedMarkup},
    {"rich_text", FeedRichText},
};
// clang-format on

}  // namespace kv::fuzz
