/*
 * Checks the list, dictionary and string classes that Lua scripts use, by running short pieces of
 * Lua and comparing the text of the result or of the error. The fixture boots the game and defines
 * Lua helpers before each test; the tests then go through tables of cases. Indices count from zero
 * here, unlike in Lua's own tables, and errors raised in a script's callback must come out of the
 * method that called it.
 */
#include <string>

#include "support/game.h"

namespace kv {
namespace {

struct Case {
  const char* code;      // a Lua expression
  const char* expected;  // what tostring gives of it
};

class Aliases : public Game {
 protected:
  // The helpers are Lua globals, so that the chunks run later can call them. A position equal to
  // Count is valid for Insert, which lets shuffled start on an empty list with math.random(0, 0).
  // The check for a permutation sorts a copy, so the list under test keeps its order.
  void SetUp() override {
    Boot();
    Run(R"(
      function show(list)
        local shown = {}
        for i = 0, list.Count - 1 do shown[#shown + 1] = tostring(list:getItem(i)) end
        return table.concat(shown, ",")
      end
      function shuffled(n)
        local list = ListInt()
        for i = 1, n do list:Insert(math.random(0, list.Count), i) end
        return list
      end
      -- Whether the list holds 1 to n once each.
      function isPermutation(list, n)
        local sorted = ListInt(list:ToArray())
        sorted:Sort()
        if sorted.Count ~= n then return false end
        for i = 0, n - 1 do if sorted:getItem(i) ~= i + 1 then return false end end
        return true
      end
    )");
  }

  void ExpectCases(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      // The code goes in as an argument of the format, so the braces of its Lua tables are left
      // alone. As the only argument of tostring, a call must return at least one value, if only
      // nil.
      EXPECT_EQ(Eval<std::string>(fmt::format("tostring({})", c.code)), c.expected) << c.code;
    }
  }
  // Here the code is run as statements, so it may declare locals or assign, and the expected text
  // need only be a part of the message.
  void ExpectErrors(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_THAT(ErrorOf(c.code), HasSubstr(c.expected)) << c.code;
  }
};

TEST_F(Aliases, ListsCountFromZeroAndKeepTheLanguagesMeaning) {
  // Find without a match gives the element type's default: 0 for ListInt, nil for ListString. A
  // BinarySearch that fails gives -(i + 1), where i is the place at which the value would go: 6
  // belongs at index 2 of 3, 5, 8, hence -3. RemoveAll returns how many it removed, 2 of 5, 3, 8
  // for values above 4, and leaves 3.
  ExpectCases({
      {"show(ListInt({5, 3, 8}))", "5,3,8"},
      {"(function() local l = ListInt({5}) l:Add(3) return l.Count end)()", "2"},
      {"(function() local l = ListInt({5, 3}) l:Insert(0, 1) return show(l) end)()", "1,5,3"},
      {"(function() local l = ListInt({5, 3, 8}) l:RemoveAt(1) return show(l) end)()", "5,8"},
      {"(function() local l = ListInt({5, 3, 8}) l:setItem(2, 9) return show(l) end)()", "5,3,9"},
      {"ListInt({5, 3, 8}):IndexOf(8)", "2"},
      {"ListInt({5, 3, 8, 3}):LastIndexOf(3)", "3"},
      {"ListInt({5, 3, 8}):IndexOf(9)", "-1"},
      {"ListInt({5, 3, 8}):FindIndex(function(v) return v > 5 end)", "2"},
      {"ListInt({5, 3, 8}):FindLast(function(v) return v < 6 end)", "3"},
      {"ListInt({5, 3, 8}):Find(function(v) return v > 9 end)", "0"},
      {"ListString({'a'}):Find(function(v) return v == 'b' end)", "nil"},
      {"ListInt({5, 3, 8}):Exists(function(v) return v == 3 end)", "true"},
      {"ListInt({5, 3, 8}):TrueForAll(function(v) return v > 3 end)", "false"},
      {"show(ListInt({5, 3, 8}):FindAll(function(v) return v ~= 3 end))", "5,8"},
      {"show(ListInt({5, 3, 8, 1}):GetRange(1, 2))", "3,8"},
      {"(function() local l = ListInt({5, 3, 8}) return l:RemoveAll(function(v) return v > 4 end) "
       ".. ':' .. show(l) end)()",
       "2:3"},
      {"(function() local l = ListInt({5, 3, 8}) l:Sort() return show(l) end)()", "3,5,8"},
      {"(function() local l = ListInt({5, 3, 8}) l:Sort(function(a, b) return b - a end) return "
       "show(l) end)()",
       "8,5,3"},
      {"ListInt({3, 5, 8}):BinarySearch(5)", "1"},
      {"ListInt({3, 5, 8}):BinarySearch(6)", "-3"},
      {"(function() local l = ListInt({1, 2, 3, 4}) l:Reverse(1, 2) return show(l) end)()",
       "1,3,2,4"},
      {"(function() local l = ListInt({1, 4}) l:InsertRange(1, ListInt({2, 3})) return show(l) "
       "end)()",
       "1,2,3,4"},
      {"(function() local l = ListInt({1, 2, 3, 4}) l:RemoveRange(1, 2) return show(l) end)()",
       "1,4"},
      {"(function() local l = ListString({'a', 'b'}) return tostring(l:Remove('a')) .. show(l) "
       "end)()",
       "trueb"},
      {"(function() local l = ListInt() l.Capacity = 10 return l.Capacity end)()", "10"},
      {"(function() local s = 0 ListInt({1, 2, 3}):ForEach(function(v) s = s + v end) return s "
       "end)()",
       "6"},
  });
  // The bounds differ by method: with three elements getItem(3) is already out of range, whereas
  // Insert would still take 3 and fails at 4. The last two cases change the list from inside its
  // own callback, which must raise an error.
  ExpectErrors({
      {"ListInt({1, 2, 3}):getItem(3)", "Index was out of range"},
      {"ListInt({1, 2, 3}):setItem(-1, 0)", "Index was out of range"},
      {"ListInt({1, 2, 3}):Insert(4, 0)", "Index was out of range"},
      {"ListInt({1, 2, 3}):RemoveRange(2, 5)", "Offset and length were out of bounds"},
      {"ListInt({1, 2, 3}):GetRange(-1, 1)", "Offset and length were out of bounds"},
      {"ListInt({1, 2, 3}).Capacity = 1", "capacity was less than the current size"},
      {"ListInt({1, 2, 3}):Find(function() error('no luck') end)", "no luck"},
      {"local l = ListInt({1, 2}) l:ForEach(function() l:Add(0) end)", "Collection was modified"},
      {"local l = ListInt({1, 2}) l:RemoveAll(function() l:Clear() return true end)",
       "Collection was modified"},
  });
}

TEST_F(Aliases, ABrokenComparisonCannotBreakASort) {
  struct Broken {
    const char* comparison;
    const char* error;  // empty when the sort goes through
  };
  // Random, constant and NaN results contradict themselves as an order but are still numbers, so
  // the sort must finish without an error. What order it leaves is not checked.
  for (const Broken& broken : std::initializer_list<Broken>{
           {"function(a, b) error('compared badly') end", "compared badly"},
           {"function(a, b) return math.random(-1, 1) end", ""},
           {"function(a, b) return -1 end", ""},
           {"function(a, b) return 0 / 0 end", ""},
           {"function(a, b) return 'less' end", "a comparison must give a number"},
           {"function(a, b) if a == 7 then error('seven') end return a - b end", "seven"},
           {"function(a, b) list:Add(a) return a - b end", "Collection was modified"},
       }) {
    // A fresh list for each comparison, and a global one, since the comparison that calls list:Add
    // has to reach it by name.
    Run("list = shuffled(50)");
    const std::string error = ErrorOf(fmt::format("list:Sort({})", broken.comparison));
    if (broken.error[0]) {
      EXPECT_THAT(error, HasSubstr(broken.error)) << broken.comparison;
    } else {
      EXPECT_EQ(error, "") << broken.comparison;
    }
    // Even a sort that an error cut short must leave each of the 50 values in the list once. The
    // comparison that calls Add is left out, as it tries to change the contents itself.
    if (std::string(broken.comparison).find("Add") == std::string::npos) {
      EXPECT_TRUE(Eval<bool>("isPermutation(list, 50)")) << broken.comparison;
    }
  }
  // A search by a comparison that contradicts itself stays within the list.
  EXPECT_TRUE(Eval<bool>(
      "type(ListInt({1, 2, 3}):BinarySearch(2, function() return math.random(-1, 1) end)) == "
      "'number'"));
}

TEST_F(Aliases, TheDictionaryKeepsItsEntriesInTheOrderAdded) {
  // Setting a new key appends it, while setting an old one changes the value in place: the keys
  // stay 3, 1, 2 although 1 was set last. The global d serves both tables of cases below.
  Run("d = DictIntStr() d:Add(3, 'three') d:Add(1, 'one') d:setItem(2, 'two') d:setItem(1, 'One')");
  ExpectCases({
      {"d.Count", "3"},
      {"d:getItem(1)", "One"},
      {"table.concat(d.Keys, ',')", "3,1,2"},
      {"table.concat(d.Values, ',')", "three,One,two"},
      {"d:ContainsKey(2)", "true"},
      {"d:ContainsValue('three')", "true"},
      {"select(2, d:TryGetValue(3))", "three"},
      {"table.concat({tostring(d:TryGetValue(9)), tostring(select(2, d:TryGetValue(9)))}, ',')",
       "false,nil"},
      {"d:GetObjectData()[2]", "two"},
      {"d.Comparer:Equals(4, 4)", "true"},
      {"(function() local e = DictIntStr() e:Add(1, 'a') e:Add(2, 'b') e:Remove(1) e:Add(3, 'c') "
       "return table.concat(e.Keys, ',') end)()",
       "2,3"},
  });
  // Add refuses a key that is present, though setItem overwrites it. A missing key is an error for
  // getItem but only a false from TryGetValue.
  ExpectErrors({
      {"d:Add(3, 'again')", "An item with the same key has already been added."},
      {"d:getItem(9)", "The given key was not present in the dictionary."},
  });
}

TEST_F(Aliases, StringsCountIn16BitUnits) {
  // Characters go in and out as numbers: getItem(1) of abc is 98, and PadLeft(5, 48) pads with the
  // digit 0. The emoji lies beyond 16 bits and takes two units, so its Length is 2. In a format,
  // {1,3} sets 7 to the right in three columns.
  ExpectCases({
      {"String('  ab  '):Trim()", "ab"},
      {"String('xxabx'):TrimStart('x')", "abx"},
      {"table.concat(String('a,b,,c'):Split(','), '|')", "a|b||c"},
      {"table.concat(String('a,b,c'):Split(',', 2), '|')", "a|b,c"},
      {"String('hello'):Substring(1, 3)", "ell"},
      {"String('hello'):IndexOf('l')", "2"},
      {"String('hello'):IndexOf(108)", "2"},
      {"String('hello'):LastIndexOf('l')", "3"},
      {"String('hello'):IndexOfAny('ol')", "2"},
      {"String('héllo'):ToUpper()", "HÉLLO"},
      {"String('ABC'):ToLowerInvariant()", "abc"},
      {"String('abc').Length", "3"},
      {"String('😀').Length", "2"},
      {"String('abc'):getItem(1)", "98"},
      {"String('abc'):PadLeft(5, 48)", "00abc"},
      {"String('hello'):Replace('l', 'L')", "heLLo"},
      {"String('ac'):Insert(1, 'b')", "abc"},
      {"String('abc'):Remove(1, 1)", "ac"},
      {"String('e\\204\\129'):Normalize()", "é"},
      {"String('abc'):StartsWith('ab')", "true"},
      {"String('abc'):CompareTo('abd')", "-1"},
      {"String.Compare('ABC', 'abc', true)", "0"},
      {"String.Format('{0}-{1,3}|{2:F2}|{{x}}', 'a', 7, 1.5)", "a-  7|1.50|{x}"},
      {"String.Join(', ', {'a', 'b'})", "a, b"},
      {"String.Concat('a', 1, 'b')", "a1b"},
      {"String.IsNullOrEmpty(nil)", "true"},
      {"String.Empty == ''", "true"},
      {"String('abc') == String('abc')", "true"},
      {"String('a').op_Inequality('a', 'b')", "true"},
      {"String('abc'):GetTypeCode()", "18"},
      {"table.concat(String('ab'):ToCharArray(), ',')", "97,98"},
      {"String(nil).Length", "0"},
  });
  // Substring(4) starts past the end of a string of length 3, and {1} asks for a second argument
  // where only one is given. String(nil) is an empty string, but String(true) fits no constructor
  // and fails.
  ExpectErrors({
      {"String('abc'):Substring(4)",
       "Index and length must refer to a location within the string."},
      {"String('abc'):getItem(3)", "Index was out of range"},
      {"String.Format('{1}', 'a')", "Index (zero based) must be greater than or equal to zero"},
      {"String.Format('{0', 'a')", "Input string was not in a correct format."},
      {"String('abc'):Replace('', 'x')", "String cannot be of zero length."},
      {"String(true)", "New object failed."},
  });
}

}  // namespace
}  // namespace kv
