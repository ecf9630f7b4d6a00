#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include "engine/io/json.h"

// A record lists its fields once, in the order of their keys, and gets its reader and its writer from that list:
//
//     struct RankedUser : User {
//       int64_t score = 0;
//       std::optional<std::string> club;
//
//       void Fields(JsonFields& field);
//     };
//
//     void RankedUser::Fields(JsonFields& field) {
//       User::Fields(field);
//       field("s", score)("c", club);
//     }
//
// With the list in a source file, it is compiled once. A short list may stay in the header as
// `void Fields(auto& field) {...}`, which costs nothing to the files that neither read nor write the record.
//
// A field is a boolean, a number, an enumeration, a text, a `Json`, a record, or an optional, shared or intrusive
// pointer, vector or text-keyed map of those. A key that is missing, null or of no use to its field leaves the field as
// it was; unknown keys are ignored; scalars are converted as by `Json::ToInt` and its kin. A scalar field given a value
// that it cannot take (a number that it cannot hold, a text that is no number) logs a warning. Where a record must tell
// a missing key from a null one, its field is a `Keyed`.

namespace zedivi::inline engine {

namespace json_detail {
/// Says that a field of that kind keeps its value, given one that it cannot take. A number is named; a text, which may
/// be a secret, only by its kind.
void LogUnreadValue(const Json& json, std::string_view field);
}  // namespace json_detail

/// A field that remembers whether its key was missing, null or given. A given value is read into `value` as a field of
/// its type would be; written, a missing one leaves its key out and a null one writes null.
enum class KeyState { Missing, Null, Given };

template <class T>
struct Keyed {
  using State = KeyState;

  bool IsMissing() const { return state == State::Missing; }
  bool IsNull() const { return state == State::Null; }

  State state = State::Missing;
  T value{};
};

template <class T>
inline constexpr bool kIsKeyed = false;
template <class T>
inline constexpr bool kIsKeyed<Keyed<T>> = true;

/// A pointer to a record that its holders share: read, it is made when empty and the record is read into it.
template <class T>
inline constexpr bool kIsSharedRecord = false;
template <class T>
inline constexpr bool kIsSharedRecord<std::shared_ptr<T>> = true;
template <class T>
inline constexpr bool kIsSharedRecord<boost::intrusive_ptr<T>> = true;

/// What a record hands its fields to, to have them read or written.
class JsonFields {
 public:
  template <class T>
  JsonFields& operator()(std::string_view key, T& member);

  template <class T>
  static void Read(const Json& json, T& value);
  template <class T>
  static Json Write(const T& value);

 private:
  JsonFields(const Json* source, Json* target) : source_(source), target_(target) {}

  /// The source's member of that key, looked for from the one after the last found: the keys of a text mostly come
  /// in the order of the record's fields. An object's keys are unique, so this is the member that `Find` gives.
  const Json* Look(std::string_view key) {
    const std::vector<Json::Member>& members = source_->Members();
    for (size_t i = 0, size = members.size(); i < size; ++i) {
      const size_t at = next_ + i < size ? next_ + i : next_ + i - size;
      if (SameKey(members[at].key, key)) {
        next_ = at + 1;
        return &members[at].value;
      }
    }
    return nullptr;
  }

