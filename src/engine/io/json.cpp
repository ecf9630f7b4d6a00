/*
 * Turns JSON text into Json values and back, and holds the storage and access rules of Json
 * itself. Parsing runs Boost's event parser over JsonBuilder, which keeps unfinished values on one
 * flat stack and folds them into their container when it closes. Writing walks a value recursively
 * and appends to a single string. A Json keeps its text, items or members in storage that is
 * constructed and destroyed by hand according to `kind_`, so the kind and the live content must
 * change together. The As methods throw on a wrong kind, while the To methods convert where they
 * can and otherwise return nothing.
 */
#include "engine/io/json.h"

#include <fmt/format.h>

#include <boost/json/array.hpp>
#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/object.hpp>
#include <boost/json/string.hpp>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "engine/io/text.h"

namespace zedivi::inline engine {

// Makes each value of the text once, as the parser reads it: no tree of the parser's own is built to be copied.
// A member whose key comes again takes the later value in the place of the first, as the parser's own tree would.
struct JsonBuilder {
  using ErrorCode = boost::json::error_code;

  // The parser requires these four limits of its handler and reports an error when a text exceeds
  // one.
  static constexpr std::size_t max_object_size = boost::json::object::max_size();
  static constexpr std::size_t max_array_size = boost::json::array::max_size();
  static constexpr std::size_t max_key_size = boost::json::string::max_size();
  static constexpr std::size_t max_string_size = boost::json::string::max_size();

  // Every handler returns true to let the parser go on; false would stop it.
  bool on_document_begin(ErrorCode&) { return true; }
  bool on_document_end(ErrorCode&) { return true; }
  // An array or object takes its place, with its key, before its values; it is made at its end.
  bool on_object_begin(ErrorCode&) { return Place(Json::Kind::Null); }
  bool on_array_begin(ErrorCode&) { return Place(Json::Kind::Null); }

  // The last `size` entries of `open` are this object's members, and the entry before them is its
  // own place. For {"a":[1,2]} the stack grows to root, a, 1, 2; the array's end folds it to root,
  // a, and the object's end to root alone. `size` counts repeated keys too, so it may exceed the
  // members kept.
  bool on_object_end(std::size_t size, ErrorCode&) {
    Json object(Json::Kind::Object, 0);
    std::vector<Json::Member>& members = object.members_;
    members.reserve(size);
    const auto first = open.end() - static_cast<std::ptrdiff_t>(size);
    // Keys are compared one by one in a record's few members, and through a table in a long map.
    constexpr std::size_t kFewMembers = 32;
    std::unordered_map<std::string_view, std::size_t> places;
    for (auto member = first; member != open.end(); ++member) {
      Json* same = nullptr;
      if (size <= kFewMembers) {
        // Find is const, but `object` is a local that may be changed, so the cast is valid. At 32
        // members this costs at most 496 comparisons.
        same = const_cast<Json*>(object.Find(member->key));
      } else if (const auto place = places.find(member->key); place != places.end()) {
        same = &members[place->second].value;
      }
      if (same) {
        *same = std::move(member->value);
        continue;
      }
      members.push_back(std::move(*member));
      // The members' block is reserved whole, so the keys stay where they are.
      if (size > kFewMembers) places.emplace(members.back().key, members.size() - 1);
    }
    // The moved-out entries must go first: only then is the last entry the container's own place.
    open.erase(first, open.end());
    open.back().value = std::move(object);
    return true;
  }

  bool on_array_end(std::size_t size, ErrorCode&) {
    Json array(Json::Kind::Array, 0);
    array.items_.reserve(size);
    const auto first = open.end() - static_cast<std::ptrdiff_t>(size);
    for (auto item = first; item != open.end(); ++item) array.items_.push_back(std::move(item->value));
    open.erase(first, open.end());
    open.back().value = std::move(array);
    return true;
  }

