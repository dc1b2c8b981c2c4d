-- Makes `require` read built-in resources: "lua.ui.chat" and "lua/ui/chat" are the same file.
local native = ...

local function fromResources(moduleName)
  local name = moduleName:gsub("%.", "/")
  local source, path = native.ReadScript(name)
  if not source then return "\n\tno built-in resource '" .. name .. "'" end
  local chunk, failure = loadstring(source, "@" .. path)
  if not chunk then error(failure, 0) end
  return chunk
end

-- The libraries that come with the interpreter stay; nothing is loaded from the search paths.
package.loaders = { package.loaders[1], fromResources }
