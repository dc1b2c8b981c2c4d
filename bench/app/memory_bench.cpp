// What kvhost costs before a game does anything.
#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "engine/base/error.h"
#include "support/process.h"

namespace kv::bench {
namespace {

// A double, so that dividing a byte count keeps its fraction: 31,981,568 bytes come to 30.5 and
// exceed a limit of 30, where whole-number division would give 30.
constexpr double kMebibyte = 1 << 20;

const Figure kFigure("app/memory", [](Report& report) {
  const TempFolder game;
  game.Write("resources/lua/main.lua", Game::kEmptyMain);
  Process host(
      {KV_HOST_PATH, game.Path(), "--headless", "--frames", "600", "--data", game.Path() / "data"});
  const ProcessResult run = host.Finish();
  // A host that stopped early could show a small peak and pass the limit below.
  if (run.status != 0) throw Error(ErrorKind::InvalidOperation, "kvhost failed:\n{}", run.output);
  report.AtMost("peak of an empty headless game", run.peakBytes / kMebibyte, 30, "MiB");
});

}  // namespace
}  // namespace kv::bench
