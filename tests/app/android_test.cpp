// kvhost's bridge to the Android side, as a user starts it.
#include "support/kvhost.h"

namespace kv {
namespace {

// The Java machine is loaded at the first call to the Android side, and only with --classpath.
TEST_F(Kvhost, NoJavaMachineIsLoadedBeforeItIsCalled) {
  Write(kMain, R"(function main()
                    local maps = io.open("/proc/self/maps"):read("*a")
                    print(maps:find("libjvm", 1, true) and "a JVM is loaded" or "no JVM")
                    return {}
                  end)");
  ExpectEnd(Launch({"--headless", "--frames", "1"}).Finish(), 0, {"no JVM"});
  ExpectEnd(
      Launch({"--headless", "--frames", "1", "--classpath", (folder.Path() / "classes").string()})
          .Finish(),
      0, {"no JVM"});
  ExpectEnd(Launch({"--help"}).Finish(), 0, {"--classpath PATH"});
}

}  // namespace
}  // namespace kv
