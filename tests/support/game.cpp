/*
 * Boots a game from the scratch folder and runs Lua in it; Run, Eval and ErrorOf all go through
 * Compile, which boots the game at first use.
 */
#include "support/game.h"

#include "bindings/bind_lists.h"
#include "engine/assets/game_folder.h"
#include "engine/scene/scenes.h"
#include "host/core/kv_game_main.h"

namespace kv {

void Game::Open(std::string_view mainScript) {
  folder.Write("resources/lua/main.lua", mainScript);
  OpenAsWritten();
}

void Game::OpenAsWritten() {
  opened_ = true;
  OfferBindLists();
  Scenes::LoadNow(OpenGameFolder(folder.Path(), folder.Path() / "data").startScene);
}

void Game::Boot(std::string_view mainScript) {
  Open(mainScript);
  AwaitMainScript();
}

void Game::Restart() {
  Scenes::LoadNow("start");
  AwaitMainScript();
}

void Game::AwaitMainScript() {
  // The condition below calls Server(), which throws without a Lua server, so a frame runs before
  // the first check.
  Step();
  StepUntil([this] { return !Server().IsRegistering(); });
}

script::Server& Game::Server() {
  script::Server* server = KvGameMain::GetInstance()->LuaServer();
  if (!server) throw std::logic_error("the host has not started Lua");
  return *server;
}

ScriptFunction Game::Compile(std::string_view code) {
  if (!opened_) Boot();
  return Server().Compile(code, "test");
}

void Game::Run(std::string_view code) { Compile(code)(); }

std::string Game::ErrorOf(std::string_view code) {
  // pcall gives true, or false and the message, so select(2, ...) leaves the message or nothing.
  // The newline keeps a trailing Lua comment from swallowing the "end".
  return Eval<std::string>("select(2, pcall(function() " + std::string(code) + "\nend))");
}

}  // namespace kv
