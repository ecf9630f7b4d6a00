/*
 * Fills the history panel, which shows either the periods of the running season or the seasons
 * already played. Each Receive method activates the panel, hands the league repository and the
 * entries to its list, sets the header description and starts the opening slide. The row classes
 * then draw one entry each, and RequestQuit slides the panel out and deactivates it. Both modes
 * share one node, so each method also hides the other mode's list, and a request made while the
 * panel is active is ignored.
 */
#include "profile/profile_history.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

#include "engine/core/log.h"
#include "engine/io/text.h"
#include "foundation/helpers/animation_helper.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"

namespace zedivi::profile {

using users::LeagueId;
using users::LeagueProgression;

void ProfileHistoryDesc::SetView(const progression::LeagueRepoScript& repository, ProfileHistoryMode mode,
                                 const progression::LeagueHistory* league, int32_t end) {
  // A null league means an empty history: the header then shows the None league and an empty
  // season name.
  if (!league) return SetInfos(repository, mode, LeagueId::None, "", end);
  SetInfos(repository, mode, league->Id, league->NameLeague, end);
}

void ProfileHistoryDesc::SetInfos(const progression::LeagueRepoScript& repository, ProfileHistoryMode mode, LeagueId id,
                                  const std::string& leagueName, int32_t end) {
  // Icon and league name are set for any mode. An unknown mode keeps the title, colour and timer
  // of the previous call.
  infoIconLeague->SetSprite(repository.GetBigLeagueSprite(id));
  infoLeague->SetText(repository.GetLeagueName(id));
  auto& localization = LocalizationManager::Instance();
  switch (mode) {
    case ProfileHistoryMode::LEAGUES:
      infoBack->SetFill(colorLeague);
      infoTitle->SetText(ToUpper(Localize(TITLE_DESC_HISTORY_LEAGUES)));
      // The timer is hidden here, so the end date has no effect in this mode.
      timerContainer->SetActive(false);
      return;
    case ProfileHistoryMode::SEASON:
      infoBack->SetFill(colorSeason);
      infoTitle->SetText(
          ToUpper(Localize(TITLE_DESC_HISTORY_SEASON, {{"%SEASON_NAME%", localization.GetSeasonName(leagueName)}})));
      timerContainer->SetActive(true);
      dateEndSeason->SetText(fmt::format("{} ({})", localization.GetDate(end), localization.GetHourOfDay(end)));
      return;
    default: {
      // A mode outside the list is written as its number.
      const std::string number = std::to_string(static_cast<int>(mode));
      LogError("Unknown mode in ProfileHistoryDesc: {0}", boost::describe::enum_to_string(mode, number.c_str()));
    }
  }
}

void ProfileSeasonHistoryExposer::SetLeagueHistoryExposed(const progression::LeagueHistory& toShow) {
  currentLeague = toShow;
  leagueImage->SetSprite(leagueRepos->GetBigLeagueSprite(toShow.Id));
  title->SetText(Localize(KeySeasonWeek, {{"%PERIOD_NB%", LocalizeNumber(toShow.Period)}}));
  score->SetText(Localize(KeyScore, {{KeyReplaceScore, LocalizeNumber(toShow.Score)}}));
  for (size_t index = 0; index < progression.size(); ++index) {
    // The numeric value of the progression picks the node, so the array must follow the order of
    // the enum. With the value 1, node 1 is switched on and the others off; a value beyond the
    // array switches all of them off.
    progression[index]->SetActive(static_cast<int>(index) == static_cast<int>(toShow.Progression));
  }
}

void ProfileLeaguesHistoryExposer::SendRepos(progression::LeagueRepoScript& repository) {
  leagueRepos = repository;
  // An entry may reach the row before the repository does. It was kept then, and is drawn now.
  if (currentLeague) SetLeagueHistoryExposed(*currentLeague);
}

void ProfileLeaguesHistoryExposer::SetLeagueHistoryExposed(const progression::LeagueHistory& toShow) {
  currentLeague = toShow;
  // Without the repository there are no sprites or names yet; the entry stored above waits for
  // SendRepos.
  if (!leagueRepos) return;
  leagueImage->SetSprite(leagueRepos->GetBigLeagueSprite(toShow.Id));
  const std::string unranked = Localize(KeyLeagueUnranked);
  title->SetText(toShow.NameLeague.empty()
                     ? unranked
                     : LocalizationManager::Instance().GetSeasonName(toShow.NameLeague, unranked));
  rank->SetText(Localize(KeyRank, {{"%RANK%", LocalizeNumber(toShow.Rank)}}));
  leagueName->SetText(leagueRepos->GetFullLeagueName(toShow.Id));
}

LeagueProgression CanvasProfileHistory::GetProgression(LeagueId currentId, LeagueId nextId) {
  // None is tested first, because the comparisons below would otherwise rank it as a league.
  if (currentId == LeagueId::None || nextId == LeagueId::None) return LeagueProgression::None;
  if (currentId < nextId) return LeagueProgression::Up;
  if (nextId < currentId) return LeagueProgression::Down;
  return LeagueProgression::Stay;
}

// Marks how the player moved on from each period. For ids 3, 2, 2, newest first and none of them
// None, the result is None, Up, Stay: the newest has no successor, the middle one led from 2 to 3,
// and the oldest led from 2 to 2.
void CanvasProfileHistory::SetProgression(std::vector<progression::LeagueHistory>& newestFirst) {
  // Each period against the one after it, which comes just before it here.
  for (size_t index = 0; index < newestFirst.size(); ++index) {
    newestFirst[index].Progression =
        index == 0 ? LeagueProgression::None : GetProgression(newestFirst[index].Id, newestFirst[index - 1].Id);
  }
}

void CanvasProfileHistory::MyInitialize() { quitButton->Clicked().Connect(*this, &CanvasProfileHistory::RequestQuit); }

void CanvasProfileHistory::SetHeaderImage() {
  // Any language other than English gets the French image.
  headerImage->SetSprite(LocalizationManager::Instance().LanguageIsEnglish() ? headerSpriteEnglish
                                                                             : headerSpriteFrench);
}

void CanvasProfileHistory::ReceiveSeasonHistory(const std::vector<progression::LeagueHistory>& history,
                                                int32_t timeLeft) {
  // The node stays active until the closing slide ends, so a request during that slide is dropped
  // too.
  if (GetNode().IsActiveInHierarchy()) return;
  GetNode().SetActive(true);
  SetHeaderImage();
  // Works on a reversed copy, which leaves the caller's list oldest first. The progressions must
  // be set before the list receives the entries.
  std::vector<progression::LeagueHistory> newestFirst(history.rbegin(), history.rend());
  SetProgression(newestFirst);
  leaguesListContainer->SetActive(false);
  seasonListContainer->SetActive(!newestFirst.empty());
  // The repository goes first, since a season row uses it without a test.
  seasonInifinitList->SendRepos(*leagueRepos_);
  seasonManagerList->SetItemsAndMode(newestFirst);
  titleHistory->SetText(Localize(TitleSeason));
  emptyHistory->SetText(Localize(EmptySeason));
  emptyHistory->GetNode().SetActive(newestFirst.empty());
  // The newest period heads the panel. The last argument is shown as a date and an hour, so
  // timeLeft must hold the end of the season, not a remaining duration.
  descHistory->SetView(*leagueRepos_, ProfileHistoryMode::SEASON, newestFirst.empty() ? nullptr : &newestFirst.front(),
                       timeLeft);
  Open();
}

void CanvasProfileHistory::ReceiveLeagueHistory(const std::vector<progression::LeagueHistory>& history) {
  if (GetNode().IsActiveInHierarchy()) return;
  GetNode().SetActive(true);
  SetHeaderImage();
  leaguesInfinitList->SendRepos(*leagueRepos_);
  // The seasons are shown in the order received, and their progression is not computed.
  leaguesManagerList->SetItemsAndMode(history);
  titleHistory->SetText(Localize(TitleLeagues));
  emptyHistory->SetText(Localize(EmptyLeagues));
  emptyHistory->GetNode().SetActive(history.empty());
  leaguesListContainer->SetActive(!history.empty());
  seasonListContainer->SetActive(false);
  const progression::LeagueHistory* best = nullptr;
  for (const auto& entry : history) {
    // The strict comparison keeps the first of equal leagues: for ids 2, 4, 4 the second entry
    // wins. An empty history leaves the pointer null.
    if (!best || entry.Id > best->Id) best = &entry;
  }
  descHistory->SetView(*leagueRepos_, ProfileHistoryMode::LEAGUES, best, 0);
  Open();
}

// Both callers activate and fill the panel before this, so the slide starts with its final
// content.
void CanvasProfileHistory::Open() {
  AnimationHelper::InitBeforeOpen(*top, *main);
  AnimationHelper::GetOpeningSequence(*top, *main);
}

void CanvasProfileHistory::RequestQuit() {
  // The flag stops a second click from starting another closing slide while the first one runs. It
  // is cleared on completion, so the panel can be closed again after its next opening.
  if (closing_ || !GetNode().IsActiveInHierarchy()) return;
  closing_ = true;
  AnimationHelper::GetClosingSequence(*top, *main).OnComplete([this] {
    closing_ = false;
    GetNode().SetActive(false);
  });
}

// Opens no help itself: listeners of onHelp receive the configured id.
void CanvasProfileHistory::InfoClickedHandler() { onHelp.Invoke(config_->GetString(LeagueFaqIdKey)); }

}  // namespace zedivi::profile
