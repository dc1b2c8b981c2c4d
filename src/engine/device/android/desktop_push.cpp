// The push plug-in class, answered by a store of tags and aliases in the data folder. No push
// service is reached, so there is no device token. As the service does, it answers its listeners
// on a thread of its own.
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/device/android/desktop_classes.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPackage = "com.quillmoor.umengpush.";
constexpr std::int32_t kSuccess = 200;
constexpr std::int32_t kFailure = 0;
constexpr std::size_t kTagLimit = 1024;
constexpr const char* kStoreName = "push.json";

std::string Listener(std::string_view name) { return fmt::format("{}{}", kPackage, name); }

// The tags and the aliases by type. Only the push thread touches it.
class PushStore {
 public:
  std::size_t Remain() const { return kTagLimit - std::min(kTagLimit, tags_.size()); }
  const std::vector<std::string>& Tags() const { return tags_; }

  // Reads the store of the data folder, unless it is the one already read.
  void Open(const fs::path& file) {
    if (file == file_) return;
    file_ = file;
    tags_.clear();
    aliases_.clear();
    if (IsAbsent(file)) return;
    try {
      const Json document = Json::Parse(ReadFile(file), file.string());
      for (const Json& tag : document.At("tags").Elements()) tags_.push_back(tag.AsText());
      for (const auto& [type, names] : document.At("aliases").Members()) {
        for (const Json& name : names.Elements()) aliases_[type].push_back(name.AsText());
      }
    } catch (const Error& error) {
      Log::Warning("The push store is damaged, and starts empty: {}", error.what());
      tags_.clear();
      aliases_.clear();
    }
  }

  // Each answers whether the change was made and kept; a failure leaves the store as it was.
  bool AddTag(const std::string& tag) {
    // A comma would split the tag in two when the tags are listed.
    if (tag.empty() || tag.find(',') != tag.npos) return false;
    if (!Has(tags_, tag) && tags_.size() >= kTagLimit) return false;
    return Change([&] {
      if (!Has(tags_, tag)) tags_.push_back(tag);
    });
  }
  bool DeleteTag(const std::string& tag) {
    return Change([&] { std::erase(tags_, tag); });
  }
  bool AddAlias(const std::string& alias, const std::string& type) {
    if (alias.empty() || type.empty()) return false;
    return Change([&] {
      if (!Has(aliases_[type], alias)) aliases_[type].push_back(alias);
    });
  }
  bool SetAlias(const std::string& alias, const std::string& type) {
    if (alias.empty() || type.empty()) return false;
    return Change([&] { aliases_[type] = {alias}; });
  }
  bool DeleteAlias(const std::string& alias, const std::string& type) {
    return Change([&] {
      std::erase(aliases_[type], alias);
      if (aliases_[type].empty()) aliases_.erase(type);
    });
  }

 private:
  static bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
  }

  static std::string List(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + Json::Quote(name);
    return "[" + list + "]";
  }

  template <class Edit>
  bool Change(Edit edit) {
    const auto tags = tags_;
    const auto aliases = aliases_;
    edit();
    try {
      std::string types;
      for (const auto& [type, names] : aliases_) {
        types +=
            fmt::format("{}\n    {}: {}", types.empty() ? "" : ",", Json::Quote(type), List(names));
      }
      ReplaceFile(file_, fmt::format("{{\n  \"tags\": {},\n  \"aliases\": {{{}\n  }}\n}}\n",
                                     List(tags_), types));
      return true;
    } catch (const Error& error) {
      Log::Warning("The push store was not changed: {}", error.what());
      tags_ = tags;
      aliases_ = aliases;
      return false;
    }
  }

  fs::path file_;
  std::vector<std::string> tags_;
  std::map<std::string, std::vector<std::string>> aliases_;
};

// Posts the work with the store of the current data folder, and then the answer to the listener,
// to the push thread. A null listener hears nothing.
class PushService {
 public:
  explicit PushService(TaskThread& thread) : thread_(thread) {}

