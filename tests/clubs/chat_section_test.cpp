#include "clubs/chat_section/chat_list.h"
#include "clubs/chat_section/chat_times.h"
#include "clubs/chat_section/sticky_news.h"
#include "support/engine_test.h"

namespace zedivi::clubs::chat_section {
namespace {

TEST(ChatTimes, OnlyLinesStrictlyAfterTheReferenceAreUnread) {
  const std::vector<int64_t> times{900, 1000, 1100, 1100};
  for (const auto& [reference, unread] : std::vector<std::pair<int64_t, int>>{{0, 4}, {1000, 2}, {1100, 0}, {-1, 4}}) {
    EXPECT_EQ(UnreadAfter(times, reference), unread) << reference;
  }
}

TEST(ChatTimes, ATextIsCutToTheLengthWithoutSplittingAPair) {
  const std::string party = "\xF0\x9F\x8E\x89";  // two UTF-16 units
  const std::string a249(249, 'a');
  EXPECT_EQ(CutToLength(std::string(300, 'a'), 250), std::string(250, 'a'));
  EXPECT_EQ(CutToLength(std::string(250, 'a'), 250), std::string(250, 'a'));
  // The 250th unit would be the first half of the pair: the text leaves one unit shorter.
  EXPECT_EQ(CutToLength(a249 + party + "bb", 250), a249);
  EXPECT_EQ(CutToLength(std::string(248, 'a') + party + "b", 250), std::string(248, 'a') + party);
  EXPECT_EQ(CutToLength("Bonsoir", 0), "");
  EXPECT_EQ(CutToLength("", 250), "");
}

TEST(StickyNews, ATextIsCutToTheMaximumAndDroppedUnderTheMinimum) {
  const std::string party = "\xF0\x9F\x8E\x89";
  struct Case {
    std::string text;
    int minimum, maximum;
    std::string sent;
  };
  for (const Case& each : std::vector<Case>{
           {"abcdef", 3, 6, "abcdef"},
           {"abcdefg", 3, 6, "abcdef"},
           {"abc", 3, 6, "abc"},
           {"ab", 3, 6, ""},
           {"abcde" + party, 3, 6, "abcde"},
           {"abcd" + party, 3, 6, "abcd" + party},
           {"abcdef", 0, 0, ""},
       }) {
    EXPECT_EQ(StickyNewsToSend(each.text, each.minimum, each.maximum), each.sent) << each.text;
  }
}

chat::ChatMessage Line(int64_t ms, std::string sender = "7") {
  chat::ChatMessage line;
  line.SenderId = std::move(sender);
  line.Stamp(ms);
  return line;
}

/// Days are the local clock's, which the application gives.
using ChatRowsTest = EngineTest;

TEST_F(ChatRowsTest, MarksEachDayAndTheFirstUnreadLineNewestFirst) {
  using Kind = ChatRow::Kind;
  constexpr int64_t kDay = 86'400'000;
  // Noon of three days, two lines on the last; the reference lies between the last day's two lines.
  const int64_t noon = 20'000 * kDay + kDay / 2;
  const std::vector<chat::ChatMessage> lines{Line(noon), Line(noon + kDay), Line(noon + 2 * kDay),
                                             Line(noon + 2 * kDay + 60'000)};
  std::vector<Kind> kinds;
  std::vector<int64_t> times;
  for (const ChatRow& row : ChatRows(lines, noon + 2 * kDay)) {
    kinds.push_back(row.kind);
    times.push_back(row.message.Timestamp);
  }
  EXPECT_EQ(kinds, (std::vector{Kind::Message, Kind::NewMessages, Kind::Message, Kind::Day, Kind::Message, Kind::Day,
                                Kind::Message, Kind::Day}));
  EXPECT_EQ(times.front(), noon + 2 * kDay + 60'000);
  EXPECT_EQ(times.back(), noon);

  // No reference, or nothing after it: no new-messages mark.
  for (const std::optional<int64_t> reference : {std::optional<int64_t>(), std::optional<int64_t>(noon + 3 * kDay)}) {
    for (const ChatRow& row : ChatRows(lines, reference)) EXPECT_NE(row.kind, Kind::NewMessages);
  }
  EXPECT_TRUE(ChatRows({}, 0).empty());
}

}  // namespace
}  // namespace zedivi::clubs::chat_section
