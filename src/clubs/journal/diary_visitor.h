#pragma once

#include <initializer_list>
#include <string>

#include "clubs/chat/group_messages.h"
#include "clubs/chat_section/chat_times.h"
#include "engine/assets/sprite.h"
#include "engine/core/lifetime.h"
#include "engine/di/inject.h"
#include "foundation/localization/localize.h"
#include "users/avatars/users_avatar_service.h"
#include "users/users_information_service.h"

// What a journal entry shows, worked out from its message each time the entry is drawn: nothing is kept per entry.

namespace zedivi::clubs::journal {

inline constexpr char kSpriteClubBooster[] = "SpriteClubBooster";
inline constexpr char kSpriteClubLicence[] = "SpriteClubLicence";
inline constexpr char kSpriteClubChange[] = "SpriteClubChange";
inline constexpr char kSpriteClubPeriod[] = "SpriteClubPeriod";
inline constexpr char kDiaryItemDate[] = "CLUB_DIARY_ITEM_DATE";

/// The last visit's result, read right after it; a visit overwrites the one before.
struct IDiaryMessageVisitor : chat::IInnerGroupMessageVisitor {
  std::string Title, Message;
  /// Set by the entries that show their first user's avatar.
  users::AvatarSpriteInfoPtr Avatar;
  /// Set by the entries that show one of the fixed pictures.
  ::zedivi::Sprite Sprite;
  /// The entry's users, in digits; empty when it names fewer.
  std::string Uid, Uid2;
  /// Written from the members list; 0 until the first.
  int PresidentId = 0;
  bool IsUserAvatar = false, AvatarInteractable = false;
  std::string Date;

  static std::string GetDateFormatFromMiliseconds(int64_t timestamp);
  static std::string GetDateFormatFromSeconds(int64_t timestamp);
};

class DiaryMessageVisitor final : public Lifetime, public Implements<IDiaryMessageVisitor> {
 public:
  void Visit(const chat::IBoosterPurchased& message) override;
  void Visit(const chat::IBoosterCancelled& message) override;
  void Visit(const chat::IBoosterCancelledByAdmin& message) override;
  /// A chat line is no journal entry.
  void Visit(const chat::IChatMessage& message) override;
  void Visit(const chat::IClubCoaAssetUnlocked& message) override;
  void Visit(const chat::IClubCoaUpdated& message) override;
  void Visit(const chat::IClubDescriptionUpdated& message) override;
  void Visit(const chat::IClubPeriodFinished& message) override;
  void Visit(const chat::IMemberDemoted& message) override;
  void Visit(const chat::IMemberDemotedByAdmin& message) override;
  void Visit(const chat::IMemberJoined& message) override;
  void Visit(const chat::IMemberKicked& message) override;
  void Visit(const chat::IMemberKickedByAdmin& message) override;
  void Visit(const chat::IMemberKickedByLicenceUpdate& message) override;
  void Visit(const chat::IMemberLeft& message) override;
  void Visit(const chat::IMemberPromoted& message) override;
  void Visit(const chat::IMemberPromotedByAdmin& message) override;
  void Visit(const chat::IOwnershipTransferred& message) override;
  void Visit(const chat::IOwnershipTransferredByAdmin& message) override;
  void Visit(const chat::IStickyNewsDeleted& message) override;
  void Visit(const chat::IStickyNewsUpdated& message) override;
  void Visit(const chat::IClubLicenceCancelled& message) override;
  void Visit(const chat::IClubLicenceCancelledByAdmin& message) override;
  void Visit(const chat::IClubLicencePurchased& message) override;
  void Visit(const chat::IClubPrivateStatusUpdated& message) override;
  void Visit(const chat::IClubPrivateStatusUpdatedByAdmin& message) override;

 private:
  /// One user that the entry names: the cached name, or the placeholder while asked for.
  struct Named {
    std::string uid, name;
  };
  Named Look(int64_t id);
  /// Title, description and date; `first` and `second` are the users named, in their order.
  void Fill(std::string_view kind, std::string_view description, std::initializer_list<Placeholder> placeholders,
            const Named* first, const Named* second, int64_t milliseconds);
  void ShowAvatar(const Named& user);
  void ShowPicture(const ::zedivi::Sprite& picture);

  Inject<chat_section::IChatBubbleUserInfoRequestSetter> requests_;
  Inject<::zedivi::Sprite> booster_{kSpriteClubBooster};
  Inject<::zedivi::Sprite> licence_{kSpriteClubLicence};
  Inject<::zedivi::Sprite> clubChange_{kSpriteClubChange};
  Inject<::zedivi::Sprite> period_{kSpriteClubPeriod};
  Inject<users::IUsersInformationService> users_;
  Inject<users::IUsersAvatarService> avatars_;
};

}  // namespace zedivi::clubs::journal
