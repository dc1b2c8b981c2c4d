// The host's life: creation, restart, start and tear-down.
#include "host/core/kv_game_main.h"

#include <utility>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/device/screen.h"
#include "engine/graphics/frame_drawing.h"
#include "engine/pool/pools.h"
#include "host/platform/kv_android_interface.h"
#include "host/platform/kv_android_receiver.h"
#include "host/resources/kv_asset_bundle_loader.h"
#include "host/resources/kv_sprite_manager.h"
#include "host/world/streaming/kv_quad_tree_obj_mgr.h"

namespace kv {
namespace {

constexpr std::string_view kCanvasName = "bg_cavas";
constexpr std::string_view kNoticePath = "Panel/bg_notice";
constexpr std::string_view kMoviePath = "Panel/start_movie";
constexpr std::string_view kEventSystemName = "EventSystem";

constexpr std::string_view kSdkTagResource = "config/sdk_tag";
constexpr std::string_view kTagThatWaitsForSdk = "brenhal";
constexpr std::string_view kSdkInitedCallback = "onJavaSdkInited";
constexpr std::string_view kObbDownloadedCallback = "onDownLoadFinished";

constexpr int kBeforeHandOff = 0;
constexpr int kAfterHandOff = 2;
constexpr float kSplashSeconds = 0.5F;

void SetUpScreen() {
  Screen::orientation = ScreenOrientation::AutoRotation;
  Screen::autorotateToLandscapeLeft = true;
  Screen::autorotateToLandscapeRight = true;
  Screen::autorotateToPortrait = false;
  Screen::autorotateToPortraitUpsideDown = false;
  Screen::sleepTimeout = Screen::kNeverSleep;
}

}  // namespace

const Type KvGameMain::kType = Describe<KvGameMain>("KvGameMain");

void KvGameMain::OnCreate() {
  Log::SetStackTraceEnabled(LogType::Log, false);
  Log::Info("KvMain Awake");
  if (_clearInstance()) Log::Info("Restarting KvGameMain");
  // The scripts' stage tells a restart from a first run here: 0 or 2 leaves the notice as the
  // scene has it, 3 shows it.
  if (!IsAlive()) return;  // it was put on one of the objects that a restart destroys
  GetSceneObject().SurviveSceneLoads();

  bgCanvas = SceneObject::Find(kCanvasName);
  if (!bgCanvas) throw Error(ErrorKind::NotFound, "the start scene has no \"{}\"", kCanvasName);
  bgCanvas->SurviveSceneLoads();
  if (MovieAndSplashStage > kAfterHandOff) ShowNotice(true);
  // Set only once the canvas is found: a throw above leaves GetInstance() without this host, and
  // OnStart then returns at once.
  instance = this;

  const Transform* movie = bgCanvas->GetTransform().Find(kMoviePath);
  if (!movie) throw Error(ErrorKind::NotFound, "\"{}\" has no \"{}\"", kCanvasName, kMoviePath);
  bstart_moive_GameObj = movie->GetSceneObject();
}

// Returns false on a first run, when there is nothing to clear. On a restart the old objects go
// immediately rather than at the end of the frame, because OnCreate next looks up the canvas by
// name and must not find the old one, which survives scene loads.
bool KvGameMain::_clearInstance() {
  KvGameMain* old = GetInstance();
  if (!old) return false;
  if (old->bgCanvas) old->bgCanvas->DestroyImmediate();
  // Runs the old host's OnDestroy, which closes its scripts, before the pools and bundles below
  // are cleared.
  old->GetSceneObject().DestroyImmediate();
  DestroyPersistObjByName(script::Server::kObjectName);
  DestroyPersistObjByName(kEventSystemName);
  instance = nullptr;
  // Closing the state has collected all that the scripts held, but destroyed objects keep their
  // assets until the frame ends.
  MainThread::Post(UnloadUnusedAssets);
  Pools::DestroyAll();
  if (KvAssetBundleLoader* loader = KvAssetBundleLoader::Instance()) loader->Reset();
  return true;
}

void KvGameMain::DestroyPersistObjByName(std::string_view name) {
  if (SceneObject* object = SceneObject::Find(name)) object->DestroyImmediate();
}

void KvGameMain::ShowNotice(bool shown) {
  // The notice is optional and a missing one is ignored, whereas OnCreate throws for a missing
  // canvas or movie.
  const Transform* notice = bgCanvas->GetTransform().Find(kNoticePath);
  if (notice) notice->GetSceneObject().SetActive(shown);
}

void KvGameMain::OnStart() {
  if (GetInstance() != this) return;  // its creation failed
  // The order matters, since GetNeedWaitForSdkInit also registers the callback: once the signal
  // has come, a restarted host neither registers again nor waits.
  waitingForSdk_ = !sdkReady_ && GetNeedWaitForSdkInit();
  if (!waitingForSdk_) doStart();
}

std::string KvGameMain::GetSdkTag() const {
  const auto tag = Resources::ReadText(kSdkTagResource);
  // Without the resource the tag is empty, which differs from the tag that waits, so the host
  // starts at once.
  return tag ? tag->content : std::string();
}

bool KvGameMain::GetNeedWaitForSdkInit() {
  if (GetSdkTag() != kTagThatWaitsForSdk) return false;
  Log::Info("start wait for java sdk");
  // Static, so that a registration left by an earlier host starts whichever host is waiting.
  KvSDK::KvAndroidReceiver::AddAndroidCallback(kSdkInitedCallback, OnJavaSdkInited);
  return true;
}

void KvGameMain::OnJavaSdkInited() {
  Log::Info("onJavaSdkInited");
  sdkReady_ = true;
  // The exchange lets a waiting host start once, even if the signal is repeated. A signal that
  // comes before OnStart finds no one waiting; OnStart then sees sdkReady_ and starts by itself.
  if (instance && std::exchange(instance->waitingForSdk_, false)) instance->doStart();
}

void KvGameMain::addObbCallBack(Action action) {
  KvSDK::KvAndroidReceiver::AddAndroidCallback(kObbDownloadedCallback, std::move(action));
}

// Reached from OnStart or from the SDK's signal, once for a host. The scripts come last, so that
// both managers are already on the host when main runs.
void KvGameMain::doStart() {
  scheduleMovie();
  FrameDrawing::BlackOutScreen();
  SetUpScreen();
  GetSceneObject().AddComponent<KvSpriteManager>();
  GetSceneObject().AddComponent<KvQuadTreeObjMgr>();
  _initLua();
}

void KvGameMain::scheduleMovie() {
  // The stage outlasts a restart, so a second host finds 2 or more here and leaves the splash
  // alone.
  if (MovieAndSplashStage != kBeforeHandOff) return;
  Log::Info("Starting KvGameMain movie");
  ShowNotice(false);
  DelayX(kSplashSeconds, [this] { HideSplash({}); });
  // Moves on at once, not when the splash timer fires half a second later.
  MovieAndSplashStage = kAfterHandOff;
}

void KvGameMain::HideSplash(const ScriptFunction& callback) {
  KvAndroidInterface::callJava("HideSplash", std::nullopt);
  if (callback) callback();
}

void KvGameMain::OnDestroy() {
  // The scripts' own handler needs an open server, so it runs before Close. Both checks fail
  // harmlessly for a host destroyed before Lua started, for instance while it waited for the SDK.
  if (lua_onDestroy) lua_onDestroy();
  if (lua_server) lua_server->Close();
}

}  // namespace kv
