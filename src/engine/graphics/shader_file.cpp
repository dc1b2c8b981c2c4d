/*
 * Reads a shader's text into a queue, a render state, property defaults, a keyword list and a GLSL
 * body, from which the source for each stage and choice of keywords is put together. Parse sends
 * the built-in prelude and then the file through Append, which strips comments, offers each
 * directive to ReadDirective and copies the rest to the body; an include leads back into Append. A
 * keyword's place in the list is its bit in the mask, so the list must keep its order between
 * Parse and Glsl.
 */
#include "engine/graphics/shader_file.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <span>
#include <sstream>
#include <utility>

#include "engine/assets/builtin_files.h"
#include "engine/base/error.h"

namespace kv {
namespace {

using Words = std::span<const std::string_view>;
template <class T>
using Choice = std::pair<std::string_view, T>;

constexpr Choice<int> kQueues[] = {{"background", RenderQueue::kBackground},
                                   {"opaque", RenderQueue::kOpaque},
                                   {"cutout", RenderQueue::kCutout},
                                   {"transparent", RenderQueue::kTransparent},
                                   {"overlay", RenderQueue::kOverlay}};
constexpr Choice<Blend> kBlends[] = {{"off", Blend::Off},
                                     {"alpha", Blend::Alpha},
                                     {"additive", Blend::Additive},
                                     {"premultiplied", Blend::Premultiplied}};
constexpr Choice<Cull> kCulls[] = {
    {"off", Cull::Off}, {"back", Cull::Back}, {"front", Cull::Front}};
constexpr Choice<DepthTest> kDepthTests[] = {
    {"less", DepthTest::Less},       {"less_equal", DepthTest::LessEqual},
    {"equal", DepthTest::Equal},     {"greater_equal", DepthTest::GreaterEqual},
    {"greater", DepthTest::Greater}, {"always", DepthTest::Always}};
constexpr Choice<bool> kSwitches[] = {{"on", true}, {"off", false}};

// Each keyword takes one bit of the mask, so the mask's width is the limit.
constexpr std::size_t kMaxKeywords = std::numeric_limits<KeywordMask>::digits;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kBlanksAndOperators = " \t\r()!&|<>=+-*/%^~";

// The compiler's messages begin with one of these numbers, and then the line.
enum class Origin { File, Builtin };

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; (at = text.find_first_not_of(separators, at)) != text.npos;) {
    // For the last word the search gives npos, and substr cuts the length to what is left. The
    // words are views, good only as long as the text.
    words.push_back(text.substr(at, text.find_first_of(separators, at) - at));
    at += words.back().size();
  }
  return words;
}

// Every line keeps its number.
std::string WithoutComments(std::string_view source) {
  std::string code;
  while (!source.empty()) {
    std::size_t length = 1;
    if (source.starts_with("//")) {
      // The newline itself stays. Without one the length is npos, which the min below cuts to the
      // rest of the text.
      length = source.find('\n');
    } else if (source.starts_with("/*")) {
      length = std::min(source.find("*/", 2), source.size()) + 2;
      // The space keeps the words on either side apart. A comment over three lines leaves the
      // space and two newlines.
      code.append(" ").append(std::ranges::count(source.substr(0, length), '\n'), '\n');
    } else {
      code += source.front();
    }
    source.remove_prefix(std::min(length, source.size()));
  }
  return code;
}

template <class T>
std::optional<T> ToNumber(std::string_view word) {
  T number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be used up: "12px" is no number.
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return number;
}

template <class T, std::size_t kCount>
T Choose(const Choice<T> (&choices)[kCount], Words words) {
  std::string names;
  for (const auto& [name, value] : choices) {
    // With no word, or more than one, nothing matches and the error lists the choices.
    if (words.size() == 1 && words[0] == name) return value;
    names.append(names.empty() ? "" : ", ").append(name);
  }
  throw Error(ErrorKind::Format, "expected one of: {}", names);
}

int ReadQueue(Words words) {
  const std::optional<int> number = words.size() == 1 ? ToNumber<int>(words[0]) : std::nullopt;
  return number ? *number : Choose(kQueues, words);
}

void ReadDefault(ShaderProperties& defaults, Words words) {
  // The cast comes before the subtraction, so that an empty list gives -1, which is refused below,
  // and not a huge unsigned number.
  const int count = static_cast<int>(words.size()) - 1;
  if (count < 1 || count > Vector4::length()) {
    throw Error(ErrorKind::Format, "expected a property's name and one to four numbers");
  }
  Vector4 numbers;
  for (int i = 0; i < count; ++i) {
    const std::optional<float> number = ToNumber<float>(words[i + 1]);
    if (!number) throw Error(ErrorKind::Format, "\"{}\" is no number", words[i + 1]);
    numbers[i] = *number;
  }
  // One number is stored as a float, two to four as a vector: "0.5" gives a float, "1 0 0 1" a
  // vector.
  defaults.Set(PropertyId(words[0]), count == 1 ? ShaderProperties::Value(numbers.x) : numbers);
}

