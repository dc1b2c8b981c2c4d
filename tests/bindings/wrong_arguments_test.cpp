// Every bound member, found in the registry, called with values that it does not expect: each call
// must end in a Lua error or a normal return.
//
// KV_WRONG_ARGUMENTS_SEED picks another sequence, KV_WRONG_ARGUMENTS_ROUNDS gives more rounds than
// 3 (of three calls to each member), and KV_WRONG_ARGUMENTS_TRACE=1 writes each call to standard
// error before it is made, so that the last line names the call that brought a process down.
#include <lua.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "script/interpreter.h"
#include "support/game.h"

namespace kv {
namespace {

int Setting(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : otherwise;
}

// The driver finds the registry's table of type tables in a global, and is given the seed and the
// number of rounds. It leaves a function that runs one batch of calls and says whether any remain,
// so that frames run between batches: routines, downloads and loads started by one batch meet its
// values in the next.
constexpr std::string_view kDriver = R"lua(
local seed, rounds, trace = ...
local typeTables = wrongArgumentsTypes
math.randomseed(seed)

-- Members that would end the test's own run rather than return, each for its reason.
local skipped = {
  -- Loads the start scene anew, which closes this state with the driver in it.
  ["KvGameMain.Restart"] = true,
  ["KvCallSelfAndroid.Restart"] = true,
}

local function sortedKeys(t)
  local keys = {}
  for k in pairs(t) do
    if type(k) == "string" then keys[#keys + 1] = k end
  end
  table.sort(keys)
  return keys
end

local registry = debug.getregistry()
local types = {}
for typeTable in pairs(typeTables) do
  local static = getmetatable(typeTable)
  local name = rawget(typeTable, "__fullname"):gsub(", kvhost$", "")
  types[#types + 1] = {name = name, table = typeTable, static = static,
                       instance = registry[rawget(typeTable, "__fullname")]}
  types[#types].typename = rawget(types[#types].instance, "__typename")
end
table.sort(types, function(a, b) return a.name < b.name end)

-- One entry for each function, getter, setter and constructor; a member shared through a base
-- table is listed once, under the first type that has it.
local members, seen = {}, {}
local function addMembers(typeInfo, members_, isStatic)
  if not members_ or seen[members_] then return end
  seen[members_] = true
  for _, key in ipairs(sortedKeys(members_)) do
    local entry = rawget(members_, key)
    local name = typeInfo.name .. "." .. key
    if skipped[name] then
    elseif key == "__call" then
      -- Without a constructor, the call is the shared one in Lua that refuses.
      if debug.getinfo(entry, "S").what == "C" then
        members[#members + 1] = {name = name, type = typeInfo, call = entry, constructor = true}
      end
    elseif key:sub(1, 2) == "__" then
    elseif type(entry) == "function" then
      members[#members + 1] = {name = name, type = typeInfo, call = entry, static = isStatic}
    elseif type(entry) == "table" then
      if entry[1] then
        members[#members + 1] = {name = name .. " get", type = typeInfo, call = entry[1],
                                 static = isStatic, arguments = 0}
      end
      if entry[2] then
        members[#members + 1] = {name = name .. " set", type = typeInfo, call = entry[2],
                                 static = isStatic, arguments = 1}
      end
    end
  end
  addMembers(typeInfo, rawget(members_, "__parent"), isStatic)
end
for _, typeInfo in ipairs(types) do
  addMembers(typeInfo, typeInfo.static, true)
  addMembers(typeInfo, typeInfo.instance, false)
end

-- Live instances, by type name: made here, or returned by earlier calls.
local instances = {}
-- Destroying either of these closes this state, which ends the run as a restart would; they are
-- never passed on.
local gameMain = KvGameMain.GetInstance()
local closers = {}
for _, closer in ipairs({gameMain, gameMain.gameObject, Engine.SceneObject.Find("ScriptRunner")}) do
  closers[closer] = true
end
assert(#closers == 0 and next(closers) ~= nil)
local function ownerOf(value) return value.gameObject end

local function keep(value)
  if type(value) ~= "userdata" or closers[value] then return end
  local found, owner = pcall(ownerOf, value)
  if found and owner ~= nil and closers[owner] then return end
  -- Listed under its type and each of its bases.
  local meta = getmetatable(value)
  while type(meta) == "table" and rawget(meta, "__typename") do
    local name = rawget(meta, "__typename")
    local list = instances[name]
    if not list then list = {}; instances[name] = list end
    if #list < 4 then list[#list + 1] = value end
    meta = rawget(meta, "__parent")
  end
end

local host = Engine.SceneObject("wrong arguments")
local destroyed = Engine.SceneObject("destroyed")
local destroyedComponent = destroyed:AddComponent(Engine.BoxCollider)
Engine.Object.DestroyImmediate(destroyed)

for _, typeInfo in ipairs(types) do
  if trace then io.stderr:write("making ", typeInfo.name, "\n") end
  local holder = Engine.SceneObject(typeInfo.name)
  holder.transform:SetParent(host.transform)
  -- A second game main replaces the first, and closes this state as a restart does.
  if typeInfo.name ~= "KvGameMain" then
    local ok, component = pcall(holder.AddComponent, holder, typeInfo.table)
    if ok then keep(component) end
  end
  for _, arguments in ipairs({{}, {1}, {1, 2}, {1, 2, 3}, {"a"}}) do
    local made, value = pcall(typeInfo.table, unpack(arguments))
    if made then keep(value) end
  end
end

local long = string.rep("long/", 20000)
local closed = "http://127.0.0.1:1/x"
local values = {
  n = 34,
  nil, 0 / 0, math.huge, -math.huge, 2 ^ 63, -2 ^ 63, 1e308, -1e308, 2 ^ 31, -2 ^ 31 - 1, 2 ^ 32,
  -1, 0, 1, 0.5, "", long, "\255\254\192\128\237\160\128", "a", "a/b.txt", closed, "1e999",
  {}, {1, "2", {}}, {x = 0 / 0, [1.5] = 1}, function() end, function() error("thrown back") end,
  true, false, destroyed, destroyedComponent, host, newproxy(true), io.stdout,
}

local function someInstance()
  local names = sortedKeys(instances)
  local list = instances[names[math.random(#names)]]
  return list[math.random(#list)]
end

local function someValue()
  if math.random(4) == 1 then return someInstance() end
  return values[math.random(values.n)]
end

local function selfFor(member)
  local list = instances[member.type.typename]
  local pick = math.random(8)
  if list and pick > 2 then return list[math.random(#list)] end
  if pick == 1 then return nil end
  return someValue()
end

local calls, returned = 0, 0
local function callOnce(member)
  local arguments, n = {}, 0
  if not member.static and not member.constructor then
    n = 1
    arguments[1] = selfFor(member)
  end
  local count = member.arguments and (math.random(4) == 1 and math.random(0, 3) or member.arguments)
                or math.random(0, 4)
  for _ = 1, count do
    n = n + 1
    arguments[n] = someValue()
  end
  if trace then io.stderr:write(string.format("%d %s %d\n", calls, member.name, n)) end
  calls = calls + 1
  local results = {pcall(member.call, unpack(arguments, 1, n))}
  if results[1] then
    returned = returned + 1
    for i = 2, #results do keep(results[i]) end
  end
end

-- A batch is the members of one type.
local batches = {}
for _, member in ipairs(members) do
  local last = batches[#batches]
  if not last or last.type ~= member.type then
    last = {type = member.type}
    batches[#batches + 1] = last
  end
  last[#last + 1] = member
end

local round, next = 1, 1
function wrongArgumentsNext()
  if round > rounds then return false end
  for _, member in ipairs(batches[next]) do
    for _ = 1, 3 do callOnce(member) end
  end
  collectgarbage()
  next = next + 1
  if next > #batches then round, next = round + 1, 1 end
  return true
end

function wrongArgumentsCounts()
  if trace then
    local without = {}
    for _, typeInfo in ipairs(types) do
      if not instances[typeInfo.typename] then without[#without + 1] = typeInfo.name end
    end
    io.stderr:write("types without an instance: ", table.concat(without, " "), "\n")
  end
  return #members, calls, returned
end
)lua";

class WrongArguments : public Game {
 protected:
  void SetUp() override {
    Boot();
    // Names that members take as files are relative to the scratch folder.
    std::filesystem::current_path(folder.Path());
  }

  void TearDown() override {
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    Game::TearDown();
  }
};

TEST_F(WrongArguments, EveryBoundMemberEndsInAnErrorOrAReturn) {
  lua_State* l = Server().MainThread();
  lua_rawgeti(l, LUA_REGISTRYINDEX, script::kTypeOfTableSlot);
  lua_setglobal(l, "wrongArgumentsTypes");
  Server().Compile(kDriver, "wrong arguments")(Setting("KV_WRONG_ARGUMENTS_SEED", 1),
                                               Setting("KV_WRONG_ARGUMENTS_ROUNDS", 3),
                                               Setting("KV_WRONG_ARGUMENTS_TRACE", 0) != 0);
  // Held from the start: should a call close the state after all, these return none, and the
  // counts show it.
  const ScriptFunction next = Server().Compile("return wrongArgumentsNext()", "next");
  const ScriptFunction counts = Server().Compile("return {wrongArgumentsCounts()}", "counts");
  while (next.Call<bool>().value_or(false)) Step(2);
  // Components may log what they refused, and deferred work what failed: that is no fault. The
  // driver's own failure shows in the counts.
  log.TakeErrors();

  const auto found = counts.Call<std::vector<int>>().value_or(std::vector<int>(3));
  ASSERT_EQ(found.size(), 3U);
  const int members = found[0], calls = found[1], returned = found[2];
  EXPECT_GT(members, 2000) << "the registry was not walked";
  EXPECT_EQ(calls, members * 3 * Setting("KV_WRONG_ARGUMENTS_ROUNDS", 3));
  // Both outcomes are common, or the values never reached the members.
  EXPECT_GT(returned, members / 4);
  EXPECT_LT(returned, calls);
}

// What the calls above once found, each a statement and then frames for the work that it defers.
TEST_F(WrongArguments, CasesThatOnceBrokeEndInAnErrorOrAReturn) {
  for (const char* statement : {
           // Emitting a particle for each one due never finished.
           "Engine.SceneObject('sparks'):AddComponent(Engine.ParticleSystem).rateOverTime = 1e308",
       }) {
    Run(std::string("pcall(function() ") + statement + " end)");
    Step(2);
  }
  log.TakeErrors();
}

}  // namespace
}  // namespace kv
