/*
 * Checks what scripts can reach of bound classes: members along the parent chain, values converted
 * on their way in and out, overloads, operators, and the refusal of userdata that is not what a
 * member expects. The cases are pairs of Lua code and expected text, which the fixture runs. Cases
 * in one test share a script state, so a change made by one is seen by those after it.
 */
#include "script/probe.h"

namespace kv {
namespace {

TEST_F(Bound, MembersAreFoundAlongTheParentChain) {
  // herd is a static of Animal, so setting it through Dog changes what Animal shows, while legs
  // belongs to one object and animal keeps its 4.
  Run("dog.legs = 3; Zoo.Dog.herd = 7");
  ExpectValues({
      {"dog.legs, animal.legs, dog.eyes, dog.unknown", "3,4,2,nil"},
      {"Zoo.Animal.herd, Zoo.Dog.unknown", "7,nil"},
      {"Zoo.Animal.Mood.Calm, Zoo.Animal.Mood.Angry, getmetatable(Zoo.Animal.Mood)", "1,5,nil"},
      {"Zoo.Dog, getmetatable(dog).__typename", "Zoo.Dog, kvhost,Dog"},
      {"dog, dog:Equals(dog), dog:Equals(animal), dog:GetType().FullName",
       "Zoo.Dog,true,false,Zoo.Dog"},
      {"dog:GetHashCode() == dog:GetHashCode()", "true"},
      {"dog:getItem(1), dog:getItem('a')", "by number,by name"},
      {"_G['Engine.Vector3.Instance'] == getmetatable(Engine.Vector3())", "true"},
  });
  ExpectErrors({
      {"dog.unknown = 1", "can not find unknown"},
      {"dog.eyes = 1", "property eyes is read only"},
      {"dog.Feed = 1", "property Feed is read only"},
      {"return dog.onFed", "property onFed is write only"},
      {"Probe()", "Can't new this object"},
      {"Zoo.Dog(1)", "New object failed."},
      {"dog.Feed(1)", "expect self, but get null"},
      {"dog.Feed(Engine.SceneObject('o'), 1)", "arg 1 is not type of Animal"},
      {"Probe.Throw()", "IoError: disk on fire"},
  });
}

TEST_F(Bound, ValuesCrossInBothDirections) {
  // A fraction is cut towards zero, and 0xffffffff wraps to -1 although 2^32 is refused below. The
  // byte 255 is not valid text and becomes the replacement character, but Bytes keeps it. Rest
  // adds the number of extra arguments, 10 + 3 = 13, and not their sum.
  ExpectValues({
      {"Probe.Int(-2.9), Probe.Int('12'), Probe.Int(0xffffffff), Probe.Int(1, 'extra')",
       "-2,12,-1,1"},
      {"Probe.Long(2^53) == 2^53, Probe.Float('0.5'), Probe.Bool(false), Probe.Mood(5)",
       "true,0.5,false,5"},
      {"Probe.Text(12), Probe.Text({}), Probe.MaybeText({}), Probe.MaybeInt()", "12,,nil,nil"},
      {"Probe.Wide('中\\255😀')", "中\uFFFD😀"},
      {"Probe.Bytes('a\\0\\255'):byte(1, -1)", "97,0,255"},
      {"unpack(Probe.Ints({3, '2', 1}))", "3,2,1"},
      {"Probe.Map({[1] = 2, b = 3})['1']", "2"},
      {"Probe.Rest(10, 1, 2, 3), Probe.Rest(10)", "13,10"},
      {"Probe.Outs(1, nil, 5, 'hey')", "6,2,hey!"},
      {"rawequal(Probe.Animal(dog), dog), Probe.Animal(nil)", "true,nil"},
      {"rawequal(Probe.Animal({__object = dog}), dog)", "true"},
      {"Probe.Any(print) == print, Probe.Any(io.stdout) == io.stdout, Probe.Any()",
       "true,true,nil"},
      {"Probe.TypeName(Zoo.Dog), Probe.TypeName('Zoo.Dog'), Probe.TypeName(dog:GetType())",
       "Zoo.Dog,Zoo.Dog,Zoo.Dog"},
  });
  ExpectErrors({
      {"Probe.Int('x')", "bad argument #1 (number expected, got string)"},
      {"Probe.Int(0/0)", "does not fit"},
      {"Probe.Int(2^32)", "does not fit"},
      {"Probe.Long(1e300)", "does not fit"},
      {"Probe.Bool(1)", "boolean expected"},
      {"Probe.Mood('5')", "number expected"},
      {"Probe.Bytes()", "string expected"},
      {"Probe.Ints({1, {}})", "number expected"},
      {"Probe.Vector(Engine.Vector2())", "Invalid vector3 argument at 1"},
      {"Probe.Animal(Span())", "arg 1 is not type of Animal"},
      {"Probe.TypeName(5)", "1 expect Type, got number"},
      {"Probe.Call(5)", "function expected"},
  });
}

TEST_F(Bound, OverloadsAreChosenByCountAndThenInOrder) {
  // With one argument the int overload comes before the float one, so 1.5 picks int, and the one
  // for Dog comes before the one for Animal, which would take a dog too. With three, the out
  // overload is tried first but refuses the number 3, which leaves three.
  ExpectValues({
      {"Probe.Pick('1', '2')", "two"},
      {"Probe.Pick(1.5), Probe.Pick('1'), Probe.Pick(print), Probe.Pick(nil)",
       "int,text,function,function"},
      {"Probe.Pick(dog), Probe.Pick(animal), Probe.Pick(Zoo.Dog), Probe.Pick({})",
       "dog,animal,type,array"},
      {"Probe.Pick(1, 2, nil)", "out,0"},
      {"Probe.Pick(1, 2, Script.Out)", "out,0"},
      {"Probe.Pick(1, 2, 3)", "three"},
  });
  EXPECT_EQ(ErrorOf("Probe.Pick()"), "No matched override function to call");
  EXPECT_EQ(ErrorOf("Probe.Pick(true)"), "No matched override function to call");
}

TEST_F(Bound, ValueTypesAreWrittenBackOnlyByMembersWithoutAResult) {
  // Grow returns nothing, so its change is stored and to becomes 15. Grown gives 115, but its
  // change is lost, as the second value shows.
  Run("span = Span(1, 2); span.to = 10; span:Grow(5)");
  ExpectValues({
      {"span:Grown(100), span.to", "115,15"},
      {"Span().to, (Span(0, 1) + span).to, Span(0, 1) < span", "0,15,true"},
  });
  ExpectErrors({{"return span * 2", "No mul operator"}, {"return -span", "No unm operator"}});
}

TEST_F(Bound, ForeignAndFinalizedUserdataIsRefused) {
  // forged has the entries of dog's metatable but not the metatable itself. Running the finalizer
  // a second time must do no harm.
  Run(R"(
    forged = newproxy(true)
    for key, entry in pairs(getmetatable(dog)) do getmetatable(forged)[key] = entry end
    finalized = Zoo.Dog()
    getmetatable(finalized).__gc(finalized)
    getmetatable(finalized).__gc(finalized))");
  ExpectErrors({
      {"return forged.legs", "expect self, but get null"},
      {"dog.Feed(io.stdout, 1)", "expect self, but get null"},
      {"Probe.Vector(io.stdout)", "Invalid vector3 argument"},
      {"Probe.Animal(require('ffi').new('char[64]'))", "is not type of Animal"},
      {"return finalized.legs", "destroyed"},
  });
}

TEST_F(Bound, ErrorsNameTheScriptsFileAndLine) {
  for (const char* code : {"\nProbe.Throw()", "\ndog.unknown = 1", "\nerror({})"}) {
    Run(code);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::StartsWith("test:2: "))) << code;
  }
}

}  // namespace
}  // namespace kv
