#include "bindings/host/platform.h"
#include "engine/device/im/im_types.h"
#include "script/class.h"

namespace kv {

// The values that YoumeIm's members take and give, by the chat service's own names.

void Lua_ErrorCode::reg(lua_State* l) {
  using enum ErrorCode;
  script::Enum<ErrorCode>(l, "ErrorCode",
                          {{"Success", Success},
                           {"NotInit", NotInit},
                           {"NotLogin", NotLogin},
                           {"InvalidParam", InvalidParam},
                           {"AlreadyLogin", AlreadyLogin},
                           {"NotInRoom", NotInRoom},
                           {"UserOffline", UserOffline},
                           {"FileNotExist", FileNotExist},
                           {"NoService", NoService},
                           {"NoAudioDevice", NoAudioDevice},
                           {"NotSupported", NotSupported},
                           {"DownloadFailed", DownloadFailed}});
}

void Lua_ChatType::reg(lua_State* l) {
  using enum ChatType;
  script::Enum<ChatType>(
      l, "ChatType", {{"Unknown", Unknown}, {"PrivateChat", PrivateChat}, {"RoomChat", RoomChat}});
}

void Lua_AudioDeviceStatus::reg(lua_State* l) {
  using enum AudioDeviceStatus;
  script::Enum<AudioDeviceStatus>(l, "AudioDeviceStatus",
                                  {{"Available", Available},
                                   {"NoAuthority", NoAuthority},
                                   {"Mute", Mute},
                                   {"Unavailable", Unavailable}});
}

void Lua_SpeechLanguage::reg(lua_State* l) {
  using enum SpeechLanguage;
  script::Enum<SpeechLanguage>(l, "SpeechLanguage",
                               {{"Mandarin", Mandarin},
                                {"Cantonese", Cantonese},
                                {"Sichuanese", Sichuanese},
                                {"Henanese", Henanese},
                                {"English", English},
                                {"TraditionalChinese", TraditionalChinese}});
}

void Lua_ServerZone::reg(lua_State* l) {
  using enum ServerZone;
  script::Enum<ServerZone>(l, "ServerZone",
                           {{"China", China},
                            {"Singapore", Singapore},
                            {"America", America},
                            {"HongKong", HongKong},
                            {"Korea", Korea},
                            {"Australia", Australia},
                            {"Deutschland", Deutschland},
                            {"Brazil", Brazil},
                            {"India", India},
                            {"Japan", Japan},
                            {"Ireland", Ireland},
                            {"Unknown", Unknown}});
}

void Lua_LanguageCode::reg(lua_State* l) {
  using enum LanguageCode;
  script::Enum<LanguageCode>(l, "LanguageCode",
                             {{"Auto", Auto},
                              {"ChineseSimplified", ChineseSimplified},
                              {"ChineseTraditional", ChineseTraditional},
                              {"English", English},
                              {"Japanese", Japanese},
                              {"Korean", Korean},
                              {"French", French},
                              {"German", German},
                              {"Spanish", Spanish},
                              {"Portuguese", Portuguese},
                              {"Russian", Russian},
                              {"Thai", Thai},
                              {"Vietnamese", Vietnamese},
                              {"Indonesian", Indonesian}});
}

}  // namespace kv
