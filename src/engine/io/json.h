#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zedivi::inline engine {

/// A text that is not JSON, or a value that is not of the kind asked for.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class JsonStyle {
  Compact,
  /// Compact, with every character outside printable ASCII written as an escape.
  Ascii,
  Indented,
};

/// A loose JSON tree. Objects keep their members in order, 64-bit integers are exact, and every access is checked.
///
///     Json body = Json::Object({{"userToken", token}, {"ids", Json::Array({1, 2})}});
///     const int score = answer["u"][0]["score"].ToInt().value_or(0);
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Double, Text, Array, Object };
  struct Member;

  static constexpr int kMaxDepth = 64;

  Json();
  Json(std::nullptr_t);
  Json(double number);
  Json(float number);
  Json(std::string text);
  Json(std::string_view text);
  Json(const char* text);
  /// Booleans, integers and enumerations, the last as their numbers.
  template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>)
  Json(T value) : Json(std::is_same_v<T, bool> ? Kind::Bool : Kind::Integer, static_cast<int64_t>(value)) {}

  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json) noexcept;
  ~Json();

  static Json Array(std::initializer_list<Json> items = {});
  static Json Object();
  static Json Object(std::initializer_list<Member> members);

  /// Throws `JsonError` when the text is not JSON.
  static Json Parse(std::string_view text);
  /// Nothing when the text is not JSON; `error` then says why.
  static std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr);
  /// Also takes unquoted keys and trailing commas, as in `{ userToken:"a", platform:2 }`.
  static std::optional<Json> TryParseRelaxed(std::string_view text, std::string* error = nullptr);

  std::string Dump(JsonStyle style = JsonStyle::Compact) const;

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsInteger() const { return kind_ == Kind::Integer; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Double; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  /// The value, which must be of that kind (and fit): `JsonError` otherwise.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  double AsDouble() const;
  const std::string& AsText() const;

  /// The value converted: a fraction is rounded half to even, a numeric text is parsed, a boolean counts as 1 or 0,
  /// and a scalar has a text. Nothing when it cannot be converted or does not fit.
  std::optional<bool> ToBool() const;
  std::optional<int> ToInt() const;
  std::optional<int64_t> ToInt64() const;
  std::optional<double> ToDouble() const;
  std::optional<std::string> ToText() const;

  /// Empty for any other kind of value.
  const std::vector<Json>& Items() const { return kind_ == Kind::Array ? items_ : kNoItems; }
  const std::vector<Member>& Members() const { return kind_ == Kind::Object ? members_ : kNoMembers; }
  size_t Size() const;

  const Json* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  /// A null value when there is no such member or item, so that look-ups can be chained.
  const Json& operator[](std::string_view key) const;
  const Json& operator[](size_t index) const;
  /// Throws `JsonError` when there is no such member.
  const Json& At(std::string_view key) const;

  /// Replaces a member in place or adds it at the end. A null value becomes an object. Returns this value.
  Json& Set(std::string_view key, Json value);
  bool Remove(std::string_view key);
  /// A null value becomes an array. Returns this value.
  Json& Append(Json item);

  bool operator==(const Json& other) const;

 private:
  friend struct JsonBuilder;

  static const std::vector<Json> kNoItems;
  static const std::vector<Member> kNoMembers;

  Json(Kind kind, int64_t integer);
  void Require(Kind kind) const;
  /// Makes this value, which holds nothing, a copy of `other`, or takes what `other` holds.
  void CopyFrom(const Json& other);
  void TakeFrom(Json& other) noexcept;
  /// Ends what the value holds, which becomes null.
  void Clear() noexcept;

  Kind kind_ = Kind::Null;
  // Only the kind's own value is alive: a long answer is mostly values, each of them here 40 bytes.
  union {
    int64_t integer_ = 0;
    double double_;
    std::string text_;
    std::vector<Json> items_;
    std::vector<Member> members_;
  };
};

struct Json::Member {
  std::string key;
  Json value;

  bool operator==(const Member&) const = default;
};

/// Whether two keys are the same, the first letter looked at before the rest: a record's keys are short, and most
/// differ there.
inline bool SameKey(std::string_view one, std::string_view other) {
  return one.size() == other.size() && (one.empty() || (one[0] == other[0] && one == other));
}

/// The text as it stands between the quotes of a JSON string.
std::string EscapeJson(std::string_view text, JsonStyle style = JsonStyle::Compact);

}  // namespace zedivi::inline engine
