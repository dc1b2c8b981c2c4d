#include "bindings/host/world.h"
#include "host/world/kv_move_helper.h"
#include "host/world/kv_path_find.h"
#include "script/class.h"

namespace kv {

void Lua_KvMoveHelper::reg(lua_State* l) {
  script::Class<KvMoveHelper>(l, "KvMoveHelper")
      .Constructor<&script::New<KvMoveHelper>>()
      .Static<&KvMoveHelper::WallDetection>("WallDetection")
      .Static<&KvMoveHelper::Raycast>("Raycast")
      .Static<&KvMoveHelper::Raycast2>("Raycast2")
      .Static<&KvMoveHelper::Raycast3>("Raycast3")
      .Static<&KvMoveHelper::CheckPointUnderCeil>("CheckPointUnderCeil")
      .Static<&KvMoveHelper::GetHeightToGround>("GetHeightToGround")
      .Static<&KvMoveHelper::LinkDetection>("LinkDetection")
      .Static<&KvMoveHelper::LinkDetection2>("LinkDetection2")
      .Static<&KvMoveHelper::LinkDetection3>("LinkDetection3")
      .Static<&KvMoveHelper::EdgeDetection>("EdgeDetection")
      .Static<&KvMoveHelper::GroundedDetection>("GroundedDetection")
      .Static<&KvMoveHelper::GenFollowPosition>("GenFollowPosition")
      .Static<&KvMoveHelper::SimpleStep>("SimpleStep")
      .Static<&KvMoveHelper::HeroStep>("HeroStep")
      .Static<&KvMoveHelper::FixedStep>("FixedStep")
      .Static<&KvMoveHelper::AutoRotate>("AutoRotate")
      .StaticProperty<&KvMoveHelper::Raycast2_pos>("Raycast2_pos")
      .StaticProperty<&KvMoveHelper::Raycast2_dir>("Raycast2_dir");
}

void Lua_KvPathFind::reg(lua_State* l) {
  script::Class<KvPathFind, Behaviour>(l, "KvPathFind").Static<&KvPathFind::GetPath>("GetPath");
}

}  // namespace kv
