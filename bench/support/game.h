// The real host playing an empty game, for a figure to put its own scripts into.
#pragma once

#include <functional>
#include <string_view>

#include "script/server.h"
#include "support/temp_folder.h"

namespace kv::bench {

class Game {
 public:
  static constexpr std::string_view kEmptyMain = "function main() return {} end";

  Game();  // steps until the main script has run
  // Lets the figure write files into the game folder first, such as bundles.
  explicit Game(const std::function<void(const TempFolder&)>& write);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  static void Step();

  lua_State* Lua() const { return Server().MainThread(); }
  ScriptFunction Compile(std::string_view code) const { return Server().Compile(code, "bench"); }
  // Runs the code and gives what it returns.
  template <class T>
  T Run(std::string_view code) const {
    return Compile(code).Call<T>().value();
  }

 private:
  script::Server& Server() const;

  TempFolder folder_;
};

}  // namespace kv::bench
