/*
 * Builds the four lists of `reg` functions through which a Lua state comes to know the bound
 * types, and hands them to the binding layer. Each GetBindList returns a fresh script::BindList of
 * function addresses, so building one registers nothing: a type reaches a state when its `reg` is
 * called with that state. Position carries meaning within a list and across lists, because a base
 * has to stand ahead of the types built on it. The toolkit's entries come from one shared
 * function, which keeps BindEngine and BindEngineUI in step.
 */
#include "bindings/bind_lists.h"

#include "bindings/aliases.h"
#include "bindings/engine/animation.h"
#include "bindings/engine/assets.h"
#include "bindings/engine/audio.h"
#include "bindings/engine/base.h"
#include "bindings/engine/cutscene.h"
#include "bindings/engine/device.h"
#include "bindings/engine/graphics.h"
#include "bindings/engine/navigation.h"
#include "bindings/engine/physics.h"
#include "bindings/engine/pool.h"
#include "bindings/engine/scene.h"
#include "bindings/engine/tween.h"
#include "bindings/engine/ui.h"
#include "bindings/engine/video.h"
#include "bindings/engine/web.h"
#include "bindings/host/adapters.h"
#include "bindings/host/core.h"
#include "bindings/host/net.h"
#include "bindings/host/platform.h"
#include "bindings/host/render.h"
#include "bindings/host/resources.h"
#include "bindings/host/sound.h"
#include "bindings/host/ui.h"
#include "bindings/host/world.h"

