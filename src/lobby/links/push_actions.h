#pragma once

#include "foundation/config/setting_keys.h"
#include "lobby/links/claim_results.h"
#include "web/records/push.h"

// What the lobby does for the notification that launched the game. Offline, nothing.

namespace zedivi::webservice {
class Webservice;
}

namespace zedivi::lobby {

/// Raises the event of the feature that the notification names.
class PushFeatureOpenerScript final : public Component {
 public:
  void CheckPushNotification(const web::PushTaveloDataBase& data) const;

  AbstractConfigAsset* config = &MainConfig();
  Event<> OnAppOpenedWithDailyBonus, OnAppOpenedWithFreeGift, onAppOpenedWithFriendRequest;
  Event<> OnAppOpenedMessageCenter, OnAppOpenedWithWheelOfFortune;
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

  Inject<webservice::Webservice> webservice_;
};

}  // namespace zedivi::lobby