// False for a pragma that is the compiler's.
bool ReadPragma(ShaderFile& file, std::string_view name, Words words) {
  if (name == "queue") {
    file.queue = ReadQueue(words);
  } else if (name == "blend") {
    file.state.blend = Choose(kBlends, words);
  } else if (name == "cull") {
    file.state.cull = Choose(kCulls, words);
  } else if (name == "depth_test") {
    file.state.depthTest = Choose(kDepthTests, words);
  } else if (name == "depth_write") {
    file.state.depthWrite = Choose(kSwitches, words);
  } else if (name == "default") {
    ReadDefault(file.defaults, words);
  } else if (name == "STDGL" || name.starts_with("optimize") || name.starts_with("debug")) {
    // These stay in the body. The test goes by prefix because "optimize(off)" arrives as one word.
    return false;
  } else if (name != "name") {
    throw Error(ErrorKind::Format, "there is no pragma \"{}\"", name);
  }
  return true;
}

// Collects the names that conditions test, each once, in order of first appearance. The two stage
// names are passed over because Glsl defines them itself.
void NoteKeywords(ShaderFile& file, Words condition) {
  for (const std::string_view name : condition) {
    const bool isNumber = name.front() >= '0' && name.front() <= '9';
    if (isNumber || name == "defined" || name == "VERTEX" || name == "FRAGMENT") continue;
    if (std::ranges::count(file.keywords, name) == 0) file.keywords.emplace_back(name);
  }
  // Names from the prelude and from snippets count towards the limit too.
  if (file.keywords.size() > kMaxKeywords) {
    throw Error(ErrorKind::Format, "a shader can test at most {} names", kMaxKeywords);
  }
}

std::string_view Snippet(Words words) {
  if (words.size() != 1 || !words[0].starts_with('"') || !words[0].ends_with('"')) {
    throw Error(ErrorKind::Format, "expected a snippet's name in quotes");
  }
  const std::string_view name = words[0].substr(1, words[0].size() - 2);
  const EmbeddedFile* snippet = FindBuiltinFile(fmt::format("shaders/include/{}.glsl", name));
  if (!snippet) throw Error(ErrorKind::Format, "there is no snippet \"{}\"", name);
  return snippet->content;
}

void Append(ShaderFile& file, std::string_view source, Origin origin);

// True when the directive is ours, and so must be kept from the compiler.
bool ReadDirective(ShaderFile& file, std::string_view directive) {
  const auto words = Split(directive, kBlanks);
  if (words.empty()) return false;
  if (words[0] == "pragma" && words.size() > 1) {
    return ReadPragma(file, words[1], Words(words).subspan(2));
  }
  if (words[0] == "include") {
    Append(file, Snippet(Words(words).subspan(1)), Origin::Builtin);
    return true;
  }
  if (words[0].starts_with("if") || words[0].starts_with("elif")) {
    // "if defined(FOG) && LIGHTS > 1" splits into if, defined, FOG, LIGHTS and 1; the first is
    // dropped, and FOG and LIGHTS are noted.
    const auto names = Split(directive, kBlanksAndOperators);
    NoteKeywords(file, Words(names).subspan(1));
  }
  return false;
}

std::string LineMark(int nextLine, Origin origin) {
  return fmt::format("#line {} {}\n", nextLine, static_cast<int>(origin));
}

void Append(ShaderFile& file, std::string_view source, Origin origin) {
  file.body += LineMark(1, origin);
  std::istringstream lines(WithoutComments(source));
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::size_t first = line.find_first_not_of(kBlanks);
    const bool isDirective = first != line.npos && line[first] == '#';
    try {
      // A directive that is ours leaves no line in the body; the mark after it sets the count
      // right. A line with a backslash gets no mark, which would land inside the continued
      // directive.
      if (!isDirective || !ReadDirective(file, line.substr(first + 1))) file.body += line + '\n';
    } catch (const Error& error) {
      throw Error(error.Kind(), "line {}: {}", number, error.what());
    }
    // Any directive may end a skipped branch, in which the compiler has passed over the marks.
    if (isDirective && line.find('\\') == line.npos) file.body += LineMark(number + 1, origin);
  }
}

}  // namespace

ShaderFile ShaderFile::Parse(std::string_view source) {
  // Left in, the mark would stand before a "#" on the first line and hide that directive.
  if (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());
  ShaderFile file;
  // The prelude goes first, so its keywords take the lowest bits, and a queue or state that the
  // file sets replaces the prelude's.
  Append(file, FindBuiltinFile("shaders/prelude.glsl")->content, Origin::Builtin);
  Append(file, source, Origin::File);
  return file;
}

std::string ShaderFile::Glsl(ShaderStage stage, KeywordMask enabled) const {
  // GLSL wants the version before all else, so the defines follow it and the body comes last.
  std::string glsl = fmt::format("#version 300 es\n#define {} 1\n",
                                 stage == ShaderStage::Vertex ? "VERTEX" : "FRAGMENT");
  for (std::size_t i = 0; i < keywords.size(); ++i) {
    // Bit i stands for keyword i: a mask of 5, binary 101, defines the first and the third.
    if (enabled >> i & 1) glsl += fmt::format("#define {} 1\n", keywords[i]);
  }
  return glsl + body;
}

}  // namespace kv
