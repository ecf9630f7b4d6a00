/*
 * Checks the league history at three levels: the scroll ratio for an index, the mark that tells
 * where the player went after each period, and the strip of cells that displays periods. The first
 * two are plain static calls. The strip needs a scene, a repository with its art loaded and a few
 * frames after each change before its cells are read. Its tests set Progression by hand, so they
 * do not depend on the marking.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/io/json.h"
#include "progression/leagues/league_history.h"
#include "progression/leagues/league_repo.h"
#include "support/engine_test.h"

namespace zedivi::progression {
namespace {

// An index to go to, the number of periods and the scroll ratio expected, from 0 at the start to 1
// at the end.
struct Jump {
  int index, count;
  float ratio;
};

class IndexRatio : public testing::TestWithParam<Jump> {};

TEST_P(IndexRatio, ThePeriodBeforeShowsFirst) {
  EXPECT_FLOAT_EQ(LeagueHistoryFiniteListManager::IndexRatio(GetParam().index, GetParam().count), GetParam().ratio);
}

// The values fit (index - 1) / (count - 1), held at 0 from below: index 3 of 5 gives 2 / 4 = 0.5,
// and index 0 gives 0 just as index 1 does. A count of 1 leaves nothing to divide by, yet index 1
// must still give 0 and index 2 give 1.
INSTANTIATE_TEST_SUITE_P(Jumps, IndexRatio,
                         testing::Values(Jump{0, 5, 0}, Jump{1, 5, 0}, Jump{3, 5, 0.5f}, Jump{5, 5, 1}, Jump{1, 1, 0},
                                         Jump{2, 1, 1}));

TEST(LeagueSeasonHistory, EachPeriodIsMarkedWithWhereThePlayerWentAfterIt) {
  using enum users::LeagueProgression;
  using users::LeagueId;
  std::vector<LeagueHistory> periods;
  for (const LeagueId id : {LeagueId::Bronze, LeagueId::Silver, LeagueId::Silver, LeagueId::Bronze, LeagueId::None,
                            LeagueId::Gold, LeagueId::Gold}) {
    periods.emplace_back(LeagueHistoryJson{.LeagueId = id});
  }
  // Writes the marks into the periods, which must be ordered from oldest to newest. Bronze before
  // Silver becomes Up, Silver before Silver Stay and Silver before Bronze Down.
  LeagueSeasonHistoryScript::SetProgressions(periods);
  std::vector<users::LeagueProgression> marks;
  for (const LeagueHistory& period : periods) marks.push_back(period.Progression);
  // An unranked period has no move, to it or from it; the newest has none yet.
  EXPECT_THAT(marks, testing::ElementsAre(Up, Stay, Down, None, None, Stay, None));
}

class LeagueHistoryStrip : public EngineTest {
 protected:
  LeagueHistoryStrip() : root(LoadScene()) {
    auto& repo = root.Add<LeagueRepoScript>();
    repo.LoadArt();
    strip = &BuildLeagueHistoryStrip(root, repo, Stretch());
    Frames(2);
  }
  // Keeps the active cells in tree order. The first strip test relies on that order when it takes
  // shown[0] for the first period.
  std::vector<LeagueHistoryExposer*> ShownCells() {
    std::vector<LeagueHistoryExposer*> shown;
    for (auto* cell : root.GetAllInChildren<LeagueHistoryExposer>()) {
      if (cell->Active()) shown.push_back(cell);
    }
    return shown;
  }
  // The JSON has no field for the move, so Progression is set after parsing. Doubled braces are
  // literal ones to fmt: period 2 in Silver with 40 points becomes {"p":2,"lid":2,"s":40}.
  static LeagueHistory Period(int period, users::LeagueId id, int score, users::LeagueProgression progression) {
    LeagueHistory league(Json::Parse(fmt::format(R"({{"p":{},"lid":{},"s":{}}})", period, int(id), score)));
    league.Progression = progression;
    return league;
  }
  Node& root;
  LeagueHistoryFiniteListManager* strip = nullptr;
};

TEST_F(LeagueHistoryStrip, EachPeriodShowsItsBadgeScoreAndMoveAndNoneShowsNoArrow) {
  using enum users::LeagueProgression;
  strip->SetItems({Period(1, users::LeagueId::Bronze, 1500, Up), Period(2, users::LeagueId::Silver, 40, None)});
  Frames(2);
  const auto shown = ShownCells();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->score->GetText(), "1,500");
  EXPECT_TRUE(shown[0]->progressionIcon->GetNode().IsActiveSelf());
  EXPECT_FALSE(shown[1]->progressionIcon->GetNode().IsActiveSelf());
  EXPECT_EQ(shown[1]->leagueIcon->GetSprite(), root.Get<LeagueRepoScript>()->GetLeagueSprite(2));
  // The scrolled area is exactly as wide as its items, so it must also shrink to 0 for an empty
  // list.
  EXPECT_EQ(strip->scrollTransform->Size().x, 2 * strip->widthElem);

  strip->SetItems({});
  Frames(2);
  EXPECT_THAT(ShownCells(), testing::IsEmpty());
  EXPECT_EQ(strip->scrollTransform->Size().x, 0);
}

TEST_F(LeagueHistoryStrip, MorePeriodsThanCellsAreReachedByScrollingAndANewListStartsAgainFromTheFirst) {
  using enum users::LeagueProgression;
  const auto periods = [](int count) {
    std::vector<LeagueHistory> all;
    // The score repeats the period's number, so a cell's text tells which period it holds.
    for (int period = 1; period <= count; ++period) all.push_back(Period(period, users::LeagueId::Gold, period, Stay));
    return all;
  };
  const auto scores = [&] {
    std::set<std::string> shown;
    for (auto* cell : ShownCells()) shown.insert(cell->score->GetText());
    return shown;
  };
  strip->SetItems(periods(40));
  strip->GoToIndex(40);
  Frames(3);
  EXPECT_TRUE(scores().contains("40"));
  // Period 1 has given up its place, which shows that the strip does not keep a shown cell for
  // every period.
  EXPECT_FALSE(scores().contains("1"));
  // The cells come back to their first places with the new list, whose first periods show.
  strip->SetItems(periods(3));
  strip->GoToIndex(0);
  Frames(3);
  // Comparing the whole set also catches a cell still showing one of the forty earlier periods.
  EXPECT_EQ(scores(), (std::set<std::string>{"1", "2", "3"}));
}

}  // namespace
}  // namespace zedivi::progression
