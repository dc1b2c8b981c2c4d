/*
 * Fills C++ objects from JSON and copies them, driven by the field tables of their Type.
 * LoadFields looks up each JSON key and calls that field's load function with the owner's untyped
 * address; the LoadValue overloads convert the single values. CopyFields walks the same tables,
 * base classes first, without any JSON. Input of the wrong shape is reported through Json::Fail on
 * the value at fault.
 */
#include "engine/base/stored.h"

#include <algorithm>
#include <charconv>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/error.h"
#include "engine/base/unicode.h"

namespace kv {
namespace {

// Looks in the class itself before its bases, so a field hides an inherited one of the same name.
const StoredField* FindField(const Type& type, std::string_view name) {
  const auto found = std::ranges::find(type.Fields(), name, &StoredField::name);
  if (found != type.Fields().end()) return &*found;
  return type.Base() ? FindField(*type.Base(), name) : nullptr;
}

std::vector<float> Numbers(const Json& json, std::size_t fewest, std::size_t most) {
  // A value that is no array counts as an empty one, and so fails with the same message as a wrong
  // length.
  const std::vector<Json> elements = json.IsArray() ? json.Elements() : std::vector<Json>();
  if (elements.size() < fewest || elements.size() > most) {
    json.Fail(fewest == most ? fmt::format("expected {} numbers", most)
                             : fmt::format("expected {} or {} numbers", fewest, most));
  }
  std::vector<float> numbers(elements.size());
  std::ranges::transform(elements, numbers.begin(), &Json::AsFloat);
  return numbers;
}

std::vector<float> Numbers(const Json& json, std::size_t count) {
  return Numbers(json, count, count);
}

// Each two hex digits make one channel from 0 to 1: "#ff8000" gives 1, 128/255 (about 0.502) and
// 0.
std::vector<float> HexChannels(const Json& json) {
  constexpr std::string_view kProblem = R"(expected "#rrggbb" or "#rrggbbaa")";
  const std::string& text = json.AsText();
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) json.Fail(kProblem);
  std::vector<float> channels;
  for (const char* pair = text.data() + 1; pair != text.data() + text.size(); pair += 2) {
    std::uint8_t level = 0;
    // from_chars stops at the first character that is no hex digit, so without the check of the
    // end pointer "1g" would pass as 1.
    if (std::from_chars(pair, pair + 2, level, 16).ptr != pair + 2) json.Fail(kProblem);
    channels.push_back(static_cast<float>(level) / 255);
  }
  return channels;
}

}  // namespace

// Fields that the JSON leaves out keep the value they had.
void LoadFields(const Type& type, void* owner, const Json& fields, const Linker& linker,
                std::initializer_list<std::string_view> otherKeys) {
  for (const auto& [key, value] : fields.Members()) {
    if (std::ranges::find(otherKeys, key) != otherKeys.end()) continue;
    const StoredField* field = FindField(type, key);
    if (!field) value.Fail(fmt::format("{} has no such field", type.ShortName()));
    field->load(owner, value, linker);
  }
}

void CopyFields(const Type& type, const void* from, void* to, const Relinker& relinker) {
  if (type.Base()) CopyFields(*type.Base(), from, to, relinker);
  for (const StoredField& field : type.Fields()) field.copy(from, to, relinker);
}

void LoadValue(bool& value, const Json& json, const Linker&) { value = json.AsBool(); }

void LoadValue(float& value, const Json& json, const Linker&) { value = json.AsFloat(); }

void LoadValue(double& value, const Json& json, const Linker&) { value = json.AsNumber(); }

void LoadValue(char16_t& value, const Json& json, const Linker&) {
  const std::u16string units = ToUtf16(json.AsText());
  // This counts UTF-16 units, so a character above U+FFFF, which takes two, is refused, as is an
  // empty text.
  if (units.size() != 1) json.Fail("expected one character");
  value = units.front();
}

void LoadValue(std::string& value, const Json& json, const Linker&) { value = json.AsText(); }

void LoadValue(std::u16string& value, const Json& json, const Linker&) {
  value = ToUtf16(json.AsText());
}

void LoadValue(Vector2& value, const Json& json, const Linker&) {
  value = glm::make_vec2(Numbers(json, 2).data());
}

void LoadValue(Vector3& value, const Json& json, const Linker&) {
  value = glm::make_vec3(Numbers(json, 3).data());
}

void LoadValue(Vector4& value, const Json& json, const Linker&) {
  value = glm::make_vec4(Numbers(json, 4).data());
}

void LoadValue(Quaternion& value, const Json& json, const Linker&) {
  const std::vector<float> n = Numbers(json, 3, 4);
  // The JSON has w last, while the glm constructor takes it first. The four numbers are scaled to
  // length 1, so rounded ones will do.
  value = n.size() == 3 ? FromEuler({n[0], n[1], n[2]})
                        : Quaternion(glm::normalize(glm::dquat(n[3], n[0], n[1], n[2])));
}

void LoadValue(Matrix4& value, const Json& json, const Linker&) {
  // glm reads the numbers column by column. The transpose makes up for that, so the 4th, 8th and
  // 12th end up in the last column.
  value = glm::transpose(glm::make_mat4(Numbers(json, 16).data()));
}

void LoadValue(Rect& value, const Json& json, const Linker&) {
  const std::vector<float> n = Numbers(json, 4);
  value = {n[0], n[1], n[2], n[3]};
}

void LoadValue(Color& value, const Json& json, const Linker&) {
  const std::vector<float> n = json.IsText() ? HexChannels(json) : Numbers(json, 3, 4);
  value = {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1};
}

}  // namespace kv
