/*
 * Turns one club event into what a journal row shows: title, message, up to two user ids, date and
 * image. A visit looks up the people involved, fills the texts through Fill, then picks either a
 * user's avatar or a fixed picture. The results stay in the visitor's own fields, so they have to
 * be read before the next visit overwrites them. A user's data may not have arrived yet, in which
 * case the entry has to be visited again to get the name.
 */
#include "clubs/journal/diary_visitor.h"

#include <cmath>

#include "clubs/members/role_icons.h"
#include "foundation/helpers/time_stamps_converter.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/result/exception.h"

namespace zedivi::clubs::journal {
namespace {

// Takes a double so that counts and percentages share one path. Whole numbers stay exact up to
// 2^53.
std::string Number(double value) { return LocalizeNumber(value); }

// Builds the localization key, so "MEMBER_LEFT" and "TITLE" give
// "CLUB_DIARY_CLUB_MEMBER_LEFT_TITLE". A new kind of entry needs texts under both its title and
// its description key.
std::string Key(std::string_view kind, std::string_view part) {
  return "CLUB_DIARY_CLUB_" + std::string(kind) + "_" + std::string(part);
}

}  // namespace

// Differs from the next method only in the unit. Mixing them up still gives a date, but a wrong
// one: 1,700,000,000 seconds read as milliseconds is less than 20 days.
std::string IDiaryMessageVisitor::GetDateFormatFromMiliseconds(int64_t timestamp) {
  return TimeStampsConverter::GetDateFormatFromMiliseconds(timestamp, kDiaryItemDate);
}

std::string IDiaryMessageVisitor::GetDateFormatFromSeconds(int64_t timestamp) {
  return TimeStampsConverter::GetDateFormatFromSeconds(timestamp, kDiaryItemDate);
}

// Gives the user's id and name at once, without waiting: if the data is missing, it is requested
// and the name is whatever the record holds for now.
DiaryMessageVisitor::Named DiaryMessageVisitor::Look(int64_t id) {
  const std::string uid = std::to_string(id);
  const users::UserInformationPtr user = users_->GetUserInformation(uid);
  // Asked again at every visit until the data is there, so that the list hears when to redraw.
  if (!user->InfoReceive) requests_->SetChatBubbleUserInfoRequestStream(user->UId);
  return {user->UId, user->Name};
}

// Writes everything but the image. The description is a parameter of its own because the private
// status entries have two, while the title is always the kind's "TITLE".
void DiaryMessageVisitor::Fill(std::string_view kind, std::string_view description,
                               std::initializer_list<Placeholder> placeholders, const Named* first, const Named* second,
                               int64_t milliseconds) {
  Title = Localize(Key(kind, "TITLE"));
  Message = Localize(Key(kind, description), placeholders);
  // A missing user empties the id, so a reused visitor never keeps one from the entry before.
  Uid = first ? first->uid : "";
  Uid2 = second ? second->uid : "";
  Date = GetDateFormatFromMiliseconds(milliseconds);
}

// Leaves `Sprite` as it was. IsUserAvatar tells the reader which of the two images belongs to this
// entry.
void DiaryMessageVisitor::ShowAvatar(const Named& user) {
  Avatar = avatars_->GetUserAvatarInfo(user.uid);
  IsUserAvatar = AvatarInteractable = true;
}

// The type is written in full because `Sprite` alone names the member here. `Avatar` keeps its
// former value, and the flags mark it as not in use.
void DiaryMessageVisitor::ShowPicture(const ::zedivi::Sprite& picture) {
  Sprite = picture;
  IsUserAvatar = AvatarInteractable = false;
}

void DiaryMessageVisitor::Visit(const chat::IBoosterPurchased& message) {
  // The duration is divided by 3600, so it counts seconds: 5400 gives 1.5 and shows as 1, and
  // anything under an hour shows as 0.
  const Named purchaser = Look(message.PurchaserId);
  // Whole hours, rounded down.
  const auto hours = std::floor(static_cast<float>(message.BoosterDuration) / 3600.f);
  Fill(
      "BOOSTER_PURCHASED", "DESC",
      {{"%NAME%", purchaser.name}, {"%BONUS_PERCENT%", Number(message.BoosterBonusPercent)}, {"%TIME%", Number(hours)}},
      &purchaser, nullptr, message.Timestamp);
  ShowPicture(*booster_);
}

void DiaryMessageVisitor::Visit(const chat::IBoosterCancelled& message) {
  // The text has no name in it, but the lookup still gives the row its user id and requests
  // missing data.
  const Named purchaser = Look(message.PurchaserId);
  Fill("BOOSTER_CANCELLED", "DESC", {{"%LOST_POINTS%", Number(message.LostPoints)}}, &purchaser, nullptr,
       message.Timestamp);
  ShowPicture(*booster_);
}

void DiaryMessageVisitor::Visit(const chat::IBoosterCancelledByAdmin& message) {
  const Named purchaser = Look(message.PurchaserId);
  Fill("BOOSTER_CANCELLED_BY_ADMIN", "DESC", {{"%LOST_POINTS%", Number(message.LostPoints)}}, &purchaser, nullptr,
       message.Timestamp);
  ShowPicture(*booster_);
}

// Throws before any field is touched, so the previous entry's values are still in place
// afterwards.
void DiaryMessageVisitor::Visit(const chat::IChatMessage&) {
  throw NotImplementedException("A chat line is no journal entry");
}

void DiaryMessageVisitor::Visit(const chat::IClubCoaAssetUnlocked& message) {
  const Named unlocker = Look(message.UnlockerId);
  Fill("COAT_OF_ARMS_ASSETS_UNLOCKED", "DESC",
       {{"%NAME%", unlocker.name}, {"%ASSET_COUNT%", Number(message.AssetCount)}}, &unlocker, nullptr,
       message.Timestamp);
  ShowAvatar(unlocker);
}

void DiaryMessageVisitor::Visit(const chat::IClubCoaUpdated& message) {
  // The entry is credited to PresidentId, a field of the visitor and not of the message, so it has
  // to be set before the visit.
  const Named president = Look(PresidentId);
  Fill("COAT_OF_ARMS_UPDATED", "DESC", {}, &president, nullptr, message.Timestamp);
  ShowPicture(*clubChange_);
}

void DiaryMessageVisitor::Visit(const chat::IClubDescriptionUpdated& message) {
  const Named president = Look(PresidentId);
  Fill("DESCRIPTION_UPDATED", "DESC", {}, &president, nullptr, message.Timestamp);
  ShowPicture(*clubChange_);
}

void DiaryMessageVisitor::Visit(const chat::IClubPeriodFinished& message) {
  auto& localization = LocalizationManager::Instance();
  const std::string rank = Number(message.Rank);
  // Built by hand and not through Look: the text needs no name, so no user data is requested for
  // this entry.
  const Named president{std::to_string(PresidentId), ""};
  // The ending is looked up from the bare digits, not from the localized number, and then joined
  // to the latter. The time of 0 is a filler, because Fill reads milliseconds and this message
  // carries seconds; the date is replaced right after.
  Fill("PERIOD_FINISHED", "DESC",
       {{"%RANK%", rank + localization.GetIntegerStringEnding(std::to_string(message.Rank))},
        {"%SCORE%", Number(static_cast<double>(message.Score))}},
       &president, nullptr, 0);
  // The period's own time, in seconds.
  Date = GetDateFormatFromSeconds(message.Timestamp);
  ShowPicture(*period_);
}

// With two people, the one acted upon comes first: that user fills Uid and the avatar, and the one
// who acted fills Uid2. Kicks and promotions below follow the same order.
void DiaryMessageVisitor::Visit(const chat::IMemberDemoted& message) {
  const Named demoted = Look(message.DemotedId);
  const Named demoter = Look(message.DemoterId);
  Fill("MEMBER_DEMOTED", "DESC",
       {{"%DEMOTED_NAME%", demoted.name},
        {"%ROLE_NAME%", GetRoleName(message.TargetRole)},
        {"%DEMOTER_NAME%", demoter.name}},
       &demoted, &demoter, message.Timestamp);
  ShowAvatar(demoted);
}

// The variants by an admin have nobody to name as the actor, so Uid2 stays empty.
void DiaryMessageVisitor::Visit(const chat::IMemberDemotedByAdmin& message) {
  const Named demoted = Look(message.DemotedId);
  Fill("MEMBER_DEMOTED_BY_ADMIN", "DESC",
       {{"%DEMOTED_NAME%", demoted.name}, {"%ROLE_NAME%", GetRoleName(message.TargetRole)}}, &demoted, nullptr,
       message.Timestamp);
  ShowAvatar(demoted);
}

void DiaryMessageVisitor::Visit(const chat::IMemberJoined& message) {
  const Named member = Look(message.MemberId);
  Fill("MEMBER_JOINED", "DESC", {{"%NAME%", member.name}}, &member, nullptr, message.Timestamp);
  ShowAvatar(member);
}

void DiaryMessageVisitor::Visit(const chat::IMemberKicked& message) {
  const Named kicked = Look(message.KickedId);
  const Named kicker = Look(message.KickerId);
  Fill("MEMBER_KICKED", "DESC", {{"%KICKED_NAME%", kicked.name}, {"%KICKER_NAME%", kicker.name}}, &kicked, &kicker,
       message.Timestamp);
  ShowAvatar(kicked);
}

void DiaryMessageVisitor::Visit(const chat::IMemberKickedByAdmin& message) {
  const Named kicked = Look(message.KickedId);
  Fill("MEMBER_KICKED_BY_ADMIN", "DESC", {{"%KICKED_NAME%", kicked.name}}, &kicked, nullptr, message.Timestamp);
  ShowAvatar(kicked);
}

// A kick with no kicker: the text and the avatar speak of the kicked member alone.
void DiaryMessageVisitor::Visit(const chat::IMemberKickedByLicenceUpdate& message) {
  const Named kicked = Look(message.KickedId);
  Fill("MEMBER_KICKED_BY_LICENCE_UPDATE", "DESC", {{"%KICKED_NAME%", kicked.name}}, &kicked, nullptr,
       message.Timestamp);
  ShowAvatar(kicked);
}

void DiaryMessageVisitor::Visit(const chat::IMemberLeft& message) {
  const Named member = Look(message.MemberId);
  Fill("MEMBER_LEFT", "DESC", {{"%NAME%", member.name}}, &member, nullptr, message.Timestamp);
  ShowAvatar(member);
}

void DiaryMessageVisitor::Visit(const chat::IMemberPromoted& message) {
  const Named promoted = Look(message.PromotedId);
  const Named promoter = Look(message.PromoterId);
  Fill("MEMBER_PROMOTED", "DESC",
       {{"%PROMOTED_NAME%", promoted.name},
        {"%ROLE_NAME%", GetRoleName(message.TargetRole)},
        {"%PROMOTER_NAME%", promoter.name}},
       &promoted, &promoter, message.Timestamp);
  ShowAvatar(promoted);
}

void DiaryMessageVisitor::Visit(const chat::IMemberPromotedByAdmin& message) {
  const Named promoted = Look(message.PromotedId);
  Fill("MEMBER_PROMOTED_BY_ADMIN", "DESC",
       {{"%PROMOTED_NAME%", promoted.name}, {"%ROLE_NAME%", GetRoleName(message.TargetRole)}}, &promoted, nullptr,
       message.Timestamp);
  ShowAvatar(promoted);
}

// Both owners come from the message, not from PresidentId, so an old entry keeps its own names
// after later transfers. The new owner is the first user and gives the avatar.
void DiaryMessageVisitor::Visit(const chat::IOwnershipTransferred& message) {
  const Named newOwner = Look(message.NewOwnerId);
  const Named formerOwner = Look(message.FormerOwnerId);
  Fill("OWNERSHIP_TRANSFERRED", "DESC", {{"%NEW_NAME%", newOwner.name}, {"%OLD_NAME%", formerOwner.name}}, &newOwner,
       &formerOwner, message.Timestamp);
  ShowAvatar(newOwner);
}

void DiaryMessageVisitor::Visit(const chat::IOwnershipTransferredByAdmin& message) {
  const Named newOwner = Look(message.NewOwnerId);
  Fill("OWNERSHIP_TRANSFERRED_BY_ADMIN", "DESC", {{"%NEW_NAME%", newOwner.name}}, &newOwner, nullptr,
       message.Timestamp);
  ShowAvatar(newOwner);
}

void DiaryMessageVisitor::Visit(const chat::IStickyNewsDeleted& message) {
  const Named deleter = Look(message.DeleterId);
  Fill("STICKY_NEWS_DELETED", "DESC", {{"%NAME%", deleter.name}}, &deleter, nullptr, message.Timestamp);
  ShowAvatar(deleter);
}

void DiaryMessageVisitor::Visit(const chat::IStickyNewsUpdated& message) {
  const Named sender = Look(message.SenderId);
  Fill("STICKY_NEWS_UPDATED", "DESC", {{"%NAME%", sender.name}}, &sender, nullptr, message.Timestamp);
  ShowAvatar(sender);
}

// Shows the count alone, while the purchase entry below also names the purchaser. The id is passed
// on in both.
void DiaryMessageVisitor::Visit(const chat::IClubLicenceCancelled& message) {
  const Named purchaser = Look(message.PurchaserId);
  Fill("LICENCE_CANCELLED", "DESC", {{"%COUNT%", Number(message.LicenceCount)}}, &purchaser, nullptr,
       message.Timestamp);
  ShowPicture(*licence_);
}

void DiaryMessageVisitor::Visit(const chat::IClubLicenceCancelledByAdmin& message) {
  const Named purchaser = Look(message.PurchaserId);
  Fill("LICENCE_CANCELLED_BY_ADMIN", "DESC", {{"%COUNT%", Number(message.LicenceCount)}}, &purchaser, nullptr,
       message.Timestamp);
  ShowPicture(*licence_);
}

void DiaryMessageVisitor::Visit(const chat::IClubLicencePurchased& message) {
  const Named purchaser = Look(message.PurchaserId);
  Fill("LICENCE_PURCHASED", "DESC", {{"%NAME%", purchaser.name}, {"%COUNT%", Number(message.LicenceCount)}}, &purchaser,
       nullptr, message.Timestamp);
  ShowPicture(*licence_);
}

void DiaryMessageVisitor::Visit(const chat::IClubPrivateStatusUpdated& message) {
  const Named user = Look(message.UserId);
  // The title is shared and only the description follows the new state: a club turned private uses
  // "CLUB_DIARY_CLUB_PRIVATE_STATUS_UPDATED_NOW_PRIVATE_DESC".
  Fill("PRIVATE_STATUS_UPDATED", message.IsPrivate ? "NOW_PRIVATE_DESC" : "NOW_NOT_PRIVATE_DESC",
       {{"%NAME%", user.name}}, &user, nullptr, message.Timestamp);
  ShowPicture(*licence_);
}

// The one entry without any user: nothing is looked up and both ids end up empty, so readers of
// Uid must accept an empty string.
void DiaryMessageVisitor::Visit(const chat::IClubPrivateStatusUpdatedByAdmin& message) {
  Fill("PRIVATE_STATUS_UPDATED_BY_ADMIN", message.IsPrivate ? "NOW_PRIVATE_DESC" : "NOW_NOT_PRIVATE_DESC", {}, nullptr,
       nullptr, message.Timestamp);
  ShowPicture(*licence_);
}

}  // namespace zedivi::clubs::journal
