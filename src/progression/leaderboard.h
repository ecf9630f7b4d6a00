#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"
#include "progression/events.h"
#include "progression/events/event_services.h"
#include "progression/grand_slam.h"
#include "progression/grand_slam/grand_slam_services.h"
#include "progression/league.h"
#include "progression/leagues/league_records.h"
#include "progression/leagues/league_services.h"

namespace zedivi::web {
struct IWebserviceErrorPopup;
}

namespace zedivi::progression {

/// A league's board read from its answer's text, over the board already held, if any: what the answer leaves out keeps
/// its value. A text that does not read is the error, a `JsonError`.
Result<League> ReadLeague(const Result<std::string>& answer, users::LeagueType type, std::optional<League> held);

struct GrandSlamLeaderboardPanel;

/// Whoever needs the season's settings from the lobby's start.
struct ILeaguesConfigReceiver {
  virtual ~ILeaguesConfigReceiver() = default;
  virtual void ReceiveLeaguesConfig(const LeagueConfig& config) = 0;
};

/// The leagues screen, which the leaderboards are delivered to.
struct ILeaguesUI {
  virtual ~ILeaguesUI() = default;
  virtual void ReceiveLeague(const League& league) = 0;
  virtual void ReceiveLeagueResult(const League& league) = 0;
  /// A leaderboard that was asked for cannot be had: its fetch failed or its answer could not be read.
  virtual void LeagueRequestFailed() = 0;
};

/// The event screens, which the event's leaderboard and result are delivered to.
struct IEventScreens {
  virtual ~IEventScreens() = default;
  virtual void LeaderboardEventReceived() = 0;
  virtual void LeaderboardEventFailed() = 0;
  /// The result holds the player: its screen opens.
  virtual void ShowEventResult() = 0;
};

/// The lobby's one source of leaderboards: it fetches them, keeps them for a while, and hands each to the screen
/// that waits for it. What it keeps ends with the lobby scene, which is how a new period refreshes everything.
class LeaderboardScript final : public Component {
 public:
  static constexpr int kSlots = static_cast<int>(users::LeagueId::NbLeague);
  /// A league's leaderboard asked for.
  using LeagueLeaderboardEvent = Event<users::LeagueId>;

  void ReceiveLeaguesConfig(const LeagueConfig& lc);

  /// True only when the slot holds a leaderboard young enough; `league` gets whatever the slot holds.
  bool TryGetLeague(users::LeagueId id, const League*& league) const;
  bool TryGetFriendLeague(const League*& league) const;

  void RequestLeagueTop(users::LeagueId id);
  void RequestLeagueFriends();
  void RequestLeagueResult(users::LeagueId id);
  /// The period is over: the lobby starts again, and with it every leaderboard.
  void RequestLeagueResultWithInitLobby();

  void ReceiveGameEventInformation(const GameEventInformation& info) { currentEventInfo_ = info; }
  void RequestEventLeaderboard();
  void RequestEventResult();
  /// The event has ended while its leaderboard was shown: the usual skin comes back, and the result is fetched.
  void CurrentEventOver();
  const std::optional<LeaderboardEventInformation>& LeaderboardCurrentEvent() const { return leaderboardCurrentEvent_; }
  const std::optional<EventResultInfo>& ResultEventInformation() const { return resultEventInformation_; }

  /// Delivers a variant's running leaderboard to the Grand Slam's screen, from the cache while it is young enough.
  void RequestGrandSlamStatus(int variantId);
  /// Delivers a past result, which never goes stale.
  void RequestGrandSlamResult(int idSlam, int variantId);
  /// The next request of the variant's running leaderboard, a frame later or more, fetches it again.
  void InvalidateGrandSlamLeaderboard(int variantId);

  /// Gives each participant, in the order of the list, the reward of its band and, when it has none, its rank.
  static void SetUserRewardsAndRank(League& league);

  /// Seconds for which a league's leaderboard is kept.
  float leagueCacheTime = 60;
  /// Seconds for which a running Grand Slam leaderboard is kept.
  float grandSlamCacheTime = 30;
  AbstractConfigAsset* config = &MainConfig();
  /// The lobby starts again.
  Event<> reinitLobby;
  /// The lobby's start goes on without the result that it waited for.
  Event<> resultUnavailable;
  /// The chips balance that a period's result leaves.
  Event<int> chipsBalanceChanged;
  /// The skin of the event that has ended gives way to the usual one, and the lobby reloads.
  Event<> resetSkin;

 private:
  static bool IsFresh(const League& league, float cacheTime);
  bool NoSeasonRunning() const;
  void SendLeagueLeaderboard(const League& league);
  void SendLeagueLeaderboardResult(const League& league);
  Task<> FetchLeagueTop(users::LeagueId id);
  Task<> FetchLeagueFriends();
  Task<> FetchLeagueResult(users::LeagueId id);
  Task<> FetchEventLeaderboard();
  Task<> FetchEventResult();
  Task<> FetchGrandSlamStatus(int variantId);
  Task<> FetchGrandSlamResult(int idSlam, int variantId);
  /// Reads an answer into a slot, or reports why it could not.
  bool ReadInto(std::optional<League>& slot, const Result<League>& answer, const char* what);

  Inject<IGrandSlamService> grandSlamCalls_;
  Inject<ILeaguesService> leagueCalls_;
  Inject<IEventsService> eventCalls_;
  Inject<ILeaguesUI> leaguesUI_;
  InjectAll<ILeaguesConfigReceiver> leaguesConfigReceivers_;
  Inject<web::IWebserviceErrorPopup> errorPopup_;
  Inject<IEventScreens> eventScreens_;
  /// Built by the request that precedes every answer.
  Inject<GrandSlamLeaderboardPanel> canvasGrandSlamLeaderboard_;

  std::array<std::optional<League>, kSlots> leagues_;
  std::array<std::optional<League>, kSlots> leaguesResult_;
  std::optional<League> friendLeague_;
  std::optional<LeagueConfig> leaguesConfig_;
  std::optional<GameEventInformation> currentEventInfo_;
  std::optional<LeaderboardEventInformation> leaderboardCurrentEvent_;
  std::optional<EventResultInfo> resultEventInformation_;
  std::map<int, float> timeGrandSlam_;
  std::map<int, GrandSlamLeaderboardSlots> currentGrandSlam_;
  std::map<int, std::map<int, GrandSlamLeaderboardSlots>> resultGrandSlam_;
  /// Every fetch's, cancelled with the scene.
  CancellationSource webRequestCancellationToken_;
};

}  // namespace zedivi::progression
