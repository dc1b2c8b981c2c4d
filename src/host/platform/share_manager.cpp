/*
 * Makes the shared ShareManager at the first Instance call and stores the functions that scripts
 * hand in; setting a function again replaces the one held before it.
 */
#include "host/platform/share_manager.h"

#include <utility>

#include "engine/base/describe.h"

namespace kv {

const Type ShareManager::kType = Describe<ShareManager>("ShareManager");
const Type KvShareManager::kType = Describe<KvShareManager>("KvShareManager");

std::shared_ptr<ShareManager> ShareManager::Instance() {
  if (!instance) instance = std::make_shared<ShareManager>();
  return instance;
}

void ShareManager::SetLuaCallBack(ScriptFunction func) { callbackFun = std::move(func); }

void KvShareManager::SetShareResultHandle(ScriptFunction func) {
  shareResultHandle = std::move(func);
}

}  // namespace kv
