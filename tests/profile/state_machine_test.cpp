/*
 * Feeds lists of events to a fresh profile state machine and checks the state each list ends in.
 * The plain tests then check the tab index worked out from a state, and the unlock and ordering
 * rules of an achievement. All of it runs without a scene or the engine fixture.
 */
#include <gtest/gtest.h>

#include "foundation/result/exception.h"
#include "profile/profile_state_machine.h"
#include "users/profile_requests.h"

namespace zedivi::profile {
namespace {

using enum PlayerProfileState;
using enum PlayerProfileEvent;

// Only the final state is compared, so an event that must be ignored is shown by an end state that
// is the same as without it.
struct Road {
  std::vector<PlayerProfileEvent> events;
  PlayerProfileState end;
};

class Machine : public testing::TestWithParam<Road> {};

TEST_P(Machine, EndsWhereTheEventsLead) {
  PlayerProfileStateMachine machine;
  for (const PlayerProfileEvent each : GetParam().events) machine.HandleTransitionEvent(each);
  EXPECT_EQ(machine.CurrentState(), GetParam().end);
}

// Friends takes two animations: `LoadFriends` starts the first, `AnimationComplete` lands on
// `FriendsWaitService`, `DataReceived` starts the second and the next `AnimationComplete` reaches
// `Friends`. Stats has no such wait and is reached after one. An event with no meaning in the
// current state is dropped without an error, as `WantToOpen` and `DataReceived` are in `Stats`.
INSTANTIATE_TEST_SUITE_P(
    Roads, Machine,
    testing::Values(
        Road{{WantToOpen, LoadStats, AnimationComplete}, Stats},
        Road{{WantToOpen, LoadFriends, AnimationComplete}, FriendsWaitService},
        Road{{WantToOpen, LoadFriends, AnimationComplete, DataReceived, AnimationComplete}, Friends},
        // Nothing closes the sheet while it loads, waits for a list or slides.
        Road{{WantToOpen, WantToClose}, Loading},
        Road{{WantToOpen, LoadTrophies, AnimationComplete, WantToClose, StatsMenuClicked}, TrophiesWaitService},
        Road{{WantToOpen, LoadStats, WantToClose}, LoadingToStats},
        Road{{WantToOpen, LoadStats, AnimationComplete, StatsMenuClicked}, Stats},
        Road{{WantToOpen, LoadStats, AnimationComplete, WantToClose, AnimationComplete}, Closed},
        Road{{WantToOpen, ErrorLoadingData, ErrorHandled, ErrorLoadingData}, Closed},
        Road{{WantToOpen, LoadOptions, AnimationComplete, TransactionMenuClicked, AnimationComplete, SkipAnimation},
             Transactions},
        Road{{WantToOpen, LoadOptions, AnimationComplete, FriendsMenuClicked}, OptionsToFriends},
        Road{{WantToOpen, LoadStats, AnimationComplete, WantToOpen, DataReceived}, Stats}));

// A slide between two tabs already counts as the tab it leads to: `FriendToTrophies` gives 2, the
// trophies' index, not 1.
TEST(Machine, EveryTabAndSlideMarksItsTab) {
  EXPECT_EQ(TabOf(LoadingToStats), 0);
  EXPECT_EQ(TabOf(FriendsMenuAnimation), 1);
  EXPECT_EQ(TabOf(FriendToTrophies), 2);
  EXPECT_EQ(TabOf(OptionsToTransactions), 3);
  EXPECT_EQ(TabOf(Options), 4);
  // Loading and closing states are valid but have no tab, so they give -1. Only a value outside
  // the enum throws.
  for (const auto state : {Closed, Loading, LoadingToClose, StatsToClosed, OptionsToClosed})
    EXPECT_EQ(TabOf(state), -1);
  try {
    TabOf(static_cast<PlayerProfileState>(44));
    // Without this line, a call that returned normally would let the test pass.
    ADD_FAILURE() << "no error for a state that does not exist";
  } catch (const ArgumentOutOfRangeException& error) {
    EXPECT_EQ(error.ParamName, "state");
    EXPECT_STREQ(error.what(), "Unknown PlayerProfileState for triangle pos !");
  }
}

TEST(Achievements, UnlockAndOrder) {
  using users::GetUserAchievementsItem;
  // Unlocking needs a count above zero that has also reached the goal: 10 of 10 is enough, 9 of 10
  // is not, and 0 of 0 stays locked although the goal is met.
  const auto item = [](int cv, int tv) { return GetUserAchievementsItem{.CounterValue = cv, .TriggerValue = tv}; };
  EXPECT_FALSE(item(0, 0).IsUnlocked());
  EXPECT_TRUE(item(1, 0).IsUnlocked());
  EXPECT_TRUE(item(10, 10).IsUnlocked());
  EXPECT_FALSE(item(9, 10).IsUnlocked());
  // The category is compared before the order, so `late` (category 1, order 5) still comes before
  // `league` (category 2, order 1).
  const GetUserAchievementsItem league{.CategoryId = 2, .Order = 1}, late{.CategoryId = 1, .Order = 5},
      early{.CategoryId = 1, .Order = 2};
  EXPECT_LT(early.CompareTo(late), 0);
  EXPECT_LT(late.CompareTo(league), 0);
  EXPECT_EQ(early.CompareTo(early), 0);
}

}  // namespace
}  // namespace zedivi::profile
