/*
 * Covers small independent helpers: a state machine, searches and shuffles, colour comparison,
 * shared pauses, JSON arrays, emoticons and room locks. DoorMachine and PausesTwice exist to drive
 * the state machine and the pauses; the other helpers are called directly. Pauses advance through
 * RunFor and Frames, so their counters are read between those calls.
 */
#include <numeric>

#include "foundation/helpers/collections.h"
#include "foundation/helpers/color_extension.h"
#include "foundation/helpers/generic_state_machine.h"
#include "foundation/helpers/json_helper.h"
#include "foundation/helpers/wait_for.h"
#include "foundation/platform/emoji_converter_service.h"
#include "foundation/session/room_config_helper.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

using testing::ElementsAre;
using Helpers = EngineTest;

// Described enums, because the logged clash names its state and event in words.
BOOST_DEFINE_ENUM_CLASS(Door, Closed, Opening, Open)
BOOST_DEFINE_ENUM_CLASS(Push, Start, Done)

struct DoorMachine final : GenericStateMachine<Door, Push> {
  explicit DoorMachine(Door state) : GenericStateMachine(state) {}
  using GenericStateMachine::AddInstantTransition;

  // A long transition is two steps through a middle state: Start takes Closed to Opening, and Done
  // takes Opening to Open.
  void InitDictionaryTransition() override {
    AddLongTransition(Door::Closed, Push::Start, Door::Opening, Push::Done, Door::Open);
    AddInstantTransition(Door::Open, Push::Start, Door::Closed);
  }
};

TEST_F(Helpers, AStateMachineMovesOnlyAlongItsTransitions) {
  DoorMachine door(Door::Closed);
  std::vector<Door> seen;
  // A new subscriber is told the current state at once, hence the leading Closed in seen.
  const auto watching = door.Subscribe([&](Door state) { seen.push_back(state); });
  EXPECT_FALSE(door.HandleTransitionEvent(Push::Done).second.HasValue);
  door.HandleTransitionEvent(Push::Start);
  door.HandleTransitionEvent(Push::Done);
  EXPECT_EQ(door.HandleTransitionEvent(Push::Start), std::pair(Door::Open, Optionals::Of(Door::Closed)));
  EXPECT_THAT(seen, ElementsAre(Door::Closed, Door::Opening, Door::Open, Door::Closed));

  // The clash is logged, yet the new target replaces the old one: Start from Closed now leads to
  // Open, not to Opening.
  door.AddInstantTransition(Door::Closed, Push::Start, Door::Open);
  EXPECT_THAT(TakeErrors(), ElementsAre("GenericStateMachine - Closed already possess transition for event Start"));
  EXPECT_EQ(door.FindTransition(Push::Start).Value, Door::Open);
  // 7 is no declared state, and asking from there throws instead of giving an empty answer.
  EXPECT_THROW(DoorMachine(Door{7}).FindTransition(Push::Start), std::logic_error);
}

TEST_F(Helpers, CollectionsAreSearchedZippedAndShuffled) {
  using namespace IEnumerableExtensions;
  const std::vector numbers{0, 5, 5};
  EXPECT_EQ(FindIndex(numbers, [](int n) { return n == 5; }), 1);
  EXPECT_EQ(FindIndex(numbers, [](int n) { return n == 6; }), -1);
  EXPECT_THAT(FindAllIndex(numbers, [](int n) { return n == 5; }), ElementsAre(1, 2));
  EXPECT_TRUE(FirstOptional(numbers).HasValue);
  EXPECT_FALSE(FirstOptional(std::vector<int*>{nullptr}).HasValue);
  EXPECT_FALSE(IListExtension::GetOptionalItem(numbers, 3).HasValue);
  EXPECT_TRUE(IDictionaryExtension::GetOptionalValue(std::map<int, int>{{1, 0}}, 1).HasValue);

  std::vector<int> longer(20), sums;
  std::iota(longer.begin(), longer.end(), 1);
  // Stops with the shorter list: 0+1, 5+2 and 5+3.
  EnumerableExtensions::ZippedForEach(numbers, longer, [&](int a, int b) { sums.push_back(a + b); });
  EXPECT_THAT(sums, ElementsAre(1, 7, 8));

  auto shuffled = longer;
  ShuffleList(shuffled);
  // With twenty distinct numbers, a fair shuffle has practically no chance of returning the same
  // order.
  EXPECT_NE(shuffled, longer);
  EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(longer));
  std::set<int> drawn;
  for (int i = 0; i < 60; ++i) drawn.insert(OptionalListExtension::RandomOptional(sums).Value);
  EXPECT_THAT(drawn, ElementsAre(1, 7, 8));
}

