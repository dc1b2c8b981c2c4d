// A frame's labels, stacked down the screen and drawn as one mesh.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/mesh.h"
#include "engine/assets/shader_properties.h"
#include "engine/text/text_generator.h"
#include "engine/ui/immediate/gui_style.h"

namespace kv {

// Labels that are those of the last frame are not laid out again.
class LabelColumn {
 public:
  void Add(std::string_view text, const GUIStyle& style);
  // Draws what was added since the last call. Without labels it needs neither a font nor GL.
  void Flush();

 private:
  struct Label {
    std::string text;
    GUIStyle style;
  };

  void LayOut(Font& font);
  // Gives the height at which the next label may begin.
  float Place(const Label& label, float top, Font& font, MeshData& mesh);
  void Draw(const Font& font);

  std::vector<Label> labels_;
  std::size_t added_ = 0;  // those beyond are the last frame's

  // What the mesh was made for.
  bool labelsChanged_ = false;
  Vector2 screenSize_{0};
  std::uint64_t atlasVersion_ = 0;

  TextGenerator generator_;
  Handle<Mesh> mesh_;
  ShaderProperties properties_;
};

}  // namespace kv