  bool on_key_part(boost::json::string_view part, std::size_t, ErrorCode&) {
    // Keys and strings share `pending`, since the parser finishes one before it starts the other.
    pending.append(part.data(), part.size());
    return true;
  }
  bool on_key(boost::json::string_view last, std::size_t, ErrorCode&) {
    // The member is pushed with a null value; the next Add fills it instead of pushing another
    // entry.
    open.emplace_back(Whole(last));
    keyed = true;
    return true;
  }
  bool on_string_part(boost::json::string_view part, std::size_t, ErrorCode&) {
    pending.append(part.data(), part.size());
    return true;
  }
  bool on_string(boost::json::string_view last, std::size_t, ErrorCode&) {
    Json& value = Add();
    // Add gives a null value, which holds nothing to destroy, so the string is constructed
    // straight into its storage. The kind is set afterwards: if the construction threw, the value
    // would still be null and its destructor would leave the text alone.
    new (&value.text_) std::string(Whole(last));
    value.kind_ = Json::Kind::Text;
    return true;
  }

  bool on_number_part(boost::json::string_view, ErrorCode&) { return true; }
  bool on_int64(std::int64_t number, boost::json::string_view, ErrorCode&) {
    return Place(Json::Kind::Integer, number);
  }
  // Beyond the 64-bit integers, as a number.
  bool on_uint64(std::uint64_t number, boost::json::string_view, ErrorCode&) {
    // 9223372036854775808, one above the largest signed value, arrives here. Above 2^53 the
    // conversion may round.
    return Place(static_cast<double>(number));
  }
  bool on_double(double number, boost::json::string_view, ErrorCode&) { return Place(number); }
  bool on_bool(bool value, ErrorCode&) { return Place(Json::Kind::Bool, value); }
  bool on_null(ErrorCode&) { return Place(Json::Kind::Null); }
  bool on_comment_part(boost::json::string_view, ErrorCode&) { return true; }
  bool on_comment(boost::json::string_view, ErrorCode&) { return true; }

  /// The pieces of a text that came in several, with its last.
  std::string Whole(boost::json::string_view last) {
    if (pending.empty()) return {last.data(), last.size()};
    pending.append(last.data(), last.size());
    // The exchange also empties `pending`, without which the next key or string would begin with
    // this one's pieces.
    return std::exchange(pending, {});
  }

  /// The place of the value that comes, a null one: beside the key read before it, or with no key in an array.
  Json& Add() {
    // Clearing the flag here matters for containers as well: after "a":[ the array has taken the
    // key, and its first item must get an entry of its own.
    if (keyed) {
      keyed = false;
      return open.back().value;
    }
    return open.emplace_back().value;
  }
  /// A scalar in that place.
  bool Place(Json::Kind kind, int64_t integer = 0) {
    Json& value = Add();
    value.kind_ = kind;
    value.integer_ = integer;
    return true;
  }
  bool Place(double number) {
    Json& value = Add();
    value.kind_ = Json::Kind::Double;
    value.double_ = number;
    return true;
  }

