/*
 * Drives KvIO from scripts and checks the outcome from C++, by listing the whole tree below `root`
 * and reading files back. The file "kept" serves as a witness: a call that hits the wrong path or
 * fails halfway changes it or the listing. Bad input falls into two groups, calls that must raise
 * an error and calls that must do nothing.
 */
#include "engine/base/files.h"
#include "support/game.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Scripts work in `root`, which is also the current folder and starts with the file "kept".
class ScriptFiles : public Game {
 protected:
  void SetUp() override {
    folder.Write("root/kept", "old");
    // A call that took an empty path for the current folder would hit "kept" and be noticed.
    fs::current_path(root);
    Run(fmt::format("root = [[{}/]]", root.native()));
  }

  std::vector<std::string> Tree() const {
    std::vector<std::string> names;
    // The iterator does not follow links to folders and gives no fixed order, hence the sort
    // before lists are compared.
    for (const fs::path& path : fs::recursive_directory_iterator(root)) {
      names.push_back(path.lexically_relative(root));
    }
    std::ranges::sort(names);
    return names;
  }

  const fs::path root = folder.Path() / "root";
};

TEST_F(ScriptFiles, SavingMakesFoldersAndReplacesTheContent) {
  Run(R"(KvIO.SaveFile(root .. "a/b.c/save", "the longer first content")
         KvIO.SaveFile(root .. "a/b.c/save", "\0\255")
         KvIO.MkDir(root .. "x/y.z")
         KvIO.MkDir(root .. "x/y.z/"))");
  // The length is given because the content begins with a NUL. Being shorter than the first save,
  // it also shows that the old bytes are gone.
  EXPECT_EQ(ReadFile(root / "a/b.c/save"), std::string("\0\xff", 2));
  EXPECT_THAT(Tree(), ElementsAre("a", "a/b.c", "a/b.c/save", "kept", "x", "x/y.z"));

  for (const char* truth : {
           "KvIO.FileExists(root .. 'kept') and not KvIO.DirectoryExists(root .. 'kept')",
           "KvIO.DirectoryExists(root .. 'a') and not KvIO.FileExists(root .. 'a')",
           "KvIO.Dirname('/a/b/c.txt') == '/a/b' and KvIO.Dirname('/a/b/') == '/a/b'",
           "KvIO.Dirname('/a') == '/' and KvIO.Dirname('c.txt') == ''",
           "KvIO() ~= nil",
       }) {
    EXPECT_TRUE(Eval<bool>(truth)) << truth;
  }
}

TEST_F(ScriptFiles, MovingReplacesTheTargetAndMakesItsFolder) {
  folder.Write("root/new", "new");
  Run(R"(KvIO.Move(root .. "new", root .. "kept")
         KvIO.Move(root .. "kept", root .. "a/b/moved"))");
  EXPECT_THAT(Tree(), ElementsAre("a", "a/b", "a/b/moved"));
  EXPECT_EQ(ReadFile(root / "a/b/moved"), "new");
}

TEST_F(ScriptFiles, MovingOntoItselfLosesNothing) {
  // The link leads to the second move's own target, so removing the target first would lose the
  // only copy of the content.
  fs::create_symlink("kept", root / "link");
  Run(R"(KvIO.Move(root .. "kept", root .. "./kept")
         KvIO.Move(root .. "link", root .. "kept"))");
  EXPECT_EQ(ReadFile(root / "kept"), "old");
}

TEST_F(ScriptFiles, DeletingTakesOnlyWhatWasAskedFor) {
  for (const char* name : {"a/one", "a/two", "a/sub/three", "b/sub/four", "five"}) {
    folder.Write(root / name, "");
  }
  fs::create_directory(root / "empty");
  // Both links lead into "a", whose "sub/three" must survive: deleting "b" or "link/" may take the
  // link itself but nothing behind it.
  fs::create_directory_symlink(root / "a", root / "b/link");
  fs::create_directory_symlink(root / "a", root / "link");
  Run(R"(KvIO.RemoveAllFileInDir(root .. "a")
         KvIO.DeleteDirectory(root .. "b", true)
         KvIO.DeleteDirectory(root .. "link/", true)
         KvIO.DeleteDirectory(root .. "empty", false)
         KvIO.DeleteFile(root .. "five")
         KvIO.DeleteFile(root .. "missing")
         KvIO.RemoveAllFileInDir(root .. "missing"))");
  EXPECT_THAT(Tree(), ElementsAre("a", "a/sub", "a/sub/three", "kept"));
}

TEST_F(ScriptFiles, AFailureRaisesAndChangesNothing) {
  // The move to "a/b" must fail without leaving a new folder "a". In the '\0sub' case a path cut
  // at the NUL would name `root` and delete the whole tree.
  const std::pair<const char*, const char*> cases[] = {
      {"KvIO.Move(root .. 'missing', root .. 'kept')", "missing: cannot move: No such file"},
      {"KvIO.Move(root .. 'missing', root .. 'a/b')", "No such file"},
      {"KvIO.Move(root .. 'kept', root)", "cannot move to"},
      {"KvIO.SaveFile(root .. 'kept', nil)", "string"},
      {"KvIO.MkDir(root .. 'kept')", "cannot make the folder"},
      {"KvIO.DeleteDirectory(root, false)", "not empty"},
      {"KvIO.DeleteDirectory(root .. 'missing', true)", "No such file"},
      {"KvIO.DeleteDirectory(root .. 'kept', true)", "Not a directory"},
      {"KvIO.DeleteDirectory(nil, true)", "the path is empty"},
      {"KvIO.Move(root .. 'kept', nil)", "the path is empty"},
      {R"(KvIO.DeleteDirectory(root .. '\0sub', true))", "Invalid argument"},
      {R"(KvIO.SaveFile(root .. 'kept\0.png', 'new'))", "Invalid argument"},
      {R"(KvIO.Move(root .. 'kept', root .. 'a\0b'))", "Invalid argument"},
      {R"(KvIO.MkDir(root .. 'a\0b'))", "Invalid argument"},
  };
  for (const auto& [code, message] : cases) {
    EXPECT_THAT(ErrorOf(code), HasSubstr(message)) << code;
    // The cases share one tree, so a change left by one would spoil those after it; the test ends
    // here instead.
    ASSERT_THAT(Tree(), ElementsAre("kept")) << code;
    EXPECT_EQ(ReadFile(root / "kept"), "old") << code;
  }
}

TEST_F(ScriptFiles, AnEmptyPathOrOneWithANulNamesNothing) {
  // These calls do nothing instead of raising an error. Cut at the NUL, the second path would be
  // `root` itself, and "kept" would go.
  Run(R"(KvIO.RemoveAllFileInDir(nil)
         KvIO.RemoveAllFileInDir(root .. "\0cache")
         KvIO.DeleteFile(root .. "kept\0.tmp"))");
  EXPECT_THAT(Tree(), ElementsAre("kept"));
  EXPECT_FALSE(Eval<bool>(R"(KvIO.DirectoryExists("") or KvIO.FileExists(root .. "kept\0.tmp"))"));
}

}  // namespace
}  // namespace kv
