/*
 * Runs the real packer as a process on small games made for the test, then checks the files it
 * leaves, what it prints and its exit status. A test writes sources, packs, and reads bundles,
 * list and manifest back through the base fixture. For repeated runs, one helper tells rewritten
 * bundles by their file times, and another takes the package folder as a map to compare before and
 * after.
 */
#include <fmt/core.h>

#include <chrono>

#include "engine/base/files.h"
#include "support/bundles.h"
#include "tools/pack/packing.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

constexpr const char* kTriangle = "mtllib rock.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";

std::string ReferringTo(const std::string& path) {
  return fmt::format(R"({{"shader": {{"asset": "{}"}}}})", path);
}

class Kvpack : public Packing {
 protected:
  // The bundles that a run writes anew.
  Names Repack() const {
    // Whole seconds survive file systems that keep coarse times, so the comparison below can be
    // exact. An hour back, the time cannot be that of a bundle written by this run.
    const auto longAgo = std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now() -
                                                                  std::chrono::hours(1));
    for (const std::string& bundle : Bundles()) fs::last_write_time(BundlePath(bundle), longAgo);
    Pack();
    Names written = Bundles();
    std::erase_if(written, [&](const auto& name) {
      return fs::last_write_time(BundlePath(name)) == longAgo;
    });
    return written;
  }

  Files Package() const {
    Files files;
    for (const std::string& path : ListFiles(game.Path() / "package")) {
      files[path] = ReadFile(game.Path() / "package" / path);
    }
    return files;
  }
};

TEST_F(Kvpack, AGameWithoutAssetsGetsWhatTheLoaderNeeds) {
  Pack();
  EXPECT_THAT(Bundles(), ElementsAre("AssetBundles", "allshader.ab"));
  EXPECT_EQ(BundleList(), "");
}

TEST_F(Kvpack, EachSourceGetsABundleThatDependsOnThoseOfItsReferences) {
  // A reference to a file under resources is accepted but adds no bundle: own.png is neither in
  // the list nor among the dependencies of wall.mat.ab.
  game.Write("resources/own.png", PlainPng(1, 1));
  WriteAssets({{"UI/Wall.png", PlainPng(2, 2)},
               {"UI/Wall.png.meta", R"({"filter": "point"})"},
               {"a.shader", ""},
               {"fx/b.shader", ""},
               {"wall.mat", R"({"shader": {"asset": "a.shader"}, "properties": {
                                "_A": {"asset": "UI/Wall.png"}, "_B": {"asset": "own.png"}}})"},
               {"rock.mtl", ""},
               {".git/config", ""},
               {"UI/.Wall.png.swp", ""}});
  Pack();

  // A bundle is named by its path in lower case with slashes turned to underscores, so UI/Wall.png
  // gives ui_wall.png.ab. The shaders share one bundle; rock.mtl and the dot files give none.
  EXPECT_THAT(Bundles(),
              ElementsAre("AssetBundles", "allshader.ab", "ui_wall.png.ab", "wall.mat.ab"));
  EXPECT_EQ(BundleList(),
            "UI/Wall.png,ui_wall.png.ab\r\na.shader,allshader.ab\r\n"
            "fx/b.shader,allshader.ab\r\nwall.mat,wall.mat.ab\r\n");
  EXPECT_EQ(Entry("ui_wall.png.ab", "UI/Wall.png"), PlainPng(2, 2));
  EXPECT_EQ(Entry("ui_wall.png.ab", "UI/Wall.png.meta"), R"({"filter": "point"})");
  EXPECT_THAT(DependenciesOf("wall.mat.ab"), ElementsAre("allshader.ab", "ui_wall.png.ab"));
}

TEST_F(Kvpack, TheClosestGroupClaimsASourceButNeverAShader) {
  // UI/deep/d.txt lies under both UI/ and UI/deep/, and the longer one wins. UI2/e.txt is under
  // neither, as the slash is part of the match.
  game.Write("game.json",
             R"({"bundles": {"all.ab": ["UI/"], "few.ab": ["UI/deep/", "UI/b.txt"]}})");
  WriteAssets({{"UI/Atlas/x.png", PlainPng(1, 1)},
               {"UI/a.mat", ReferringTo("ui/atlas.png")},
               {"UI/b.txt", "b"},
               {"UI/c.shader", ""},
               {"UI/deep/d.txt", "d"},
               {"UI2/e.txt", "e"}});
  Pack();

  // The folder UI/Atlas is listed as one image and its .asset, in lower case, and x.png has no
  // line of its own.
  EXPECT_EQ(BundleList(),
            "UI/a.mat,all.ab\r\nUI/b.txt,few.ab\r\nUI/c.shader,allshader.ab\r\n"
            "UI/deep/d.txt,few.ab\r\nUI2/e.txt,ui2_e.txt.ab\r\nui/atlas.asset,all.ab\r\n"
            "ui/atlas.png,all.ab\r\n");
  EXPECT_EQ(Entry("few.ab", "UI/b.txt") + Entry("few.ab", "UI/deep/d.txt"), "bd");
  // a.mat refers to the atlas, but both are in all.ab, and a bundle does not depend on itself.
  EXPECT_THAT(DependenciesOf("all.ab"), IsEmpty());
}