  /// The members of the objects and the items of the arrays still open, each after its container's own place, in
  /// the order of the text; at the end, the document alone.
  std::vector<Json::Member> open;
  /// Whether the last member has its key and waits for its value.
  bool keyed = false;
  std::string pending;
};

namespace {

// Shared by the strict and relaxed entry points. `error` may be null, and is written only on
// failure.
std::optional<Json> ParseWith(std::string_view text, bool trailingCommas, std::string* error) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  boost::json::parse_options options;
  // Deeper nesting is a parse error, which also bounds how far Write recurses on a parsed value.
  options.max_depth = Json::kMaxDepth;
  options.allow_trailing_commas = trailingCommas;
  boost::json::basic_parser<JsonBuilder> parser(options);
  boost::json::error_code code;
  // The false says that no more text follows, so a document that breaks off is an error rather
  // than a pause.
  const std::size_t read = parser.write_some(false, text.data(), text.size(), code);
  // The parser stops after one whole document without complaint. In "1 2" it leaves the 2 unread,
  // and that is made an error here.
  if (!code && read < text.size()) code = boost::json::error::extra_data;
  if (!code) return std::move(parser.handler().open.back().value);
  if (error) *error = "Invalid JSON: " + code.message();
  return std::nullopt;
}

/// Puts quotes around each bare word that a colon follows.
std::string QuoteKeys(std::string_view text) {
  // The parameter is an unsigned char because std::isalnum is undefined for the negative values
  // that a plain char can have.
  const auto inWord = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  std::string quoted;
  // Each round copies one piece: a quoted string, a word, or a single other byte. {a: b, "c:d": 1}
  // becomes {"a": b, "c:d": 1}: the string passes whole, and b stays bare because no colon follows
  // it, as true and null must.
  for (size_t start = 0, end = 0; start < text.size(); start = end) {
    end = start + 1;
    bool isKey = false;
    if (text[start] == '"') {
      while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
      // Steps over the closing quote. In an unclosed string `end` may pass the end of the text;
      // substr then cuts the piece short and the loop ends.
      ++end;
    } else if (inWord(text[start])) {
      while (end < text.size() && inWord(text[end])) ++end;
      const size_t next = text.find_first_not_of(" \t\r\n", end);
      isKey = next != text.npos && text[next] == ':';
    }
    if (isKey) quoted += '"';
    quoted += text.substr(start, end - start);
    if (isKey) quoted += '"';
  }
  return quoted;
}

/// Whether a byte stands as it is between the quotes, in every style.
bool IsPlain(char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; }

/// Appends the text as it stands between the quotes: a run of plain bytes at once, each other code point escaped or
/// written again.
void AppendEscaped(std::string_view text, JsonStyle style, std::string& out) {
  // The two lists run in parallel: a newline is at index 4 in the first, and the n that follows
  // its backslash is at index 4 in the second.
  constexpr std::string_view kSpecial = "\"\\\b\t\n\f\r";
  constexpr std::string_view kLetters = "\"\\btnfr";
  for (size_t offset = 0; offset < text.size();) {
    size_t plain = offset;
    while (plain < text.size() && IsPlain(text[plain])) ++plain;
    out.append(text.substr(offset, plain - offset));
    offset = plain;
    if (offset == text.size()) break;
    // Moves `offset` past the code point it returns, which is what carries the loop forward.
    const char32_t point = NextCodePoint(text, offset);
    // Without the 0x80 test, the cast to char would cut U+0122 down to 0x22 and write it as an
    // escaped quote.
    if (const size_t special = point < 0x80 ? kSpecial.find(static_cast<char>(point)) : kSpecial.npos;
        special != kSpecial.npos) {
      out.append(1, '\\').append(1, kLetters[special]);
    } else if (point < 0x20 || (style == JsonStyle::Ascii && point > 0x7e)) {
      for (const char16_t unit : ToUtf16(ToUtf8(point))) out += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
    } else {
      out += ToUtf8(point);
    }
  }
}

// `depth` serves the indentation only. The caller's `out` is appended to, never cleared.
void Write(const Json& value, JsonStyle style, int depth, std::string& out) {
  const auto breakLine = [&](int level) {
    if (style == JsonStyle::Indented) out.append(1, '\n').append(2 * level, ' ');
  };
  const auto quote = [&](std::string_view text) {
    out += '"';
    AppendEscaped(text, style, out);
    out += '"';
  };
  switch (value.GetKind()) {
    case Json::Kind::Null: out += "null"; return;
    case Json::Kind::Bool: out += value.AsBool() ? "true" : "false"; return;
    case Json::Kind::Integer: {
      // The longest 64-bit integer, with its sign, takes 20 characters, so to_chars cannot run out
      // of room.
      char digits[24];
      out.append(digits, std::to_chars(std::begin(digits), std::end(digits), value.AsInt64()).ptr);
      return;
    }
    case Json::Kind::Double: {
      // JSON has no infinity or NaN, so these are written as null and read back as null.
      const std::string text = std::isfinite(value.AsDouble()) ? *value.ToText() : "null";
      // Keeps a double a double when it is read again: 3.0 has the text "3", which would parse as
      // an integer, so "3.0" is written. 1e+20 has other characters in it and stays as it is.
      out += text.find_first_not_of("-0123456789") == text.npos ? text + ".0" : text;
      return;
    }
    case Json::Kind::Text: quote(value.AsText()); return;
    case Json::Kind::Array:
    case Json::Kind::Object:
      out += value.IsArray() ? '[' : '{';
      for (size_t i = 0; i < value.Size(); ++i) {
        if (i > 0) out += ',';
        breakLine(depth + 1);
        if (value.IsObject()) {
          quote(value.Members()[i].key);
          out += style == JsonStyle::Indented ? ": " : ":";
        }
        Write(value.IsArray() ? value[i] : value.Members()[i].value, style, depth + 1, out);
      }
      // An empty container gets no line break and stays [] or {}.
      if (value.Size() > 0) breakLine(depth);
      out += value.IsArray() ? ']' : '}';
  }
}

// The one null that the lookups refer to when nothing is found, so they can return a reference.
const Json kNull;

}  // namespace