  template <class Work>
  void Post(const AndroidRef& listener, Work work) {
    const fs::path file = fs::path(Application::persistentDataPath) / kStoreName;
    thread_.Post([this, listener, file, work] {
      store_.Open(file);
      const auto [method, answer] = work(store_);
      if (listener) CallDesktopObject(listener, method, answer);
    });
  }

 private:
  TaskThread& thread_;
  PushStore store_;
};

using Answer = std::pair<const char*, std::vector<AndroidValue>>;

Answer Remain(bool done, const PushStore& store) {
  return {"OnRemain", {done ? kSuccess : kFailure, static_cast<std::int32_t>(store.Remain())}};
}

Answer Alias(bool done) { return {"OnAlias", {done ? kSuccess : kFailure}}; }

std::string Joined(const std::vector<std::string>& tags) {
  std::string text;
  for (const std::string& tag : tags) text += (text.empty() ? "" : ",") + tag;
  return text;
}

}  // namespace

DesktopClasses DesktopPushClasses(TaskThread& pushThread) {
  auto service = std::make_shared<PushService>(pushThread);
  const std::string token = Listener("TokenListener");
  const std::string remain = Listener("RemainListener");
  const std::string tags = Listener("TagsListener");
  const std::string alias = Listener("AliasListener");
  const ParameterTypes aliasCall = {"java.lang.String", "java.lang.String", alias};

  // The texts come first and the listener last. A null text fails at once, as in Java.
  using Body = std::function<Answer(PushStore&, std::span<const AndroidValue>)>;
  const auto posts = [service](Body body) -> DesktopMethodBody {
    return [service, body](DesktopObject*, std::span<const AndroidValue> args) -> AndroidValue {
      for (std::size_t i = 0; i + 1 < args.size(); ++i) TextArgument(args, i);
      std::vector<AndroidValue> kept(args.begin(), args.end());
      service->Post(ObjectArgument(args, args.size() - 1),
                    [body, kept](PushStore& store) { return body(store, kept); });
      return {};
    };
  };

  auto sdk = std::make_shared<DesktopClass>(fmt::format("{}UMPushSDK", kPackage));
  sdk->Static("GetDeviceToken", {token}, posts([](PushStore&, auto) {
                return Answer{"OnDeviceToken", {kFailure, std::string()}};
              }))
      .Static("AddTag", {"java.lang.String", remain},
              posts([](PushStore& store, std::span<const AndroidValue> args) {
                return Remain(store.AddTag(TextArgument(args, 0)), store);
              }))
      .Static("DeleteTag", {"java.lang.String", remain},
              posts([](PushStore& store, std::span<const AndroidValue> args) {
                return Remain(store.DeleteTag(TextArgument(args, 0)), store);
              }))
      .Static("ListTag", {tags}, posts([](PushStore& store, auto) {
                return Answer{"OnTag", {Joined(store.Tags())}};
              }))
      .Static("AddAlias", aliasCall,
              posts([](PushStore& store, std::span<const AndroidValue> args) {
                return Alias(store.AddAlias(TextArgument(args, 0), TextArgument(args, 1)));
              }))
      .Static("SetAlias", aliasCall,
              posts([](PushStore& store, std::span<const AndroidValue> args) {
                return Alias(store.SetAlias(TextArgument(args, 0), TextArgument(args, 1)));
              }))
      .Static("DeleteAlias", aliasCall,
              posts([](PushStore& store, std::span<const AndroidValue> args) {
                return Alias(store.DeleteAlias(TextArgument(args, 0), TextArgument(args, 1)));
              }));
  DesktopClasses classes = {sdk};
  for (const std::string& name : {token, remain, tags, alias}) {
    classes.push_back(std::make_shared<DesktopClass>(name));
  }
  return classes;
}

}  // namespace kv
