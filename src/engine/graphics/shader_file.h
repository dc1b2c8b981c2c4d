// A shader's source, taken apart into what its pragmas say and the GLSL for the compiler.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/shader_properties.h"
#include "engine/graphics/gpu.h"
#include "engine/graphics/render_state.h"

namespace kv {

enum class ShaderStage { Vertex, Fragment };

// Bit n stands for a shader's keyword n.
using KeywordMask = std::uint64_t;

struct ShaderFile {
  // Throws a Format error, which names the line, for a faulty pragma or include.
  static ShaderFile Parse(std::string_view source);

  // All that the compiler needs for one stage of one variant. Its messages count the file's lines.
  std::string Glsl(ShaderStage stage, KeywordMask enabled) const;

  int queue = RenderQueue::kOpaque;
  RenderState state;
  ShaderProperties defaults;
  // The names that its conditions test. Other keywords cannot change it, and make no variants.
  std::vector<std::string> keywords;
  std::string body;  // without the pragmas, and with the includes put in
};

}  // namespace kv
