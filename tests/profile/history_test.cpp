/*
 * Runs a table of league pairs through `GetProgression` and compares each answer with the expected
 * move.
 */
#include <gtest/gtest.h>

#include "profile/profile_history.h"

namespace zedivi::profile {
namespace {

using users::LeagueId;
using users::LeagueProgression;

TEST(History, ALeagueMovesByComparisonWithTheNextPeriodAndNotAtAllBesideAnUnrankedOne) {
  struct Case {
    LeagueId current, next;
    LeagueProgression expected;
  };
  // Bronze then Silver is Up because the second league is the higher one. None is not treated as
  // the lowest league: Gold then None gives None, not Down, and None then Gold is not Up.
  for (const auto& [current, next, expected] : {Case{LeagueId::Bronze, LeagueId::Silver, LeagueProgression::Up},
                                                Case{LeagueId::Gold, LeagueId::Silver, LeagueProgression::Down},
                                                Case{LeagueId::Silver, LeagueId::Silver, LeagueProgression::Stay},
                                                Case{LeagueId::None, LeagueId::Gold, LeagueProgression::None},
                                                Case{LeagueId::Gold, LeagueId::None, LeagueProgression::None}}) {
    EXPECT_EQ(CanvasProfileHistory::GetProgression(current, next), expected)
        << static_cast<int>(current) << " then " << static_cast<int>(next);
  }
}

}  // namespace
}  // namespace zedivi::profile