const std::vector<Json> Json::kNoItems;
const std::vector<Json::Member> Json::kNoMembers;

Json::Json() {}
Json::Json(std::nullptr_t) {}
Json::Json(double number) : kind_(Kind::Double), double_(number) {}
// Through its shortest text, so that 0.1f is written as 0.1.
Json::Json(float number) : Json(ParseDouble(fmt::format("{}", number)).value_or(number)) {}
Json::Json(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}
// Not for Kind::Text: no string would be constructed, yet Clear would destroy one.
Json::Json(Kind kind, int64_t integer) : kind_(kind), integer_(integer) {
  if (kind == Kind::Array) new (&items_) std::vector<Json>();
  if (kind == Kind::Object) new (&members_) std::vector<Member>();
}
Json::Json(const Json& other) { CopyFrom(other); }
Json::Json(Json&& other) noexcept { TakeFrom(other); }
Json::~Json() { Clear(); }

// The argument is taken by value, so it is complete before Clear destroys the old content. This
// lets a value be assigned to itself or replaced by one of its own items.
Json& Json::operator=(Json other) noexcept {
  Clear();
  TakeFrom(other);
  return *this;
}

// Expects no live text, items or members here, because it constructs over the storage without
// destroying anything. Items and members are copied in depth.
void Json::CopyFrom(const Json& other) {
  switch (other.kind_) {
    case Kind::Text: new (&text_) std::string(other.text_); break;
    case Kind::Array: new (&items_) std::vector<Json>(other.items_); break;
    case Kind::Object: new (&members_) std::vector<Member>(other.members_); break;
    case Kind::Double: double_ = other.double_; break;
    default: integer_ = other.integer_;
  }
  kind_ = other.kind_;
}

// Has the same precondition as CopyFrom. The source keeps its kind, with its content moved out, so
// it does not become null; its own destructor still ends that content.
void Json::TakeFrom(Json& other) noexcept {
  switch (other.kind_) {
    case Kind::Text: new (&text_) std::string(std::move(other.text_)); break;
    case Kind::Array: new (&items_) std::vector<Json>(std::move(other.items_)); break;
    case Kind::Object: new (&members_) std::vector<Member>(std::move(other.members_)); break;
    case Kind::Double: double_ = other.double_; break;
    default: integer_ = other.integer_;
  }
  kind_ = other.kind_;
}

// Leaves a null value, over which CopyFrom or TakeFrom may construct again.
void Json::Clear() noexcept {
  switch (kind_) {
    case Kind::Text: text_.~basic_string(); break;
    case Kind::Array: items_.~vector(); break;
    case Kind::Object: members_.~vector(); break;
    default: break;
  }
  kind_ = Kind::Null;
  integer_ = 0;
}

