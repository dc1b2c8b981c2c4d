/*
 * Turns raw fuzz input into what each reader expects and runs the reader on it, swallowing
 * kv::Error where a refusal is normal. Bundles go through a file on disk, scenes and lists are
 * read as text, and mark-up is read as 16-bit units. What outlives a call is the bundle's path,
 * the mark-up parser and whatever the engine itself keeps.
 */
#include "fuzz/fuzz_entries.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/bundle_file.h"
#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "engine/scene/draft.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_reader.h"
#include "engine/text/markup.h"
#include "host/resources/bundle_list.h"

namespace kv::fuzz {
namespace {

std::string_view AsText(Input input) {
  return {reinterpret_cast<const char*>(input.data()), input.size()};
}

// One file for each process, since several fuzz at once.
const std::filesystem::path& BundlePath() {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kv-fuzz-" + std::to_string(getpid()) + ".ab");
  return path;
}

}  // namespace

std::u16string AsUtf16Units(Input input) {
  // The halving drops an odd last byte: 5 bytes give 2 units.
  std::u16string text(input.size() / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The shift binds tighter than the or, so bytes 0x3D, 0xD8 become 0xD83D.
    text[i] = static_cast<char16_t>(input[2 * i] | input[2 * i + 1] << 8);
  }
  return text;
}

void FeedBundle(Input input) {
  {
    // The inner block closes the stream, so the bytes are on disk before BundleFile opens the
    // path.
    std::ofstream out(BundlePath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(input.data()), std::ssize(input));
  }
  try {
    const BundleFile bundle(BundlePath());
    for (const std::string& name : bundle.EntryNames()) {
      try {
        bundle.Read(name);
      } catch (const Error&) {
        // A damaged entry spoils only itself.
      }
      bundle.Contains(name);
    }
  } catch (const Error&) {
    // Not a bundle.
  }
}

void FeedScene(Input input) {
  try {
    // Parsed outside the inner try: text that is not JSON skips both readings.
    const Json json = Json::Parse(AsText(input), "fuzz.scene");
    try {
      Draft draft(Draft::Purpose::Scene);
      ReadScene({json, nullptr}, draft);
    } catch (const Error&) {
      // Not a scene, but perhaps a template.
    }
    if (const Handle<SceneObject> made = LoadTemplate({json, nullptr})) made->DestroyImmediate();
  } catch (const Error&) {
    // Not a template either.
  }
  // Reached after success and refusal alike, so retired objects do not pile up over many inputs.
  ObjectTable::FreeRetired();
}

void FeedBundleList(Input input) { ParseBundleList(AsText(input)); }

void FeedMarkup(Input input) {
  const std::u16string text = AsUtf16Units(input);
  // Kept between texts, as the text widgets keep theirs.
  static MarkupParser parser;
  std::vector<TextUnit> units;
  const TextStyle base{.color = kWhite, .size = 14};
  parser.Parse(text, base, true, units, false);
  parser.Parse(text, base, true, units, true);
  parser.Parse(text, base, false, units, false);
}

}  // namespace kv::fuzz
