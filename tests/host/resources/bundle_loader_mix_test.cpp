// A seeded random mix of loads, unloads and resets, held against a model of the counting rules.
#include <deque>
#include <map>
#include <random>

#include "bundle_loader_fixture.h"
#include "engine/assets/text_asset.h"

namespace kv {
namespace {

constexpr int kRounds = 20;
constexpr int kMovesPerRound = 150;

// By bundle, all that it needs, written out by hand. x and y form a cycle, and "lost" has no file.
const std::map<std::string, std::vector<std::string>> kNeeds = {{"top", {"left", "right", "base"}},
                                                                {"left", {"base"}},
                                                                {"right", {"base"}},
                                                                {"base", {}},
                                                                {"x", {"y", "base"}},
                                                                {"y", {"x", "base"}},
                                                                {"needy", {"lost", "base"}},
                                                                {"lost", {}}};

// The part before the slash names the bundle: "top/1.txt" lies in "top".
std::string BundleOf(const std::string& path) { return path.substr(0, path.find('/')); }

// Makes random calls on the loader and keeps its own books beside it: `held_` has one path for
// each reference taken, and `requests_` has every asynchronous request with its fate. After each
// move the loader's counts must equal those worked out from the books.
class BundleLoaderMix : public BundleLoader, public testing::WithParamInterface<unsigned> {
 protected:
  struct Request {
    std::string path;
    // A count and not a flag, so that a second answer is noticed.
    int answers = 0;
    bool dropped = false;    // by a reset
    bool abandoned = false;  // its bundle lost its last reference meanwhile

    bool IsWaiting() const { return answers == 0 && !dropped; }
  };

  void SetUp() override {
    std::vector<TestBundle> bundles;
    for (const auto& [name, needs] : kNeeds) {
      TestBundle& bundle = bundles.emplace_back(TestBundle{name, {}, needs});
      for (const char* file : {"/1.txt", "/2.txt"}) {
        // Each file contains its own path, so an answer meant for another request is recognised by
        // its text.
        bundle.files.push_back({name + file, name + file});
        paths_.push_back(name + file);
      }
    }
    Start(bundles);
    // Removed only after the list and manifest were written and read, so the loader knows the
    // bundle but cannot open it.
    std::filesystem::remove(FileOf("lost"));
  }

  std::size_t Pick(std::size_t count) { return random_() % count; }

  void Move() {
    const std::string& path = paths_[Pick(paths_.size())];
    // The limits add up: 10 in 100 moves load at once, 25 later, 3 load a scene, 32 unload, 2
    // reset, 13 step and 15 let the workers finish.
    const std::size_t roll = Pick(100);
    if (roll < 10) return LoadNow(path);
    if (roll < 35) return LoadLater(path);
    if (roll < 38) return LoadScene(path);
    if (roll < 70) return UnloadOne();
    if (roll < 72) return Reset();
    if (roll < 85) return Step();
    LetWorkersCatchUp();  // so that loads also get far, however slow the workers are
  }

  void LoadNow(const std::string& path) {
    // Booked before the answer is known, because a failed load keeps its reference too.
    held_.push_back(path);
    CheckAnswer(path, Loader().LoadAsset(path), /*mayBeNone=*/false);
  }

  void LoadLater(const std::string& path) {
    // Has to be worked out before the new request is added, or it would find itself. An abandoned
    // request cannot be joined, since its reference is gone.
    const bool joins = std::ranges::any_of(requests_, [&](const Request& other) {
      return other.path == path && other.IsWaiting() && !other.abandoned;
    });
    // The callback keeps this reference until some later frame. A deque leaves references to its
    // elements valid when it grows at the end, which a vector does not.
    Request& request = requests_.emplace_back(Request{path});
    Loader().StartLoadAsset(path, [&request](const Handle<Object>& asset) {
      ++request.answers;
      CheckAnswer(request.path, asset, request.abandoned);
    });
    // An answer during the call means that the asset was cached, and then the request has a
    // reference of its own even if others are waiting.
    const bool wasCached = request.answers == 1;
    if (wasCached || !joins) held_.push_back(path);
  }

