#include "progression/leagues/league_history.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/sprite.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "progression/leagues/league_repo.h"
#include "ui/kit.h"
#include "ui/theme.h"

namespace zedivi::progression {
namespace {

using namespace ui;

constexpr int kCells = 12;

}  // namespace

void LeagueHistoryExposer::SetLeague(const LeagueHistory& league) {
  const auto progression = static_cast<size_t>(league.Progression);
  progressionIcon->SetSprite(progressionImages.at(progression));
  progressionIcon->GetNode().SetActive(league.Progression != users::LeagueProgression::None);
  leagueIcon->SetSprite(leagueImages.at(std::clamp(static_cast<int>(league.Id), 0, 6)));
  period->SetText(Localize(periodKey, {{"%PERIOD_NB%", std::to_string(league.Period)}}));
  score->SetText(LocalizationManager::Instance().GetNumberStringFormat(league.Score));
}

float LeagueHistoryFiniteListManager::IndexRatio(int index, int count) {
  return static_cast<float>(std::max(0, index - 1)) / static_cast<float>(std::max(1, count - 1));
}

void LeagueHistoryFiniteListManager::InitializeCollection(std::vector<Ref<LeagueHistoryExposer>> cells) {
  visibleItems_ = std::move(cells);
  Convert(FirstShown());
}

void LeagueHistoryFiniteListManager::SetItems(std::vector<LeagueHistory> leagues) {
  Items = std::move(leagues);
  scrollTransform->SetPlacement(LeftBand(widthElem * static_cast<float>(Items.size())));
  if (visibleItems_) InitializeCollection(*visibleItems_);
}

void LeagueHistoryFiniteListManager::ApplyConversion(LeagueHistoryExposer& cell, int realItemIndex) {
  if (realItemIndex < 0 || realItemIndex >= static_cast<int>(Items.size())) return cell.SetActive(false);
  if (!cell.Active()) cell.SetActive(true);
  cell.ExposedTransform().SetAnchoredPosition({widthElem * static_cast<float>(realItemIndex) + 4, 0});
  cell.SetLeague(Items[realItemIndex]);
}

void LeagueHistoryFiniteListManager::Convert(int first) {
  firstIndex_ = first;
  for (int i = 0; i < static_cast<int>(visibleItems_->size()); ++i) ApplyConversion(*(*visibleItems_)[i], first + i);
}

int LeagueHistoryFiniteListManager::FirstShown() const {
  const float shift = -scrollTransform->AnchoredPosition().x;
  return std::max(0, static_cast<int>(std::floor(shift / widthElem)));
}

void LeagueHistoryFiniteListManager::OnLateUpdate() {
  if (visibleItems_ && FirstShown() != firstIndex_) Convert(FirstShown());
}

void LeagueSeasonHistoryScript::OnStart() {
  historyButton->Clicked().Connect(*this, &LeagueSeasonHistoryScript::ShowHistory);
  resultButton->Clicked().Connect(*this, &LeagueSeasonHistoryScript::ShowResult);
}

void LeagueSeasonHistoryScript::Refresh() {
  ShowResult();
  historyButton->GetNode().SetActive(false);
  StartRoutine(Fetch(fetching_.Renew()));
}

Task<> LeagueSeasonHistoryScript::Fetch(CancellationToken token) {
  const auto answer = co_await service_->GetCurrentSeasonStats(config->GetString(PersistentData::UidKey), token);
  if (token.IsCancellationRequested() || answer.IsErr()) co_return;
  std::vector<LeagueHistory> periods;
  for (const LeagueHistoryJson& period : answer.Value().SeasonHistory) periods.emplace_back(period);
  SetProgressions(periods);
  const int count = static_cast<int>(periods.size());
  strip->SetItems(std::move(periods));
  strip->GoToIndex(count);
  historyButton->GetNode().SetActive(count > 0);
}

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
  Node& viewport = parent.AddChild("LeagueHistory", placement);
  viewport.Add<HitArea>();
  viewport.Add<RectMask>();
  Node& content = viewport.AddChild("Content", LeftBand(0));
  auto& scroll = viewport.Add<ScrollView>();
  scroll.content = content;
  scroll.horizontal = true;
  scroll.vertical = false;
  auto& strip = viewport.Add<LeagueHistoryFiniteListManager>();
  strip.scroll = scroll;
  strip.scrollTransform = content;

  std::vector<Ref<LeagueHistoryExposer>> cells;
  for (int i = 0; i < kCells; ++i) {
    Node& cell = Plate(content, "Period", theme::kRowShape, MiddleLeft({}, {strip.widthElem - 8, 150})).GetNode();
    auto& exposer = cell.Add<LeagueHistoryExposer>();
    exposer.exposedTransform = cell;
    exposer.period = Label(cell, "Period", "", theme::kCaption, TopBand(26, 6));
    exposer.leagueIcon = Picture(cell, "League", "", Centered({0, 4}, {64, 64}));
    exposer.progressionIcon = Picture(cell, "Move", "", Centered({40, 24}, {30, 30}));
    exposer.score = Label(cell, "Score", "", theme::kName, BottomBand(30, 6));
    for (int id = 0; id < 7; ++id) exposer.leagueImages[id] = repo.GetLeagueSprite(id);
    exposer.progressionImages = {Sprite(), repo.Up(), repo.Stay(), repo.Down()};
    cells.emplace_back(exposer);
  }
  strip.InitializeCollection(std::move(cells));
  return strip;
}

}  // namespace zedivi::progression
