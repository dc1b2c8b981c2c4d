#include "host/platform/kw_notification.h"

#include "engine/base/describe.h"
#include "host/platform/um_push.h"

namespace kv {

const Type KwNotification::kType = Describe<KwNotification>("KwNotification");

void KwNotification::AddTag(std::string_view tag, const ScriptFunction& /*callback*/) {
  UMPush::AddTag(tag, nullptr);
}

void KwNotification::DeleteTag(std::string_view tag, const ScriptFunction& /*callback*/) {
  UMPush::DeleteTag(tag, nullptr);
}

void KwNotification::GetTags() { UMPush::GetTags(nullptr); }

}  // namespace kv
