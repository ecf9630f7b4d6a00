#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/popups/chip_drop_rate.h"

// The message center's gifts. Its list and its rows share them and mark them claimed in place.

namespace zedivi::social {

/// The outcome of one visit to the wheel of fortune.
struct WheelOfFortuneResult {
  int ChipsAmount = 0;
  int ChipsBalance = 0;
  bool FreeWheelAvailable = false;
  bool PremiumWheelAvailable = false;
  int PremiumWheelRemainingCount = 0;
  int NextInSeconds = 0;
  float ReceivedTime = 0;
};

struct Gift {
  enum class GiftEnum {
    FacebookConnect = 1,
    GoogleConnect = 2,
    AppleConnect = 4,
    DailyGift = 8,
    WheelOfFortune = 16,
    MultipassGift = 64,
    ReminderGift = 128,
    MysteryGift = 256,
    InviteFriendGift = 512,
    RefundGift = 1024,
    MovieTicket = 2048,
    FacebookShareGift = 4096,
  };

  explicit Gift(GiftEnum kind = GiftEnum::MysteryGift) : GiftType(kind) {}
  virtual ~Gift() = default;

  /// Marks the gift claimed now, with the chips won, the wait for the next one and the claims left.
  void SetComplete(int chips);
  void SetComplete(int chips, int next);
  void SetComplete(int chips, int next, int remaining);
  /// Stamps its arrival, or its claim, on the unscaled clock.
  void InitReceivedTime(float received) { ReceivedTime = received; }
  void SetAvailable(bool available) { IsAvailable = available; }
  /// The giver's user id.
  std::string Uid() const { return std::to_string(uid); }

  GiftEnum GiftType;
  /// When the gift arrived or was claimed, on the unscaled clock: `NextInSeconds` counts from it.
  float ReceivedTime = 0;
  int ChipsAmount = 0;
  std::string IdGift;
  bool IsAvailable = false;
  int NextInSeconds = 0;
  int ProductId = 0;
  int TotalClaimCount = 0;
  int RemainingClaimCount = 0;
  int uid = 0;
  std::string FacebookSendId;

  void Fields(auto& field) {
    field("id", IdGift)("isa", IsAvailable)("nis", NextInSeconds)("pid", ProductId)("tcc", TotalClaimCount);
    field("rcc", RemainingClaimCount)("uid", uid)("fbid", FacebookSendId);
  }
};

template <Gift::GiftEnum kKind, bool kStartsAvailable>
struct GiftOfKind : Gift {
  GiftOfKind() : Gift(kKind) { IsAvailable = kStartsAvailable; }
};

using FacebookConnectGift = GiftOfKind<Gift::GiftEnum::FacebookConnect, true>;
using GoogleConnectGift = GiftOfKind<Gift::GiftEnum::GoogleConnect, true>;
using DailyGift = GiftOfKind<Gift::GiftEnum::DailyGift, false>;
using MultipassGift = GiftOfKind<Gift::GiftEnum::MultipassGift, false>;
using ReminderGift = GiftOfKind<Gift::GiftEnum::ReminderGift, true>;
using MysteryGift = GiftOfKind<Gift::GiftEnum::MysteryGift, true>;
using InviteFriendGift = GiftOfKind<Gift::GiftEnum::InviteFriendGift, true>;
using RefundGift = GiftOfKind<Gift::GiftEnum::RefundGift, true>;
using MovieTicketGift = GiftOfKind<Gift::GiftEnum::MovieTicket, true>;
using FacebookShareGift = GiftOfKind<Gift::GiftEnum::FacebookShareGift, true>;

struct WheelOfFortuneFree {
  /// The free spin is spent.
  void SetComplete(int nextInSeconds);

  std::string IdGift;
  bool IsAvailable = false;
  int NextInSeconds = 0;
  /// The chips of each segment.
  std::vector<int> Rewards;

  void Fields(auto& field) { field("id", IdGift)("isa", IsAvailable)("nis", NextInSeconds)("r", Rewards); }
};

struct WheelOfFortunePremium {
  void SetUnavailable() { IsAvailable = false; }
  void UpdateFromResult(const WheelOfFortuneResult& result);

  bool IsAvailable = false;
  std::vector<ui::ChipDropRate> Rewards;
  int ProductId = 0;
  int RemainingCount = 0;
  int MaxCount = 0;

  void Fields(auto& field) {
    field("isa", IsAvailable)("r", Rewards)("pid", ProductId)("rc", RemainingCount)("mc", MaxCount);
  }
};

/// The one row for both wheels, either of which may be missing.
struct WheelOfFortuneGift : Gift {
  WheelOfFortuneGift() : Gift(GiftEnum::WheelOfFortune) {}

  bool IsActive() const { return Free || Premium; }
  void InitAvailability();
  /// Takes the outcome of a visit to the wheel screen.
  void Update(const WheelOfFortuneResult& result);

