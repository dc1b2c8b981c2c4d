#include "engine/video/movie_library.h"

#include <dlfcn.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace kv {
namespace {

struct Loaded {
  const MovieModule* module = nullptr;
  std::string problem;  // when there is none
};

std::atomic<bool> loaded{false};

// Beside the program in a build folder; in lib/kvhost beside its bin folder once installed.
std::filesystem::path ModulePath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path folder = error ? std::filesystem::path() : program.parent_path();
  const std::filesystem::path beside = folder / MovieLibrary::kFileName;
  const std::filesystem::path installed =
      folder.parent_path() / "lib" / "kvhost" / MovieLibrary::kFileName;
  return !std::filesystem::exists(beside, error) && std::filesystem::exists(installed, error)
             ? installed
             : beside;
}

// The module stays loaded until the process ends: decoders made by it may live until then.
Loaded Load() {
  const std::filesystem::path path = ModulePath();
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return {.problem = std::string("the movie module cannot be loaded: ") + dlerror()};
  const auto entry = reinterpret_cast<MovieModuleEntry>(dlsym(library, kMovieModuleEntry));
  const MovieModule* module = entry ? entry() : nullptr;
  if (!module || module->version != MovieModule::kVersion || !module->open) {
    return {.problem = path.string() + " is not the movie module that this program was built with"};
  }
  loaded = true;
  return {.module = module, .problem = {}};
}

}  // namespace

std::unique_ptr<MovieDecoder> MovieLibrary::Open(const std::string& path, std::string& problem) {
  static const Loaded library = Load();
  if (!library.module) {
    problem = library.problem;
    return nullptr;
  }
  return library.module->open(path, problem);
}

bool MovieLibrary::IsLoaded() { return loaded; }

}  // namespace kv
