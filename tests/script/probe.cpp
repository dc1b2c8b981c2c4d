/*
 * Binds the probe classes to Lua and carries out the lists of cases that the tests hand over. For
 * each test, SetUp boots a game, registers the classes on the main thread's state and then creates
 * the script globals, which need those classes. A case is plain Lua text: either its values are
 * joined into one string and compared, or the error it raises is searched for the expected words.
 */
#include "script/probe.h"

#include "engine/base/error.h"
#include "engine/scene/scene_object.h"

namespace kv {
namespace {

using script::New;

// Sends a value in and straight back out, so one binding tests both conversions of T.
template <class T>
T Echo(T value) {
  return value;
}

void RegisterAnimals(lua_State* l) {
  script::Class<Animal>(l, "Zoo.Animal")
      .Constructor<&New<Animal>>()
      .Method<[](Animal& animal, int food) { animal.onFed(food); }>("Feed")
      .Method<[](Animal& animal, int a, int b) { return animal.compare(a, b); }>("Compare")
      .Method<[](Animal& animal) { return std::optional(animal.onFed); }>("GetOnFed")
      .GetItem<[](Animal&, int) { return "by number"; },
               [](Animal&, std::string_view) { return "by name"; }>()
      .Property<&Animal::legs>("legs")
      .Property<&Animal::eyes>("eyes")
      .Property<&Animal::onFed>("onFed")
      .Property<&Animal::compare>("compare")
      .StaticProperty<&Animal::herd>("herd");
  // Takes no argument or two, so a call with one finds no match.
  script::Class<Dog, Animal>(l, "Zoo.Dog")
      .Constructor<&New<Dog>, [](int, int) { return std::make_shared<Dog>(); }>();
  // Angry is a second name for the value of Cross, so both give 5.
  script::Enum<Mood>(l, "Zoo.Animal.Mood",
                     {{"Calm", Mood::Calm}, {"Cross", Mood::Cross}, {"Angry", Mood::Cross}});
}

// Grow and Grown make the same change and differ only in the result, which decides whether the
// script's span keeps it.
void RegisterSpan(lua_State* l) {
  script::Class<Span>(l, "Span")
      .Constructor<[](int from, int to) {
        return Span{from, to};
      }>()
      .Method<[](Span& span, int by) { span.to += by; }>("Grow")
      .Method<[](Span& span, int by) { return span.to += by; }>("Grown")
      .Operator<[](Span a, Span b) {
        return Span{a.from, b.to};
      }>("op_Addition")
      .Operator<[](Span a, Span b) { return a.to < b.to; }>("op_LessThan")
      .Property<&Span::to>("to");
}

// The order of the Pick overloads matters: among those that take the given number of arguments,
// the first that fits wins.
void RegisterProbe(lua_State* l) {
  script::Class<Probe>(l, "Probe")
      .Static<&Echo<int>>("Int")
      .Static<&Echo<std::int64_t>>("Long")
      .Static<&Echo<float>>("Float")
      .Static<&Echo<bool>>("Bool")
      .Static<&Echo<Mood>>("Mood")
      .Static<&Echo<std::string>>("Text")
      .Static<&Echo<std::u16string>>("Wide")
      .Static<&Echo<std::optional<std::string>>>("MaybeText")
      .Static<&Echo<std::optional<int>>>("MaybeInt")
      .Static<&Echo<Bytes>>("Bytes")
      .Static<&Echo<std::vector<int>>>("Ints")
      .Static<&Echo<std::map<std::string, int>>>("Map")
      .Static<&Echo<Vector3>>("Vector")
      .Static<&Echo<Animal*>>("Animal")
      .Static<&Echo<ScriptValue>>("Any")
      .Static<[](const Type& type) { return type.Name(); }>("TypeName")
      .Static<[](int first, Rest<int> others) { return first + others.size(); }>("Rest")
      .Static<[](int a, int& twice, int b, std::string* text) {
        twice = 2 * a;
        *text += "!";
        return a + b;
      }>("Outs")
      .Static<[](int, int) { return "two"; }, [](int) { return "int"; },
              [](float) { return "float"; }, [](ScriptFunction) { return "function"; },
              [](std::string) { return "text"; }, [](Dog&) { return "dog"; },
              [](Animal&) { return "animal"; }, [](const Type&) { return "type"; },
              [](std::vector<int>) { return "array"; }, [](int, int, int&) { return "out"; },
              [](int, int, int) { return "three"; }>("Pick")
      .Static<[] { throw Error(ErrorKind::Io, "disk on fire"); }>("Throw")
      .Static<[](const ScriptFunction& function) { function(); }>("Call")
      .StaticProperty<&Probe::kept>("kept")
      .StaticProperty<&Probe::onObject>("onObject");
}

}  // namespace

const Type Animal::kType = Describe<Animal>("Zoo.Animal");
const Type Dog::kType = Describe<Dog>("Zoo.Dog");

void Bound::SetUp() {
  Boot();
  lua_State* l = Server().MainThread();
  RegisterAnimals(l);
  RegisterSpan(l);
  RegisterProbe(l);
  // Stops the setup if a registration left a value on the stack, since the tests expect to start
  // with an empty one.
  ASSERT_EQ(script::Top(l), 0);
  // select('#') counts nils at the end as well, which #texts may miss.
  Run(R"(
    dog, animal = Zoo.Dog(), Zoo.Animal()
    function joined(...)
      local texts = {...}
      for i = 1, select('#', ...) do texts[i] = tostring(texts[i]) end
      return table.concat(texts, ',')
    end)");
}

void Bound::ExpectValues(std::initializer_list<Case> cases) {
  // The code becomes the argument list of joined, so a call in last place adds all of its results.
  for (const auto& [code, expected] : cases) {
    EXPECT_EQ(Eval<std::string>(fmt::format("joined({})", code)), expected) << code;
  }
}

void Bound::ExpectErrors(std::initializer_list<Case> cases) {
  for (const auto& [code, expected] : cases) {
    EXPECT_THAT(ErrorOf(code), HasSubstr(expected)) << code;
  }
}

}  // namespace kv
