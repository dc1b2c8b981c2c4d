// A tree as Lua source. Games keep these files, so even the uneven spacing is part of the format.
#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "host/world/streaming/kv_quad_tree.h"

namespace kv {
namespace {

constexpr int kMaxIndent = 1024;

// Lua has no literals for NaN and the infinities, so divisions that yield them are written
// instead. Negative zero becomes a plain 0. Other values keep seven significant digits, so
// 12345.678 is written as 12345.68 and may not read back as exactly the same float.
std::string Number(float value) {
  if (std::isnan(value)) return "0/0";
  if (std::isinf(value)) return value > 0 ? "1/0" : "-1/0";
  return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

template <class Vector>
std::string Numbers(const Vector& vector) {
  std::string list = "{" + Number(vector[0]);
  for (int i = 1; i < Vector::length(); ++i) list.append(",").append(Number(vector[i]));
  return list + "}";
}

std::string Quoted(std::string_view text, char quote = '"') {
  std::string literal(1, quote);
  for (const char c : text) {
    // As an unsigned value, a byte of 128 or more is not mistaken for a control character, so
    // UTF-8 text passes through unchanged.
    const auto code = static_cast<unsigned char>(c);
    if (code < ' ' || c == '\x7f') {
      // A newline followed by the digit 5 becomes \0105; without the padding it would be \105,
      // which Lua reads as a single character.
      literal += fmt::format("\\{:03}", code);  // all three digits, in case a digit follows
      continue;
    }
    // Only the quote that encloses the literal is escaped; the other kind stays bare.
    if (c == quote || c == '\\') literal += '\\';
    literal += c;
  }
  return literal + quote;
}

// Appends to a text that the caller owns and that must outlive the writer. Output is written while
// the tree is walked, so an error halfway leaves the part written so far in the text.
class LuaWriter {
 public:
  explicit LuaWriter(std::string& text) : text_(text) {}

  // Writes only the fields inside a node's table. The braces around them come from whoever calls
  // it: ToLua for the root, the loop below for a child.
  void Node(const TreeNode& node, int indent, int depth = 0) {
    // Depth is counted apart from indent, because the indent starts at whatever the caller of
    // printNode chose.
    TreeNode::RequireSaneDepth(depth);
    Line(indent, "center ={},", Numbers(node.center));
    Line(indent, "range={},", Number(node.range));
    // A node without records gets no gameObjects key, just as a missing child gets none, so a
    // script reads nil for them.
    if (!node.serializeInfo.empty()) Records(node.serializeInfo, indent);
    for (const Quadrant& quadrant : kQuadrants) {
      const TreeNode* child = (node.*quadrant.child).get();
      if (!child) continue;
      Line(indent, "{}= {{", quadrant.name);
      Node(*child, indent + 1, depth + 1);
      Close(indent);
    }
  }

 private:
  void Records(const std::vector<StreamedRecord>& records, int indent) {
    Line(indent, "gameObjects = {{");
    for (std::size_t i = 0; i < records.size(); ++i) {
      // Records are numbered from 1, but the lightmaps and child layers inside them from 0.
      // Whatever reads the file depends on both.
      Line(indent, "[{}]={{", i + 1);
      Record(*records[i], indent + 1);
      Close(indent);
    }
    Close(indent);
  }

  void Record(const GameObjectSerializeInfo& record, int indent) {
    Line(indent, "prefabPath ={},", Quoted(record.prefabPath));
    Line(indent, "parentPath ={},", Quoted(record.parentPath));
    Line(indent, "localPosition ={},", Numbers(record.localPositioon));
    Line(indent, "localRotation ={},", Numbers(record.localRotation));
    Line(indent, "localScale ={},", Numbers(record.localScale));
    Line(indent, "layer ={},", Quoted(record.layer));
    Line(indent, "name ={},", Quoted(record.name));

    Line(indent, "lightmapInfo ={{");
    for (std::size_t i = 0; i < record.lightmapInfos.size(); ++i) {
      Line(indent + 1, "[{}] = {{", i);
      Lightmap(record.lightmapInfos[i], indent + 2);
      Close(indent + 1);
    }
    Close(indent);

    Line(indent, "childLayer ={{");
    for (std::size_t i = 0; i < record.childLayer.size(); ++i) {
      Line(indent + 1, "[{}] ={},", i, Quoted(record.childLayer[i]));
    }
    Close(indent);
  }

  void Lightmap(const LightmapInfo& binding, int indent) {
    // This is the one string written in single quotes.
    Line(indent, "name = {},", Quoted(binding.gameObjectName.value_or(""), '\''));
    Line(indent, "lightmapIndex = {},", binding.lightmapIndex);
    Line(indent, "lightmapScaleOffset = {},", Numbers(binding.lightmapScaleOffset));
  }

  void Close(int indent) { Line(indent, "}},"); }

  template <class... Args>
  void Line(int indent, fmt::format_string<Args...> format, Args&&... args) {
    // A negative indent, which printNode lets through, counts as none.
    text_.append(std::max(indent, 0), '\t');
    // Not vformat_to: clang and GCC mangle the shared fmt library's buffer overload differently.
    text_ += fmt::vformat(format, fmt::make_format_args(args...));
    text_ += '\n';
  }

  std::string& text_;
};

}  // namespace

std::string KvQuadTree::ToLua() const {
  if (!root) return {};
  std::string text = "root =\n{\n";
  // The fields of the root start one tab in. A root at the origin with range 8 begins with the
  // lines "center ={0,0,0}," and "range=8,".
  printNode(*root, 1, &text);
  text += "}\n";
  return text;
}

void KvQuadTree::printNode(const TreeNode& node, int spaceNum, std::string* text) const {
  // This limits only the starting indent; nested nodes add their own levels to it, bounded by the
  // depth check.
  if (spaceNum > kMaxIndent) {
    throw Error(ErrorKind::OutOfRange, "an indent of {} is more than {}", spaceNum, kMaxIndent);
  }
  LuaWriter(*text).Node(node, spaceNum);
}

}  // namespace kv
