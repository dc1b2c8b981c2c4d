#include "host/platform/kv_memory_manager.h"

#include <utility>

#include "engine/base/describe.h"

namespace kv {

const Type KvMemoryManager::kType =
    Describe<KvMemoryManager>("KvMemoryManager")
        .Message<&KvMemoryManager::ReceivedMemoryWarning>("ReceivedMemoryWarning");

void KvMemoryManager::SetMemoryWarningCb(ScriptFunction cb) { onMemoryWarning = std::move(cb); }

void KvMemoryManager::ReceivedMemoryWarning(const std::string& /*message*/) {
  if (const ScriptFunction handle = onMemoryWarning) handle();
}

}  // namespace kv
