#include <gmock/gmock.h>

#include <map>

#include "engine/io/json_record.h"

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

}  // namespace
}  // namespace zedivi
