#include "host/ui/kv_ui_lua_script_loading_progress.h"

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/instantiate.h"
#include "host/resources/kv_asset_bundle_loader.h"

namespace kv {
namespace {

constexpr std::string_view kTemplatePath = "ui/programmer_test/lua_script_loader";

Handle<SceneObject> LoadTemplate() {
  KvAssetBundleLoader* loader = KvAssetBundleLoader::Instance();
  const Handle<Object> asset = loader ? loader->LoadAsset(kTemplatePath) : nullptr;
  Handle<SceneObject> original = asset.As<SceneObject>();
  if (asset && !original)
    throw Error(ErrorKind::InvalidCast, "{} is not a template", kTemplatePath);
  return original;
}

}  // namespace

const Type KvUILuaScriptLoadingProgress::kType =
    Describe<KvUILuaScriptLoadingProgress>("KvUILuaScriptLoadingProgress");

Handle<KvUILuaScriptLoadingProgress> KvUILuaScriptLoadingProgress::instance;

KvUILuaScriptLoadingProgress* KvUILuaScriptLoadingProgress::GetInstance() {
  if (instance) return instance.Get();
  const Handle<SceneObject> original = LoadTemplate();
  if (!original) {
    Log::Error("Error : prefab load failed -> {}", kTemplatePath);
    return nullptr;
  }
  const Handle<SceneObject> copy = Instantiate(*original);
  if (!copy) {  // one of its components destroyed it
    Log::Error("Error : script loader gameobject instantiate failed");
    return nullptr;
  }
  copy->SetName("lua_script_loader");
  instance = copy->GetComponent<KvUILuaScriptLoadingProgress>();
  return instance.Get();
}

void KvUILuaScriptLoadingProgress::DestroyInstance() {
  if (!instance) return;
  Destroy(instance->GetSceneObject());
  instance = nullptr;
}

void KvUILuaScriptLoadingProgress::SetText(std::u16string value) {
  if (text) text->SetText(std::move(value));
}

void KvUILuaScriptLoadingProgress::SetProgress(float value) {
  if (slider) slider->SetValue(value);
}

void KvUILuaScriptLoadingProgress::OnCreate() {
  instance = this;
  slider = GetSceneObject().GetComponentInChildren<Slider>();
  text = GetSceneObject().GetComponentInChildren<Text>();
}

}  // namespace kv
