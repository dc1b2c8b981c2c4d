-- `print`, and the small functions of the Script table.
local native = ...

function print(...)
  local texts = { ... }
  for i = 1, select("#", ...) do texts[i] = tostring(texts[i]) end
  native.LogInfo(table.concat(texts, "\t"))
end

-- May stand in for an out parameter, where nil would read badly.
Script.Out = native.MakeOutPlaceholder()
