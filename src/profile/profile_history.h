#pragma once

#include <boost/describe/enum.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/scroll/scroll_view.h"
#include "engine/canvas/text.h"
#include "foundation/config/config_asset.h"
#include "lists/collection_managers.h"
#include "lists/infinite_scroll.h"
#include "progression/league.h"
#include "progression/leagues/league_repo.h"
#include "ui/kit.h"
#include "ui/screen_host.h"

// The history of a player's leagues: the periods of the current season, or the seasons before it.

namespace zedivi::profile {

enum class ProfileHistoryMode { NONE = 0, SEASON = 1, LEAGUES = 2 };
BOOST_DESCRIBE_ENUM(ProfileHistoryMode, NONE, SEASON, LEAGUES)

/// The block over the list: the league of the newest period, or the best league reached, and the season's end.
class ProfileHistoryDesc final : public Component {
 public:
  static constexpr char TITLE_DESC_HISTORY_LEAGUES[] = "PROFILE_HISTORY_LEAGUES_DESC";
  static constexpr char TITLE_DESC_HISTORY_SEASON[] = "PROFILE_HISTORY_SEASON_DESC";

  void SetView(const progression::LeagueRepoScript& repository, ProfileHistoryMode mode,
               const progression::LeagueHistory* league, int32_t end);
  void SetInfos(const progression::LeagueRepoScript& repository, ProfileHistoryMode mode, users::LeagueId id,
                const std::string& leagueName, int32_t end);

  Gradient colorSeason, colorLeague;
  Ref<Shape> infoBack;
  Ref<Image> infoIconLeague;
  Ref<Text> infoTitle, infoLeague;
  Ref<Node> timerContainer;
  Ref<Text> dateEndSeason;
};

/// A period of the season: its league, its number, its score and how the league moved from it.
class ProfileSeasonHistoryExposer final : public Component, public lists::IExposeTransform {
 public:
  static constexpr char KeySeasonWeek[] = "PROFILE_HISTORY_SEASON_WEEK";
  static constexpr char KeyScore[] = "PROFILE_HISTORY_SCORE_VALUE";
  static constexpr char KeyReplaceScore[] = "%SCORE%";

  /// Kept for the next entry that the row shows.
  void SendRepos(progression::LeagueRepoScript& repository) { leagueRepos = repository; }
  void SetLeagueHistoryExposed(const progression::LeagueHistory& toShow);

  Ref<progression::LeagueRepoScript> leagueRepos;
  progression::LeagueHistory currentLeague{progression::LeagueHistoryJson{}};
  Ref<Text> title, score;
  /// One marker for each way the league moved, in the order of `LeagueProgression`.
  std::vector<Ref<Node>> progression;
  Ref<Image> leagueImage;
};

/// A season before this one: its name, the league reached and the rank.
class ProfileLeaguesHistoryExposer final : public Component, public lists::IExposeTransform {
 public:
  static constexpr char KeyRank[] = "PROFILE_HISTORY_LEAGUES_RANK";
  static constexpr char KeyLeagueUnranked[] = "LEAGUE_NAME_UNRANKED";

  /// Also shows again the entry held, which waited for it.
  void SendRepos(progression::LeagueRepoScript& repository);
  /// Without the repository, the entry is only held.
  void SetLeagueHistoryExposed(const progression::LeagueHistory& toShow);

  Ref<progression::LeagueRepoScript> leagueRepos;
  std::optional<progression::LeagueHistory> currentLeague;
  Ref<Text> title;
  Ref<Image> leagueImage;
  Ref<Text> leagueName, rank;
};

using ProfileSeasonHistoryExposerEvent = lists::RowEvent<ProfileSeasonHistoryExposer>;
using ProfileSeasonHistoryListExposerEvent = lists::RowsEvent<ProfileSeasonHistoryExposer>;
using ProfileLeaguesHistoryExposerEvent = lists::RowEvent<ProfileLeaguesHistoryExposer>;
using ProfileLeaguesHistoryListExposerEvent = lists::RowsEvent<ProfileLeaguesHistoryExposer>;

/// A few rows that move from one end to the other as the history scrolls.
template <class Exposer>
class ProfileHistoryInfiniteList final : public lists::AInfiniteScrollScript<Exposer> {
 public:
  void SendRepos(progression::LeagueRepoScript& repository) {
    for (const Ref<Exposer>& row : this->items) row->SendRepos(repository);
  }
};
using ProfileSeasonHistoryInfinitList = ProfileHistoryInfiniteList<ProfileSeasonHistoryExposer>;
using ProfileLeaguesHistoryInifinitList = ProfileHistoryInfiniteList<ProfileLeaguesHistoryExposer>;

/// Gives each row the entry of its place. It keeps the rows' first order and places, and puts them back each time it
/// is disabled, so that every opening starts at the top in the first layout.
template <class Exposer>
class ProfileHistoryListManager final
    : public lists::AFiniteScrollCollectionManagerScript<Exposer, progression::LeagueHistory> {
  using Base = lists::AFiniteScrollCollectionManagerScript<Exposer, progression::LeagueHistory>;

 public:
  using Rows = std::vector<Ref<Exposer>>;

  void SetItemsAndMode(const std::vector<progression::LeagueHistory>& allHistory) {
    this->Items = allHistory;
    Node& content = *scrollRect->content;
    content.SetSize({content.Size().x, static_cast<float>(sizeElem) * static_cast<float>(this->Count())});
    scrollRect->SetHorizontalPosition(0);
    if (originalItems) InitializeCollection(*originalItems);
  }

  void InitializeCollection(Rows& rows) override {
    Base::InitializeCollection(rows);
    if (originalItems) return;
    originalItems = &rows;
    savedItems = rows;
    savedPosition = SavePosition(savedItems);
  }

  static std::vector<Vec2> SavePosition(const Rows& rows) {
    std::vector<Vec2> positions;
    for (const Ref<Exposer>& row : rows) positions.push_back(row->ExposedTransform->LocalPosition());
    return positions;
  }

  /// The height of one row.
  int sizeElem = 0;
  Ref<ScrollView> scrollRect;
  /// The rows in their first order; the scroll base's own array, which it reorders; each row's first place.
  Rows savedItems;
  Rows* originalItems = nullptr;
  std::vector<Vec2> savedPosition;

 protected:
  void ApplyConversion(Exposer& row, int realItemIndex) override {
    Base::ApplyConversion(row, realItemIndex);
    if (!this->HasModel(realItemIndex)) return row.GetNode().SetActive(false);
    if (!row.GetNode().IsActiveSelf()) row.GetNode().SetActive(true);
    row.SetLeagueHistoryExposed(this->Items[realItemIndex]);
  }

  void OnDisabled() override {
    // The content back at its start, and the rows as they first were.
    scrollRect->StopMovement();
    scrollRect->content->SetAnchoredPosition({0, 0});
    if (!originalItems) return;
    *originalItems = savedItems;
    for (size_t index = 0; index < savedItems.size(); ++index) {
      savedItems[index]->ExposedTransform->SetLocalPosition(savedPosition[index]);
    }
  }
};
using ProfileSeasonHistoryListManager = ProfileHistoryListManager<ProfileSeasonHistoryExposer>;
using ProfileLeaguesHistoryListManager = ProfileHistoryListManager<ProfileLeaguesHistoryExposer>;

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
  Ref<ProfileLeaguesHistoryInifinitList> leaguesInfinitList;
  Ref<ProfileLeaguesHistoryListManager> leaguesManagerList;
  Ref<ProfileSeasonHistoryInfinitList> seasonInifinitList;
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
  Inject<progression::LeagueRepoScript> leagueRepos_;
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