  std::shared_ptr<WheelOfFortuneFree> Free;
  std::shared_ptr<WheelOfFortunePremium> Premium;
};

struct ShareReward {
  int RemainingShareCount = 0;
  int RewardAmount = 0;

  void Fields(auto& field) { field("rsc", RemainingShareCount)("ra", RewardAmount); }
};

/// The answer to a published share's validation: how many shares may still be paid, when the server says so.
struct ShareRewardGiftAnswer {
  std::optional<int> RemainingShareCount;

  void Fields(auto& field) { field("rsc", RemainingShareCount); }
};

/// The answer of "GetMessages". No pointer in it is empty.
struct GiftsCollection {
  std::shared_ptr<DailyGift> Daily = std::make_shared<DailyGift>();
  std::shared_ptr<social::WheelOfFortuneFree> WheelOfFortuneFree = std::make_shared<social::WheelOfFortuneFree>();
  std::shared_ptr<social::WheelOfFortunePremium> WheelOfFortunePremium =
      std::make_shared<social::WheelOfFortunePremium>();
  std::shared_ptr<MultipassGift> Multipass = std::make_shared<MultipassGift>();
  std::vector<std::shared_ptr<MysteryGift>> Mysterys;
  std::vector<std::shared_ptr<RefundGift>> Refunds;
  std::vector<std::shared_ptr<InviteFriendGift>> InviteFriend;
  int AcceptedGiftCount = 0;
  int NextPiggyBankPendingGiftCount = 0;
  int PiggyBankQuota = 0;
  bool AcceptAllEnable = false;
  /// In seconds.
  int NextPiggyBank = 0;
  /// Absent when the answer carries no share counters, which then stay as they were.
  std::optional<ShareReward> Share;
  std::vector<std::shared_ptr<ReminderGift>> ReminderGifts;

  void Fields(auto& field) {
    field("d", Daily)("wff", WheelOfFortuneFree)("wfp", WheelOfFortunePremium)("mp", Multipass)("mgs", Mysterys);
    field("r", Refunds)("ifgs", InviteFriend)("agc", AcceptedGiftCount)("nbpc", NextPiggyBankPendingGiftCount);
    field("pbq", PiggyBankQuota)("aae", AcceptAllEnable)("npb", NextPiggyBank)("sr", Share)("rgs", ReminderGifts);
  }
};

/// The answer to claiming a gift that comes back after a wait.
struct RecurringGiftAnswer {
  int ChipsAmount = 0;
  int ChipsBalance = 0;
  int NextInSeconds = 0;

  void Fields(auto& field) { field("ca", ChipsAmount)("cb", ChipsBalance)("nis", NextInSeconds); }
};

struct DailyGiftAnswer : RecurringGiftAnswer {};
struct WheelOfFortuneAnswer : RecurringGiftAnswer {};

struct MultipassGiftAnswer : RecurringGiftAnswer {
  enum ClaimStatus : int {
    ClaimKo = 1,
    ClaimOk = 2,
    NoRemainingClaim = 4,
    NoMultipass = 8,
    MultipassCancelled = 16,
    MultipassRefund = 32,
    MustWaitClaimDelay = 64,
  };

  bool Succeeded() const { return (ClaimResult & (ClaimOk | ClaimKo)) == ClaimOk; }

  int RemainingClaimCount = 0;
  ClaimStatus ClaimResult{};

  void Fields(auto& field) {
    RecurringGiftAnswer::Fields(field);
    field("rcc", RemainingClaimCount)("cr", ClaimResult);
  }
};

struct MysteryGiftAnswer {
  struct MysteryGift {
    std::string Id;
    int ChipsAmount = 0;
    int64_t GameRequestId = 0;

    void Fields(auto& field) { field("id", Id)("ca", ChipsAmount)("grid", GameRequestId); }
  };

  int ChipsBalance = 0;
  int AcceptedGiftCount = 0;
  int NextPiggyBankPendingCount = 0;
  /// None where the answer has no list, or a null one.
  std::optional<std::vector<MysteryGift>> AcceptedMysteryGifts;

  void Fields(auto& field) {
    field("cb", ChipsBalance)("agc", AcceptedGiftCount)("nbpc", NextPiggyBankPendingCount)("m", AcceptedMysteryGifts);
  }
};

struct ReminderGiftAnswer {
  struct ReminderGift {
    std::string IdGift;
    int ChipsAmount = 0;

    void Fields(auto& field) { field("id", IdGift)("ca", ChipsAmount); }
  };

  int ChipsBalance = 0;
  std::vector<ReminderGift> Gifts;

  void Fields(auto& field) { field("cb", ChipsBalance)("g", Gifts); }
};

struct RefundOrInviteGiftAnswer {
  std::string Id;
  int ChipsAmount = 0;
  int ChipsBalance = 0;

  void Fields(auto& field) { field("id", Id)("ca", ChipsAmount)("cb", ChipsBalance); }
};

}  // namespace zedivi::social