TEST_F(Kvpack, OnlyWhatChangedIsWrittenAgain) {
  WriteAssets({{"a.txt", "one"},
               {"b.mat", ReferringTo("a.txt")},
               {"c.png", PlainPng(1, 1)},
               {"atlas/x.png", PlainPng(1, 1)},
               {"props/rock.obj", kTriangle}});
  Pack();
  EXPECT_THAT(Repack(), IsEmpty());

  // The steps build on one another, as nothing is cleared between them. b.mat refers to a.txt, yet
  // new text there rewrites a.txt.ab alone. The last path climbs out of assets to spoil a finished
  // bundle; Repack gives it the same old time as the rest, so its time does not betray it.
  const std::pair<Files, std::string> changes[] = {
      {{{"a.txt", "two"}}, "a.txt.ab"},
      {{{"c.png.meta", "{}"}}, "c.png.ab"},
      {{{"atlas/y.png", PlainPng(1, 1)}}, "atlas.png.ab"},
      {{{"props/rock.mtl", "newmtl a\n"}}, "props_rock.obj.ab"},
      {{{"props/rock.mtl", "newmtl b\n"}}, "props_rock.obj.ab"},
      {{{"new.shader", ""}}, "allshader.ab"},
      {{{"../package/AssetBundles/b.mat.ab", "damaged"}}, "b.mat.ab"},
  };
  for (const auto& [files, bundle] : changes) {
    WriteAssets(files);
    EXPECT_THAT(Repack(), ElementsAre(bundle));
  }
  EXPECT_EQ(Entry("a.txt.ab", "a.txt"), "two");

  // With this file unreadable as JSON, all bundles are written anew.
  game.Write(".kvpack.json", "{");
  EXPECT_EQ(Repack(), Bundles());
}

TEST_F(Kvpack, AnUnchangedSourceFollowsWhatItRefersTo) {
  WriteAssets({{"a.txt", ""}, {"b.mat", ReferringTo("a.txt")}});
  Pack();

  // a.txt moves to another bundle. b.mat.ab is not rewritten; its new dependency is recorded in
  // the manifest, which is why AssetBundles is.
  game.Write("game.json", R"({"bundles": {"group.ab": ["a.txt"]}})");
  EXPECT_THAT(Repack(), ElementsAre("AssetBundles", "group.ab"));
  EXPECT_THAT(Bundles(), ElementsAre("AssetBundles", "allshader.ab", "b.mat.ab", "group.ab"));
  EXPECT_THAT(DependenciesOf("b.mat.ab"), ElementsAre("group.ab"));

  game.Write("game.json", "{}");
  fs::remove(game.Path() / "assets/a.txt");
  EXPECT_THAT(TryPack().output, HasSubstr("assets/b.mat: refers to \"a.txt\""));
}

