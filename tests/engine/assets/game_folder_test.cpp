/*
 * Opens small game folders made on disk and checks what that sets up: the application's names and
 * paths, layers, tags, scenes and the data folder. The fixture writes only the main script, the
 * least a game needs, and each test adds its own settings or scenes before or after opening. Some
 * tests change the working directory or environment variables, which belong to the whole process.
 */
#include "engine/assets/game_folder.h"

#include <cstdlib>

#include "engine/base/application.h"
#include "engine/base/preferences.h"
#include "engine/scene/layers_and_tags.h"
#include "engine/scene/scenes.h"
#include "support/engine.h"
#include "support/failure.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

class GameFolders : public Engine {
 protected:
  GameFolders() { folder.Write("meadow/resources/lua/main.lua", ""); }

  // The base class has made the folder by now. Links are resolved here because the tests compare
  // whole path strings, also for a game opened as ".".
  const fs::path root = fs::canonical(folder.Path());
  const fs::path game = root / "meadow";
  const fs::path data = root / "saves/one";
};

TEST_F(GameFolders, TheSmallestGetsDefaults) {
  fs::current_path(game);
  // Relative paths and a trailing slash go in, but absolute paths without the slash are expected
  // below.
  EXPECT_EQ(OpenGameFolder(".", "../saves/one/").startScene, "start");
  EXPECT_EQ(Application::productName, "meadow");
  EXPECT_EQ(Application::version, "1.0");
  EXPECT_EQ(Application::dataPath, (game / "package").string());
  EXPECT_EQ(Application::streamingAssetsPath, Application::dataPath);
  EXPECT_EQ(Application::persistentDataPath, data.string());

  Preferences::SetInt("level", 2);
  Preferences::Save();
  EXPECT_TRUE(fs::exists(data / "preferences.json"));
}

TEST_F(GameFolders, SettingsApply) {
  // Layer 5 is already "UI", so naming it so again is accepted, while another name for it is
  // refused in the last test.
  folder.Write("meadow/game.json", R"({"name": "Hill", "version": "2.1", "startScene": "title",
                                       "layers": {"Ground": 8, "UI": 5}, "tags": ["Enemy"]})");
  EXPECT_EQ(OpenGameFolder(game, data).startScene, "title");
  EXPECT_EQ(Application::productName, "Hill");
  EXPECT_EQ(Application::version, "2.1");
  EXPECT_EQ(Layers::NameToLayer("Ground"), 8);
  EXPECT_TRUE(Tags::IsDefined("Enemy"));
}

TEST_F(GameFolders, TheNameCannotLeadTheDataFolderAstray) {
  setenv("HOME", root.c_str(), 1);
  unsetenv("XDG_DATA_HOME");
  OpenGameFolder(game);
  EXPECT_EQ(Application::persistentDataPath, (root / ".local/share/kvhost/meadow").string());

  setenv("XDG_DATA_HOME", data.c_str(), 1);
  // Joined as it is, "../../x" would climb out of kvhost and "/tmp" would replace the whole path.
  // The doubled backslash leaves the escape to the JSON parser, so the name gets a real zero
  // character.
  for (const std::string name : {"", "..", "../../x", "/tmp", "a\\u0000b"}) {
    folder.Write("meadow/game.json", R"({"name": ")" + name + "\"}");
    OpenGameFolder(game);
    EXPECT_EQ(fs::path(Application::persistentDataPath).parent_path(), data / "kvhost") << name;
  }
}

TEST_F(GameFolders, ScenesShadowTheBuiltInOnesAndStayInsideTheFolder) {
  // A valid scene beside the scenes folder, so the two throws at the end come from where it lies
  // and not from what it holds.
  folder.Write("meadow/outside.scene", R"({"objects": []})");
  OpenGameFolder(game, data);
  EXPECT_NO_THROW(Scenes::Load("start"));

  folder.Write("meadow/scenes/start.scene", R"({"objects": [{"name": "Own"}]})");
  // The file was written after the game was opened, and still wins over the built-in scene of that
  // name. Its objects are looked for after a step.
  Scenes::Load("start");
  Step();
  EXPECT_TRUE(SceneObject::Find("Own"));
  EXPECT_THROW(Scenes::Load("../outside"), Error);
  EXPECT_THROW(Scenes::Load((game / "outside").string()), Error);
}

TEST_F(GameFolders, AnUnusableOneNamesThePathAndTheCause) {
  const fs::path file = folder.Write("file", "");
  EXPECT_THAT(FailureOf([&] { OpenGameFolder(root / "none", data); }),
              HasSubstr("none: cannot open the game folder: No such file"));
  EXPECT_THAT(FailureOf([&] { OpenGameFolder(file, data); }),
              HasSubstr("file: cannot open the game folder: Not a directory"));
  EXPECT_THAT(FailureOf([&] { OpenGameFolder(root, data); }),
              HasSubstr("resources/lua/main.lua: the game's main script is missing"));
  EXPECT_THAT(FailureOf([&] { OpenGameFolder(game, file / "data"); }),
              HasSubstr("file/data: cannot make the data folder"));

  const std::pair<std::string, std::string> settings[] = {
      {"{", "line 1"},
      {R"({"nmae": "x"})", "nmae: there is no such setting"},
      {R"({"version": 2})", "version: expected a text"},
      {R"({"layers": {"Sky": 32}})", "layers.Sky: expected a layer from 0 to 31"},
      {R"({"layers": {"Sky": 5}})", "layers.Sky: layer 5 is already \"UI\""},
  };
  for (const auto& [text, problem] : settings) {
    folder.Write("meadow/game.json", text);
    EXPECT_THAT(FailureOf([&] { OpenGameFolder(game, data); }), HasSubstr("game.json: " + problem));
  }
  // None of the failed attempts, not even those that got as far as reading the settings, left a
  // data folder behind.
  EXPECT_FALSE(fs::exists(data));
}

}  // namespace
}  // namespace kv