Json Json::Array(std::initializer_list<Json> items) {
  Json array(Kind::Array, 0);
  array.items_.assign(items);
  return array;
}

Json Json::Object() { return Json(Kind::Object, 0); }

Json Json::Object(std::initializer_list<Member> members) {
  Json object = Object();
  object.members_.reserve(members.size());
  // Through Set, so a repeated key keeps its first place and takes the later value: a=1, b=2, a=3
  // gives a=3, b=2.
  for (const Member& member : members) object.Set(member.key, member.value);
  return object;
}

Json Json::Parse(std::string_view text) {
  std::string error;
  std::optional<Json> value = TryParse(text, &error);
  if (!value) throw JsonError(error);
  return std::move(*value);
}

std::optional<Json> Json::TryParse(std::string_view text, std::string* error) { return ParseWith(text, false, error); }

std::optional<Json> Json::TryParseRelaxed(std::string_view text, std::string* error) {
  // Accepts {a: 1,} in this way: the key gets its quotes before parsing, and the parser allows the
  // last comma.
  return ParseWith(QuoteKeys(text), true, error);
}

std::string Json::Dump(JsonStyle style) const {
  std::string text;
  Write(*this, style, 0, text);
  return text;
}

namespace {
// Indexed by the number of a Json::Kind, so the order must match that enumeration.
constexpr const char* kKindNames[] = {"null", "a boolean", "an integer", "a number", "a text", "an array", "an object"};
}  // namespace

// Only a number is logged with its value; anything else is named by its kind, so the content of a
// text stays out of the log.
void json_detail::LogUnreadValue(const Json& json, std::string_view field) {
  const bool number = json.IsInteger() || json.GetKind() == Json::Kind::Double;
  LogWarning("A {} field keeps its value, given {}", field,
             number ? json.Dump() : kKindNames[static_cast<int>(json.GetKind())]);
}

// Compares kinds exactly and converts nothing: an integer asked for as a text throws "Expected a
// text but found an integer".
void Json::Require(Kind kind) const {
  constexpr const auto& kNames = kKindNames;
  if (kind_ == kind) return;
  throw JsonError(
      fmt::format("Expected {} but found {}", kNames[static_cast<int>(kind)], kNames[static_cast<int>(kind_)]));
}

bool Json::AsBool() const {
  Require(Kind::Bool);
  return integer_ != 0;
}

int Json::AsInt() const {
  // AsInt64 throws first for any other kind, so `integer_` is read only when it holds the number.
  if (!std::in_range<int>(AsInt64())) throw JsonError(fmt::format("{} does not fit in 32 bits", integer_));
  return static_cast<int>(integer_);
}

int64_t Json::AsInt64() const {
  Require(Kind::Integer);
  return integer_;
}

double Json::AsDouble() const {
  // An integer is accepted as a number too; beyond 2^53 it may be rounded.
  if (IsInteger()) return static_cast<double>(integer_);
  Require(Kind::Double);
  return double_;
}

// The reference points into this value and ends when the value is reassigned or destroyed.
const std::string& Json::AsText() const {
  Require(Kind::Text);
  return text_;
}

std::optional<bool> Json::ToBool() const {
  if (IsText() && EqualsIgnoreCase(text_, "true")) return true;
  if (IsText() && EqualsIgnoreCase(text_, "false")) return false;
  // Other texts count by the number they hold, as numbers do: zero is false, the rest true. Null,
  // arrays and objects give nothing.
  if (const auto number = ToDouble()) return *number != 0;
  return std::nullopt;
}

std::optional<int> Json::ToInt() const {
  const auto wide = ToInt64();
  // A number such as 3000000000 gives nothing rather than a truncated int.
  if (wide && std::in_range<int>(*wide)) return static_cast<int>(*wide);
  return std::nullopt;
}

