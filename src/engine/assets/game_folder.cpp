/*
 * Turns a folder on disk into the running game's global state. The settings are applied first,
 * then the resources are mounted, the main script is looked up through them, and a source of
 * scenes is registered that reads the folder before the built-in files. After that the data folder
 * is made and the preferences are opened in it, and last the application's names and paths are
 * filled in. A step that fails throws, so those names and paths are set only for a game that got
 * through all the others.
 */
#include "engine/assets/game_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/assets/builtin_files.h"
#include "engine/assets/game_settings.h"
#include "engine/assets/resources.h"
#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/preferences.h"
#include "engine/scene/scenes.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Compares whole path parts, so "a..b" passes and "a/../b" does not. A zero byte is refused
// because the system calls would end the path there.
bool StaysInside(const fs::path& relative) {
  return relative.native().find('\0') == std::string::npos &&
         std::ranges::none_of(relative, [](const fs::path& part) { return part == ".."; });
}

// A scene in the game's folder hides a built-in one of the same name. No value means that neither
// place has it; a scene that exists but cannot be parsed throws instead.
std::optional<SceneFile> FindScene(const fs::path& root, std::string_view name) {
  const std::string path = fmt::format("scenes/{}.scene", name);
  if (!StaysInside(path)) return std::nullopt;
  if (!IsAbsent(root / path)) {
    return SceneFile{Json::Parse(ReadFile(root / path), path), Resources::AssetLinker()};
  }
  const EmbeddedFile* builtin = FindBuiltinFile(path);
  if (!builtin) return std::nullopt;
  return SceneFile{Json::Parse(builtin->content, "builtin/" + path), Resources::AssetLinker()};
}

fs::path UserDataDirectory() {
  // Only an absolute path counts; an empty or relative one falls through to HOME, and then to the
  // user's entry in the password database.
  if (const char* chosen = std::getenv("XDG_DATA_HOME"); chosen && *chosen == '/') return chosen;
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = getpwuid(getuid());
    if (!user) throw Error(ErrorKind::NotFound, "there is no home folder for the game's data");
    home = user->pw_dir;
  }
  return fs::path(home) / ".local/share";
}

// Makes one folder name out of any title: "a/b" becomes "a_b", ".." becomes "_.." and an empty
// name "_". Taking the characters as unsigned keeps the bytes of UTF-8 letters, which would
// otherwise be negative and fall below the space.
std::string AsOnePathComponent(std::string name) {
  std::ranges::replace_if(
      name, [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; }, '_');
  return name.empty() || name.starts_with('.') ? '_' + name : name;
}

fs::path MakeDataFolder(const fs::path& folder) {
  std::error_code cause;
  // A folder that is already there is no error.
  fs::create_directories(folder, cause);
  if (cause) {
    throw Error(ErrorKind::Io, "{}: cannot make the data folder: {}", folder.c_str(),
                cause.message());
  }
  return LocateFolder(folder, "data folder");
}

}  // namespace

GameFolder OpenGameFolder(const fs::path& folder, const fs::path& dataFolder) {
  const fs::path root = LocateFolder(folder, "game folder");
  const GameSettings settings = ApplyGameSettings(root);

  Resources::Mount(root / "resources");
  // Goes through the mounted resources, so it must follow Mount.
  if (!Resources::ReadText("lua/main")) {
    throw Error(ErrorKind::NotFound, "{}: the game's main script is missing",
                (root / "resources/lua/main.lua").c_str());
  }
  // The source outlives this call, so it holds its own copy of the root.
  Scenes::AddSource([root](std::string_view name) { return FindScene(root, name); });

  // A folder given by the caller is taken as it is, without the game's name below it.
  const fs::path data = MakeDataFolder(dataFolder.empty() ? UserDataDirectory() / "kvhost" /
                                                                AsOnePathComponent(settings.name)
                                                          : dataFolder);
  Preferences::Open(data / "preferences.json");

  Application::productName = settings.name;
  Application::version = settings.version;
  Application::dataPath = root / "package";
  Application::streamingAssetsPath = Application::dataPath;
  Application::persistentDataPath = data;
  return {settings.startScene};
}

}  // namespace kv
