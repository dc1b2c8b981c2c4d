// kvpack: packs the assets of the game that the command line names into bundles.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/base/log.h"
#include "pack/pack.h"
#include "pack/source_error.h"

namespace kv {
namespace {

// Exit statuses: a faulty source gives 1, while other exceptions, a malformed command line among
// them, give 2.
constexpr int kFaultySource = 1;
constexpr int kCannotPack = 2;

void ReportInOneLine(const std::exception& error) {
  std::string line = error.what();
  // Compared as unsigned, since the bytes of non-ASCII text could be negative as char and would be
  // blanked too.
  std::ranges::replace_if(
      line, [](unsigned char c) { return c < ' '; }, ' ');
  Log::Error("{}", line);
}

void Run(int argc, const char* const* argv) {
  std::filesystem::path game;
  CLI::App app("Packs a game's assets/ into bundles.", "kvpack");
  app.add_option("GAME", game, "The game's folder")->type_name("")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // Asking for help counts as success; other parse errors pass through to main.
    fmt::print("{}", app.help());
    return;
  }
  Pack(game);
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) {
  try {
    kv::Run(argc, argv);
    // The narrower handler has to come first, or the general one would take its errors.
    return 0;
  } catch (const kv::SourceError& error) {
    kv::ReportInOneLine(error);
    return kv::kFaultySource;
  } catch (const std::exception& error) {
    kv::ReportInOneLine(error);
    return kv::kCannotPack;
  }
}
