/*
 * Turns the record of a run into JSON text and back. The text opens with a digest of the running
 * executable, and reading compares that first, so bundles are decoded only if the same executable
 * wrote them. EncodeBundle and DecodeBundle must agree on the field names, as a mismatch would
 * surface merely as an empty record.
 */
#include "pack/record.h"

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"

namespace kv {
namespace {

const std::string& ThisBuild() {
  // Computed on first use and kept, so reading and writing in one run see the same value.
  static const std::string digest = DigestOfFile("/proc/self/exe");
  return digest;
}

BundleRecord DecodeBundle(const Json& stored) {
  BundleRecord bundle{stored.At("recipe").AsText(), stored.At("output").AsText()};
  for (const Json& input : stored.At("inputs").Elements()) {
    bundle.inputs[input.At("path").AsText()] = input.At("digest").AsText();
  }
  // References are stored as flat pairs: a source "a" that refers to "x" and "y" becomes two
  // entries with the same "from", gathered here again in their order.
  for (const Json& reference : stored.At("references").Elements()) {
    bundle.references[reference.At("from").AsText()].push_back(reference.At("to").AsText());
  }
  return bundle;
}

std::string EncodeBundle(const std::string& name, const BundleRecord& bundle) {
  std::vector<std::string> inputs;
  for (const auto& [path, digest] : bundle.inputs) {
    inputs.push_back(fmt::format(R"({{"path": {}, "digest": "{}"}})", Json::Quote(path), digest));
  }
  std::vector<std::string> references;
  for (const auto& [from, targets] : bundle.references) {
    for (const std::string& to : targets) {
      references.push_back(
          fmt::format(R"({{"from": {}, "to": {}}})", Json::Quote(from), Json::Quote(to)));
    }
  }
  return fmt::format(
      R"({{"name": {}, "recipe": "{}", "output": "{}", "inputs": [{}], "references": [{}]}})",
      Json::Quote(name), bundle.recipe, bundle.output, fmt::join(inputs, ", "),
      fmt::join(references, ", "));
}

}  // namespace

PackRecord ReadRecord(const std::filesystem::path& file) {
  try {
    const Json stored = Json::Parse(ReadFile(file), file);
    if (stored.At("build").AsText() != ThisBuild()) return {};
    PackRecord record;
    for (const Json& bundle : stored.At("bundles").Elements()) {
      record[bundle.At("name").AsText()] = DecodeBundle(bundle);
    }
    return record;
  } catch (const Error&) {
    // Bundles decoded before the fault are dropped too, so a caller gets the whole record or
    // nothing.
    return {};
  }
}

std::string EncodeRecord(const PackRecord& record) {
  std::vector<std::string> bundles;
  for (const auto& [name, bundle] : record) bundles.push_back(EncodeBundle(name, bundle));
  return fmt::format("{{\"build\": \"{}\", \"bundles\": [\n{}\n]}}\n", ThisBuild(),
                     fmt::join(bundles, ",\n"));
}

}  // namespace kv
