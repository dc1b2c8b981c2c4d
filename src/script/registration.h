// The start-up run that enters every bound type into a state, on a worker thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct lua_State;

namespace kv::script {

// The `reg` of one binding class. It may touch nothing but the Lua state.
using RegistrationFunction = void (*)(lua_State*);
using BindList = std::vector<RegistrationFunction>;

// The lists that a run asks for, in the order in which it runs them.
inline constexpr std::string_view kBindListNames[] = {"BindEngine", "BindEngineUI", "BindDll",
                                                      "BindCustom"};

// Offers the list of a name, before any run begins. A name that nobody offered counts as empty.
void OfferBindList(std::string_view name, BindList (*getBindList)());
BindList OfferedBindList(std::string_view name);

class RegistrationRun {
 public:
  static constexpr int kDone = 100;
  static constexpr int kFailed = -1;

  // The state is the worker's alone until the progress reads kDone or kFailed, or Wait returns.
  explicit RegistrationRun(lua_State* l);

  // 0 at first, then 2 to 99 while entries run.
  int Progress() const { return progress_.load(std::memory_order_acquire); }
  const std::string& FailureText() const { return failure_; }  // once the progress reads kFailed
  void Wait();

  static int ProgressAfter(std::size_t entry, std::size_t entries);

 private:
  void Run(lua_State* l);

  std::atomic<int> progress_ = 0;
  std::string failure_;
  std::jthread worker_;
};

}  // namespace kv::script