  void LoadScene(const std::string& path) {
    held_.push_back(path);
    Run(fmt::format(R"(loader:LoadSceneAb('{}', 0, function(n) due = due + n end,
                                          function() due = due - 1 end))",
                    path));
  }

  void UnloadOne() {
    if (held_.empty()) return;
    std::swap(held_[Pick(held_.size())], held_.back());
    Loader().unLoadAsset(held_.back());
    held_.pop_back();
    // A waiting request loses its claim once nothing held needs its bundle. With "left/1.txt"
    // held, a request for "base/1.txt" stays valid, because left needs base.
    for (Request& request : requests_) {
      if (request.IsWaiting() && ExpectedCount(BundleOf(request.path)) == 0) {
        request.abandoned = true;
      }
    }
  }

  void Reset() {
    // Marked before the loader is reset. A request dropped by an earlier reset still has no
    // answer, so it remains dropped.
    for (Request& request : requests_) request.dropped = request.answers == 0;
    held_.clear();
    Run("loader:Reset(); due = 0");
    EXPECT_EQ(OpenBundles(), 0);
    Loader().Init();
  }

  // With "top/1.txt" and "left/2.txt" held, base and left count 2 each, and top and right 1 each.
  int ExpectedCount(const std::string& bundle) const {
    return std::ranges::count_if(held_, [&](const std::string& path) {
      return BundleOf(path) == bundle || std::ranges::count(kNeeds.at(BundleOf(path)), bundle) > 0;
    });
  }

  static void CheckAnswer(const std::string& path, const Handle<Object>& asset, bool mayBeNone) {
    if (asset) {
      EXPECT_EQ(asset.As<TextAsset>()->Text(), path);
    } else {
      EXPECT_TRUE(mayBeNone || BundleOf(path) == "lost" || BundleOf(path) == "needy") << path;
    }
  }

  void CheckCounts() const {
    std::size_t open = 1;  // the shaders
    for (const auto& [bundle, needs] : kNeeds) {
      ASSERT_EQ(Count(bundle), ExpectedCount(bundle)) << bundle;
      // A bundle with references may be closed, as it may still be loading or have failed, but one
      // without references must not be open.
      ASSERT_TRUE(Count(bundle) > 0 || !Loader().IsOpen(bundle)) << bundle;
      open += Loader().IsOpen(bundle);
    }
    ASSERT_EQ(OpenBundles(), open);
  }

  void WindDown() {
    while (!held_.empty()) UnloadOne();
    StepUntil([&] {
      return std::ranges::none_of(requests_, &Request::IsWaiting) && Eval<int>("due") == 0;
    });
    LetWorkersCatchUp();
    // Requests from earlier rounds are still in the list and are checked again, so a very late
    // second answer is caught as well.
    for (const Request& request : requests_) {
      EXPECT_EQ(request.answers, request.dropped ? 0 : 1) << request.path;
    }
  }

 private:
  std::mt19937 random_{GetParam()};
  std::vector<std::string> paths_;
  std::vector<std::string> held_;  // one for each reference that the rules say was taken
  std::deque<Request> requests_;
};

TEST_P(BundleLoaderMix, EndsWithThePredictedCountsAndNothingOpen) {
  // The scene callbacks calculate with `due`, so it needs a value before the first move.
  Run("due = 0");
  for (int round = 0; round < kRounds; ++round) {
    for (int move = 0; move < kMovesPerRound; ++move) {
      Move();
      // A failed ASSERT in CheckCounts just leaves that function. This wrapper also ends the test,
      // at the first move that broke the count.
      ASSERT_NO_FATAL_FAILURE(CheckCounts()) << "round " << round << ", move " << move;
    }
    WindDown();
    ASSERT_NO_FATAL_FAILURE(CheckCounts());
    ASSERT_EQ(OpenBundles(), 1);
  }
}

// The upper end is excluded, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, BundleLoaderMix, testing::Range(1U, 9U));

}  // namespace
}  // namespace kv
