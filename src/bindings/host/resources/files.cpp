#include "bindings/host/resources.h"
#include "host/resources/kv_io.h"
#include "host/resources/kv_securety.h"
#include "script/class.h"

namespace kv {

void Lua_KvIO::reg(lua_State* l) {
  script::Class<KvIO>(l, "KvIO")
      .Constructor<&script::New<KvIO>>()
      .Static<&KvIO::SaveFile>("SaveFile")
      .Static<&KvIO::MkDir>("MkDir")
      .Static<&KvIO::Dirname>("Dirname")
      .Static<&KvIO::DirectoryExists>("DirectoryExists")
      .Static<&KvIO::FileExists>("FileExists")
      .Static<&KvIO::DeleteFile>("DeleteFile")
      .Static<&KvIO::RemoveAllFileInDir>("RemoveAllFileInDir")
      .Static<&KvIO::DeleteDirectory>("DeleteDirectory")
      .Static<&KvIO::Move>("Move")
      .Static<&KvIO::MoveFileFromStreamingAssetPath>("MoveFileFromStreamingAssetPath");
}

void Lua_KvSecurety::reg(lua_State* l) {
  script::Class<KvSecurety, Behaviour>(l, "KvSecurety")
      .Static<&KvSecurety::Md5Sum>("Md5Sum")
      .Static<&KvSecurety::FileMd5Sum>("FileMd5Sum")
      .Static<&KvSecurety::RSAPublicEnc>("RSAPublicEnc");
}

}  // namespace kv
