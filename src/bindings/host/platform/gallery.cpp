#include "bindings/host/platform.h"
#include "host/platform/kv_media_player.h"
#include "host/platform/kv_photo_manger.h"
#include "host/platform/photo_picker.h"
#include "script/class.h"

namespace kv {

void Lua_PhotoPicker::reg(lua_State* l) {
  script::Class<PhotoPicker>(l, "PhotoPicker")
      .Constructor<&script::New<PhotoPicker>>()
      .Static<&PhotoPicker::PickImage>("PickImage");
}

void Lua_KvPhotoManger::reg(lua_State* l) {
  script::Class<KvPhotoManger, Behaviour>(l, "KvPhotoManger")
      .Method<&KvPhotoManger::SaveToAlbum>("SaveToAlbum")
      .Static<&KvPhotoManger::SetSaveResultHandle>("SetSaveResultHandle")
      .StaticProperty<&KvPhotoManger::Instance>("Instance")
      .Property<&KvPhotoManger::CallBack_PickImage_With_Base64>("CallBack_PickImage_With_Base64")
      .Property<&KvPhotoManger::CallBack_ImageSavedToAlbum>("CallBack_ImageSavedToAlbum");
}

void Lua_KvMediaPlayer::reg(lua_State* l) {
  script::Class<KvMediaPlayer, Behaviour>(l, "KvMediaPlayer")
      .Static<&KvMediaPlayer::SetMediaPlayerBeginHandle>("SetMediaPlayerBeginHandle")
      .Static<&KvMediaPlayer::SetMediaPlayerEndHandle>("SetMediaPlayerEndHandle")
      .Static<&KvMediaPlayer::MediaPlayerBeginCallback>("MediaPlayerBeginCallback")
      .Static<&KvMediaPlayer::MediaPlayerEndCallback>("MediaPlayerEndCallback");
}

}  // namespace kv