TEST_F(Kvpack, AFaultIsOneLineAndLeavesThePreviousOutput) {
  const std::string png = PlainPng(2, 2);
  // One bad game and the report it must give. The text in groups becomes the value of "bundles" in
  // game.json.
  struct Fault {
    Files assets;
    std::string says;
    std::string groups = "{}";
    int status = 1;
    std::string linkToNowhere = {};
  };
  // Clashes come from the naming: x/y.txt and X_y.txt both give x_y.txt.ab. In "bundles.../g.ab"
  // the first dot ends the key and ../g.ab is the bundle's name.
  const Fault faults[] = {
      {{{"z.mat", ReferringTo("none.png")}}, "assets/z.mat: refers to \"none.png\""},
      {{{"z.mat", ReferringTo("atlas/x.png")}, {"atlas/x.png", png}}, "atlas \"atlas.png\""},
      {{{"z.prefab", "{\n"}}, "assets/z.prefab: line 2"},
      {{{"z.png", png.substr(0, png.size() / 2)}}, "assets/z.png: "},
      {{{"z.png", png}, {"z.png.meta", R"({"wrap": 1})"}}, "assets/z.png.meta: wrap"},
      {{{"z.png.meta", "{}"}}, "assets/z.png.meta: there is no image"},
      {{{"z.fbx", "not a model"}}, "assets/z.fbx: "},
      {{{"z.obj", "v 0 0 0\nv 1 0 0\nl 1 2\n"}}, "assets/z.obj: the model has no triangles"},
      {{{"x,y.txt", ""}}, "assets/x,y.txt: "},
      {{{"x\ny.txt", ""}}, "line break"},
      {{{"\xff.txt", ""}}, "not UTF-8"},
      {{{"x/y.txt", ""}, {"X_y.txt", ""}}, "x_y.txt.ab, is already that of assets/X_y.txt"},
      {{{"allshader", ""}}, "already that of the shaders"},
      {{{"atlas/x.png", "junk"}}, "assets/atlas/x.png: "},
      {{{"atlas/x.png", png}, {"atlas/x.png.meta", R"({"border": [1]})"}}, "x.png.meta: border"},
      {{{"atlas/x.png", png}, {"atlas/X.png", png}}, "\"x\", is already that of"},
      {{{"atlas/x.png", png}, {"atlas.png", png}}, "also that of assets/atlas.png"},
      {{{"atlas/x.png", PlainPng(8192, 1)}}, "assets/atlas/: the images do not fit"},
      {{{"z.txt", ""}}, "a.txt.ab, is already that of assets/z.txt", R"({"a.txt.ab": ["z.txt"]})"},
      {{}, "assets/none/: game.json", R"({"g.ab": ["none/"]})"},
      {{}, "game.json: bundles.../g.ab", R"({"../g.ab": ["a.txt"]})", 2},
      {{}, "already in g.ab", R"({"g.ab": ["a.txt"], "h.ab": ["a.txt"]})", 2},
      {{}, "assets/z/ghost.png: cannot read: the link leads nowhere", "{}", 1, "z/ghost.png"},
  };
  WriteAssets({{"a.txt", "old"}});
  Pack();
  const Files package = Package();
  const std::string list = BundleList();

  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.says);
    // Faults must not add up, so the folder is emptied first. The new a.txt is a good change that
    // would show in the package if a failing run wrote part of its work.
    fs::remove_all(game.Path() / "assets");
    WriteAssets({{"a.txt", "new"}});
    WriteAssets(fault.assets);
    if (!fault.linkToNowhere.empty()) {
      const fs::path link = game.Path() / "assets" / fault.linkToNowhere;
      fs::create_directories(link.parent_path());
      fs::create_symlink(game.Path() / "nowhere.png", link);
    }
    game.Write("game.json", R"({"bundles": )" + fault.groups + "}");

    const ProcessResult run = TryPack();
    EXPECT_EQ(run.status, fault.status);
    EXPECT_THAT(run.output, HasSubstr(fault.says));
    // The pattern has to match the whole output, so a second line fails the test.
    EXPECT_THAT(run.output, MatchesRegex("error: [^\n]+\n"));
    EXPECT_EQ(Package(), package);
    EXPECT_EQ(BundleList(), list);
  }
}

TEST_F(Kvpack, TheOldBundlesComeBackWhenTheListCannotBeWritten) {
  WriteAssets({{"a.txt", "old"}});
  Pack();
  const Files package = Package();
  const fs::path list = game.Path() / "resources/ablist.txt";
  // A folder under the list's name makes writing the list fail, while the bundles can still be
  // written.
  fs::remove(list);
  fs::create_directory(list);
  WriteAssets({{"a.txt", "new"}});

  const ProcessResult run = TryPack();
  EXPECT_EQ(run.status, 2);
  EXPECT_THAT(run.output, HasSubstr("ablist.txt: "));
  EXPECT_EQ(Package(), package);

  // The failed run must not have left a.txt marked as packed, or its new text would be missed
  // here.
  fs::remove(list);
  Pack();
  EXPECT_EQ(Entry("a.txt.ab", "a.txt"), "new");
}

TEST_F(Kvpack, WhatAKilledRunLeftIsPutInOrder) {
  WriteAssets({{"a.txt", ""}});
  Pack();
  const Files package = Package();
  // Imitates a run stopped midway: finished bundles moved aside, a half-made folder beside them,
  // and no AssetBundles.
  fs::rename(game.Path() / "package/AssetBundles", game.Path() / "package/.kvpack-old");
  game.Write("package/.kvpack-new/half.ab", "");

  Pack();
  EXPECT_EQ(Package(), package);
}

TEST_F(Kvpack, BadOptionsAndFoldersThatAreNoGameAreRefused) {
  const TempFolder empty;
  const std::pair<Names, std::string> commands[] = {
      {{KV_PACK_PATH}, "GAME"},
      {{KV_PACK_PATH, game.Path(), "--fast"}, "--fast"},
      {{KV_PACK_PATH, game.Path() / "none"}, "none: cannot open the game folder"},
      {{KV_PACK_PATH, empty.Path()}, "not a game"},
  };
  for (const auto& [command, says] : commands) {
    const ProcessResult run = Process(command).Finish();
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.output, HasSubstr(says));
  }
  EXPECT_TRUE(fs::is_empty(empty.Path()));
}

TEST_F(Kvpack, ATerminalShowsProgress) {
  WriteAssets({{"a.txt", ""}});
  std::string command;
  for (const std::string& word : Emulated({KV_PACK_PATH, game.Path()})) {
    command += fmt::format("'{}' ", word);
  }
  // script runs the command on a pseudo-terminal, where progress is printed; Pack expects silence
  // without one. The 2 counts a.txt.ab and allshader.ab, not the manifest.
  const ProcessResult run = Process({"script", "-qec", command, "/dev/null"}).Finish();
  EXPECT_THAT(run.output, HasSubstr("[1/2] a.txt.ab"));
  EXPECT_THAT(run.output, HasSubstr("2 packed, 0 unchanged"));
}

}  // namespace
}  // namespace kv
