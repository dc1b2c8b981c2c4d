// How a shader's triangles meet what is already drawn.
#pragma once

namespace kv {

enum class Blend { Off, Alpha, Additive, Premultiplied };
enum class Cull { Off, Back, Front };
enum class DepthTest { Less, LessEqual, Equal, GreaterEqual, Greater, Always };

struct RenderState {
  Blend blend = Blend::Off;
  Cull cull = Cull::Back;
  DepthTest depthTest = DepthTest::LessEqual;
  bool depthWrite = true;
};

}  // namespace kv