TEST_F(Helpers, ColoursCompareWithinAPrecision) {
  const Color grey{0.5f, 0.5f, 0.5f, 0};
  EXPECT_TRUE(ColorExtension::IsSameColor(grey, {0.505f, 0.5f, 0.5f, 1}));
  EXPECT_FALSE(ColorExtension::IsSameColor(grey, {0.5f, 0.5f, 0.52f, 0}));
  EXPECT_FALSE(ColorExtension::IsSameColorAndAlpha(grey, ColorExtension::GetColorWithCustomAlpha(grey, 1)));
  // Half of 255 is 127.5, cut to 127.
  EXPECT_EQ(ColorExtension::GetColorWithCustomAlpha(ByteColor{}, 0.5f).a, 127);
}

// Both pointers are used again after a pause, so the wait and the counter must outlive the
// routine.
Task<> PausesTwice(const SharedWait* pause, int* steps) {
  co_await *pause;
  ++*steps;
  co_await *pause;
  ++*steps;
}

TEST_F(Helpers, APauseIsOneSharedObjectThatEveryRoutineCanAwaitAgain) {
  const SharedWait& half = WaitFor::Seconds(0.5f);
  EXPECT_EQ(&half, &WaitFor::Seconds(0.5f));
  EXPECT_NE(&half, &WaitFor::Seconds(0.25f));
  EXPECT_EQ(half.WaitedSeconds(), 0.5f);

  int first = 0;
  int second = 0;
  PausesTwice(&half, &first).Forget(owner);
  PausesTwice(&half, &second).Forget(owner);
  // The first pause ends between 0.45 and 0.55 seconds; the second starts only then and ends
  // before 1.05.
  RunFor(0.45s);
  EXPECT_EQ(first + second, 0);
  RunFor(0.1s);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  RunFor(0.5s);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 2);

  int frameEnds = 0;
  PausesTwice(&WaitFor::EndOfFrame, &frameEnds).Forget(owner);
  Frames(3);
  EXPECT_EQ(frameEnds, 2);
}

TEST_F(Helpers, ABareJsonArrayIsRead) {
  const auto pages = JsonHelper::DeserializeFromArray<FacebookPaging>(R"([{}, {"cursors": {"after": "b"}}])");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1].cursors.after, "b");
}

TEST_F(Helpers, EmoticonsBecomeSpriteTags) {
  Container container;
  EmojiInstaller::InstallBindings(container);
  container.Start();
  const auto& emoji = container.Resolve<IEmojiConverterService>();
  // Indexes count from 0 and sprites from 1. The accented letter takes more than one byte in UTF-8
  // and must come through whole.
  for (int index = 0; index < 11; ++index) {
    EXPECT_EQ(emoji.ConvertEmoji("é " + emoji.GetEmojiAtIndex(index).Value()), fmt::format("é <sprite={}>", index + 1));
  }
  // An emoticon needs no spaces around it, and the < before :D stays as text.
  EXPECT_EQ(emoji.ConvertEmoji(":@_<:D"), "<sprite=1>_<<sprite=10>");
  EXPECT_EQ(emoji.GetEmojiAtIndex(11).Error().ActualValue, "11");
  EXPECT_TRUE(emoji.GetEmojiAtIndex(-1).IsErr());
}

TEST_F(Helpers, ARoomUnlocksByChipsOrByGames) {
  protocol::GameRoomConfig5 room;
  room.RequiredGames = 10;
  // A requirement of -1 hands the lock to games: 9 of 10 keeps the room locked in spite of 99999
  // chips. With 5000 the chips decide, and 0 games do not matter.
  const std::tuple<int, int, int, bool> cases[] = {
      {-1, 99999, 9, true}, {-1, 0, 10, false}, {5000, 5000, 0, false}, {5000, 4999, 9, true}};
  for (const auto& [required, chips, games, locked] : cases) {
    room.RequiredChipBalance = required;
    EXPECT_EQ(RoomConfigHelper::IsRoomLocked(room, chips, games), locked);
    EXPECT_EQ(RoomConfigHelper::GetLockedPopupBottomTextKey(room).ends_with("NO_CHIPS"), required == -1);
  }
  // Of two entries for four players the first counts, giving 100. A player count with no entry
  // gives -1 and an error.
  room.WinRewards = {{2, 50}, {4, 100}, {4, 200}};
  EXPECT_EQ(RoomConfigHelper::GetJackpotValue(room, 4), 100);
  EXPECT_EQ(RoomConfigHelper::GetJackpotValue(room, 3), -1);
  EXPECT_THAT(TakeErrors(), ElementsAre("Jackpot value can't be calculated, playerCount:3"));
}

}  // namespace
}  // namespace zedivi
