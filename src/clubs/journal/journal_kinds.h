#pragma once

#include <cstdint>
#include <tuple>

#include "clubs/chat/group_messages.h"

// The group messages that are journal entries, in one place: the feed counts them and the list shows them.

namespace zedivi::clubs::journal {

template <class... Kinds>
struct KindList {
  /// Calls `each.template operator()<Kind>()` for each kind, in order.
  template <class Each>
  static void ForEach(Each&& each) {
    (each.template operator()<Kinds>(), ...);
  }
  /// One member for each kind.
  template <template <class> class Member>
  using Each = std::tuple<Member<Kinds>...>;
};

/// The 24 kinds of the journal, in their order.
using JournalKinds =
    KindList<chat::BoosterCancelledByAdmin, chat::BoosterCancelled, chat::BoosterPurchased, chat::ClubCoaAssetUnlocked,
             chat::ClubCoaUpdated, chat::ClubDescriptionUpdated, chat::MemberDemoted, chat::MemberDemotedByAdmin,
             chat::MemberJoined, chat::MemberKicked, chat::MemberKickedByAdmin, chat::MemberLeft, chat::MemberPromoted,
             chat::MemberPromotedByAdmin, chat::OwnershipTransferred, chat::OwnershipTransferredByAdmin,
             chat::StickyNewsDeleted, chat::StickyNewsUpdated, chat::ClubLicenceCancelledByAdmin,
             chat::ClubLicenceCancelled, chat::ClubLicencePurchased, chat::ClubPeriodFinished,
             chat::ClubPrivateStatusUpdated, chat::ClubPrivateStatusUpdatedByAdmin>;

/// Whether an entry of this kind belongs in the journal: the boosters only when they are the club's.
template <class Kind>
bool IsJournalEntry(const Kind& entry) {
  if constexpr (requires { entry.BoosterType; }) return entry.BoosterType == Booster::Collective;
  return true;
}

/// The entry's time, in milliseconds: the envelope's.
template <class Kind>
int64_t EntryTime(const Kind& entry) {
  if constexpr (requires { entry.MessageTimestamp; }) {
    return entry.MessageTimestamp;
  } else {
    return entry.Timestamp;
  }
}

}  // namespace zedivi::clubs::journal
