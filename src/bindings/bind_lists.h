// The four lists that decide which types scripts can reach. They run in the order below, and a type
// must come after its base.
#pragma once

#include "script/registration.h"

namespace kv {

struct BindEngine {
  static script::BindList GetBindList();
};

// The UI toolkit and the event system.
struct BindEngineUI {
  static script::BindList GetBindList();
};

// The tween package.
struct BindDll {
  static script::BindList GetBindList();
};

// The host's own classes and the remaining packages.
struct BindCustom {
  static script::BindList GetBindList();
};

// Hands the lists to the binding layer. Call it before the first host starts.
void OfferBindLists();

}  // namespace kv
