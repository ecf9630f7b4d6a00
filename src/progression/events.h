#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "progression/ranked_user.h"

namespace zedivi::progression {

/// The timed event that is running, as the lobby's start describes it.
struct GameEventInformation {
  struct Gift {
    int gra = 0;
    int mxr = 0;

    void Fields(auto& field) { field("gra", gra)("mxr", mxr); }
  };

  static constexpr int UNKNOWN_EVENT_ID = -1;
  static constexpr std::string_view LOCALIZATION_SKIN_NAME = "SKIN_NAME_{0}";

  /// Takes the unscaled time of receipt; a description without id or name becomes "no event".
  void Init(float timeReceiveInfo);
  void SetDefault();
  bool Exist() const { return Id >= 1 && !Name.empty(); }
  /// On the unscaled clock.
  float EndDate() const { return rs + timeReceive; }
  int MaxReward() const { return eg.mxr; }
  int GiftRewardAmount() const { return eg.gra; }
  bool EventGift() const { return eg.mxr >= 1 || eg.gra > 0; }

  int Id = 0;
  std::string Name;
  int SkinId = 0;
  float rs = 0;  ///< Seconds left at receipt.
  Gift eg;
  int AchievementId = 0;
  int AchievementCategoryId = 0;
  int TotalPlayers = 0;
  float timeReceive = 0;

  void Fields(auto& field) {
    field("eid", Id)("n", Name)("sid", SkinId)("rs", rs)("eg", eg)("aid", AchievementId);
    field("acid", AchievementCategoryId)("tp", TotalPlayers);
  }
};

/// The top of the running event. Reading throws `JsonError` on a malformed answer.
class LeaderboardEventInformation {
 public:
  /// The chips for each rank from `StartRank` to `EndRank`, both included.
  struct RewardsInfo {
    int StartRank = 0;
    int EndRank = 0;
    int RewardAmount = 0;

    static int SortRewards(const RewardsInfo& r1, const RewardsInfo& r2) {
      return (r1.StartRank > r2.StartRank) - (r1.StartRank < r2.StartRank);
    }
  };

  LeaderboardEventInformation(const Json& parsedInfos, GameEventInformation currentEvent);

  /// Reads a newer answer; what it lacks, the users and the player's rank aside, stays as it was.
  void Init(const Json& parsedInfos);
  int GetRewardForUser(int rank) const;
  /// How many ranks are rewarded.
  int RewardCount() const;
  bool IsEventOver() const;
  /// Once read, and with its reward bands.
  bool HasReceiveAllInformation() const { return isInit_ && HasRewards; }
  void Sort(RankedUser::Comparison compareFunction) { SortRankedUsers(AllUsersEvent, compareFunction); }
  bool ContainUser(std::string_view uid) const;

  int EventId = 0;
  std::string Name;
  float EndTimer = 0;
  int MaxReward = 0;
  int UserRank = -1;
  int AchievementId = 0;
  int AchievementCategoryId = 0;
  int TotalPlayers = 0;
  bool HasRewards = false;
  std::vector<RewardsInfo> AllRewards;
  std::vector<RankedUser> AllUsersEvent;

 private:
  void InitTopLeaderboard(const Json& topLeaderboard);
  void InitRewards(const Json& list);
  void SetUsersRewards();

  bool isInit_ = false;
  GameEventInformation eventInfo_;
};

/// How a finished event ended for the player.
struct EventResultInfo {
  /// Throws `JsonError` on a malformed answer.
  explicit EventResultInfo(const Json& parsedInfo);

  void Sort(RankedUser::Comparison compareFunction) { SortRankedUsers(AllUsers, compareFunction); }

  std::vector<RankedUser> AllUsers;
  std::string NameEvent;
  int SkinId = 0;
  int EventId = 0;
  std::string LocalizationKey;
  int UserRank = 0;
  int TotalPlayers = 0;
  bool TrophyUnlocked = false;
  int AchievementId = 0;
  int AchievementCategoryId = 0;
  /// The answer that it was read from, which the logs quote.
  std::string answerText;
};

}  // namespace zedivi::progression
