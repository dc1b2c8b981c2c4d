#include "bench/support/game.h"

#include "bindings/bind_lists.h"
#include "engine/assets/game_folder.h"
#include "engine/base/error.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "host/core/kv_game_main.h"

namespace kv::bench {
namespace {

constexpr int kStartFrames = 60;

}  // namespace

Game::Game() : Game([](const TempFolder&) {}) {}

Game::Game(const std::function<void(const TempFolder&)>& write) {
  folder_.Write("resources/lua/main.lua", kEmptyMain);
  write(folder_);
  OfferBindLists();
  Scenes::LoadNow(OpenGameFolder(folder_.Path(), folder_.Path() / "data").startScene);
  do {
    Step();
  } while (Server().IsRegistering());
  if (!Lua()) throw Error(ErrorKind::InvalidOperation, "the bound types were not registered");
  // The host's own start is done within a second of game time: it hides its splash, and with that
  // makes the Android bridge, after half a second. Left in a figure's frames, it would count there.
  for (int i = 0; i < kStartFrames; ++i) Step();
}

Game::~Game() { FrameLoop::ShutDown(); }

void Game::Step() { FrameLoop::Step(1.0 / 60); }

script::Server& Game::Server() const { return *KvGameMain::GetInstance()->LuaServer(); }

}  // namespace kv::bench
