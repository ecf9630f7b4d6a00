/*
 * Turns the booster and private status records into one line of readable text each, with
 * enumerators and flags written out as words.
 */
#include "clubs/chat/group_messages.h"

#include <fmt/format.h>

namespace zedivi::clubs::chat {
namespace {

std::string NameOf(Booster booster) {
  switch (booster) {
    case Booster::None: return "None";
    case Booster::Personnal: return "Personnal";
    case Booster::Collective: return "Collective";
  }
  // A number outside the three named boosters, say 7, comes out as "7", so the text still shows
  // what was received.
  return std::to_string(static_cast<int>(booster));
}

// Capitalised words, where fmt would print a bool as true or false.
const char* NameOf(bool value) { return value ? "True" : "False"; }

}  // namespace

std::string BoosterPurchased::ToString() const {
  return fmt::format("ClubId: {}, PurchaserId: {}, BoosterType: {}, BoosterDuration: {}, BoosterBonusPercent: {}",
                     ClubId, PurchaserId, NameOf(BoosterType), BoosterDuration, BoosterBonusPercent);
}

template <class Self>
std::string BoosterCancellation<Self>::ToString() const {
  return fmt::format("ClubId: {}, PurchaserId: {}, BoosterType: {}, LostPoints: {}", ClubId, PurchaserId,
                     NameOf(BoosterType), LostPoints);
}
// The template's body is visible in this file alone, so both cancellation records are instantiated
// here for callers elsewhere to link.
template struct BoosterCancellation<BoosterCancelled>;
template struct BoosterCancellation<BoosterCancelledByAdmin>;

std::string ClubPrivateStatusUpdated::ToString() const {
  return fmt::format("UserId: {}, IsPrivate: {}", UserId, NameOf(IsPrivate));
}

std::string ClubPrivateStatusUpdatedByAdmin::ToString() const {
  return fmt::format("IsPrivate: {}", NameOf(IsPrivate));
}

}  // namespace zedivi::clubs::chat
