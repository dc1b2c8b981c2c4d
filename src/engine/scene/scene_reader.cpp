/*
 * Builds scene objects in a draft from parsed JSON, in two passes. The first walks the object tree
 * from parent to child, giving an object its settings, pose and components, and sets the
 * components aside together with their JSON. The second loads the fields of those components, with
 * the reader itself as the linker that turns a reference into an object, a component or an asset.
 * A scene file lists its roots under "objects", while a template file is itself the one root.
 */
#include "engine/scene/scene_reader.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/error.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/layers_and_tags.h"

namespace kv {
namespace {

// A missing key counts as an empty list, which is why "components" and "children" may be left out.
std::vector<Json> ElementsAt(const Json& json, std::string_view key) {
  const auto array = json.Find(key);
  return array ? array->Elements() : std::vector<Json>();
}

int ReadLayer(const Json& name) {
  const int layer = Layers::NameToLayer(name.AsText());
  // Fail throws instead of returning, here and below, so the code after it can rely on what was
  // checked.
  if (layer < 0) name.Fail(fmt::format("the layer '{}' is not defined", name.AsText()));
  return layer;
}

const std::string& ReadTag(const Json& name) {
  const std::string& tag = name.AsText();
  if (!Tags::IsDefined(tag)) name.Fail(fmt::format("the tag '{}' is not defined", tag));
  return tag;
}

// Takes the component that an earlier one brought in, when there is one that no entry has claimed.
Component& ClaimComponent(const Json& typeName, SceneObject& object,
                          const std::vector<const Component*>& claimed) {
  const Type* type = Type::Find(typeName.AsText());
  if (!type) typeName.Fail(fmt::format("there is no component type '{}'", typeName.AsText()));
  // If the entry for one type made the object add a second type too, a later entry for that second
  // type gets the component already there. One more entry of that type finds it claimed and adds
  // another. The type must match exactly; a derived one does not count.
  for (Component* present : object.Components()) {
    if (&present->GetType() == type && std::ranges::count(claimed, present) == 0) return *present;
  }
  try {
    // A refusal by the object is reported again through the entry, so that it counts as a fault of
    // the file.
    return object.AddComponent(*type);
  } catch (const Error& error) {
    typeName.Fail(error.what());
  }
}

class Reader final : public Linker {
 public:
  Reader(const SceneFile& file, Draft& draft) : assets_(file.assets), draft_(draft) {}

  // Fields are loaded last, since they may refer to any object of the file.
  void Read(const std::vector<Json>& roots) {
    for (const Json& root : roots) ReadObject(root, nullptr);
    // FindPath searches these roots by name, so they have to be collected before the first field
    // is loaded.
    for (const auto& root : draft_.Roots()) roots_.push_back(&root->GetTransform());
    for (const auto& [component, json] : entries_) {
      LoadFields(component->GetType(), OwnerAddress(*component), json, *this, {"type"});
    }
  }

  Handle<Object> Resolve(const Json& reference, const Type& wanted) const override {
    if (const auto target = reference.Find("object")) {
      reference.RequireKnownKeys({"object"});
      return ResolveObject(*target, wanted);
    }
    if (!reference.Find("asset")) reference.Fail(R"(expected {"object": ...} or {"asset": ...})");
    if (!assets_) reference.Fail("this file cannot refer to assets");
    // The whole reference is passed on, so keys beside "asset" are for the asset linker to judge.
    return assets_->Resolve(reference, wanted);
  }

 private:
  struct Entry {
    Handle<Component> component;
    Json json;
  };

  // A null parent makes a root. The settings have to be read before the children, since a child
  // starts with its parent's layer. A root A with a child B, followed by a root C, has its
  // components noted in the order A, B, C, and their fields are loaded in that order.
  void ReadObject(const Json& json, SceneObject* parent) {
    json.RequireKnownKeys({"name", "id", "active", "tag", "layer", "persistent", "position",
                           "rotation", "scale", "components", "children"});
    SceneObject& object = draft_.AddObject(json.At("name").AsText(), parent);
    ReadSettings(json, object, parent);
    ReadPose(json, object.GetTransform());
    ReadComponents(json, object);
    for (const Json& child : ElementsAt(json, "children")) ReadObject(child, &object);
  }

