// The intro's skip state, as two runs of the real program keep it.
#include "support/kvhost.h"
#include "support/movie_files.h"

namespace kv {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST_F(Kvhost, TheIntrosSkipIsKeptAcrossRuns) {
  movie::Make(GamePath() / "package/movies/intro.mp4", {"--seconds", "1"});
  // The click and the quit both come after 0.2 seconds, before the one-second movie could end by
  // itself. The launches give no --frames, so it is Quit that ends each run.
  Write(kMain, R"(
    function main()
      local canvas = Engine.SceneObject.Find("bg_cavas")
      KvGameMain.GetInstance():PlayMovie(canvas, "movies/intro.mp4", false, true,
                                         function() print("skipped") end, 3)
      local button = canvas.transform:Find("Panel/start_movie").sceneObject:GetComponent(Engine.UI.Button)
      Script.Timer.After(0.2, function()
        print("clickPass before the click: " .. Engine.Preferences.GetInt("clickPass", 0))
        button.onClick:Invoke()
        print("hint shown: " .. tostring(canvas.transform:Find("Panel/LabPass").sceneObject.activeSelf))
        Engine.Application.Quit(0)
      end)
      return {}
    end)");
  // With nothing stored yet, GetInt gives its default of 0, and the click shows the hint without
  // skipping.
  const ProcessResult first = Launch({"--headless"}).Finish();
  ExpectEnd(first, 0, {"clickPass before the click: 0", "hint shown: true"});
  EXPECT_THAT(first.output, Not(HasSubstr("skipped")));

  // The 1 is read before this run clicks, so it must come from the first run; now a single click
  // skips and the hint stays hidden.
  const ProcessResult second = Launch({"--headless"}).Finish();
  ExpectEnd(second, 0, {"clickPass before the click: 1", "skipped", "hint shown: false"});
}

}  // namespace
}  // namespace kv
