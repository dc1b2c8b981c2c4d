/*
 * Parses the command line into Options with CLI11. Frame counts and sizes arrive as text and go
 * through strict parsers of their own, whose errors name the option and quote what was given.
 * Options that are not given keep their defaults.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "engine/base/error.h"

namespace kv {
namespace {

constexpr int kLongestSide = 16384;  // pixels

// None unless the whole text is a decimal number from 1 to `most`.
template <class T>
std::optional<T> ToCount(std::string_view text, T most = std::numeric_limits<T>::max()) {
  // Zero doubles as the mark of failure: from_chars leaves it untouched when the text is empty or
  // the number overflows, and the check for at least 1 then rejects it. That is why the error code
  // need not be read.
  T count = 0;
  const char* end = text.data() + text.size();
  // For "12x" parsing stops at the x, short of the end, so the text is refused.
  const bool whole = std::from_chars(text.data(), end, count).ptr == end;
  return whole && count >= 1 && count <= most ? std::optional(count) : std::nullopt;
}

std::int64_t ParseFrames(std::string_view text) {
  if (const auto frames = ToCount<std::int64_t>(text)) return *frames;
  throw Error(ErrorKind::Argument, "--frames: expected a whole number above 0, got \"{}\"", text);
}

ScreenSize ParseSize(std::string_view text) {
  // Splits at the first x: "1280x720" gives 1280 and 720, while "12x34x5" fails because "34x5" is
  // not a whole number.
  if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
    const auto width = ToCount(text.substr(0, cross), kLongestSide);
    const auto height = ToCount(text.substr(cross + 1), kLongestSide);
    if (width && height) return {*width, *height};
  }
  throw Error(ErrorKind::Argument, "--size: expected WxH, each from 1 to {}, got \"{}\"",
              kLongestSide, text);
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  Options options;
  CLI::App app("Plays a game written in Lua.", "kvhost");
  // So that a script can put its defaults in front of what the user gives.
  app.option_defaults()->take_last();

  // Options take on the defaults set above when they are added, so those must come first.
  app.add_option("GAME", options.game, "The game's folder")->type_name("")->required();
  app.add_flag("--headless", options.headless, "Open no window and never wait: a frame is 1/60 s");
  // The callback runs inside app.parse, so an Error from ParseFrames leaves ParseOptions through
  // that call.
  app.add_option_function<std::string>(
         "--frames", [&](const std::string& text) { options.frames = ParseFrames(text); },
         "End after this many frames, not counting those in which Lua is set up")
      ->type_name("N");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.size = ParseSize(text); },
         "The screen's size in pixels (1280x720)")
      ->type_name("WxH");
  app.add_option("--data", options.data, "Where the game keeps what it writes")->type_name("DIR");
  app.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG")
      ->type_name("FILE");
  app.add_option("--classpath", options.classPath,
                 "Run the Android side's classes in a JVM, from these jars and folders")
      ->type_name("PATH");

  try {
    // Only the request for help is handled here. Other parse errors, such as a missing GAME, pass
    // on to the caller.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", app.help());
    return std::nullopt;
  }
  return options;
}

}  // namespace kv
