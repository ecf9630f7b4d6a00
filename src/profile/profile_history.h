#pragma once

#include <string>
#include <vector>

#include "engine/canvas/text.h"
#include "foundation/config/config_asset.h"
#include "lists/item_async_list.h"
#include "progression/league.h"
#include "progression/leagues/league_repo.h"
#include "ui/kit.h"
#include "ui/screen_host.h"

// The history of a player's leagues: the periods of the current season, or the seasons before it.

namespace zedivi::profile {

enum class ProfileHistoryMode { NONE = 0, SEASON = 1, LEAGUES = 2 };

/// The block over the list: the league of the newest period, or the best league reached, and the season's end.
class ProfileHistoryDesc final : public Component {
 public:
  static constexpr char TITLE_DESC_HISTORY_LEAGUES[] = "PROFILE_HISTORY_LEAGUES_DESC";
  static constexpr char TITLE_DESC_HISTORY_SEASON[] = "PROFILE_HISTORY_SEASON_DESC";

  void SetView(ProfileHistoryMode mode, const progression::LeagueHistory* league, int32_t end);
  void SetInfos(ProfileHistoryMode mode, users::LeagueId id, const std::string& leagueName, int32_t end);

  Gradient colorSeason, colorLeague;
  Ref<Shape> infoBack;
  Ref<Image> infoIconLeague;
  Ref<Text> infoTitle, infoLeague;
  Inject<progression::LeagueRepoScript> leagueRepos;
  Ref<Node> timerContainer;
  Ref<Text> dateEndSeason;
};

/// A period of the season: its league, its number, its score and how the league moved from it.
class ProfileSeasonHistoryExposer final : public Component {
 public:
  static constexpr char KeySeasonWeek[] = "PROFILE_HISTORY_SEASON_WEEK";
  static constexpr char KeyScore[] = "PROFILE_HISTORY_SCORE_VALUE";
  static constexpr char KeyReplaceScore[] = "%SCORE%";

  void SetLeagueHistoryExposed(const progression::LeagueHistory& toShow);

  progression::LeagueHistory currentLeague{progression::LeagueHistoryJson{}};
  Ref<Text> title, score;
  Ref<Image> leagueImage;
  Inject<progression::LeagueRepoScript> leagueRepos;
  /// One marker for each way the league moved, in the order of `LeagueProgression`.
  std::vector<Ref<Node>> progression;
};

/// A season before this one: its name, the league reached and the rank.
class ProfileLeaguesHistoryExposer final : public Component {
 public:
  static constexpr char KeyRank[] = "PROFILE_HISTORY_LEAGUES_RANK";
  static constexpr char KeyLeagueUnranked[] = "LEAGUE_NAME_UNRANKED";

  void SetLeagueHistoryExposed(const progression::LeagueHistory& toShow);

  progression::LeagueHistory currentLeague{progression::LeagueHistoryJson{}};
  Ref<Text> title, leagueName, rank;
  Ref<Image> leagueImage;
  Inject<progression::LeagueRepoScript> leagueRepos;
};

/// The entries, a row for each one in sight filled by `SetLeagueHistoryExposed`; each opening starts again from the
/// top.
template <class Exposer>
class ProfileHistoryListManager final : public lists::PlainItemAsyncList<Exposer, progression::LeagueHistory> {
 public:
  void SetItemsAndMode(std::vector<progression::LeagueHistory> allHistory) {
    this->RepopulateList(std::move(allHistory));
  }
};
using ProfileSeasonHistoryListManager = ProfileHistoryListManager<ProfileSeasonHistoryExposer>;
using ProfileLeaguesHistoryListManager = ProfileHistoryListManager<ProfileLeaguesHistoryExposer>;
/// The models and the views are one list.
using ProfileSeasonHistoryInfinitList = ProfileSeasonHistoryListManager;
using ProfileLeaguesHistoryInifinitList = ProfileLeaguesHistoryListManager;

/// The full-size history, opened from a profile's league badge.
class CanvasProfileHistory final : public Component {
 public:
  static constexpr char TitleSeason[] = "PROFILE_HISTORY_SEASON_TITLE";
  static constexpr char TitleLeagues[] = "PROFILE_HISTORY_LEAGUES_TITLE";
  static constexpr char EmptySeason[] = "PROFILE_HISTORY_SEASON_EMPTY";
  static constexpr char EmptyLeagues[] = "PROFILE_HISTORY_LEAGUES_EMPTY";
  static constexpr char LeagueFaqIdKey[] = "leagueFAQId";

  /// Newest period first; nothing while it is open.
  void ReceiveSeasonHistory(const std::vector<progression::LeagueHistory>& history, int32_t timeLeft);
  void ReceiveLeagueHistory(const std::vector<progression::LeagueHistory>& history);
  void RequestQuit();
  void InfoClickedHandler();
  static users::LeagueProgression GetProgression(users::LeagueId currentId, users::LeagueId nextId);

  Ref<Node> main, top;
  Ref<ui::KitButton> quitButton;
  Ref<Text> titleHistory, emptyHistory;
  /// The header's picture, which names the seasons in the player's language.
  Ref<Image> headerImage;
  Sprite headerSpriteEnglish, headerSpriteFrench;
  Ref<ProfileHistoryDesc> descHistory;
  Ref<Node> leaguesListContainer, seasonListContainer;
  Ref<ProfileLeaguesHistoryListManager> leaguesManagerList;
  Ref<ProfileSeasonHistoryListManager> seasonManagerList;
  Event<> informHistoryClosed;
  /// The help entry to show.
  Event<std::string> onHelp;

 private:
  void MyInitialize() override;
  void OnDisabled() override { informHistoryClosed.Invoke(); }
  void Open();
  void SetHeaderImage();
  static void SetProgression(std::vector<progression::LeagueHistory>& newestFirst);

  Inject<AbstractConfigAsset> config_;
  bool closing_ = false;
};

/// The history as the profiles hold it, built at its first opening.
struct ProfileHistoryPanel {
  /// Builds it if need be.
  CanvasProfileHistory& History() const { return *panel.Built().GetNode().Get<CanvasProfileHistory>(); }

  ui::LazyPanel panel;
};

/// Adds the history, a full-size panel of the host, built at its first opening.
ProfileHistoryPanel AddProfileHistory(ui::ScreenHost& host);

}  // namespace zedivi::profile
