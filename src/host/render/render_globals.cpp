/*
 * Picks lower-detail shaders by name, looks up material keywords and converts single channels
 * between linear and gamma.
 */
#include "host/render/render_globals.h"

#include <algorithm>
#include <cmath>

namespace kv {

Handle<Shader> RenderGlobals::GetLODShader(const Material& m) {
  Shader* own = m.GetShader();
  const std::string* lower = own ? FindIn(shaderLOD, own->Name()) : nullptr;
  return lower ? Shader::Find(*lower) : own;
}

bool RenderUtils::IsKeyWordActive(const Material& ma, std::string_view keyword) {
  return std::ranges::find(ma.Keywords(), keyword) != ma.Keywords().end();
}

float RenderUtils::LinearToGamma(float input) {
  // Near zero the curve dips below it: 0 gives -0.055, raised to 0.
  return std::max(1.055F * std::pow(input, 0.41666666F) - 0.055F, 0.0F);
}

float RenderUtils::GammaToLinear(float input) {
  // A cubic in place of a power; its factors sum to 1, so 1 stays 1.
  return input * (input * (input * 0.305306011F + 0.682171111F) + 0.012522878F);
}

}  // namespace kv
