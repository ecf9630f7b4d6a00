/*
 * Covers the leagues menu: the state machine behind its tabs, the rewards, ranks and moves worked
 * out for a group, the names and pictures of leagues, and the title of a result. The machine tests
 * feed events to a new machine and look only at the state it ends in. The other tests build a
 * League from JSON or field by field, or load a repository, and call the method directly. Result
 * titles are compared through their localization keys, so a change of wording does not break them.
 */
#include <gtest/gtest.h>

#include "engine/io/json.h"
#include "foundation/localization/localize.h"
#include "progression/leaderboard.h"
#include "progression/leagues/league_repo.h"
#include "progression/leagues/leagues_controller.h"
#include "progression/leagues/leagues_state_machine.h"
#include "progression/leagues/leagues_view.h"
#include "support/engine_test.h"

namespace zedivi::progression {
namespace {

using enum LeaguesMenuState;
using enum LeaguesMenuEvent;

// Events in the order a new machine receives them, and the state it must be in after the last one.
struct Road {
  std::vector<LeaguesMenuEvent> events;
  LeaguesMenuState end;
};

class Machine : public testing::TestWithParam<Road> {};

// Steps in between are not compared. An ignored event shows only by the end state being the one
// that earlier events had already reached.
TEST_P(Machine, EndsWhereTheEventsLead) {
  LeagueStateMachine machine;
  for (const LeaguesMenuEvent each : GetParam().events) machine.HandleTransitionEvent(each);
  EXPECT_EQ(machine.CurrentState(), GetParam().end);
}

// In the first road WantToOpenMyGroup leads to OpeningMyGroup, AnimationComplete to
// MyGroupWaitService, DataReceived to a second animation and the last AnimationComplete to
// MyGroup. SkipAnimation during the wait replaces those last two steps, as the Friends road shows.
INSTANTIATE_TEST_SUITE_P(
    Roads, Machine,
    testing::Values(
        Road{{WantToOpenMyGroup, AnimationComplete, DataReceived, AnimationComplete}, MyGroup},
        Road{{WantToOpenFriends, AnimationComplete, SkipAnimation}, Friends},
        Road{{WantToOpenTop100, AnimationComplete, DataReceived, AnimationComplete}, Top100},
        // Opening again while open, closing during a slide or a wait, and tabs during a slide do nothing.
        Road{{WantToOpenMyGroup, WantToOpenTop100, WantToClose, FriendsClicked}, OpeningMyGroup},
        Road{{WantToOpenMyGroup, AnimationComplete, WantToClose, Top100Clicked}, MyGroupWaitService},
        Road{{WantToOpenTop100, AnimationComplete, SkipAnimation, Top100ChangeLeague, WantToClose},
             Top100SubTransition},
        // A league change always fetches, even with a fresh copy.
        Road{{WantToOpenTop100, AnimationComplete, SkipAnimation, Top100ChangeLeague, AnimationComplete, SkipAnimation},
             Top100SubWaitService},
        Road{{WantToOpenMyGroup, AnimationComplete, SkipAnimation, Top100Clicked, AnimationComplete, SkipAnimation,
              FriendsClicked},
             Top100ToFriends},
        Road{{WantToOpenResult, AnimationComplete, WantToClose, AnimationComplete}, Closed},
        // A leaderboard that cannot be had closes the screen from any wait, and nowhere else.
        Road{{WantToOpenFriends, AnimationComplete, RequestFailed, AnimationComplete}, Closed},
        Road{{WantToOpenTop100, AnimationComplete, SkipAnimation, Top100ChangeLeague, AnimationComplete, RequestFailed},
             ClosingAnimation},
        Road{{WantToOpenMyGroup, AnimationComplete, SkipAnimation, RequestFailed}, MyGroup}));

// Tabs are numbered 0 for my group, 1 for friends and 2 for the top 100, and -1 means that no tab
// is marked. A slide between tabs already counts as the tab it leads to: Top100ToFriends gives 1.
TEST(Machine, TheMarkerFollowsTheTabs) {
  EXPECT_EQ(GetTrianglePosState(FriendsToMyGroup), 0);
  EXPECT_EQ(GetTrianglePosState(Top100ToFriends), 1);
  EXPECT_EQ(GetTrianglePosState(Top100SubTransition), 2);
  for (const auto state : {Closed, OpeningResult, Result, ClosingAnimation}) EXPECT_EQ(GetTrianglePosState(state), -1);
}

class Leaderboard : public EngineTest {};

// Players get uids 0, 1, 2 and scores 100, 99, 98 and so on, so the list is already in ranking
// order. The extra text goes in before the closing brace and must start with a comma. Since it
// comes last, a key repeated there replaces the earlier one: a test below turns the announced size
// from 20 into 30 this way.
League GroupOf(int participants, const std::string& extra = "") {
  std::string list;
  for (int i = 0; i < participants; ++i) list += fmt::format(R"({}{{"uid":"{}","s":{}}})", i ? "," : "", i, 100 - i);
  return League(fmt::format(R"({{"lId":2,"gs":20,"tc":3,"fc":3,"rs":100,"l":[{}]{}}})", list, extra),
                users::LeagueType::CURRENT_GROUP);
}

TEST_F(Leaderboard, RewardsGoByPlaceInTheListAndRanksAreKept) {
  League league = GroupOf(5, R"(,"rl":[{"s":1,"e":1,"ra":2000},{"s":2,"e":3,"ra":1000}])");
  // Places 4 and 5 lie outside both reward ranges. The reward of 7 can therefore only survive from
  // the preset, while place 5 ends with 0. Its preset rank of 9 must stay although its place would
  // give 5.
  league.AllParticipant()[4].Rank = 9;
  league.AllParticipant()[3].Reward = 7;
  LeaderboardScript::SetUserRewardsAndRank(league);
  std::vector<int> rewards, ranks;
  for (const RankedUser& user : league.AllParticipant()) {
    rewards.push_back(user.Reward);
    ranks.push_back(user.Rank);
  }
  EXPECT_EQ(rewards, (std::vector{2000, 1000, 1000, 7, 0}));
  EXPECT_EQ(ranks, (std::vector{1, 2, 3, 4, 9}));
}

TEST_F(Leaderboard, TheMarksOfAGroup) {
  using Move = LeaguesMyGroupItemExposer::Move;
  // Three go up and three go down, so rank 3 is the last to rise, and rank 18 falls because it
  // lies past 20 - 3 = 17.
  const League twenty = GroupOf(20);
  EXPECT_EQ(LeaguesMyGroupItemExposer::MoveOf(twenty, 3), Move::Up);
  EXPECT_EQ(LeaguesMyGroupItemExposer::MoveOf(twenty, 4), Move::Stay);
  EXPECT_EQ(LeaguesMyGroupItemExposer::MoveOf(twenty, 18), Move::Down);
  // The relegated places count from the announced size when the list is shorter.
  League thirty = GroupOf(20, R"(,"gs":30)");
  // The border is 30 - 5 = 25, so rank 26 falls. Counted from the 20 listed players it would be
  // 15, and rank 20 would wrongly fall too.
  thirty.FlopCount = 5;
  EXPECT_EQ(LeaguesMyGroupItemExposer::MoveOf(thirty, 20), Move::Stay);
  EXPECT_EQ(LeaguesMyGroupItemExposer::MoveOf(thirty, 26), Move::Down);
  League none = GroupOf(20);
  // With no places to rise or fall, even the first and the last of the list stay.
  none.TopCount = none.FlopCount = 0;
  EXPECT_EQ(LeaguesMyGroupItemExposer::MoveOf(none, 1), Move::Stay);
  EXPECT_EQ(LeaguesMyGroupItemExposer::MoveOf(none, 20), Move::Stay);
}

TEST_F(Leaderboard, LeagueNamesAndAnIdThatNoLeagueHasShowsTheUnrankedPicturesUnderItsOwnName) {
  auto& repo = LoadScene().Add<LeagueRepoScript>();
  repo.LoadArt();
  EXPECT_EQ(repo.GetLeagueName(0), Localize("LEAGUE_NAME_UNRANKED"));
  EXPECT_EQ(repo.GetFullLeagueName(0), repo.GetLeagueName(0));
  EXPECT_EQ(repo.GetFullLeagueName(3), "Gold league");
  // The text overload puts its argument into the key unchanged, so "00" is not read as league 0,
  // and a key without a translation comes back as it is.
  EXPECT_EQ(repo.GetLeagueName(std::string_view("00")), "LEAGUE_NAME_ID_00");
  // The ids -1 and 7 sit just outside the known range of 0 to 6, and 42 lies well beyond it.
  for (const int id : {-1, 7, 42}) {
    const std::string key = fmt::format("LEAGUE_NAME_ID_{}", id);
    EXPECT_EQ(repo.GetLeagueName(id), key);
    EXPECT_EQ(repo.GetFullLeagueName(id), Localize("LEAGUE_FULL_NAME", {{"%SHORT_NAME%", key}}));
    EXPECT_EQ(repo.GetBigLeagueSprite(id), repo.GetBigLeagueSprite(0));
    EXPECT_EQ(repo.GetMenuLeagueSprite(id), repo.GetMenuLeagueSprite(0));
  }
  EXPECT_EQ(repo.GetMenuLeagueSprite(users::LeagueId::Gold), repo.GetLeagueSprite(3));
  // The equalities above would also hold if every id gave the same picture, so known leagues are
  // checked to differ from the unranked one.
  EXPECT_NE(repo.GetMenuLeagueSprite(3), repo.GetMenuLeagueSprite(0));
  EXPECT_NE(repo.GetLeagueSprite(6), repo.GetLeagueSprite(0));
  TakeErrors();
}

// The leagues are given as LeagueId numbers, and key names the text that the title must come from.
struct Outcome {
  int previous, current, missed, userRank;
  const char* key;
};

// EngineTest already brings in testing::Test. TestWithParam would add it a second time and make
// the base ambiguous, so only the parameter interface is added.
class ResultTitle : public EngineTest, public testing::WithParamInterface<Outcome> {};

TEST_P(ResultTitle, NamesTheOutcome) {
  League league(users::LeagueId::None, users::LeagueType::CURRENT_GROUP);
  league.PreviousLeague = static_cast<users::LeagueId>(GetParam().previous);
  league.CurrentLeague = static_cast<users::LeagueId>(GetParam().current);
  league.MissedPeriodCount = GetParam().missed;
  league.UserRank = GetParam().userRank;
  // Set for every outcome, but it appears only in the first place's key, as CONFIG_4.
  league.RewardConfigId = 4;
  EXPECT_EQ(LeaguesUIController().GetSubTitleResult(league), Localize(GetParam().key));
}

// The cases fix which reason wins. Missed periods come before a demotion: 3 to 2 with one missed
// gets the missed title. A promotion comes before first place, and first place before a demotion.
// The number after LEAGUE is the current league, so 3 to 2 names 2.
INSTANTIATE_TEST_SUITE_P(Outcomes, ResultTitle,
                         testing::Values(Outcome{2, 2, 2, 5,
                                                 "LEAGUE_INFO_TOP_TITLE_RESULT_MISS_PERIODS_LEAGUE_MAINTAIN"},
                                         Outcome{3, 2, 1, 5, "LEAGUE_INFO_TOP_TITLE_RESULT_MISS_PERIODS_LEAGUE_2"},
                                         Outcome{2, 2, 0, 5, "LEAGUE_INFO_TOP_TITLE_RESULT_MAINTAIN_LEAGUE_2"},
                                         Outcome{2, 3, 0, 1, "LEAGUE_INFO_TOP_TITLE_RESULT_PROMOTE_LEAGUE_3"},
                                         // A relegated first gets the first place's title.
                                         Outcome{3, 2, 0, 1, "LEAGUE_INFO_TOP_TITLE_RESULT_FIRST_LEAGUE_2_CONFIG_4"},
                                         Outcome{3, 2, 0, 2, "LEAGUE_INFO_TOP_TITLE_RESULT_DEMOTE_LEAGUE_2"}));

}  // namespace
}  // namespace zedivi::progression
