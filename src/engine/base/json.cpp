/*
 * A text is parsed twice: Checker first looks for syntax errors and excessive nesting without
 * building anything, then the tree is built inside a shared Document. Each Json view holds that
 * document and a pointer to one node in it, so copying a view copies no data. Accessors test the
 * node's type before reading it and otherwise call Fail, which searches the tree for the node's
 * place only then.
 */
#include "engine/base/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"

namespace kv {
namespace {

using Node = nlohmann::ordered_json;

// Readers of a document recurse, so its depth must not be able to exhaust the stack.
constexpr int kMaxDepth = 512;

// The header keeps nodes as untyped pointers, so this cast is right only for addresses of nodes
// inside a Document.
const Node& NodeAt(const void* address) { return *static_cast<const Node*>(address); }

// "line 3, column 7" for the last of the first `count` bytes, or for the end of the text.
std::string LineAndColumn(std::string_view text, std::size_t count) {
  const std::string_view before = text.substr(0, count == 0 ? 0 : count - 1);
  // Without a newline, rfind returns npos, and adding 1 wraps it to 0, the start of the text.
  const std::size_t lineStart = before.rfind('\n') + 1;
  return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1,
                     before.size() - lineStart + 1);
}

// The library's message, less its error number, its position and its quotation, which can run on
// for pages.
std::string CauseOf(const Node::exception& error, const std::string& lastToken) {
  std::string cause = error.what();
  // Removed before the search below, since the quoted token could itself contain " - ".
  const std::string quotation = "; last read: '" + lastToken + "'";
  if (const auto at = cause.find(quotation); at != std::string::npos) {
    cause.erase(at, quotation.size());
  }
  // Syntax errors put the cause after " - "; other messages have only the bracketed error name
  // before it.
  const std::string_view endOfPreamble = cause.find(" - ") != std::string::npos ? " - " : "] ";
  return cause.substr(cause.find(endOfPreamble) + endOfPreamble.size());
}

// Reads a text without building anything, and stops at the first problem.
class Checker final : public Node::json_sax_t {
 public:
  explicit Checker(std::string_view text) : text_(text) {}

  // Empty as long as no problem was found.
  const std::string& Problem() const { return problem_; }

  // Returning true lets the parser go on; plain values need no check of their own.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool key(string_t&) override { return true; }
  bool start_object(std::size_t) override { return Nest(1); }
  bool end_object() override { return Nest(-1); }
  bool start_array(std::size_t) override { return Nest(1); }
  bool end_array() override { return Nest(-1); }

  bool parse_error(std::size_t position, const std::string& lastToken,
                   const Node::exception& error) override {
    // The parser reports syntax errors here instead of throwing. Returning false ends the parse,
    // and Parse then throws with this text.
    problem_ = LineAndColumn(text_, position) + ": " + CauseOf(error, lastToken);
    return false;
  }

 private:
  // Called with 1 when an object or array opens and -1 when it closes. The 513th open level
  // records a problem, and the false result stops the parser there.
  bool Nest(int change) {
    depth_ += change;
    if (depth_ > kMaxDepth) problem_ = fmt::format("nested more than {} deep", kMaxDepth);
    return problem_.empty();
  }

  std::string_view text_;
  std::string problem_;
  int depth_ = 0;
};

// The way from a node down to the target, such as ".objects[0].name". It is searched for when an
// error needs it, so that views need not carry it.
std::optional<std::string> WayTo(const Node& target, const Node& from) {
  // Compares addresses, not values, so that equal values in different places are told apart.
  if (&from == &target) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& child : from.items()) {
    if (const auto rest = WayTo(target, child.value())) {
      // The way is put together while returning: ".name" becomes "[0].name" and then
      // ".objects[0].name". For arrays, the key is the index as text.
      return (from.is_array() ? "[" + child.key() + "]" : "." + child.key()) + *rest;
    }
  }
  return std::nullopt;
}

}  // namespace

// Views point into `root`, so it must not change or move once the first view exists.
struct Json::Document {
  std::string fileName;
  Node root;
};

Json::Json(std::shared_ptr<const Document> document, const void* node)
    : document_(std::move(document)), node_(node) {}

Json Json::Parse(std::string_view text, std::string fileName) {
  constexpr bool kStrict = true;
  constexpr bool kThrow = true;
  constexpr bool kIgnoreComments = true;
  Checker checker(text);
  // Strict parsing also refuses anything but comments and white space after the value.
  if (!Node::sax_parse(text, &checker, Node::input_format_t::json, kStrict, kIgnoreComments)) {
    throw Error(ErrorKind::Format, "{}: {}", fileName, checker.Problem());
  }
  const auto document = std::make_shared<Document>();
  document->fileName = std::move(fileName);
  // Parsed into the document that is already in its final place, so node addresses stay valid.
  // Syntax errors in the same text were already reported by the first pass.
  document->root = Node::parse(text, nullptr, kThrow, kIgnoreComments);
  return {document, &document->root};
}