namespace kv {

// One entry a line, since the order matters.
// clang-format off

// The toolkit and its event system, which stand in two lists.
static script::BindList ToolkitEntries() {
  // An entry added, removed or moved here changes both BindEngine and BindEngineUI. Within
  // BindEngine the core entries come first, so a type here may have its base there, but not among
  // the sound, video, navigation or particle types, which follow later. Broader types lead their
  // families: BaseEventData stands before AxisEventData and PointerEventData, Selectable before
  // Button, Dropdown and Slider, and Graphic before MaskableGraphic, Image and Text. Keep a new
  // control below whichever of these it is built on.
  return {
      // The event system.
      Lua_Engine_UI_UIBehaviour::reg,
      Lua_Engine_UI_EventSystem::reg,
      Lua_Engine_UI_ToolkitEventBase::reg,
      Lua_Engine_UI_ToolkitEvent::reg,
      LuaEventList_eventData::reg,
      LuaEventList_bool::reg,
      LuaEventList_float::reg,
      LuaEventList_int::reg,
      LuaEventList_string::reg,
      LuaEventList_vector2::reg,
      Lua_Engine_UI_EventTrigger::reg,
      Lua_Engine_UI_EventTrigger_Entry::reg,
      Lua_Engine_UI_EventTriggerType::reg,
      Lua_Engine_UI_MoveDirection::reg,
      Lua_Engine_UI_RaycastResult::reg,
      Lua_Engine_UI_BaseEventData::reg,
      Lua_Engine_UI_AxisEventData::reg,
      Lua_Engine_UI_PointerEventData::reg,
      Lua_Engine_UI_PointerEventData_InputButton::reg,
      Lua_Engine_UI_InputModule::reg,
      Lua_Engine_UI_GraphicRaycaster::reg,
      Lua_Engine_UI_PhysicsRaycaster::reg,

      // The controls, the graphics, the layout and the mesh effects.
      Lua_Engine_UI_Selectable::reg,
      Lua_Engine_UI_Selectable_Transition::reg,
      Lua_Engine_UI_Button::reg,
      Lua_Engine_UI_Dropdown::reg,
      Lua_Engine_UI_Slider::reg,
      Lua_Engine_UI_Graphic::reg,
      Lua_Engine_UI_MaskableGraphic::reg,
      Lua_Engine_UI_CanvasUpdate::reg,
      Lua_Engine_UI_Image::reg,
      Lua_Engine_UI_RawImage::reg,
      Lua_Engine_UI_Text::reg,
      Lua_Engine_UI_CanvasScaler::reg,
      Lua_Engine_UI_CanvasScaler_ScaleMode::reg,
      Lua_Engine_UI_Shadow::reg,
      Lua_Engine_UI_Outline::reg,
  };
}

// Assembles the list in three steps: the core through 3D physics, then the shared toolkit entries,
// then sound, video, navigation and particles. This list runs first of the four, so a type in it
// cannot have a base that is entered only in BindDll or BindCustom. The later lists, in turn, may
// build on anything entered here.
script::BindList BindEngine::GetBindList() {
  // The groups are for reading, and only the sequence counts when the list runs. For example, the
  // `reg` functions of AnimationClip and AnimatorController name DataAsset as their base, and
  // Animator names Behaviour, so both bases sit in the core group, well ahead of the animation
  // group. Moving the animation group to the top would register those three types before their
  // bases. The list is not const because the two inserts below extend it.
  script::BindList list = {
      // The core: values, objects and the scene, assets, input, cameras and light.
      Lua_Engine_Type::reg,
      Lua_Engine_Object::reg,
      Lua_Engine_Vector2::reg,
      Lua_Engine_Vector3::reg,
      Lua_Engine_Vector4::reg,
      Lua_Engine_Quaternion::reg,
      Lua_Engine_Color::reg,
      Lua_Engine_Rect::reg,
      Lua_Engine_Bounds::reg,
      Lua_Engine_CurveKey::reg,
      Lua_Engine_Curve::reg,
      Lua_Engine_Random::reg,
      Lua_Engine_Ray::reg,
      Lua_Engine_Application::reg,
      Lua_Engine_Log::reg,
      Lua_Engine_Preferences::reg,
      Lua_Engine_SceneObject::reg,
      Lua_Engine_Component::reg,
      Lua_Engine_Behaviour::reg,
      Lua_Engine_Transform::reg,
      Lua_Engine_RectTransform::reg,
      Lua_Engine_AsyncOperation::reg,
      Lua_Engine_Time::reg,
      Lua_Engine_Scenes::reg,
      Lua_Engine_Layers::reg,
      Lua_Engine_Resources::reg,
      Lua_Engine_TextAsset::reg,
      Lua_Engine_AssetRequest::reg,
      Lua_Engine_AssetBundle::reg,
      Lua_Engine_DataAsset::reg,
      Lua_Engine_Texture::reg,
      Lua_Engine_Texture2D::reg,
      Lua_Engine_FilterMode::reg,
      Lua_Engine_WrapMode::reg,
      Lua_Engine_Sprite::reg,
      Lua_Engine_Shader::reg,
      Lua_Engine_Material::reg,
      Lua_Engine_Mesh::reg,
      Lua_Engine_KeyCode::reg,
      Lua_Engine_Screen::reg,
      Lua_Engine_ScreenOrientation::reg,
      Lua_Engine_Input::reg,
      Lua_Engine_Touch::reg,
      Lua_Engine_TouchPhase::reg,
      Lua_Engine_RenderTexture::reg,
      Lua_Engine_Camera::reg,
      Lua_Engine_ClearFlags::reg,
      Lua_Engine_Renderer::reg,
      Lua_Engine_MeshFilter::reg,
      Lua_Engine_MeshRenderer::reg,
      Lua_Engine_Light::reg,
      Lua_Engine_RenderSettings::reg,
      Lua_Engine_DefaultReflectionMode::reg,
      Lua_Engine_Skybox::reg,
      Lua_Engine_QualitySettings::reg,

      // Canvases.
      Lua_Engine_Canvas::reg,
      Lua_Engine_RenderMode::reg,
      Lua_Engine_CanvasRenderer::reg,

      // Text rendering.
      Lua_Engine_TextAnchor::reg,
      Lua_Engine_FontStyle::reg,
      Lua_Engine_HorizontalWrapMode::reg,
      Lua_Engine_VerticalWrapMode::reg,
      Lua_Engine_TextGenerationSettings::reg,
      Lua_Engine_UIVertex::reg,

      // Animation.
      Lua_Engine_AnimationClip::reg,
      Lua_Engine_AnimationEvent::reg,
      Lua_Engine_AnimatorClipInfo::reg,
      Lua_Engine_AnimatorStateInfo::reg,
      Lua_Engine_AnimatorController::reg,
      Lua_Engine_StateMachineBehaviour::reg,
      Lua_Engine_Animator::reg,

      // The immediate-mode event, and the web form.
      Lua_Engine_Event::reg,
      Lua_Engine_EventType::reg,
      Lua_Engine_EventModifiers::reg,
      Lua_Engine_WebForm::reg,

      // 3D physics.
      Lua_Engine_Collider::reg,
      Lua_Engine_BoxCollider::reg,
      Lua_Engine_SphereCollider::reg,
      Lua_Engine_CapsuleCollider::reg,
      Lua_Engine_MeshCollider::reg,
      Lua_Engine_CharacterController::reg,
      Lua_Engine_CollisionFlags::reg,
      Lua_Engine_RaycastHit::reg,
      Lua_Engine_Physics::reg,
  };
  // A named copy is needed because ToolkitEntries returns a new list on each call. Calling it once
  // for begin() and again for end() would pair iterators of two different lists, which is
  // undefined behaviour.
  const script::BindList toolkit = ToolkitEntries();
  // Appends at the tail, so the toolkit entries keep their own order and follow the canvas, text
  // rendering, animation and physics entries above. With an entry list of A, B and a toolkit of C,
  // D, the result is A, B, C, D.
  list.insert(list.end(), toolkit.begin(), toolkit.end());
  // The position is asked for again with list.end(), since the insert before this one changed the
  // list and an iterator kept from earlier might no longer be valid. These entries come last in
  // BindEngine, so a type that serves as a base for a toolkit type does not belong here.
  list.insert(list.end(), {
      // Sound, and the movies that play through audio sources.
      Lua_Engine_AudioListener::reg,
      Lua_Engine_AudioSource::reg,
      Lua_Engine_Audio_SoundStop::reg,
      Lua_Engine_Audio_SoundEvent::reg,
      Lua_Engine_Audio_SoundInstance::reg,
      Lua_Engine_VideoAspectRatio::reg,
      Lua_Engine_VideoRenderMode::reg,
      Lua_Engine_VideoAudioOutputMode::reg,
      Lua_Engine_VideoPlayer::reg,

      // Navigation.
      Lua_Engine_NavMesh::reg,
      Lua_Engine_NavMeshPath::reg,
      Lua_Engine_NavMeshPathStatus::reg,
      Lua_Engine_NavMeshSurface::reg,
      Lua_Engine_NavMeshArea::reg,
      Lua_Engine_NavMeshAgent::reg,

      // Particles.
      Lua_Engine_ParticleSystem::reg,
  });
  // Returned by value, so the caller gets a list of its own and may change it without affecting
  // the next call.
  return list;
}

// Gives the toolkit entries by themselves, with the same function addresses in the same order as
// in the middle of BindEngine. The core types are not repeated, so this list relies on BindEngine
// having run first to supply bases from outside the toolkit. A `reg` entered in ToolkitEntries
// should therefore be written with its appearance in both lists in mind.
script::BindList BindEngineUI::GetBindList() { return ToolkitEntries(); }

// Holds the tween types alone. It runs after both engine lists, so value types such as Vector3 and
// Color are already entered by the time the tweeners for them come up.
script::BindList BindDll::GetBindList() {
  // Tween stands before Sequence and Tweener, and Tweener before FloatTweener, the vector
  // tweeners, ColorTweener and PathTweener. A tweener for a new value type belongs after Tweener,
  // so that the general type is known before the specific one.
  return {
      Lua_Tween_Tweens::reg,
      Lua_Tween_Ease::reg,
      Lua_Tween_LoopType::reg,
      Lua_Tween_Tween::reg,
      Lua_Tween_Sequence::reg,
      Lua_Tween_Tweener::reg,
      Lua_Tween_FloatTweener::reg,
      Lua_Tween_Vector2Tweener::reg,
      Lua_Tween_Vector3Tweener::reg,
      Lua_Tween_Vector4Tweener::reg,
      Lua_Tween_ColorTweener::reg,
      Lua_Tween_TweenParams::reg,
      Lua_Tween_PathType::reg,
      Lua_Tween_PathTweener::reg,
  };
}

// Runs last of the four, so its types may build on engine, toolkit and tween types, while nothing
// in the earlier lists may have its base here. That is the reason to enter a host type here even
// when its Lua name begins like an engine one, as with Lua_Engine_UI_ResponseRaycast.
script::BindList BindCustom::GetBindList() {
  // A nested type follows its owner: Lua_PlayAction comes before Lua_PlayAction_MountName, and
  // Lua_InputFieldExtend before its four nested types. Not every cutscene base sits at the head of
  // its group, since Lua_Cutscene_GlobalAction and Lua_Cutscene_Shot stand among the items, so
  // check for a base in between before moving an item upwards.
  return {
      // The sound middleware's emitter and listener, and the moments at which an emitter acts.
      Lua_FMODStudio_StudioEventEmitter::reg,
      Lua_FMODStudio_StudioListener::reg,
      Lua_FMODStudio_EmitterGameEvent::reg,

      // Cutscenes: the item bases, then the game's items among the package's own, then cutscenes and
      // their tracks.
      Lua_Cutscene_CutsceneItem::reg,
      Lua_Cutscene_ActorEvent::reg,
      Lua_Cutscene_GlobalEvent::reg,
      Lua_ActorAnimator::reg,
      Lua_CutSceneBegin::reg,
      Lua_CutSceneFinished::reg,
      Lua_CutScenePause::reg,
      Lua_DisableGameObjectEx::reg,
      Lua_EnableGameObjectEx::reg,
      Lua_PlayAction::reg,
      Lua_PlayAction_MountName::reg,
      Lua_PlayAction_EffectInfo::reg,
      Lua_PlayAnimation::reg,
      Lua_SendMessageGameObjectEx::reg,
      Lua_SendMessageWithGameObject::reg,
      Lua_ShowBubble::reg,
      Lua_Cutscene_GlobalAction::reg,
      Lua_ShowBubbleEx::reg,
      Lua_Cutscene_Shot::reg,
      Lua_CameraDepth::reg,
      Lua_HeartBeat::reg,
      Lua_Shake::reg,
      Lua_ShakeEx::reg,
      Lua_ShakeEx_Direction::reg,
      Lua_ShakeObject::reg,
      Lua_ScreenFade::reg,
      Lua_FadeFromBlackEx::reg,
      Lua_FadeFromWhiteEx::reg,
      Lua_FadeToBlackEx::reg,
      Lua_FadeToWhiteEx::reg,
      Lua_BlurToggle::reg,
      Lua_CameraEffect::reg,
      Lua_FogMode::reg,
      Lua_FogToggle::reg,
      Lua_PlayEffect::reg,
      Lua_ShowBarrageText::reg,
      Lua_ShowBarrageText_Direction::reg,
      Lua_ShowEffectWindow::reg,
      Lua_ShowTextByStory::reg,
      Lua_ShowTextByStory_MessageInfo::reg,
      Lua_ShowTextByTalk::reg,
      Lua_ShowTextByTalk_MessageInfo::reg,
      Lua_TimeScaleSetting::reg,
      Lua_UICommonShowSceneWindow::reg,
      Lua_UICommonTalkWindow::reg,
      Lua_UICommonTalkWindow_TalkInfo::reg,
      Lua_UIGlobalTalkWindow::reg,
      Lua_UIGlobalTalkWindow_TalkInfo::reg,
      Lua_UISingleImageWindow::reg,
      Lua_Cutscene_Cutscene::reg,
      Lua_Cutscene_CutsceneState::reg,
      Lua_Cutscene_TrackGroup::reg,
      Lua_Cutscene_ActorTrackGroup::reg,
      Lua_Cutscene_MultiActorTrackGroup::reg,
      Lua_Cutscene_Track::reg,

      // The host's own classes, with the pools among them.
      Lua_AnimationEventHandler::reg,
      Lua_CameraShaker::reg,
      Lua_UserFMOD_FMODParamList::reg,
      // Records that scripts read: an emitter's parameters, and points of a mesh.
      Lua_FMODStudio_ParamRef::reg,
      Lua_UserFMOD_MeshPoint::reg,
      Lua_UserFMOD_BoxPoints::reg,
      Lua_FMODSound_FMODSoundChannel::reg,
      Lua_FMODSound_FMODSoundModule::reg,
      Lua_TweenerParams::reg,
      Lua_KvCommonEvent::reg,
      Lua_KvUIButtonExtend::reg,
      Lua_KvUIEvent::reg,
      Lua_KwHeadFloatAnimation::reg,
      Lua_Pool_Pools::reg,
      Lua_Pool_PoolContainer::reg,
      Lua_Pool_TemplatePool::reg,
      Lua_StateMachineBehaviourReceiver::reg,
      Lua_GrassInteractive::reg,
      Lua_Kz_ScreenGrabForUI::reg,
      Lua_InputFieldExtend::reg,
      Lua_InputFieldExtend_ContentType::reg,
      Lua_InputFieldExtend_InputType::reg,
      Lua_InputFieldExtend_CharacterValidation::reg,
      Lua_InputFieldExtend_LineType::reg,
      Lua_TextExtend::reg,
      Lua_TextExtend_FontSizeType::reg,
      Lua_CallLuaFunc::reg,
      Lua_CaptureCamera::reg,
      Lua_CaptureTool::reg,
      Lua_SetFlowTexMaterial::reg,
      Lua_OutLog::reg,
      Lua_LuaScript::reg,
      Lua_KvAssetBundleLoader::reg,
      Lua_KvHttpLuaTool::reg,
      Lua_KvButtonAudio::reg,
      Lua_KvCallSelfAndroid::reg,
      Lua_KvCutsceneDirector::reg,
      Lua_KvClipBoard::reg,
      Lua_KvFmod::reg,
      Lua_KvGameMain::reg,
      Lua_KvHttpClient::reg,
      Lua_KvInputManager::reg,
      Lua_KvIO::reg,
      Lua_KvListenerAdapter::reg,
      Lua_KvMediaPlayer::reg,
      Lua_KvMoveHelper::reg,
      Lua_KvPathFind::reg,
      Lua_KvPhotoManger::reg,
      Lua_KvPlatform::reg,
      Lua_TreeNode::reg,
      Lua_GameObjectSerializeInfo::reg,
      Lua_KvQuadTree::reg,
      Lua_KvQuadTreeObjMgr::reg,
      Lua_KvDynamicObject::reg,
      Lua_KvResourceManager::reg,
      Lua_KvSecurety::reg,
      Lua_KvShareManager::reg,
      Lua_KvSpriteManager::reg,
      Lua_KvToggleAudio::reg,
      Lua_KvTweenParams::reg,
      Lua_KvUIButtonEffect::reg,
      Lua_KvUIEventTrigger::reg,
      Lua_KvUILuaScriptLoadingProgress::reg,
      Lua_KvUtil::reg,
      Lua_KvWindowAudio::reg,
      Lua_KwCamera::reg,
      Lua_KwTessaraySdk::reg,
      Lua_KwNameBoard::reg,
      Lua_Engine_UI_ResponseRaycast::reg,
      Lua_KwNameBoardResponder::reg,
      Lua_KwNotification::reg,
      Lua_PhotoPicker::reg,
      Lua_KvAndroidInterface::reg,
      Lua_KwDeviceUtil::reg,
      Lua_KwIOSUtil::reg,
      Lua_ShareManager::reg,
      Lua_SliderSoundController::reg,
      Lua_TwirlModule::reg,
      Lua_EmojiImage::reg,
      Lua_EmojiImageType::reg,
      Lua_EmojiReplaceInfo::reg,
      Lua_EmojiAsset::reg,
      Lua_EmojiPanel::reg,
      Lua_EmojiGroupInfo::reg,
      Lua_EmojiUtils::reg,
      Lua_RichText::reg,

      // The text on distance fields, and the rich text on it.
      Lua_Sdf_SdfText::reg,
      Lua_SdfTextUI::reg,
      Lua_GlyphRichText::reg,
      // The chat service's values, and the bridge to it.
      Lua_ErrorCode::reg,
      Lua_ChatType::reg,
      Lua_AudioDeviceStatus::reg,
      Lua_SpeechLanguage::reg,
      Lua_ServerZone::reg,
      Lua_LanguageCode::reg,
      Lua_YoumeIm::reg,

      // The types that scripts know by short names.
      Lua_ListInt::reg,
      Lua_ListString::reg,
      Lua_DictIntStr::reg,
      Lua_String::reg,
  };
}

// clang-format on

void OfferBindLists() {
  // Passes the function itself rather than its result, so no list is built at this point and no
  // Lua state is needed yet. The four calls follow the order in which the lists run, and
  // BindEngine leads because it holds the core types.
  script::OfferBindList("BindEngine", BindEngine::GetBindList);
  // Stays after BindEngine, since this list contains no core types of its own.
  script::OfferBindList("BindEngineUI", BindEngineUI::GetBindList);
  // Comes before BindCustom, which leaves the tween types available as bases to the host's
  // classes.
  script::OfferBindList("BindDll", BindDll::GetBindList);
  // A fifth list would need a struct in the header and a call here, placed after the lists that
  // hold its bases.
  script::OfferBindList("BindCustom", BindCustom::GetBindList);
}

}  // namespace kv
