/*
 * Keeps the grand slam's records and looks them up by variant. Init takes the configuration and
 * fixes the end date, the HandleGet methods then file the answers of later calls, and the TryGet
 * methods copy them out. Two templates do the storing and finding, so that a variant has one
 * record of each kind.
 */
#include "progression/grand_slam.h"

#include <algorithm>

namespace zedivi::progression {
namespace {

// The answer's Fields read no variant id, so the id asked for is written in first and then serves
// as the key. A second answer for variant 2 replaces the first instead of adding a duplicate.
template <class Record>
void Store(std::vector<Record>& records, int variantId, Record record) {
  record.VariantId = variantId;
  const auto place = std::ranges::find(records, variantId, &Record::VariantId);
  (place == records.end() ? records.emplace_back() : *place) = std::move(record);
}

// On a miss the out record is reset to its defaults, so the caller's old values do not survive a
// false return.
template <class Record>
bool TryGet(const std::vector<Record>& records, int Record::* id, int variantId, Record& record) {
  const auto place = std::ranges::find(records, variantId, id);
  record = place == records.end() ? Record{} : *place;
  return place != records.end();
}

}  // namespace

GrandSlamInformation::GrandSlamInformation(GrandSlamConfig currentInfo, float timeReceiveInfo) {
  Init(std::move(currentInfo), timeReceiveInfo);
}

// With rs at 3600 and receipt at 120 on the clock, the end date is 3720. The variant records are
// left alone: Reset clears those, and keeps the configuration.
void GrandSlamInformation::Init(GrandSlamConfig contentInfo, float timeReceiveInfo) {
  grandSlamConfig_ = std::move(contentInfo);
  endDate_ = grandSlamConfig_.rs + timeReceiveInfo;
}

void GrandSlamInformation::Reset() {
  variantInfos_.clear();
  userGamesStatuses_.clear();
}

void GrandSlamInformation::HandleGetGrandSlamInfo(int variantId, VariantInfo info) {
  Store(variantInfos_, variantId, info);
}

void GrandSlamInformation::HandleGetGrandSlamUserGamesStatus(int variantId, UserGamesStatus gameStatus) {
  Store(userGamesStatuses_, variantId, std::move(gameStatus));
}

bool GrandSlamInformation::TryGetUserStatus(int variantId, UserStatusPerVariant& userStatusPerVariant) const {
  return TryGet(StatusPerVariant(), &UserStatusPerVariant::vid, variantId, userStatusPerVariant);
}

bool GrandSlamInformation::TryGetVariantInfo(int variantId, VariantInfo& variantInfo) const {
  return TryGet(variantInfos_, &VariantInfo::VariantId, variantId, variantInfo);
}

bool GrandSlamInformation::TryGetUserGamesStatus(int variantId, UserGamesStatus& userGamesStatus) const {
  return TryGet(userGamesStatuses_, &UserGamesStatus::VariantId, variantId, userGamesStatus);
}

// A variant that the configuration does not list gets no status entry here.
void GrandSlamInformation::Subscribed(int variantId) {
  auto& statuses = grandSlamConfig_.StatusPerVariant;
  const auto status = std::ranges::find(statuses, variantId, &UserStatusPerVariant::vid);
  if (status != statuses.end()) status->us = UserStatus::CanPlay;
}

const GrandSlamUserStatus::VariantsUserInfos* GrandSlamUserStatus::GetVariantInfos(int variantId) const {
  const auto found = std::ranges::find(AllVariantsResult, variantId, &VariantsUserInfos::VariantId);
  return found == AllVariantsResult.end() ? nullptr : &*found;
}

// The win count is the player's own UserWinCount, not the variant's WinnerCount.
GrandSlamLeaderboardSlots::RewardedSlot::RewardedSlot(std::string userId,
                                                      const GrandSlamUserStatus::VariantsUserInfos& variant)
    : Rank(variant.Rank),
      Reward(variant.Reward),
      LeaderboardUser{std::move(userId), variant.Score, variant.UserWinCount, variant.GamePlayCount,
                      variant.ArrivalDate} {}

// Slots of equal rank may come out in either order, as this sort is not stable.
void GrandSlamLeaderboardSlots::Sort() { std::ranges::sort(AllSlots, {}, &RewardedSlot::Rank); }

}  // namespace zedivi::progression
