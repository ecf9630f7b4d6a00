#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zedivi::protocol {

using Bytes = std::vector<uint8_t>;

class ByteReader;

/// A text field that travels on the wire but never reaches a log.
struct Secret : std::string {
  using std::string::basic_string;
  using std::string::operator=;
  Secret(std::string text) : std::string(std::move(text)) {}
};

/// What the JSON form does with secrets.
enum class Secrets { Shown, Blanked };

}  // namespace zedivi::protocol

/// Lists the members of a message in wire order. Its reader, writer, text form and JSON form all derive from this
/// list, in messages/catalog.cpp. A message without a payload has no list.
#define ZEDIVI_FIELDS(...) ZEDIVI_EXPANDED_FIELDS(__VA_ARGS__)

#define ZEDIVI_EXPANDED_FIELDS(...)         \
  template <class Visitor>                  \
  void VisitFields(Visitor&& visit) {       \
    visit(__VA_ARGS__);                     \
  }                                         \
  template <class Visitor>                  \
  void VisitFields(Visitor&& visit) const { \
    visit(__VA_ARGS__);                     \
  }                                         \
  static constexpr const char* kFieldNames = #__VA_ARGS__

/// The same for a record nested in messages, which stays an aggregate.
#define ZEDIVI_RECORD(Record, ...)                                \
  static Record Parse(ByteReader& reader);                        \
  static std::vector<Record> ParseCollection(ByteReader& reader); \
  static void Write(Bytes& bytes, const Record& record);          \
  std::string ToString() const;                                   \
  bool operator==(const Record&) const = default;                 \
  ZEDIVI_FIELDS(__VA_ARGS__)
