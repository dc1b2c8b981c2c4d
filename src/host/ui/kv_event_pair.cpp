#include "host/ui/kv_event_pair.h"

#include "engine/base/error.h"

namespace kv {
namespace {

template <class T>
bool DetachAs(const KvEventPair& pair) {
  if (pair.m_type != KvEventPair::TypeName<T>()) return false;
  const auto* closure = std::get_if<Callback<void(T)>>(&pair.cs_closure);
  if (!closure) return false;
  static_cast<ToolkitEvent<T>&>(*pair.cs_listener).RemoveListener(*closure);
  return true;
}

}  // namespace

void KvEventPair::Detach() const {
  if (!cs_listener) throw Error(ErrorKind::NullReference, "cs_listener is null");
  if (std::holds_alternative<std::monostate>(cs_closure)) {
    throw Error(ErrorKind::NullReference, "cs_closure is null");
  }
  if (!DetachAs<bool>(*this) && !DetachAs<float>(*this) && !DetachAs<int>(*this) &&
      !DetachAs<std::string>(*this) && !DetachAs<Vector2>(*this) &&
      !DetachAs<BaseEventData*>(*this)) {
    throw Error(ErrorKind::InvalidOperation, "invalid type name");
  }
}

}  // namespace kv
