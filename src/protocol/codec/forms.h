/*
 * Derives the wire, text and JSON forms of a type from its field list. Each form is a family of
 * overloads: plain values convert directly, collections item by item, and the generic template
 * visits a record's fields and calls the family again for each, which is how nested records are
 * handled. VisitFields supplies the values and Names the matching names in the same order, so the
 * two must advance together. A type without a list reads and writes nothing and has an empty JSON
 * object.
 */
#pragma once

// The wire, text and JSON forms of anything that has a field list. Only the catalog instantiates them.

#include <fmt/format.h>

#include <optional>

#include "engine/io/json.h"
#include "protocol/codec/byte_converter.h"
#include "protocol/model/game_type.h"

namespace zedivi::protocol::forms {

// Expects the signature to end like "[T = zedivi::protocol::Foo]", as Clang writes it. The text
// between the last colon and the last bracket is then "Foo".
template <class T>
consteval std::string_view TypeName() {
  constexpr std::string_view kSignature = __PRETTY_FUNCTION__;
  constexpr size_t kStart = kSignature.rfind(':') + 1;
  return kSignature.substr(kStart, kSignature.rfind(']') - kStart);
}

/// The class's name without its namespaces.
template <class T>
inline constexpr std::string_view kTypeName = TypeName<T>();

// ZEDIVI_FIELDS defines kFieldNames, so its presence tells a type with a field list from a message
// without payload.
template <class T>
concept HasFields = requires { T::kFieldNames; };

/// Hands out the names of a field list one after another.
class Names {
 public:
  // Keeps only a view, so the list must outlive this object; kFieldNames is static and does.
  explicit Names(std::string_view list) : rest_(list) {}
  std::string_view Next();

