// Bound classes that exist only to exercise the binding layer, and a game that has them.
#pragma once

#include <map>

#include "engine/base/describe.h"
#include "script/class.h"
#include "support/game.h"

namespace kv {

enum class Mood { Calm = 1, Cross = 5 };

struct Span {
  int from = 0;
  int to = 0;
};

class Animal : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  static inline int herd = 3;
  int legs = 4;
  const int eyes = 2;
  Callback<void(int)> onFed;
  Callback<int(int, int)> compare;
};

class Dog : public Animal {
  KV_TYPE(Animal)
};

struct Probe {
  static inline ScriptFunction kept;
  static inline Callback<void(Handle<Object>)> onObject;
};

class Bound : public Game {
 protected:
  void SetUp() override;

  struct Case {
    const char* code;
    const char* expected;
  };
  // Each expression's values, joined by commas, are the expected text.
  void ExpectValues(std::initializer_list<Case> cases);
  // Each statement raises an error that holds the expected text.
  void ExpectErrors(std::initializer_list<Case> cases);
};

}  // namespace kv
