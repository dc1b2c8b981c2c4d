-- Copies a template into the scene.
return function(template, parent, position)
  local object = Engine.Object.Instantiate(template)
  object.transform:SetParent(parent)
  object.transform.localPosition = position
  return object
end
