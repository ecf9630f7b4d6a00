#include "animbind/binding.h"
#include "clubs/chat/batches.h"
#include "clubs/chat_section/chat_list.h"
#include "clubs/chat_section/chat_times.h"
#include "clubs/chat_section/chat_view.h"
#include "clubs/chat_section/sticky_news.h"
#include "foundation/streams/bindings.h"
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

using Batches = EngineTest;

TEST_F(Batches, ABurstComesAsOneBatchAndAQuietStreamWaitsForNothing) {
  Subject<int> items;
  std::vector<size_t> sizes;
  chat::BatchesFrom(items, Seconds(0.02)).Subscribe(owner, [&](const std::vector<int>& batch) {
    sizes.push_back(batch.size());
  });
  // A history of 200 lines in one frame, then two lines 30 ms apart.
  for (int line = 0; line < 200; ++line) items.OnNext(line);
  RunFor(100ms);
  items.OnNext(1);
  RunFor(30ms);
  items.OnNext(2);
  RunFor(100ms);
  EXPECT_THAT(sizes, testing::ElementsAre(200, 1, 1));
  // Nothing more arrives: no batch.
  EXPECT_FALSE(RunUntil([&] { return sizes.size() > 3; }, 1s));
}

using ListSettings = EngineTest;
TEST_F(ListSettings, TheInertiaIsGivenAndEndsWhileTheStartAndTheSmallestSizeStayOpen) {
  struct Seen {
    std::vector<float> values;
    bool ended = false;
  };
  const auto watch = [this](const auto& stream) {
    auto seen = std::make_shared<Seen>();
    Observable(stream).Subscribe(
        owner, [seen](auto value) { seen->values.push_back(static_cast<float>(value)); }, {},
        [seen] { seen->ended = true; });
    return seen;
  };
  const InertiaValueStream inertia(0.95f);
  const MinElementSizeStream size(70);
  const InitialStartIndexPositionStream start;
  for (const auto& [seen, value, ends] : {std::tuple{watch(inertia), 0.95f, true}, std::tuple{watch(size), 70.f, false},
                                          std::tuple{watch(start), 0.f, false}}) {
    EXPECT_THAT(seen->values, testing::ElementsAre(value));
    EXPECT_EQ(seen->ended, ends) << value;
  }
}

/// Days are the local clock's, which the application gives.
using ChatItemsTest = EngineTest;

