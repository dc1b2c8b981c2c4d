// Brings a source into the form that a bundle holds, and checks that the engine can read that.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/bundle_file.h"
#include "pack/source_reader.h"
#include "pack/sources.h"

namespace kv {

struct Converted {
  std::vector<BundleEntry> entries;  // the asset, and its sidecar if it has one
  std::vector<std::string> references;
};

// Throws a SourceError for a faulty source.
Converted Convert(const Source& source, SourceReader& reader);

}  // namespace kv
