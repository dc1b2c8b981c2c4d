// How an immediate-mode label looks. It can be a stored field.
#pragma once

#include "engine/base/math.h"
#include "engine/base/type.h"

namespace kv {

struct GUIStyle {
  static const Type kType;

  int fontSize = 14;
  Color textColor = kBlack;
  Vector4 margin{0};  // pixels kept free around the label: left, bottom, right, top

  bool operator==(const GUIStyle&) const = default;
};

}  // namespace kv
