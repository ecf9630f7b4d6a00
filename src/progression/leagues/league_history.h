#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "animbind/league_season_result_controller.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/scene/node.h"
#include "foundation/config/config_asset.h"
#include "lists/collection_managers.h"
#include "progression/league.h"
#include "ui/kit.h"

namespace zedivi::progression {

class LeagueRepoScript;

/// One past period: its number, its league's badge, the score and where the player went after it.
class LeagueHistoryExposer final : public Component, public lists::IExposeTransform {
 public:
  void SetLeague(const LeagueHistory& league);
  bool Active() const { return GetNode().IsActiveSelf(); }
  void SetActive(bool active) { GetNode().SetActive(active); }

  Ref<Image> progressionIcon, leagueIcon;
  Ref<Text> period, score;
  /// The period's label, whose text holds "%PERIOD_NB%".
  std::string periodKey = "LEAGUE_HISTORY_PERIOD";
  std::array<Sprite, 7> leagueImages;
  /// By `LeagueProgression`; the first, none, is never shown.
  std::array<Sprite, 4> progressionImages;
};

using LeagueHistoryExposerEvent = lists::RowEvent<LeagueHistoryExposer>;
using LeagueHistoryScrollEvent = lists::RowEvent<LeagueHistoryExposer>;
using LeagueHistoryArrayScrollEvent = lists::RowsEvent<LeagueHistoryExposer>;

/// A few cells that move from one end of the strip to the other as it scrolls.
class LeagueHistoryFiniteListScroll final : public lists::AInfiniteScrollScript<LeagueHistoryExposer> {};

/// The player's past periods side by side: gives each cell the period of its place.
class LeagueHistoryFiniteListManager final
    : public lists::AFiniteScrollCollectionManagerScript<LeagueHistoryExposer, LeagueHistory> {
  using Base = lists::AFiniteScrollCollectionManagerScript<LeagueHistoryExposer, LeagueHistory>;

 public:
  using Cells = std::vector<Ref<LeagueHistoryExposer>>;
  using SendNbElemsEvent = Event<int>;

  /// Where the strip's start is for that period: the one before it shows first.
  static float IndexRatio(int index, int count);

  void InitializeCollection(Cells& cells) override;
  void SetItems(std::vector<LeagueHistory> leagues);
  void GoToIndex(int index) { GoToRatio(IndexRatio(index, Count())); }
  void GoToRatio(float ratio) { scroll->SetHorizontalPosition(ratio); }

  int widthElem = 132;
  Ref<ScrollView> scroll;
  /// The scroll's content, as wide as every period together.
  Ref<Node> scrollTransform;
  /// The scroll's own cells, which it reorders as they move; none until the first initialisation.
  Cells* visibleItems = nullptr;

 protected:
  void ApplyConversion(LeagueHistoryExposer& cell, int realItemIndex) override;

 private:
  /// The cells in their first order and places, to which each new list of periods brings them back.
  Cells firstOrder_;
  std::vector<Vec2> firstPlaces_;
};

/// The second side of a period's result: the season's periods so far, the newest in sight. Its graph slides between
/// the two sides.
class LeagueSeasonHistoryScript final : public Component {
 public:
  /// Asks for the player's season, from the result's side; the way to the history shows once it holds a period.
  void Refresh();
  void ShowHistory() { receiver->ResultSetFalse(); }
  void ShowResult() { receiver->ResultSetTrue(); }
  /// Marks each period with where the player went after it; the newest has no mark yet.
  static void SetProgressions(std::vector<LeagueHistory>& oldestFirst);

  AbstractConfigAsset* config = &MainConfig();
  Ref<LeagueHistoryFiniteListManager> strip;
  Ref<ui::KitButton> historyButton, resultButton;
  Ref<animbind::LeagueSeasonResultControllerReceiver> receiver;

 private:
  void OnStart() override;
  Task<> Fetch(CancellationToken token);

  Inject<ILeagueSeasonStatsService> service_;
  CancellationSource fetching_;
};

/// Builds "LeagueHistory", a strip of the past periods in `parent`, with the pictures of `repo`.
LeagueHistoryFiniteListManager& BuildLeagueHistoryStrip(Node& parent, const LeagueRepoScript& repo,
                                                        const Placement& placement);

}  // namespace zedivi::progression
