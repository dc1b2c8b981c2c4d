// kvhost's bridge to the Android side, as a user starts it.
#include "support/kvhost.h"

namespace kv {
namespace {

// The Java machine is loaded at the first call to the Android side, and only with --classpath.
// The host makes one by itself: it hides the phone's splash screen half a second after it starts.
TEST_F(Kvhost, AJvmIsLoadedOnlyWithAClassPath) {
  Write(kMain, R"(function main()
                    local function report()
                      local maps = io.open("/proc/self/maps"):read("*a")
                      print(maps:find("libjvm", 1, true) and "a JVM is loaded" or "no JVM")
                    end
                    return {OnDestroy = report}
                  end)");
  ExpectEnd(Launch({"--headless", "--frames", "60"}).Finish(), 0, {"no JVM"});
  ExpectEnd(
      Launch({"--headless", "--frames", "60", "--classpath", (folder.Path() / "classes").string()})
          .Finish(),
      0, {"a JVM is loaded"});
  ExpectEnd(Launch({"--help"}).Finish(), 0, {"--classpath PATH"});
}

}  // namespace
}  // namespace kv
