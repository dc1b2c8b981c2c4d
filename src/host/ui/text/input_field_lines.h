// Where lines begin and end in a generator's layout, as an input field reads them.
#pragma once

#include <algorithm>

#include "engine/text/text_generator.h"

namespace kv::input_field {

inline int LineCount(const TextGenerator& generator) {
  return static_cast<int>(generator.Lines().size());
}

// The line of a character: the first whose next line starts after it, else the last.
inline int DetermineCharacterLine(int charPos, const TextGenerator& generator) {
  const auto lines = generator.Lines();
  for (int i = 0; i + 1 < LineCount(generator); ++i) {
    if (lines[i + 1].firstCharacter > charPos) return i;
  }
  return std::max(LineCount(generator) - 1, 0);
}

inline int GetLineStartPosition(const TextGenerator& generator, int line) {
  return generator.Lines()[std::clamp(line, 0, LineCount(generator) - 1)].firstCharacter;
}

// The last character of a line, which is its line end when it has one; the end of the text for
// the last line.
inline int GetLineEndPosition(const TextGenerator& generator, int line) {
  line = std::max(line, 0);
  if (line + 1 < LineCount(generator)) return generator.Lines()[line + 1].firstCharacter - 1;
  return generator.VisibleCharacterCount();
}

inline int CharacterCount(const TextGenerator& generator) {
  return static_cast<int>(generator.Characters().size());
}

inline float CursorX(const TextGenerator& generator, int at) {
  return generator.Characters()[at].cursorPosition.x;
}

}  // namespace kv::input_field