TEST_F(ChatItemsTest, MarksEachDayAndTheFirstUnreadLineNewestFirst) {
  using Type = ChatBubbleViewInformations::Type;
  constexpr int64_t kDay = 86'400'000;
  // Noon of three days, two lines on the last, in two batches.
  const int64_t noon = 20'000 * kDay + kDay / 2;
  ChatItems items;
  EXPECT_EQ(AddChatMessages(items, {Line(noon), Line(noon + kDay)}), 4);
  EXPECT_EQ(AddChatMessages(items, {Line(noon + 2 * kDay), Line(noon + 2 * kDay + 60'000)}), 3);
  const auto kinds = [&items] {
    std::vector<Type> all;
    for (const ChatBubbleViewInformations& item : items) all.push_back(item.BubbleType);
    return all;
  };
  EXPECT_EQ(kinds(), (std::vector{Type::ChatBubble, Type::ChatBubble, Type::DaySeparator, Type::ChatBubble,
                                  Type::DaySeparator, Type::ChatBubble, Type::DaySeparator}));
  EXPECT_EQ(items.front().BubbleTimeStamp, noon + 2 * kDay + 60'000);
  EXPECT_EQ(items.back().BubbleTimeStamp, noon);

  // Seen up to the last day's first line: the mark goes above the one line after it.
  EXPECT_EQ(PlaceNewMessageSeparator(items, noon + 2 * kDay), 0);
  EXPECT_EQ(kinds()[1], Type::NewMessageSeparator);
  // Seen up to before the last day: above that day's mark, which is as new as its line; the old mark goes.
  EXPECT_EQ(PlaceNewMessageSeparator(items, noon + kDay), 0);
  EXPECT_EQ(std::ranges::count(kinds(), Type::NewMessageSeparator), 1);
  EXPECT_EQ(kinds()[3], Type::NewMessageSeparator);
  // Nothing after it: no mark; nothing at all: nothing changes.
  EXPECT_EQ(PlaceNewMessageSeparator(items, noon + 3 * kDay), 0);
  EXPECT_EQ(std::ranges::count(kinds(), Type::NewMessageSeparator), 0);
  EXPECT_EQ(PlaceNewMessageSeparator(items, noon + 3 * kDay), std::nullopt);
  ChatItems none;
  EXPECT_EQ(PlaceNewMessageSeparator(none, 0), std::nullopt);
}

/// The chat's panel under the club's part, with the two graphs' events raised by hand.
struct ChatPanel : EngineTest {
  struct Lengths final : SubjectStream<int, IMaximumChatMessageLengthReplayStream> {
    Subscription Connect() override {
      ++connects;
      return Subscription([this] { ++releases; });
    }
    int connects = 0, releases = 0;
  };

  ChatPanel() {
    LoadScene([this](Node& root) {
      Container& context = root.Context();
      scene = &context;
      chat = &root.AddChild("Chat");
      chat->SetActive(false);
      receiver = &*animbind::AddAnimator<animbind::ChatClubAnimator>(*chat).receiver;
      context.Bind<Late<animbind::ChatClubAnimatorReceiver>>();
      context.Resolve<Late<animbind::ChatClubAnimatorReceiver>>().Set(*receiver);
      panel = &root.AddChild("Panel").Add<animbind::MyClubAnimatorDispatcher>();
      context.Bind<Late<animbind::MyClubAnimatorDispatcher>>();
      context.Resolve<Late<animbind::MyClubAnimatorDispatcher>>().Set(*panel);
      screen = &root.AddChild("Screen").Add<animbind::ClubsMainAnimatorDispatcher>();
      context.Bind<Late<animbind::ClubsMainAnimatorDispatcher>>();
      context.Resolve<Late<animbind::ClubsMainAnimatorDispatcher>>().Set(*screen);
      context.BindInstance(lengths).As<IMaximumChatMessageLengthReplayStream>();
      BindController<ClubChatAnimatorController>(context);
    });
  }

  Lengths lengths;
  Container* scene = nullptr;
  Node* chat = nullptr;
  animbind::ChatClubAnimatorReceiver* receiver = nullptr;
  animbind::MyClubAnimatorDispatcher* panel = nullptr;
  animbind::ClubsMainAnimatorDispatcher* screen = nullptr;
};

TEST_F(ChatPanel, FollowsItsSectionAndTheClubsPartOnceShownAndAgainAtEachShowing) {
  EXPECT_EQ(lengths.connects, 1);
  panel->OnSectionsChatOpeningEnter.Invoke();
  EXPECT_FALSE(receiver->activeGet()) << "nothing before the view is first enabled";
  chat->SetActive(true);
  EXPECT_TRUE(receiver->activeGet());
  // The club's part leaves its opened state, and opens again: the chat's latest state comes back.
  screen->OnSectionsMyClubOpenedExit.Invoke();
  EXPECT_FALSE(receiver->activeGet());
  screen->OnSectionsMyClubOpeningEnter.Invoke();
  EXPECT_TRUE(receiver->activeGet());
  // A view enabled again, its graph reset, hears the latest state.
  chat->SetActive(false);
  EXPECT_FALSE(receiver->activeGet());
  chat->SetActive(true);
  EXPECT_TRUE(receiver->activeGet());
  // Another tab: out, and not back as the club's part opens again.
  panel->OnSectionsChatOpenedEnter.Invoke();
  panel->OnSectionsChatOpenedExit.Invoke();
  EXPECT_FALSE(receiver->activeGet());
  screen->OnSectionsMyClubOpeningEnter.Invoke();
  EXPECT_FALSE(receiver->activeGet());
  // A repeated value is not written again: set by hand, the parameter keeps what it was given.
  receiver->activeSet(true);
  screen->OnSectionsMyClubOpenedExit.Invoke();
  EXPECT_TRUE(receiver->activeGet());

  // Disposed, it lets the texts' length go.
  EXPECT_EQ(lengths.releases, 0);
  scene->Resolve<ClubChatAnimatorController>().Dispose();
  EXPECT_EQ(lengths.releases, 1);
}

}  // namespace
}  // namespace zedivi::clubs::chat_section
