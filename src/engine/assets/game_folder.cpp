#include "engine/assets/game_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/assets/builtin_files.h"
#include "engine/assets/resources.h"
#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/preferences.h"
#include "engine/scene/layers_and_tags.h"
#include "engine/scene/scenes.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

struct Settings {
  std::string name;
  std::string version = "1.0";
  std::string startScene = "start";
};

// The absolute path of a folder that must exist.
fs::path Locate(const fs::path& folder, std::string_view role) {
  std::error_code cause;
  fs::path found = fs::canonical(folder, cause);
  if (!cause && !fs::is_directory(found)) cause = std::make_error_code(std::errc::not_a_directory);
  if (cause) {
    throw Error(ErrorKind::Io, "{}: cannot open the {}: {}", folder.c_str(), role, cause.message());
  }
  return found;
}

// A file that cannot be looked at counts as present, so that reading it reports the cause.
bool IsAbsent(const fs::path& file) {
  std::error_code ignored;
  return fs::status(file, ignored).type() == fs::file_type::not_found;
}

void DefineLayers(const Json& layers) {
  for (const auto& [name, number] : layers.Members()) {
    const std::int64_t layer = number.AsInteger();
    if (layer < 0 || layer >= Layers::kCount) {
      number.Fail(fmt::format("expected a layer from 0 to {}", Layers::kCount - 1));
    }
    const std::string present = Layers::LayerToName(static_cast<int>(layer));
    if (!present.empty() && present != name) {
      number.Fail(fmt::format("layer {} is already \"{}\"", layer, present));
    }
    Layers::Define(static_cast<int>(layer), name);
  }
}

// Defines the layers and tags of game.json, and gives the rest of it.
Settings ApplySettings(const fs::path& root) {
  Settings settings{.name = root.filename()};
  const fs::path file = root / "game.json";
  if (IsAbsent(file)) return settings;

  for (const auto& [key, value] : Json::Parse(ReadFile(file), file).Members()) {
    if (key == "name") {
      settings.name = value.AsText();
    } else if (key == "version") {
      settings.version = value.AsText();
    } else if (key == "startScene") {
      settings.startScene = value.AsText();
    } else if (key == "layers") {
      DefineLayers(value);
    } else if (key == "tags") {
      for (const Json& tag : value.Elements()) Tags::Define(tag.AsText());
    } else {
      value.Fail("there is no such setting");
    }
  }
  return settings;
}

bool StaysInside(const fs::path& relative) {
  return relative.native().find('\0') == std::string::npos &&
         std::ranges::none_of(relative, [](const fs::path& part) { return part == ".."; });
}

std::optional<SceneFile> FindScene(const fs::path& root, std::string_view name) {
  const std::string path = fmt::format("scenes/{}.scene", name);
  if (!StaysInside(path)) return std::nullopt;
  if (!IsAbsent(root / path)) {
    return SceneFile{Json::Parse(ReadFile(root / path), path), Resources::AssetLinker()};
  }
  const auto builtins = BuiltinFiles();
  const auto builtin = std::ranges::find(builtins, path, &EmbeddedFile::path);
  if (builtin == builtins.end()) return std::nullopt;
  return SceneFile{Json::Parse(builtin->content, "builtin/" + path), Resources::AssetLinker()};
}

fs::path UserDataDirectory() {
  if (const char* chosen = std::getenv("XDG_DATA_HOME"); chosen && *chosen == '/') return chosen;
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = getpwuid(getuid());
    if (!user) throw Error(ErrorKind::NotFound, "there is no home folder for the game's data");
    home = user->pw_dir;
  }
  return fs::path(home) / ".local/share";
}

std::string AsOnePathComponent(std::string name) {
  std::ranges::replace_if(
      name, [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; }, '_');
  return name.empty() || name.starts_with('.') ? '_' + name : name;
}

fs::path MakeDataFolder(const fs::path& folder) {
  std::error_code cause;
  fs::create_directories(folder, cause);
  if (cause) {
    throw Error(ErrorKind::Io, "{}: cannot make the data folder: {}", folder.c_str(),
                cause.message());
  }
  return Locate(folder, "data folder");
}

}  // namespace

GameFolder OpenGameFolder(const fs::path& folder, const fs::path& dataFolder) {
  const fs::path root = Locate(folder, "game folder");
  const Settings settings = ApplySettings(root);

  Resources::Mount(root / "resources");
  if (!Resources::ReadText("lua/main")) {
    throw Error(ErrorKind::NotFound, "{}: the game's main script is missing",
                (root / "resources/lua/main.lua").c_str());
  }
  Scenes::AddSource([root](std::string_view name) { return FindScene(root, name); });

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
