// Which characters enter an input field's text: its validation, or the validator a script gave.
#include <algorithm>

#include "engine/base/unicode.h"
#include "engine/text/font.h"
#include "host/ui/text/input_field_extend.h"

namespace kv {
namespace {

using Validation = InputFieldExtend::CharacterValidation;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The neighbours that Name and EmailAddress judge by. The one "before" is the character at the
// position itself, which is the last one when typing at the end.
char16_t CharacterBefore(const std::u16string& text, int pos) {
  if (text.empty()) return u' ';
  return text[std::clamp(pos, 0, static_cast<int>(text.size()) - 1)];
}

char16_t CharacterAfter(const std::u16string& text, int pos) {
  if (text.empty()) return u'\n';
  return text[std::clamp(pos + 1, 0, static_cast<int>(text.size()) - 1)];
}

// A letter whose other case lies beyond 16 bits keeps its own.
char16_t InCase(char16_t c, char32_t (*convert)(char32_t)) {
  const char32_t converted = convert(c);
  return converted <= 0xFFFF && !IsSurrogate(static_cast<char16_t>(converted))
             ? static_cast<char16_t>(converted)
             : c;
}

char16_t ValidateName(const std::u16string& text, int pos, char16_t ch) {
  const char16_t before = CharacterBefore(text, pos);
  const char16_t after = CharacterAfter(text, pos);
  if (!IsSurrogate(ch) && IsLetter(ch)) {
    if (IsLower(ch) && before == u' ') return InCase(ch, ToUpper);
    if (IsUpper(ch) && before != u' ' && before != u'\'') return InCase(ch, ToLower);
    return ch;
  }
  if (ch == u'\'') {
    const bool free = before != u' ' && before != u'\'' && after != u'\'';
    return free && text.find(u'\'') == std::u16string::npos ? ch : 0;
  }
  if (ch == u' ') {
    const bool free = before != u' ' && before != u'\'' && after != u' ' && after != u'\'';
    return free ? ch : 0;
  }
  return 0;
}

char16_t ValidateEmail(const std::u16string& text, int pos, char16_t ch) {
  if (IsAsciiLetter(ch) || IsDigit(ch)) return ch;
  if (ch == u'@') return text.find(u'@') == std::u16string::npos ? ch : 0;
  if (InputFieldExtend::kEmailSpecialCharacters.find(ch) != std::u16string_view::npos) return ch;
  if (ch == u'.') {
    return CharacterBefore(text, pos) != u'.' && CharacterAfter(text, pos) != u'.' ? ch : 0;
  }
  return 0;
}

}  // namespace

char16_t InputFieldExtend::Validate(const std::u16string& text, int pos, char16_t ch) const {
  if (m_CharacterValidation == Validation::None || !IsEnabled()) return ch;
  switch (m_CharacterValidation) {
    case Validation::Integer:
    case Validation::Decimal: {
      // Nothing goes before a leading minus.
      if (pos == 0 && !text.empty() && text.front() == u'-') return 0;
      if (IsDigit(ch)) return ch;
      const bool atStart =
          pos == 0 || caretPositionInternal() == 0 || caretSelectPositionInternal() == 0;
      if (ch == u'-' && atStart) return ch;
      const bool dotless = text.find(u'.') == std::u16string::npos;
      return ch == u'.' && m_CharacterValidation == Validation::Decimal && dotless ? ch : 0;
    }
    case Validation::Alphanumeric: return IsAsciiLetter(ch) || IsDigit(ch) ? ch : 0;
    case Validation::Name: return ValidateName(text, pos, ch);
    case Validation::EmailAddress: return ValidateEmail(text, pos, ch);
    default: return 0;
  }
}

// The script's validator, when there is one, takes the place of validation.
bool InputFieldExtend::HasValidator() const {
  return m_OnValidateInput || m_CharacterValidation != Validation::None;
}

char16_t InputFieldExtend::ValidateWith(const std::u16string& text, int pos, char16_t ch) const {
  if (m_OnValidateInput) return m_OnValidateInput(text, pos, ch);
  return Validate(text, pos, ch);
}

// Half of a surrogate pair has no glyph of its own, so it is let in for the pair to be judged whole
// by the font when it is drawn.
bool InputFieldExtend::IsValidChar(char16_t c) const {
  if (c == 127) return false;
  if (c == u'\t' || c == u'\n') return true;
  if (IsSurrogate(c)) return true;
  Font* font = m_TextComponent ? m_TextComponent->GetFont() : nullptr;
  return font && font->HasCharacter(c);
}

}  // namespace kv