  const Json* source_;
  Json* target_;
  size_t next_ = 0;
};

template <class T>
JsonFields& JsonFields::operator()(std::string_view key, T& member) {
  if constexpr (kIsKeyed<T>) {
    if (source_) {
      const Json* json = Look(key);
      member.state = !json ? T::State::Missing : json->IsNull() ? T::State::Null : T::State::Given;
      if (json) Read(*json, member.value);
    } else if (!member.IsMissing()) {
      target_->Set(key, member.IsNull() ? Json() : Write(member.value));
    }
  } else if (source_) {
    if (const Json* json = Look(key)) Read(*json, member);
  } else {
    target_->Set(key, Write(member));
  }
  return *this;
}

template <class T>
void JsonFields::Read(const Json& json, T& value) {
  if (json.IsNull()) return;
  if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (std::is_same_v<T, bool>) {
    const auto truth = json.ToBool();
    truth ? void(value = *truth) : json_detail::LogUnreadValue(json, "boolean");
  } else if constexpr (std::is_enum_v<T>) {
    auto number = static_cast<std::underlying_type_t<T>>(value);
    Read(json, number);
    value = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    const auto number = json.ToInt64();
    if (number && static_cast<int64_t>(static_cast<T>(*number)) == *number) {
      value = static_cast<T>(*number);
    } else {
      json_detail::LogUnreadValue(json, sizeof(T) < 8 ? "32-bit integer" : "64-bit integer");
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    const auto number = json.ToDouble();
    number ? void(value = static_cast<T>(*number)) : json_detail::LogUnreadValue(json, "number");
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (auto text = json.ToText()) {
      value = std::move(*text);
    } else {
      json_detail::LogUnreadValue(json, "text");
    }
  } else if constexpr (requires(JsonFields& fields) { value.Fields(fields); }) {
    JsonFields fields(&json, nullptr);
    if (json.IsObject()) value.Fields(fields);
  } else if constexpr (requires { value.has_value(); }) {
    if (!value) value = typename T::value_type{};
    Read(json, *value);
  } else if constexpr (kIsSharedRecord<T>) {
    if (!value) {
      if constexpr (requires { value.use_count(); }) {
        value = std::make_shared<typename T::element_type>();
      } else {
        value = T(new typename T::element_type());
      }
    }
    Read(json, *value);
  } else if constexpr (requires { typename T::mapped_type; }) {
    if (!json.IsObject()) return;
    value.clear();
    for (const Json::Member& member : json.Members()) Read(member.value, value[member.key]);
  } else {
    static_assert(requires { value.clear(); }, "This type has no JSON form: give it Fields");
    if (!json.IsArray()) return;
    value.clear();
    if constexpr (requires { value.reserve(json.Size()); }) value.reserve(json.Size());
    for (const Json& source : json.Items()) {
      typename T::value_type item{};
      // A list of shared records never holds an empty pointer.
      if constexpr (kIsSharedRecord<typename T::value_type>) Read(Json::Object(), item);
      Read(source, item);
      value.push_back(std::move(item));
    }
  }
}

template <class T>
Json JsonFields::Write(const T& value) {
  if constexpr (requires(T& record, JsonFields& fields) { record.Fields(fields); }) {
    Json object = Json::Object();
    JsonFields fields(nullptr, &object);
    // The one list serves both ways, so it is not const; writing changes nothing.
    const_cast<T&>(value).Fields(fields);
    return object;
  } else if constexpr (requires { value.has_value(); } || kIsSharedRecord<T>) {
    return value ? Write(*value) : Json();
  } else if constexpr (std::is_convertible_v<const T&, Json>) {
    return value;
  } else if constexpr (requires { typename T::mapped_type; }) {
    Json object = Json::Object();
    for (const auto& [key, item] : value) object.Set(key, Write(item));
    return object;
  } else {
    Json array = Json::Array();
    for (const typename T::value_type& item : value) array.Append(Write(item));
    return array;
  }
}

template <class T>
Json ToJson(const T& value) {
  return JsonFields::Write(value);
}

template <class T>
T FromJson(const Json& json) {
  T value{};
  JsonFields::Read(json, value);
  return value;
}

/// The compact text of a record, every field present.
template <class T>
std::string WriteJson(const T& value) {
  return ToJson(value).Dump();
}

/// Reads a text over an existing record. Throws `JsonError`, and changes nothing, when the text is not JSON, or is not
/// the object that a record needs or the array that a list needs.
template <class T>
void ReadJsonInto(std::string_view text, T& value) {
  const Json json = Json::Parse(text);
  if constexpr (requires(JsonFields& fields) { value.Fields(fields); }) {
    if (!json.IsObject()) throw JsonError("Expected a JSON object");
  } else if constexpr (requires { value.emplace_back(); }) {
    if (!json.IsArray()) throw JsonError("Expected a JSON array");
  }
  JsonFields::Read(json, value);
}

/// Reads a text into a new record. Throws as `ReadJsonInto` does.
template <class T>
T ReadJson(std::string_view text) {
  T value{};
  ReadJsonInto(text, value);
  return value;
}

/// Nothing where `ReadJson` would throw; `error` then says why.
template <class T>
std::optional<T> TryReadJson(std::string_view text, std::string* error = nullptr) {
  try {
    return ReadJson<T>(text);
  } catch (const JsonError& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

}  // namespace zedivi::inline engine