  void ReadSettings(const Json& json, SceneObject& object, const SceneObject* parent) {
    // Ids share one namespace across the whole file. emplace keeps the first owner and reports the
    // second as not inserted.
    if (const auto id = json.Find("id"); id && !ids_.emplace(id->AsText(), &object).second) {
      id->Fail(fmt::format("the id '{}' is given twice", id->AsText()));
    }
    if (const auto active = json.Find("active")) object.SetActive(active->AsBool());
    if (const auto tag = json.Find("tag")) object.SetTag(ReadTag(*tag));
    // The inherited layer comes first so that the object's own can replace it. Below a parent on
    // layer 5, a child without "layer" gets 5, and its own children then start from 5 too.
    if (parent) object.SetLayer(parent->Layer());
    if (const auto layer = json.Find("layer")) object.SetLayer(ReadLayer(*layer));
    if (const auto persistent = json.Find("persistent")) {
      // Checked ahead of the value, so even a false is refused here.
      if (parent || draft_.IsTemplate()) persistent->Fail("only a scene's root can be persistent");
      if (persistent->AsBool()) object.SurviveSceneLoads();
    }
  }

  // Goes through the setters, so a rotation from the file is brought to unit length and a value
  // that is not finite is refused.
  void ReadPose(const Json& json, Transform& transform) const {
    transform.SetLocalPosition(ValueAt(json, "position", transform.LocalPosition()));
    transform.SetLocalRotation(ValueAt(json, "rotation", transform.LocalRotation()));
    transform.SetLocalScale(ValueAt(json, "scale", transform.LocalScale()));
  }

  template <class Value>
  Value ValueAt(const Json& json, std::string_view key, Value value) const {
    // Without the key the value passed in comes back, and the setter gets what the transform
    // already had.
    if (const auto given = json.Find(key)) LoadValue(value, *given, *this);
    return value;
  }

  void ReadComponents(const Json& json, SceneObject& object) {
    // Starts empty for an object, so claims do not carry over to the next one.
    std::vector<const Component*> claimed;
    for (const Json& entry : ElementsAt(json, "components")) {
      Component& component = ClaimComponent(entry.At("type"), object, claimed);
      claimed.push_back(&component);
      entries_.push_back({component, entry});
    }
  }

  Object& ResolveObject(const Json& target, const Type& wanted) const {
    const std::string& name = target.AsText();
    // An id wins over a path: if one object has the id 'Door' and another root is named 'Door',
    // the reference means the first. Inactive objects are found as well.
    const auto byId = ids_.find(name);
    SceneObject* object =
        byId != ids_.end() ? byId->second : Hierarchy::FindPath(roots_, name, Inactive::Include);
    if (!object) target.Fail(fmt::format("there is no object '{}' in this file", name));
    // A field that takes a SceneObject, or one of its base types, gets the object itself. For
    // other types the object's components are searched.
    if (SceneObject::kType.IsA(wanted)) return *object;
    Component* component = object->GetComponent(wanted);
    if (!component) target.Fail(fmt::format("'{}' has no {}", name, wanted.ShortName()));
    return *component;
  }

  // Null for a file that may not refer to assets.
  std::shared_ptr<const Linker> assets_;
  Draft& draft_;
  std::vector<Transform*> roots_;
  std::unordered_map<std::string, SceneObject*> ids_;
  std::vector<Entry> entries_;
};

}  // namespace

void ReadScene(const SceneFile& file, Draft& draft) {
  file.json.RequireKnownKeys({"objects"});
  Reader(file, draft).Read(file.json.At("objects").Elements());
}

// The braces make a list of one root, whose keys ReadObject checks.
void ReadTemplate(const SceneFile& file, Draft& draft) { Reader(file, draft).Read({file.json}); }

}  // namespace kv
