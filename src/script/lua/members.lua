-- The metamethods that all bound types share. They are in Lua so that the JIT can see through them.
local error, getmetatable, rawget, tostring, type = error, getmetatable, rawget, tostring, type

-- An entry is a function, or a property: a table of its getter and its setter. Most are found in
-- the first table, and a loop on that path would keep the caller's own loop from being compiled.
local function findEntry(members, key)
  local entry = rawget(members, key)
  if entry ~= nil then return entry end
  local parent = rawget(members, "__parent")
  if parent then return findEntry(parent, key) end
end

local function index(value, key)
  local entry = findEntry(getmetatable(value), key)
  local kind = type(entry)
  if kind == "function" then return entry end
  if kind ~= "table" then return nil end
  local getter = entry[1]
  if not getter then error("property " .. tostring(key) .. " is write only", 0) end
  return getter(value)
end

local function newindex(value, key, assigned)
  local entry = findEntry(getmetatable(value), key)
  if entry == nil then error("can not find " .. tostring(key), 0) end
  local setter = type(entry) == "table" and entry[2]
  if not setter then error("property " .. tostring(key) .. " is read only", 0) end
  return setter(value, assigned)
end

-- The first operand decides, unless it is no host value, as in `2 * vector`.
local function operator(entryName, shortName)
  return function(a, b)
    local entry = findEntry(getmetatable(type(a) == "userdata" and a or b), entryName)
    if not entry then error("No " .. shortName .. " operator", 0) end
    return entry(a, b)
  end
end

return {
  instance = {
    __index = index,
    __newindex = newindex,
    __add = operator("op_Addition", "add"),
    __sub = operator("op_Subtraction", "sub"),
    __mul = operator("op_Multiply", "mul"),
    __div = operator("op_Division", "div"),
    __unm = operator("op_UnaryNegation", "unm"),
    __eq = operator("op_Equality", "eq"),
    __lt = operator("op_LessThan", "lt"),
    __le = operator("op_LessThanOrEqual", "le"),
    __tostring = function(value) return value:ToString() end,
  },
  static = {
    __index = index,
    __newindex = newindex,
    __tostring = function(typeTable) return rawget(typeTable, "__fullname") end,
    __call = function() error("Can't new this object", 0) end,
  },
}
