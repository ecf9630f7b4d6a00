#include <gmock/gmock.h>

#include <fmt/format.h>

#include <map>
#include <memory>

#include <boost/smart_ptr/intrusive_ref_counter.hpp>

#include "engine/heap_count.h"
#include "engine/io/json_record.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

enum class Rank { None = 0, Chief = 1 };

struct Person {
  std::string name = "nobody";
  Rank rank = Rank::None;

  void Fields(auto& field) { field("n", name)("r", rank); }
};

struct Team : Person {
  int64_t id = -1;
  int size = 4;
  float ratio = 0;
  std::optional<std::string> motto;
  Person coach;
  std::vector<Person> members;
  std::map<std::string, bool> flags;

  void Fields(auto& field) {
    Person::Fields(field);
    field("id", id)("size", size)("ratio", ratio)("motto", motto)("coach", coach)("m", members)("flags", flags);
  }
};

TEST(Json, KeepsOrderAndExactNumbers) {
  const std::string text = R"({"z":9007199254740993,"a":[1.5,2.0,null,true],"t":"é\"\\\n\u0001"})";
  EXPECT_EQ(Json::Parse(text).Dump(), text);
  EXPECT_EQ(Json("é😀").Dump(JsonStyle::Ascii), R"("\u00e9\ud83d\ude00")");
  EXPECT_EQ(Json("a\xFF").Dump(), "\"a\uFFFD\"");
}

TEST(Json, RefusesWhatIsNotJson) {
  for (const std::string& text : std::vector<std::string>{"", "{", "{a:1}", "[1,]", "{} x", "\"\xFF\"",
                                                          std::string(5000, '[') + std::string(5000, ']')}) {
    std::string error;
    EXPECT_FALSE(Json::TryParse(text, &error)) << text;
    EXPECT_NE(error, "");
  }
}

// A key that comes again keeps the first one's place with the later value, in a record's few members as in a long map.
TEST(Json, ARepeatedKeyTakesTheLaterValue) {
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":{"c":2,"c":[3]},"a":4})").Dump(), R"({"a":4,"b":{"c":[3]}})");
  std::string many = "{";
  for (int key = 0; key < 40; ++key) many += fmt::format(R"("k{}":{},)", key, key);
  const Json json = Json::Parse(many + R"("k7":"again","k39":null})");
  EXPECT_EQ(json.Size(), 40u);
  EXPECT_EQ(json.Members()[7].value, Json("again"));
  EXPECT_TRUE(json.Members()[39].value.IsNull());
  EXPECT_EQ(json["k38"], Json(38));
}

struct Row {
  std::string id;
  int n = 0;
  bool ok = false;

  void Fields(auto& field) { field("ok", ok)("n", n)("id", id); }
};

// Reading an answer makes each value once: the tree's own blocks, and a few for the parser's stacks.
TEST(Json, ParsingMakesEachValueOnce) {
  if (!HeapCount::kCounts) GTEST_SKIP() << "Only the sanitizers' allocator counts";
  constexpr int kRows = 200;
  std::string text = "[";
  for (int row = 0; row < kRows; ++row) {
    text +=
        fmt::format(R"({}{{"id":"a text too long to be kept inline {}","n":{},"ok":true}})", row ? "," : "", row, row);
  }
  text += "]";
  const HeapCount count;
  const Json json = Json::Parse(text);
  // The array's items, and each row's members and long text.
  constexpr long kTreeBlocks = 1 + 2 * kRows;
  EXPECT_GE(count.Allocations(), kTreeBlocks);
  EXPECT_LE(count.Allocations(), kTreeBlocks + 30);
  // Each row keeps its item, its three members and its long text: 293 bytes, where a value of every kind's fields
  // made 549.
  EXPECT_LE(count.Bytes(), kRows * 320);
  EXPECT_EQ(json[kRows - 1]["n"], Json(kRows - 1));

  // And the fields are read from it as they stand: a record's keys are looked for in the order of the text.
  const auto rows = FromJson<std::vector<Row>>(json);
  EXPECT_EQ(rows.back().id, "a text too long to be kept inline 199");
  EXPECT_TRUE(rows.back().ok);
}

