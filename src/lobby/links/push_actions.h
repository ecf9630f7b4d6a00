#pragma once

#include "foundation/config/setting_keys.h"
#include "lobby/links/claim_results.h"
#include "social/gift_services.h"
#include "web/records/push.h"

// What the lobby does for the notification that launched the game. Offline, nothing.

namespace zedivi::lobby {

/// What one kind of notification opens: its action, and the lines that tell of it.
struct PushFeature {
  const char* action;
  const char* checkLine;
  /// Otherwise the check is told in debug builds only.
  bool checkInEveryBuild;
  const char* receivedLine;
};

inline constexpr PushFeature kDailyBonusPush{"DailyBonus", "Checking If Push Notification was a daily bonus", false,
                                             "DailyBonusReceived"};
inline constexpr PushFeature kFreeGiftPush{"FreeGift", "Checking If Push Notification was a free gift", true,
                                           "FreeGiftReceived"};
inline constexpr PushFeature kFriendRequestPush{"InviteFriend", "Checking If Push Notification was a friend request",
                                                true, "InviteFriend received"};
inline constexpr PushFeature kMessageCenterPush{
    "MessageCenter", "Checking If Push Notification was a message center request", false, "MessageCenter request"};
inline constexpr PushFeature kWheelOfFortunePush{
    "FreeWheelOfFortune", "Checking If Push Notification was a wheel of fortune", true, "WheelOfFortuneReceived"};

/// Online, raises `opened` for a notification of its feature's action, spelt exactly.
template <const PushFeature& kFeature>
class PushFeatureOpener : public Component {
 public:
  AbstractConfigAsset* Config = &MainConfig();
  std::string OnlineModeKey = kOnlineModeKey;

 protected:
  void Open(const web::PushTaveloDataBase& data, const Event<>& opened) const;
};

class CheckForDailyBonusClickedWhenPushNotifWasClickedScript final : public PushFeatureOpener<kDailyBonusPush> {
 public:
  void CheckForDailyBonusClickedWhenPushNotifWasClicked(const web::PushTaveloDataBase& data) const {
    Open(data, OnAppOpenedWithDailyBonus);
  }
  Event<> OnAppOpenedWithDailyBonus;
};

class CheckForFreeGiftClickedWhenPushNotifWasClickedScript final : public PushFeatureOpener<kFreeGiftPush> {
 public:
  void CheckForFreeGiftClickedWhenPushNotifWasClicked(const web::PushTaveloDataBase& data) const {
    Open(data, OnAppOpenedWithFreeGift);
  }
  Event<> OnAppOpenedWithFreeGift;
};

class CheckForFriendRequestClickedWhenPushNotifWasClickedScript final : public PushFeatureOpener<kFriendRequestPush> {
 public:
  void CheckForFriendRequestClickedWhenPushNotifWasClicked(const web::PushTaveloDataBase& data) const {
    Open(data, onAppOpenedWithFriendRequest);
  }
  Event<> onAppOpenedWithFriendRequest;
};

/// Its handler bears the daily bonus's name.
class CheckForMessageCenterRequestWhenPushNotifWasClickedScript final : public PushFeatureOpener<kMessageCenterPush> {
 public:
  void CheckForDailyBonusClickedWhenPushNotifWasClicked(const web::PushTaveloDataBase& data) const {
    Open(data, OnAppOpenedMessageCenter);
  }
  Event<> OnAppOpenedMessageCenter;
};

class CheckForWheelOfFortuneClickedWhenPushNotifWasClickedScript final : public PushFeatureOpener<kWheelOfFortunePush> {
 public:
  void CheckForWheelOfFortuneClickedWhenPushNotifWasClicked(const web::PushTaveloDataBase& data) const {
    Open(data, OnAppOpenedWithWheelOfFortune);
  }
  Event<> OnAppOpenedWithWheelOfFortune;
};

class LobbyLogicScript;

/// Takes the player straight to the room of a friend's invitation that launched the game, or to the invitations when
/// the system grouped several.
class StartGameWhenPushInvitationWasClickedScript final : public Component {
 public:
  void TryToStartGameWhenPushInvitationWasClicked(const web::PushTaveloDataBase& data);

  AbstractConfigAsset* Config = &MainConfig();
  std::string OnlineModeKey = kOnlineModeKey;
  Ref<LobbyLogicScript> lobbyScript;
  /// The private room to join; its configuration is selected by then.
  Event<std::string> OnGameInvitationAccepted;
  Event<> openFriendInvitationPanel;
};

/// Claims a challenge's reward. Unlike a link's, its result is shown only once.
class CheckForDudeRivokedWhenPushNotificationWasClickedScript final : public ClaimScript {
 public:
  void CheckForDudeRivokedWhenPushNotificationWasClicked(const web::PushTaveloDataBase& data);

 private:
  Task<> HandleDudeRivok(std::string duderivoId);

  Inject<social::ILinkGiftsService> webservice_;
};

}  // namespace zedivi::lobby
