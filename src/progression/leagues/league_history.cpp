/*
 * Shows a season's past periods as a horizontal strip and switches a result between its own side
 * and that history. `Refresh` starts a fetch; the answer's periods get their up, stay or down mark
 * from their neighbours, then go to the list manager, which fills a fixed set of cells that are
 * reused as the strip scrolls.
 */
#include "progression/leagues/league_history.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/sprite.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "lists/list_view.h"
#include "progression/leagues/league_repo.h"
#include "ui/kit.h"
#include "ui/theme.h"

namespace zedivi::progression {
namespace {

using namespace ui;

constexpr int kCells = 12;

}  // namespace

// The progression's value is the index into `progressionImages`, so that array must keep the
// enum's order. A league id outside 0 to 6 takes the nearest badge: 9 shows badge 6.
void LeagueHistoryExposer::SetLeague(const LeagueHistory& league) {
  const auto progression = static_cast<size_t>(league.Progression);
  progressionIcon->SetSprite(progressionImages.at(progression));
  progressionIcon->GetNode().SetActive(league.Progression != users::LeagueProgression::None);
  leagueIcon->SetSprite(leagueImages.at(std::clamp(static_cast<int>(league.Id), 0, 6)));
  period->SetText(Localize(periodKey, {{"%PERIOD_NB%", std::to_string(league.Period)}}));
  score->SetText(LocalizationManager::Instance().GetNumberStringFormat(league.Score));
}

// Maps a period to a scroll position from 0 to 1. With 5 periods, index 5 gives 4/4 = 1, the far
// end, and index 3 gives 2/4 = 0.5. The two `max` calls keep index 0 from going negative and a
// count of 0 or 1 from dividing by zero.
float LeagueHistoryFiniteListManager::IndexRatio(int index, int count) {
  return static_cast<float>(std::max(0, index - 1)) / static_cast<float>(std::max(1, count - 1));
}

// The first call keeps a pointer to the scroll's own vector, which must outlive this manager's use
// of it, and a snapshot of its order and places. Later calls restore both, because scrolling has
// shuffled the cells and the base must number them from the start again.
void LeagueHistoryFiniteListManager::InitializeCollection(Cells& cells) {
  if (!visibleItems) {
    visibleItems = &cells;
    firstOrder_ = cells;
    for (const auto& cell : cells) firstPlaces_.push_back(cell->ExposedTransform->LocalPosition());
  } else {
    cells = firstOrder_;
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->ExposedTransform->SetLocalPosition(firstPlaces_[i]);
  }
  Base::InitializeCollection(cells);
}

void LeagueHistoryFiniteListManager::SetItems(std::vector<LeagueHistory> leagues) {
  Items = std::move(leagues);
  scrollTransform->SetPlacement(LeftBand(static_cast<float>(widthElem * Count())));
  // Before the first initialisation there are no cells to fill, so the periods are just stored.
  if (visibleItems) InitializeCollection(*visibleItems);
}

void LeagueHistoryFiniteListManager::ApplyConversion(LeagueHistoryExposer& cell, int realItemIndex) {
  Base::ApplyConversion(cell, realItemIndex);
  // A cell with no period hides instead of keeping the previous one's content, and comes back once
  // it is reused for a real period.
  if (!HasModel(realItemIndex)) return cell.SetActive(false);
  if (!cell.Active()) cell.SetActive(true);
  cell.SetLeague(Items[realItemIndex]);
}

void LeagueSeasonHistoryScript::OnStart() {
  historyButton->Clicked().Connect(*this, &LeagueSeasonHistoryScript::ShowHistory);
  resultButton->Clicked().Connect(*this, &LeagueSeasonHistoryScript::ShowResult);
}

void LeagueSeasonHistoryScript::Refresh() {
  ShowResult();
  // Hidden until the new answer is in, so that the way to an older history is not open meanwhile.
  historyButton->GetNode().SetActive(false);
  StartRoutine(Fetch(fetching_.Renew()));
}

Task<> LeagueSeasonHistoryScript::Fetch(CancellationToken token) {
  const auto answer = co_await service_->GetCurrentSeasonStats(config->GetString(PersistentData::UidKey), token);
  // The token is checked after the wait, as a newer `Refresh` may have replaced this fetch. On an
  // error the button stays hidden.
  if (token.IsCancellationRequested() || answer.IsErr()) co_return;
  std::vector<LeagueHistory> periods;
  for (const LeagueHistoryJson& period : answer.Value().SeasonHistory) periods.emplace_back(period);
  SetProgressions(periods);
  const int count = static_cast<int>(periods.size());
  strip->SetItems(std::move(periods));
  strip->GoToIndex(count);
  historyButton->GetNode().SetActive(count > 0);
}

// Compares each period with the next one: leagues 2, 3, 3, 1 become Up, Stay, Down and None. An
// unranked period on either side also gives None.
void LeagueSeasonHistoryScript::SetProgressions(std::vector<LeagueHistory>& oldestFirst) {
  using users::LeagueId, users::LeagueProgression;
  for (size_t index = 0; index < oldestFirst.size(); ++index) {
    const LeagueId now = oldestFirst[index].Id;
    const LeagueId next = index + 1 < oldestFirst.size() ? oldestFirst[index + 1].Id : LeagueId::None;
    oldestFirst[index].Progression = now == LeagueId::None || next == LeagueId::None ? LeagueProgression::None
                                     : now < next                                    ? LeagueProgression::Up
                                     : next < now                                    ? LeagueProgression::Down
                                                                                     : LeagueProgression::Stay;
  }
}

LeagueHistoryFiniteListManager& BuildLeagueHistoryStrip(Node& parent, const LeagueRepoScript& repo,
                                                        const Placement& placement) {
  // The cells' pitch; it must equal the manager's `widthElem`, from which the content's width is
  // worked out.
  constexpr int kWidth = 132;
  const lists::ListShape shape{.vertical = false, .pitch = kWidth, .views = kCells};
  const auto strip = lists::AssembleList<LeagueHistoryFiniteListScroll, LeagueHistoryFiniteListManager>(
      parent, "LeagueHistory", placement, shape, [&repo](Node& slot) -> LeagueHistoryExposer& {
        Node& cell = Plate(slot, "Period", theme::kRowShape, Centered({kWidth - 8, 150})).GetNode();
        auto& exposer = cell.Add<LeagueHistoryExposer>();
        exposer.period = Label(cell, "Period", "", theme::kCaption, TopBand(26, 6));
        exposer.leagueIcon = Picture(cell, "League", "", Centered({0, 4}, {64, 64}));
        exposer.progressionIcon = Picture(cell, "Move", "", Centered({40, 24}, {30, 30}));
        exposer.score = Label(cell, "Score", "", theme::kName, BottomBand(30, 6));
        for (int id = 0; id < 7; ++id) exposer.leagueImages[id] = repo.GetLeagueSprite(id);
        exposer.progressionImages = {Sprite(), repo.Up(), repo.Stay(), repo.Down()};
        return exposer;
      });
  return strip.models;
}

}  // namespace zedivi::progression