// A value holds only its kind's own value: each kind copies, moves, is replaced by another and compares as itself.
TEST(Json, EachKindCopiesMovesAndComparesAsItself) {
  const std::string longText(100, 'x');
  const std::vector<Json> values{Json(),
                                 Json(true),
                                 Json(1),
                                 Json(1.0),
                                 Json("1"),
                                 Json(longText),
                                 Json::Array({1, longText}),
                                 Json::Object({{"a", 1}, {"b", Json::Array({longText})}})};
  for (size_t one = 0; one < values.size(); ++one) {
    const Json& value = values[one];
    Json copy = value;
    EXPECT_EQ(copy, value) << value.Dump();
    Json moved = std::move(copy);
    EXPECT_EQ(moved, value) << value.Dump();
    for (size_t other = 0; other < values.size(); ++other) {
      EXPECT_EQ(values[other] == value, other == one) << values[other].Dump() << " against " << value.Dump();
      Json replaced = values[other];
      replaced = value;
      EXPECT_EQ(replaced, value) << values[other].Dump() << " replaced by " << value.Dump();
    }
  }
  Json tree = values.back();
  tree = tree["b"];
  EXPECT_EQ(tree, Json::Array({longText}));
  Json& same = tree;
  tree = std::move(same);
  EXPECT_EQ(tree.Items().size(), 1u);
  EXPECT_TRUE(tree.Members().empty());
  EXPECT_FALSE(tree.Remove("b"));
  EXPECT_EQ(Json().Set("a", 1).Dump(), R"({"a":1})");
  EXPECT_EQ(Json().Append(longText).Size(), 1u);
  EXPECT_THROW(Json(1).Append(2), JsonError);
}

TEST(Json, RelaxedFormQuotesOnlyKeys) {
  EXPECT_EQ(Json::TryParseRelaxed(R"({ token:"a \" b:c", on : true, "q":[1,], })")->Dump(),
            R"({"token":"a \" b:c","on":true,"q":[1]})");
  EXPECT_FALSE(Json::TryParseRelaxed("{a:\"b\\"));
}

