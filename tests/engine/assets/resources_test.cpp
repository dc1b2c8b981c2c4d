/*
 * Loads resources by name from a mounted folder and checks how they are found, shared, released
 * and linked. Names carry no extension, so the requested class decides between files that share
 * one. Loaded objects are shared until an unload finds them unused, and several tests compare
 * instance ids or the number of live objects to see that.
 */
#include "engine/assets/resources.h"

#include "engine/assets/text_asset.h"
#include "engine/assets/texture.h"
#include "engine/base/describe.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "support/engine.h"
#include "support/failure.h"

namespace kv {
namespace {

class AssetUser : public Component {
  KV_TYPE(Component)

 public:
  Handle<SceneObject> part;
};

const Type AssetUser::kType = Describe<AssetUser>("Test.AssetUser").Field<&AssetUser::part>("part");

class ResourceFiles : public Engine {
 protected:
  // Mounts again after each write, so no test depends on an earlier mount knowing of a new file.
  void Add(const std::string& path, std::string_view content) {
    folder.Write("resources/" + path, content);
    Resources::Mount(folder.Path() / "resources");
  }

  void AddUser(const std::string& path, std::string_view part) {
    Add(path,
        fmt::format(
            R"({{"name": "user", "components": [{{"type": "AssetUser", "part": {{"asset": "{}"}}}}]}})",
            part));
  }

  static constexpr std::string_view kWheel = R"({"name": "wheel"})";
};

TEST_F(ResourceFiles, TextIsReadAfreshByNameAndOnlyInsideTheFolder) {
  // A full path without its extension, as names are given, so only its place outside the folder
  // can rule it out.
  const std::string secret = folder.Write("secret.txt", "").replace_extension();
  Add("lua/v1.2/main.lua", "old");
  // Overwritten without a new mount, so "new" can only come from reading the file again. The dot
  // in the folder's name must not pass for an extension.
  folder.Write("resources/lua/v1.2/main.lua", "new");

  const ResourceFile file = Resources::ReadText("lua/v1.2/main").value();
  EXPECT_EQ(file.path, "resources/lua/v1.2/main.lua");
  EXPECT_EQ(file.content, "new");
  for (const char* name : {"lua/v1.2/main.lua", "lua", "", "../secret", secret.c_str()}) {
    EXPECT_FALSE(Resources::ReadText(name)) << name;
    EXPECT_FALSE(Resources::Load(name)) << name;
  }
}

TEST_F(ResourceFiles, OfOneNameAreToldApartByClass) {
  Add("wheel.prefab", kWheel);
  // A prefab of that name exists, but it does not count as text.
  EXPECT_FALSE(Resources::ReadText("wheel"));
  Add("wheel.txt", "round");
  EXPECT_EQ(Resources::ReadText("wheel").value().content, "round");
  EXPECT_EQ(Resources::Load<TextAsset>("wheel")->Text(), "round");
  EXPECT_EQ(Resources::Load<TextAsset>("wheel")->Name(), "wheel");
  EXPECT_TRUE(Resources::Load<SceneObject>("wheel")->IsTemplate());
  // Files of that name exist, but none is a texture, so the result is empty and not an error.
  EXPECT_FALSE(Resources::Load<Texture>("wheel"));
}

TEST_F(ResourceFiles, AreSharedUntilUnusedDestroyedOrShutDown) {
  Add("held.txt", "");
  Add("dropped.txt", "");
  const auto before = ObjectTable::LiveCount();
  const auto held = Resources::Load("held");
  // Keeps only the id and no handle, so the unload below is free to drop the object.
  const auto droppedId = Resources::Load("dropped")->InstanceId();
  EXPECT_EQ(Resources::Load("dropped")->InstanceId(), droppedId);

  Resources::UnloadUnused();
  EXPECT_EQ(Resources::Load("held"), held);
  EXPECT_NE(Resources::Load("dropped")->InstanceId(), droppedId);

  held->DestroyImmediate();
  // The handle was still held when its object was destroyed, and loading must give a live one
  // again.
  EXPECT_TRUE(Resources::Load("held"));
  // Shutting down releases loaded resources although a handle to one is still in scope.
  FrameLoop::ShutDown();
  EXPECT_EQ(ObjectTable::LiveCount(), before);
}

TEST_F(ResourceFiles, TemplatesReferToOtherResources) {
  Add("parts/wheel.prefab", kWheel);
  AddUser("cart.prefab", "parts/wheel.prefab");
  const auto cart = Resources::Load<SceneObject>("cart");
  // Only the cart is held here; the wheel must survive through the cart's reference to it.
  Resources::UnloadUnused();
  const auto& part = cart->GetComponent<AssetUser>()->part;
  EXPECT_TRUE(part);
  EXPECT_EQ(part, Resources::Load<SceneObject>("parts/wheel"));
}

TEST_F(ResourceFiles, ABadReferenceNamesItsFileAndLeavesNothingBehind) {
  Add("note.txt", "");
  // Closes a circle in the third case: cart leads to back and back to cart. The error names
  // back.prefab, whose reference leads round again.
  AddUser("back.prefab", "cart.prefab");
  const auto before = ObjectTable::LiveCount();
  const std::pair<std::string, std::string> cases[] = {
      {"note.prefab", R"(cart.prefab: components[0].part: there is no resource "note.prefab")"},
      {"note.txt", R"(cart.prefab: components[0].part: "note.txt" has no such Scene)"},
      {"back.prefab", R"(back.prefab: components[0].part: "cart.prefab" ends up referring to)"},
  };
  for (const auto& [part, problem] : cases) {
    AddUser("cart.prefab", part);
    EXPECT_THAT(FailureOf([] { Resources::Load("cart"); }), HasSubstr("resources/" + problem));
    // Gives the objects of the failed load a frame to go before they are counted.
    Step();
    EXPECT_EQ(ObjectTable::LiveCount(), before);
  }

  // Once the cart refers to nothing, back loads, so the earlier failures were not remembered.
  folder.Write("resources/cart.prefab", kWheel);
  EXPECT_TRUE(Resources::Load("back"));
}

}  // namespace
}  // namespace kv
