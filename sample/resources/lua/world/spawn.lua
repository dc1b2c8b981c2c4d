-- Copies one of the templates in resources/templates/ into the scene.
return function(templateName, parent, position)
  local object = Engine.Object.Instantiate(Engine.Resources.Load("templates/" .. templateName))
  object.transform:SetParent(parent)
  object.transform.localPosition = position
  return object
end
