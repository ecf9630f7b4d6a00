#include "ads/lobby/capping.h"
#include "app/lobby_parts.h"
#include "lobby/links/deeplink_manager.h"
#include "lobby/menus/chips_amount_controller.h"
#include "lobby/prompts/permissions.h"
#include "social/message_center.h"

namespace zedivi::app {

void AddMessagesCenter(LobbyParts& parts) {
  auto& center = social::InstallMessagesCenter(*parts.host);
  auto& menu = *parts.top.menu;
  auto& logic = *parts.logic;
  logic.RequestReceivedGiftEvent.Connect(center, &social::CanvasMessagesCenterScript::GetMessages);
  center.sendNbMessages.Connect(menu, &lobby::CanvasLobbyMenuTopScript::SetGiftsNumber);
  center.increaseCriticalAnimationEvent.Connect(*parts.inputDisabler,
                                                &ui::InputDisablerScript::IncreaseCriticalAnimationCount);
  center.decreaseCriticalAnimationEvent.Connect(*parts.inputDisabler,
                                                &ui::InputDisablerScript::DecreaseCriticalAnimationCount);
  Node& root = parts.root;
  center.checkInterstitialAds.Connect(
      center, [&root] { root.Context().Resolve<ads::CheckInterstitialAdsMessageCenter>().CheckInterstialAds(); });
  center.updateChipsAmount.Connect(
      center, [&root](int chips) { root.Context().Resolve<lobby::ChipsAmountController>().AnimateChipsAmount(chips); });
  if (auto* permission = root.Get<lobby::CheckPushNotificationPermissionScript>()) {
    center.giftsScript->giftPermissionCheck.Connect(
        *permission, &lobby::CheckPushNotificationPermissionScript::CheckPushNotificationPermission);
  }

  const auto openGifts = [&center] {
    center.SetStartState(social::MessagesCenterState::Gifts);
    center.Open();
  };
  menu.goToGift.Connect(center, openGifts);
  auto& links = parts.root.Context().Resolve<lobby::DeeplinkManagerScript>();
  links.showMysteryGift.Connect(center, openGifts);
}

}  // namespace zedivi::app