 private:
  // The names not yet handed out; empty once the list is used up.
  std::string_view rest_;
};

using OptionalText = std::optional<std::string>;

// The wire form. Each form has an overload for every plain value, one for collections, and one for the rest: records
// and messages. A number is read out of line, as a text is, so that each field of a message's reader is one call.

void Read(ByteReader& in, uint8_t& value);
void Read(ByteReader& in, bool& value);
void Read(ByteReader& in, int32_t& value);
void Read(ByteReader& in, int64_t& value);
inline void Read(ByteReader& in, std::string& value) { value = ByteConverter::ReadString(in); }
inline void Read(ByteReader& in, Secret& value) { value = Secret(ByteConverter::ReadString(in)); }
// The optional is set after reading even if the text is empty, so an unset value does not survive
// a round trip over the wire.
inline void Read(ByteReader& in, OptionalText& value) { value = ByteConverter::ReadString(in); }
inline void Read(ByteReader& in, const GameType*& value) { value = ByteConverter::ReadGameType(in); }
inline void Read(ByteReader& in, Bytes& value) { value = ByteConverter::ReadCollectionByte(in); }

// Declared ahead because the collection overload names Parse<Item> before Parse is defined.
template <class T>
T Parse(ByteReader& in);

template <class Item>
void Read(ByteReader& in, std::vector<Item>& items) {
  items = ByteConverter::ReadCollection(in, Parse<Item>);
}

// The comma fold runs from left to right, so fields are read in list order, which is the wire
// order. Overloads for plain values must be declared above this template: they live in `forms`,
// where lookup by argument type does not search for them later.
template <class T>
void Read(ByteReader& in, T& record) {
  if constexpr (HasFields<T>) record.VisitFields([&](auto&... fields) { (Read(in, fields), ...); });
}

// Needs a default constructor. Collections pass this function to ReadCollection, which calls it
// once per item.
template <class T>
T Parse(ByteReader& in) {
  T value;
  Read(in, value);
  return value;
}

inline void Write(Bytes& out, uint8_t value) { ByteConverter::WriteByte(out, value); }
inline void Write(Bytes& out, bool value) { ByteConverter::WriteBoolean(out, value); }
inline void Write(Bytes& out, int32_t value) { ByteConverter::WriteInt(out, value); }
inline void Write(Bytes& out, int64_t value) { ByteConverter::WriteLong(out, value); }
inline void Write(Bytes& out, const std::string& value) { ByteConverter::WriteString(out, value); }
inline void Write(Bytes& out, const Secret& value) { ByteConverter::WriteString(out, value); }
// An unset text goes out as a text of length 0, so the field keeps its place on the wire.
inline void Write(Bytes& out, const OptionalText& value) { ByteConverter::WriteString(out, value.value_or("")); }
inline void Write(Bytes& out, const GameType* value) { ByteConverter::WriteGameType(out, value); }

// Declared ahead so that the collection overload finds it for items that are records.
template <class T>
void Write(Bytes& out, const T& record);

// The count goes first, because the reader takes it as the number of items to expect.
template <class Item>
void Write(Bytes& out, const std::vector<Item>& items) {
  ByteConverter::WriteStartCollection(out, items.size());
  for (const Item& item : items) Write(out, item);
}

template <class T>
void Write(Bytes& out, const T& record) {
  if constexpr (HasFields<T>) record.VisitFields([&](auto&... fields) { (Write(out, fields), ...); });
}

// The text form.

inline std::string Text(uint8_t value) { return std::to_string(value); }
inline std::string Text(bool value) { return value ? "True" : "False"; }
inline std::string Text(int32_t value) { return std::to_string(value); }
inline std::string Text(int64_t value) { return std::to_string(value); }
inline std::string Text(const std::string& value) { return value; }
inline std::string Text(const OptionalText& value) { return value.value_or(""); }
// An unset game type gives an empty text here, whereas writing it to the wire throws; a
// half-filled message can thus still be printed.
inline std::string Text(const GameType* value) { return std::string(value ? value->Name : ""); }

template <class T>
std::string Text(const T& record);

template <class Item>
std::string Text(const std::vector<Item>& items) {
  std::string text = "[";
  // The first item is recognised by its address and gets no separator: 1 and 2 give "[1, 2]", and
  // an empty collection gives "[]".
  for (const Item& item : items) text.append(&item == items.data() ? "" : ", ").append(Text(item));
  return std::move(text) + ']';
}

/// "name=value", the name's first letter in lower case.
std::string FieldText(std::string_view name, std::string_view value);

// Leaves a secret out altogether, name included. The caller has already taken its name from the
// list, so the fields after it keep their own names.
template <class T>
void AddFieldText(std::vector<std::string>& texts, std::string_view name, const T& value) {
  if constexpr (!std::is_same_v<T, Secret>) texts.push_back(FieldText(name, Text(value)));
}

template <class T>
std::vector<std::string> FieldTexts(const T& record) {
  std::vector<std::string> texts;
  if constexpr (HasFields<T>) {
    Names names(T::kFieldNames);
    record.VisitFields([&](auto&... fields) { (AddFieldText(texts, names.Next(), fields), ...); });
  }
  return texts;
}

template <class T>
std::string Text(const T& record) {
  // Doubled braces stand for literal ones, and a separator follows the last field: "Foo{id=7,
  // name=x, }". Without fields the result is "Foo{, }".
  return fmt::format("{}{{{}, }}", kTypeName<T>, fmt::join(FieldTexts(record), ", "));
}

// The JSON form.

template <std::integral Number>
Json ToJson(const Number& value, Secrets) {
  return value;
}
inline Json ToJson(const std::string& value, Secrets) { return value; }
// A blanked secret keeps its key with an empty text, unlike in the text form, where the field
// disappears.
inline Json ToJson(const Secret& value, Secrets secrets) {
  return secrets == Secrets::Shown ? std::string_view(value) : "";
}
inline Json ToJson(const OptionalText& value, Secrets) { return value.value_or(""); }
// Stored by id, with 0 for an unset game type.
inline Json ToJson(const GameType* value, Secrets) { return value ? value->Id : 0; }

template <class T>
Json ToJson(const T& record, Secrets secrets);

template <class Item>
Json ToJson(const std::vector<Item>& items, Secrets secrets) {
  Json array = Json::Array();
  for (const Item& item : items) array.Append(ToJson(item, secrets));
  return array;
}

template <class T>
void SetMember(Json& object, std::string_view name, const T& value, Secrets secrets) {
  object.Set(name, ToJson(value, secrets));
}

// Keys are spelled as in the field list, without the lower-case first letter of the text form.
// FromJson looks them up by the same spelling.
template <class T>
Json ToJson(const T& record, Secrets secrets) {
  Json object = Json::Object();
  if constexpr (HasFields<T>) {
    Names names(T::kFieldNames);
    record.VisitFields([&](auto&... fields) { (SetMember(object, names.Next(), fields, secrets), ...); });
  }
  return object;
}

void FromJson(const Json& json, uint8_t& value);
inline void FromJson(const Json& json, bool& value) { value = json.AsBool(); }
inline void FromJson(const Json& json, int32_t& value) { value = json.AsInt(); }
inline void FromJson(const Json& json, int64_t& value) { value = json.AsInt64(); }
inline void FromJson(const Json& json, std::string& value) { value = json.AsText(); }
inline void FromJson(const Json& json, Secret& value) { value = Secret(json.AsText()); }
inline void FromJson(const Json& json, OptionalText& value) { value = json.AsText(); }
void FromJson(const Json& json, const GameType*& value);

/// Throws unless the value is an object whose keys are all in the list.
void RequireKnownKeys(const Json& json, std::string_view fieldNames);

template <class T>
void FromJson(const Json& json, T& record);

// Appends to what `items` already holds. Each new item is filled in place before the next one is
// added, so the reference from emplace_back is still valid when used.
template <class Item>
void FromJson(const Json& json, std::vector<Item>& items) {
  if (!json.IsArray()) throw JsonError("A collection must be an array");
  for (const Json& item : json.Items()) FromJson(item, items.emplace_back());
}

template <class T>
void FromMember(const Json& object, std::string_view name, T& value) {
  // A missing key leaves the field as it was, so the record's defaults stand.
  if (const Json* member = object.Find(name)) FromJson(*member, value);
}

template <class T>
void FromJson(const Json& json, T& record) {
  if constexpr (HasFields<T>) {
    // Checked before the fields are visited, so an unknown key throws while the record is still
    // unchanged. A bad value further on throws after earlier fields have been set.
    RequireKnownKeys(json, T::kFieldNames);
    Names names(T::kFieldNames);
    record.VisitFields([&](auto&... fields) { (FromMember(json, names.Next(), fields), ...); });
  } else {
    // With an empty list only an object without keys passes.
    RequireKnownKeys(json, "");
  }
}

}  // namespace zedivi::protocol::forms