std::optional<int64_t> Json::ToInt64() const {
  if (IsInteger() || IsBool()) return integer_;
  if (IsText()) return ParseInt64(text_);
  // The bound keeps llrint within its range and also turns away NaN, for which the comparison is
  // false. In the default rounding mode halves go to the even side: 2.5 gives 2 and 3.5 gives 4.
  if (kind_ == Kind::Double && std::abs(double_) < 0x1p63) return std::llrint(double_);
  return std::nullopt;
}

std::optional<double> Json::ToDouble() const {
  if (IsInteger() || IsBool()) return static_cast<double>(integer_);
  if (IsText()) return ParseDouble(text_);
  if (kind_ == Kind::Double) return double_;
  return std::nullopt;
}

std::optional<std::string> Json::ToText() const {
  if (IsText()) return text_;
  if (IsBool()) return integer_ ? "true" : "false";
  if (IsInteger()) return std::to_string(integer_);
  // The shortest text that reads back as the same double; 3.0 gives "3", without the ".0" that
  // Dump adds.
  if (kind_ == Kind::Double) return fmt::format("{}", double_);
  return std::nullopt;
}

// At most one of the two is not empty, so the sum is the count of whichever the value holds, and 0
// for a scalar.
size_t Json::Size() const { return Items().size() + Members().size(); }

// Searches in order, in linear time. The pointer leads into the members and may dangle once one is
// added or removed.
const Json* Json::Find(std::string_view key) const {
  for (const Member& member : Members()) {
    if (SameKey(member.key, key)) return &member.value;
  }
  return nullptr;
}

// Gives null for a missing key, so lookups can be chained: json["a"]["b"] is null even when there
// is no "a".
const Json& Json::operator[](std::string_view key) const {
  const Json* found = Find(key);
  return found ? *found : kNull;
}

const Json& Json::operator[](size_t index) const { return index < Items().size() ? items_[index] : kNull; }

// A member that is present but null is returned; only an absent one throws.
const Json& Json::At(std::string_view key) const {
  if (const Json* found = Find(key)) return *found;
  throw JsonError(fmt::format("Missing member \"{}\"", key));
}

// A null value becomes an object first; any other kind but an object throws. An existing key keeps
// its place. The return value is this object, not the member, so calls can be chained.
Json& Json::Set(std::string_view key, Json value) {
  if (IsNull()) *this = Object();
  Require(Kind::Object);
  if (const Json* found = Find(key)) {
    const_cast<Json&>(*found) = std::move(value);
  } else {
    members_.push_back({std::string(key), std::move(value)});
  }
  return *this;
}

bool Json::Remove(std::string_view key) {
  if (!IsObject()) return false;
  // The key is copied because it may view the key of a member here, which erase_if moves or
  // destroys while it still compares.
  return std::erase_if(members_, [key = std::string(key)](const Member& member) { return member.key == key; }) > 0;
}

// Turns a null value into an array first. The item is taken by value, so an array can be appended
// to itself as a copy.
Json& Json::Append(Json item) {
  if (IsNull()) *this = Array();
  Require(Kind::Array);
  items_.push_back(std::move(item));
  return *this;
}

// Kinds must match, so the integer 1 differs from the double 1.0. Members are compared in order:
// the same ones in another order are not equal.
bool Json::operator==(const Json& other) const {
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case Kind::Null: return true;
    case Kind::Double: return double_ == other.double_;
    case Kind::Text: return text_ == other.text_;
    case Kind::Array: return items_ == other.items_;
    case Kind::Object: return members_ == other.members_;
    default: return integer_ == other.integer_;
  }
}

std::string EscapeJson(std::string_view text, JsonStyle style) {
  std::string out;
  // A lower estimate, since each escape makes the text longer. The result has no quotes around it.
  out.reserve(text.size());
  AppendEscaped(text, style, out);
  return out;
}

}  // namespace zedivi::inline engine
