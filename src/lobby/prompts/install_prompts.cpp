/*
 * Wires the lobby's prompts into its scene behind a single entry point. Components are added to
 * the lobby's root and bound in its context so that others can inject them, and state events are
 * connected to whatever shows each prompt. The navigation, screen host, popups, logic, start
 * events and push handler are dereferenced on the way, so they have to exist before the call.
 */
#include "analytics/kits/push_handler.h"
#include "foundation/config/setting_keys.h"
#include "lobby/lobby_parts.h"
#include "lobby/prompts/admin_message.h"
#include "lobby/prompts/game_rating.h"
#include "lobby/prompts/incentive_login.h"
#include "lobby/prompts/permissions.h"
#include "lobby/start/send_user_stats.h"

namespace zedivi::lobby {
namespace {

void AddAdminMessage(LobbyParts& parts) {
  // The message comes early in the start; its screen, built at its turn, keeps it out of sight until then.
  Node& screen = parts.root.AddChild("AdminMessageScreen");
  // The entry sits on the root and not on the lazy screen, so it can be bound and connected before
  // its canvas exists. The builder below holds it by reference and relies on it outliving the
  // screen.
  auto& entry = parts.root.Add<AdminMessageEntryScript>();
  parts.navigation->AdminMessageCanvas =
      parts.host->AddLazyScreen(screen, [&entry](Node& canvas) { entry.Attach(BuildAdminMessage(canvas)); });
  parts.root.Context().BindInstance(entry);
  auto& logic = *parts.logic;
  logic.ShowAdminMessage.Connect(*parts.navigation, &NavigationScript::ToAdminMessage);
  entry.AdminMessageClose.Connect(logic, [&logic] { logic.NextState(true); });
}

void AddIncentiveLogin(LobbyParts& parts) {
  auto& navigation = *parts.navigation;
  InstallIncentiveLogin(*parts.host, navigation);
  auto& states = *parts.start.events;
  states.OnBaseLayerWaitForRecommendedConnectionCloseEnter.Connect(navigation,
                                                                   &NavigationScript::ToLoginRecommendationPopup);
  states.OnBaseLayerWaitForExtraRecommendedConnectionEnter.Connect(navigation,
                                                                   &NavigationScript::ToLoginExtraRecommendationPopup);
}

/// Asked once the player is known.
void AddPushPermission(LobbyParts& parts) {
  Node& root = parts.root;
  auto& check = root.Add<CheckPushNotificationPermissionScript>();
  root.Context().BindInstance(check);
  // Left at its default of true, the component would also ask whenever it is enabled; here the
  // state event below decides the moment.
  check.onEnableCheck = false;
  check.popupManager = parts.popups;
  check.popupModalConfigIOS = ui::AddQuestion(root, "POPUP_PUSH_PERMISSION_DESC", "COMMON_LATER", "COMMON_YES");
  check.initializePushMessaging.Connect(*parts.pushHandler,
                                        &analytics::FirebaseHandlerScript::RequestCheckFirebaseMessage);
  // Every entry into this state while online counts as one check, so after a refusal it uses up
  // one of the skipped chances.
  parts.start.events->OnBaseLayerShowGameModeChoiceEnter.Connect(check, [&check] {
    if (check.config->GetBoolean(kOnlineModeKey)) check.CheckPushNotificationPermission();
  });
}

/// For the feature that needs an Android permission: it names the permission, then asks.
void AddAndroidPermission(LobbyParts& parts) {
  Node& root = parts.root;
  auto& check = root.Add<CheckAndroidGivenPermissionScript>();
  root.Context().BindInstance(check);
  check.popupModalConfigAndroid = ui::AddQuestion(root, "POPUP_ANDROID_PERMISSION_DESC", "COMMON_NO", "COMMON_YES");
  check.showPopup.Connect(*parts.popups, &ui::PopupManager::ShowPopup);
}

}  // namespace

void InstallLobbyPrompts(LobbyParts& parts) {
  AddAdminMessage(parts);
  AddIncentiveLogin(parts);
  InstallGameRating(*parts.host);
  AddPushPermission(parts);
  AddAndroidPermission(parts);
  parts.root.Context().BindInstance(parts.root.Add<SendUserStatsScript>());
}

}  // namespace zedivi::lobby
