#pragma once

#include <string>
#include <vector>

namespace zedivi::progression {

/// The current grand slam: what the lobby's start said of it, completed variant by variant.
class GrandSlamInformation {
 public:
  enum class UserStatus { CanBuyTicket = 1, CanPlay = 2, MustWait = 3, CanRenewTicket = 4, NotEnoughChips = 5 };
  enum class GameStatus { NotPlayed = 1, OnGoing = 2, Finished = 3 };

  struct UserStatusPerVariant {
    int vid = 0;
    UserStatus us{};

    void Fields(auto& field) { field("vid", vid)("us", us); }
  };

  struct GrandSlamConfig {
    /// Empty when there is no grand slam.
    std::string Id;
    int TypeId = 0;
    std::vector<int> ActiveVariants;
    std::vector<UserStatusPerVariant> StatusPerVariant;
    float rs = 0;  ///< Seconds left at receipt.

    void Fields(auto& field) {
      field("id", Id)("tid", TypeId)("av", ActiveVariants)("uspv", StatusPerVariant)("rs", rs);
    }
  };

  struct VariantInfo {
    int Jackpot = 0;
    int WinnersCount = 0;
    int ContestantsCount = 0;
    int TicketCost = 0;
    int GamesCount = 0;
    int VariantId = 0;

    void Fields(auto& field) {
      field("gsj", Jackpot)("wc", WinnersCount)("cc", ContestantsCount)("tc", TicketCost)("gc", GamesCount);
    }
  };

  struct UserGameStatus {
    GameStatus Status = GameStatus::NotPlayed;
    int Score = 0;

    void Fields(auto& field) { field("gs", Status)("s", Score); }
  };

  /// The player's current ticket in one variant.
  struct UserGamesStatus {
    UserStatus PlayerStatus{};
    int HighScore = 0;
    int CurrentScore = 0;
    int RenewTicketCost = 0;
    int GamesCount = 0;
    int SubscriptionNumber = 0;
    bool HighScoreBeaten = false;
    std::vector<UserGameStatus> Games;
    int VariantId = 0;

    void Fields(auto& field) {
      field("ps", PlayerStatus)("hs", HighScore)("cs", CurrentScore)("rtc", RenewTicketCost)("gc", GamesCount);
      field("sn", SubscriptionNumber)("hsb", HighScoreBeaten)("g", Games);
    }
  };

  GrandSlamInformation(GrandSlamConfig currentInfo, float timeReceiveInfo);

  void Init(GrandSlamConfig contentInfo, float timeReceiveInfo);
  /// Forgets what the calls brought.
  void Reset();
  void HandleGetGrandSlamInfo(int variantId, VariantInfo info);
  void HandleGetGrandSlamUserGamesStatus(int variantId, UserGamesStatus gameStatus);
  bool TryGetUserStatus(int variantId, UserStatusPerVariant& userStatusPerVariant) const;
  bool TryGetVariantInfo(int variantId, VariantInfo& variantInfo) const;
  bool TryGetUserGamesStatus(int variantId, UserGamesStatus& userGamesStatus) const;
  /// The player now holds a ticket for the variant.
  void Subscribed(int variantId);

  const std::string& Id() const { return grandSlamConfig_.Id; }
  int TypeId() const { return grandSlamConfig_.TypeId; }
  const std::vector<int>& ActiveVariants() const { return grandSlamConfig_.ActiveVariants; }
  const std::vector<UserStatusPerVariant>& StatusPerVariant() const { return grandSlamConfig_.StatusPerVariant; }
  /// On the unscaled clock.
  float EndDate() const { return endDate_; }

 private:
  GrandSlamConfig grandSlamConfig_;
  float endDate_ = 0;
  std::vector<VariantInfo> variantInfos_;
  std::vector<UserGamesStatus> userGamesStatuses_;
};

/// The result of the last grand slam, in the lobby's start.
struct InitLobbyGrandSlamResult {
  bool ra = false;  ///< A result is available.
  int gsid = 0;

  void Fields(auto& field) { field("ra", ra)("gsid", gsid); }
};

/// The player's result in each variant of a grand slam.
struct GrandSlamUserStatus {
  struct VariantsUserInfos {
    int VariantId = 0;
    int Rank = 0;
    int Score = 0;
    int Reward = 0;
    bool Participated = false;
    int WinnerCount = 0;
    int UserWinCount = 0;
    int GamePlayCount = 0;
    float ArrivalDate = 0;

    void Fields(auto& field) {
      field("vid", VariantId)("rnk", Rank)("s", Score)("rwd", Reward)("p", Participated)("wc", WinnerCount);
      field("uwc", UserWinCount)("gpc", GamePlayCount)("ad", ArrivalDate);
    }
  };

  /// Null when the variant is not listed.
  const VariantsUserInfos* GetVariantInfos(int variantId) const;

  int TypeIdGrandSlam = 0;
  std::vector<VariantsUserInfos> AllVariantsResult;

  void Fields(auto& field) { field("t", TypeIdGrandSlam)("v", AllVariantsResult); }
};

/// One variant's leaderboard.
struct GrandSlamLeaderboardSlots {
  struct GrandSlamLeaderboardUser {
    std::string UserId;
    int Score = 0;
    int WinCount = 0;
    int GamePlayCount = 0;
    float ArrivalDate = 0;

    void Fields(auto& field) {
      field("uid", UserId)("s", Score)("wc", WinCount)("gpc", GamePlayCount)("ad", ArrivalDate);
    }
  };

  struct RewardedSlot {
    RewardedSlot() = default;
    /// The player's own line, for a leaderboard that does not reach down to it.
    RewardedSlot(std::string userId, const GrandSlamUserStatus::VariantsUserInfos& variant);

    int Rank = 0;
    int Reward = 0;
    GrandSlamLeaderboardUser LeaderboardUser;

    void Fields(auto& field) { field("rnk", Rank)("rwd", Reward)("u", LeaderboardUser); }
  };

  /// By rank.
  void Sort();

  std::vector<RewardedSlot> AllSlots;

  void Fields(auto& field) { field("l", AllSlots); }
};

}  // namespace zedivi::progression
