// The pool containers of the scene, by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/pool/pool_container.h"

namespace kv {

class Pools {
 public:
  // A container on a new object of that name. Throws when there is one of that name already.
  static PoolContainer& Create(std::string poolName);
  // The container of that name, from when it was first active until it is destroyed; else null.
  static PoolContainer* Find(std::string_view poolName);
  static bool Contains(std::string_view poolName) { return Find(poolName) != nullptr; }
  // Every container of the scene, active or not, oldest first.
  static std::vector<PoolContainer*> All();
  // Destroys the objects of them all, at once.
  static void DestroyAll();

 private:
  friend class PoolContainer;

  static std::vector<PoolContainer*>& Listed();
};

}  // namespace kv