std::string Json::Quote(std::string_view text) {
  try {
    // dump adds the quotation marks and escapes, and throws a type_error for bytes that are not
    // UTF-8.
    return nlohmann::ordered_json(text).dump();
  } catch (const nlohmann::ordered_json::type_error&) {
    throw Error(ErrorKind::Format, "\"{}\" is not UTF-8", text);
  }
}

bool Json::IsNull() const { return NodeAt(node_).is_null(); }
bool Json::IsNumber() const { return NodeAt(node_).is_number(); }
bool Json::IsText() const { return NodeAt(node_).is_string(); }
bool Json::IsArray() const { return NodeAt(node_).is_array(); }
bool Json::IsObject() const { return NodeAt(node_).is_object(); }

bool Json::AsBool() const {
  if (!NodeAt(node_).is_boolean()) Fail("expected true or false");
  return NodeAt(node_).get<bool>();
}

double Json::AsNumber() const {
  if (!IsNumber()) Fail("expected a number");
  // Whole numbers are converted too; those beyond 2^53 may be rounded.
  return NodeAt(node_).get<double>();
}

float Json::AsFloat() const {
  // Judged after rounding, since the largest float is usually written a little too large.
  static_assert(std::numeric_limits<float>::is_iec559);
  // 3.4028235e38 lies slightly above the largest float but rounds to it and is accepted, while
  // 1e39 becomes infinite and is refused.
  const auto number = static_cast<float>(AsNumber());
  if (std::isinf(number)) Fail("the number is out of range");
  return number;
}

std::int64_t Json::AsInteger() const {
  const Node& node = NodeAt(node_);
  // Judged by how the number is written: 1.0 is stored as a floating-point number and refused.
  if (!node.is_number_integer()) Fail("expected a whole number");
  // Unsigned values can exceed the signed range; 9223372036854775808 would turn negative without
  // this check.
  if (node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>())) {
    Fail("the number is out of range");
  }
  return node.get<std::int64_t>();
}

const std::string& Json::AsText() const {
  if (!IsText()) Fail("expected a text");
  // A reference into the tree, valid only while some view keeps the document alive.
  return NodeAt(node_).get_ref<const std::string&>();
}

std::vector<Json> Json::Elements() const {
  if (!IsArray()) Fail("expected an array");
  std::vector<Json> elements;
  elements.reserve(NodeAt(node_).size());
  // Each element is a view that shares the document, so it may outlive this one.
  for (const Node& element : NodeAt(node_)) elements.push_back({document_, &element});
  return elements;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  if (!IsObject()) Fail("expected an object");
  std::vector<std::pair<std::string, Json>> members;
  members.reserve(NodeAt(node_).size());
  for (const auto& [key, value] : NodeAt(node_).get_ref<const Node::object_t&>()) {
    members.emplace_back(key, Json(document_, &value));
  }
  return members;
}

std::optional<Json> Json::Find(std::string_view key) const {
  if (!IsObject()) Fail("expected an object");
  // The members are kept in a list in document order, so each lookup scans them one after another.
  const auto found = NodeAt(node_).find(key);
  if (found == NodeAt(node_).end()) return std::nullopt;
  return Json(document_, &*found);
}

Json Json::At(std::string_view key) const {
  std::optional<Json> member = Find(key);
  // Reported at this object, since the missing member has no place of its own.
  if (!member) Fail(fmt::format("\"{}\" is missing", key));
  return *std::move(member);
}

const std::string& Json::FileName() const { return document_->fileName; }

void Json::Fail(std::string_view problem) const {
  // The leading dot is dropped, so ".objects[0].name" reads "objects[0].name: ". The root has an
  // empty way, which leaves only the file name before the problem.
  std::string place = WayTo(NodeAt(node_), document_->root).value_or("");
  if (place.starts_with('.')) place.erase(0, 1);
  if (!place.empty()) place += ": ";
  throw Error(ErrorKind::Format, "{}: {}{}", FileName(), place, problem);
}

void Json::RequireKnownKeys(std::initializer_list<std::string_view> known) const {
  for (const auto& [key, value] : Members()) {
    if (std::ranges::find(known, key) == known.end()) {
      // Called on the member's value, so the place in the error leads to the unknown key itself.
      // An empty list of known keys refuses every member.
      value.Fail(fmt::format("the key '{}' is not known here", key));
    }
  }
}

}  // namespace kv
