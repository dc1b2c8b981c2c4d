// Gives behaviours their callbacks, from OnCreate to OnDestroy.
#pragma once

#include "engine/scene/behaviour.h"

namespace kv {

class Lifecycle {
 public:
  // Makes the callbacks that the behaviour is owed, going by how it and its object stand now. Any
  // change may therefore be followed by this at any later point, however often and however nested.
  static void Settle(Behaviour& behaviour);
  // The last callback of a doomed and settled behaviour. A second call does nothing.
  static void Finish(Behaviour& behaviour);
  static void TellPaused(Behaviour& behaviour, bool paused);
  static void UpdateLists(Behaviour& behaviour);

  static void StartPending();
  static void RunTick(Tick tick);

  // While off, new behaviours get no OnCreate, and so no other callback either.
  static void AllowCreation(bool allowed);

 private:
  static bool IsActive(const Behaviour& behaviour);
  static void Create(Behaviour& behaviour);
};

}  // namespace kv
