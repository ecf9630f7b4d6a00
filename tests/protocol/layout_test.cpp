// Holds every kind of message against its layout, byte for byte and in both directions.

#include <gtest/gtest.h>

#include "protocol/layouts.h"
#include "protocol/messages/catalog.h"
#include "protocol/messages/message_json.h"
#include "wire/wire.h"

namespace zedivi::protocol {
namespace {

using Words = std::vector<std::string>;

// Splits on any whitespace, so an entry runs over line breaks until the next record, from or to.
// Those three words therefore cannot serve as names, and the table has to begin with one of them,
// since there is no entry to append to before that.
std::vector<Words> Entries() {
  std::vector<Words> entries;
  std::istringstream text(kLayouts);
  for (std::string word; text >> word;) {
    if (word == "record" || word == "from" || word == "to") entries.emplace_back();
    entries.back().push_back(word);
  }
  return entries;
}

/// Makes up a different value for each field, and spells its bytes without the codec.
struct Sample {
  // Fields are made in table order, because each one appends its bytes to hex as its value is
  // built.
  Json Fields(std::span<const std::string> fields) {
    Json object = Json::Object();
    for (const std::string& field : fields) {
      const size_t colon = field.find(':');
      object.Set(field.substr(0, colon), Value(field.substr(colon + 1)));
    }
    return object;
  }

  Json Value(const std::string& type) {
    // The number changes with each value, so swapped neighbours of one type show up, bools
    // included, as odd and even alternate. It has to stay below 128 for a byte to fit and below
    // 256 for the two hex digits used in the integers.
    const int64_t n = ++count;
    if (type.ends_with("[]")) {
      hex += "00000002";
      const std::string item = type.substr(0, type.size() - 2);
      // A braced list is evaluated left to right, so the bytes of both items land in hex in the
      // same order as the values.
      return Json::Array({Value(item), Value(item)});
    }
    if (type == "bool") return Spelt(n % 2 == 1, n % 2 ? "01" : "00");
    if (type == "byte") return Spelt(0x80 + n, fmt::format("{:02x}", 0x80 + n));
    // The negative base shows up sign errors: n = 3 gives fefdfc03.
    if (type == "int32") return Spelt(-0x01020400 + n, fmt::format("fefdfc{:02x}", n));
    if (type == "int64") return Spelt(0x0102030405060700 + n, fmt::format("01020304050607{:02x}", n));
    if (type == "game") return Spelt(254279686, "0f280006");
    if (type == "string") {
      const char letter = static_cast<char>('a' + n % 26);
      // The é takes two bytes, so the length is 3: n = 1 gives éb, spelled 00000003c3a962.
      return Spelt(fmt::format("é{}", letter), fmt::format("00000003c3a9{:02x}", int{letter}));
    }
    // What is left must be a record's name, and at throws on an unknown one.
    return Fields(records.at(type));
  }

  Json Spelt(Json value, std::string_view bytes) {
    hex += bytes;
    return value;
  }

  const std::map<std::string, Words>& records;
  std::string hex;
  int count = 0;
};

TEST(Layouts, EveryKindMatchesToTheByte) {
  InitTranslators();
  std::map<std::string, Words> records;
  size_t kinds = 0;
  for (const Words& entry : Entries()) {
    if (entry[0] == "record") {
      // Records are collected along the way, so the table must define each above the first message
      // that uses it.
      records[entry[1]].assign(entry.begin() + 2, entry.end());
      continue;
    }
    ++kinds;
    const std::string& name = entry[2];
    SCOPED_TRACE(entry[1] + "." + name);
    Sample sample{records};
    // The dump is compared as text, so the order of these keys matters as well.
    const std::string json = Json::Object({{"dir", entry[0]},
                                           {"area", entry[1]},
                                           {"name", name},
                                           {"channel", 0x0123456789ABCDEF},
                                           {"fields", sample.Fields(std::span(entry).subspan(4))}})
                                 .Dump();
    const auto tag = static_cast<uint32_t>(std::stoul(entry[3], nullptr, 16));
    // Two hex digits make a byte, hence the halved size for the payload length.
    const std::string frame = fmt::format("{:08x}{:08x}0123456789abcdef{}", sample.hex.size() / 2, tag, sample.hex);

    EXPECT_EQ(wire::DecodeLine(*ParseDirection(entry[0]), frame), json);
    EXPECT_EQ(wire::EncodeLine(json), frame);
    // Only received messages are looked up in the dictionary. A tag alone does not tell the
    // direction: 14A9339E is both StartGame and StartGameRequest.
    if (entry[0] == "to") continue;

    const Bytes payload = wire::FromHex(sample.hex);
    ByteReader reader(payload);
    const auto received = MessageDictionary::GetMessage(Tag(tag), reader);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->ToByteArray(), payload);
    EXPECT_EQ(received->As<IErrorMessage>() != nullptr, name == "ErrorServerMessage" || name.find("KO") != name.npos);
  }
  EXPECT_EQ(kinds, 145u);
  // With every entry matched above, equal counts mean that no known kind is absent from the table.
  EXPECT_EQ(MessageKinds().size(), kinds);
}

}  // namespace
}  // namespace zedivi::protocol