TEST(Json, AccessIsChecked) {
  const Json json = Json::Parse(R"({"list":[2.5,3.5," 12",true,"x",4294967296,1e300,null]})");
  std::vector<std::optional<int>> numbers;
  for (const Json& item : json["list"].Items()) numbers.push_back(item.ToInt());
  EXPECT_THAT(numbers, testing::ElementsAre(2, 4, 12, 1, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
  EXPECT_TRUE(json["none"][3]["deeper"].IsNull());
  EXPECT_THROW(json.At("none"), JsonError);
  EXPECT_THROW(json["list"].AsText(), JsonError);
  EXPECT_THROW(json["list"][5].AsInt(), JsonError);
}

TEST(JsonRecord, WritesBaseFirstAndReadsBack) {
  Team team;
  team.ratio = 0.1f;
  team.members.push_back({"Zoé", static_cast<Rank>(99)});
  team.flags["open"] = true;
  const std::string text = WriteJson(team);
  EXPECT_EQ(text, R"({"n":"nobody","r":0,"id":-1,"size":4,"ratio":0.1,"motto":null,"coach":{"n":"nobody","r":0},)"
                  R"("m":[{"n":"Zoé","r":99}],"flags":{"open":true}})");
  EXPECT_EQ(WriteJson(ReadJson<Team>(text)), text);
}

TEST(JsonRecord, OverwritesOnlyWhatTheTextGives) {
  Team team = ReadJson<Team>(R"({"n":"Aces","m":[{},{}],"coach":{"n":"Al"}})");
  ReadJsonInto(R"({"n":null,"id":"77","size":99999999999,"motto":"","coach":{"r":1},"m":[{"n":5}],"x":1})", team);
  EXPECT_EQ(WriteJson(team), R"({"n":"Aces","r":0,"id":77,"size":4,"ratio":0.0,"motto":"","coach":{"n":"Al","r":1},)"
                             R"("m":[{"n":"5","r":0}],"flags":{}})");
  EXPECT_THROW(ReadJsonInto("[]", team), JsonError);
  EXPECT_FALSE(TryReadJson<Team>("<html>"));
}

using JsonRecordLog = EngineTest;

TEST_F(JsonRecordLog, AValueThatItsFieldCannotTakeIsLoggedAndLeavesTheField) {
  const struct {
    const char* text;
    const char* logged;
  } cases[] = {{R"({"size":2147483648})", "A 32-bit integer field keeps its value, given 2147483648"},
               {R"({"size":-2147483649})", "A 32-bit integer field keeps its value, given -2147483649"},
               {R"({"id":"many"})", "A 64-bit integer field keeps its value, given a text"},
               {R"({"ratio":[1]})", "A number field keeps its value, given an array"},
               {R"({"n":{"a":1}})", "A text field keeps its value, given an object"}};
  for (const auto& [text, line] : cases) {
    logged.clear();
    const Team team = ReadJson<Team>(text);
    EXPECT_EQ(WriteJson(team), WriteJson(Team{})) << text;
    EXPECT_TRUE(WasLogged(line)) << text;
  }
  // What a field can take, or a null, says nothing.
  logged.clear();
  ReadJson<Team>(R"({"n":null,"size":2147483647,"id":"12","ratio":"0.5","flags":{"open":1},"motto":7})");
  EXPECT_THAT(logged, testing::IsEmpty());
}

struct Answer {
  Keyed<int> count;
  Keyed<Person> lead;
  Keyed<std::string> note;

  void Fields(auto& field) { field("c", count)("l", lead)("n", note); }
};

TEST(JsonRecord, KeyedFieldsTellMissingFromNull) {
  using State = KeyState;
  const auto answer = ReadJson<Answer>(R"({"c":null,"l":{"n":"Zoé"},"x":1})");
  EXPECT_EQ(answer.count.state, State::Null);
  EXPECT_EQ(answer.lead.state, State::Given);
  EXPECT_EQ(answer.lead.value.name, "Zoé");
  EXPECT_EQ(answer.note.state, State::Missing);
  EXPECT_EQ(WriteJson(answer), R"({"c":null,"l":{"n":"Zoé","r":0}})");
  // A value of no use to its field is still given, and leaves the value as it was.
  const auto odd = ReadJson<Answer>(R"({"c":"many","n":7})");
  EXPECT_EQ(odd.count.state, State::Given);
  EXPECT_EQ(odd.count.value, 0);
  EXPECT_EQ(odd.note.value, "7");
  EXPECT_TRUE(ReadJson<std::vector<Answer>>("[{}]")[0].count.IsMissing());
}

/// A record that its holders share, counted in the record or beside it.
struct Shared : Person, boost::intrusive_ref_counter<Shared> {};

struct Holders {
  std::shared_ptr<Person> beside;
  boost::intrusive_ptr<Shared> inside;
  std::vector<std::shared_ptr<Person>> besides;
  std::vector<boost::intrusive_ptr<Shared>> insides;

  void Fields(auto& field) { field("b", beside)("i", inside)("bs", besides)("is", insides); }
};

TEST(JsonRecord, SharedAndIntrusivePointersReadAsTheirRecords) {
  EXPECT_EQ(WriteJson(Holders{}), R"({"b":null,"i":null,"bs":[],"is":[]})");
  // A list never holds an empty pointer, even for a null item; a field stays empty for a null.
  const auto read = ReadJson<Holders>(R"({"b":null,"i":{"n":"Zoé","r":1},"bs":[{"n":"A"}],"is":[null,{"n":"B"}]})");
  EXPECT_EQ(read.beside, nullptr);
  ASSERT_NE(read.inside, nullptr);
  EXPECT_EQ(read.inside->name, "Zoé");
  EXPECT_EQ(read.inside->use_count(), 1);
  ASSERT_EQ(read.insides.size(), 2u);
  ASSERT_NE(read.insides[0], nullptr);
  EXPECT_EQ(read.insides[0]->name, "nobody");
  EXPECT_EQ(WriteJson(read), R"({"b":null,"i":{"n":"Zoé","r":1},"bs":[{"n":"A","r":0}],)"
                             R"("is":[{"n":"nobody","r":0},{"n":"B","r":0}]})");
  // Read over, a shared record is changed in place, for every holder.
  Holders over = read;
  ReadJsonInto(R"({"i":{"n":"Al"}})", over);
  EXPECT_EQ(read.inside->name, "Al");
}

}  // namespace
}  // namespace zedivi
