/*
 * Wires the message center and the screen for sending gifts to the rest of the lobby. Both are
 * installed on the screen host and talk through events: one asks, the other answers. The shop, the
 * ads check, the chips animation and the profile request are resolved from the root's context when
 * an event fires, so they need not be bound yet while the wiring runs.
 */
#include "ads/lobby/capping.h"
#include "app/lobby_parts.h"
#include "lobby/links/deeplink_manager.h"
#include "lobby/menus/chips_amount_controller.h"
#include "lobby/prompts/permissions.h"
#include "shop/chips/canvas_shop.h"
#include "social/friend_invitations.h"
#include "social/message_center.h"
#include "social/send_gifts.h"
#include "users/profile_requests.h"

namespace zedivi::app {

void AddMessagesCenter(LobbyParts& parts) {
  auto& center = social::InstallMessagesCenter(*parts.host);
  auto& menu = *parts.top.menu;
  auto& logic = *parts.logic;
  logic.RequestReceivedGiftEvent.Connect(center, &social::CanvasMessagesCenterScript::GetMessages);
  center.sendNbMessages.Connect(menu, &lobby::CanvasLobbyMenuTopScript::SetGiftsNumber);
  // The two connections belong together: an increase without its decrease would leave the count in
  // the input disabler raised.
  center.increaseCriticalAnimationEvent.Connect(*parts.inputDisabler,
                                                &ui::InputDisablerScript::IncreaseCriticalAnimationCount);
  center.decreaseCriticalAnimationEvent.Connect(*parts.inputDisabler,
                                                &ui::InputDisablerScript::DecreaseCriticalAnimationCount);
  // The callbacks below capture this node and not parts, whose lifetime is up to the caller.
  Node& root = parts.root;
  center.checkInterstitialAds.Connect(
      center, [&root] { root.Context().Resolve<ads::CheckInterstitialAdsMessageCenter>().CheckInterstialAds(); });
  center.updateChipsAmount.Connect(
      center, [&root](int chips) { root.Context().Resolve<lobby::ChipsAmountController>().AnimateChipsAmount(chips); });
  auto& requests = *center.friendInvitationsPanelScript;
  // Opened over the center, which asks it whether gifts can be sent.
  auto& send = social::InstallSendGifts(*parts.host);
  // First half of a round trip: the center's question runs Init, and the SendGiftsPossible event
  // carries the answer back to the center. The lobby logic's RequestGiftUser starts the same Init.
  center.askSendGiftsPossible.Connect(send, &social::SendGiftsScript::Init);
  logic.RequestGiftUser.Connect(send, &social::SendGiftsScript::Init);
  parts.start.events->OnBaseLayerRequestOtherInfosEnter.Connect(logic, [&logic] { logic.RequestGiftUsers(); });
  send.SendGiftsPossible.Connect(center, &social::CanvasMessagesCenterScript::OnAnswerSendGiftPossible);
  center.goToSendGifts.Connect(send, &social::SendGiftsScript::Open);
  // The component is optional. Without it the three permission checks stay unconnected, and the
  // rest works as before.
  if (auto* permission = root.Get<lobby::CheckPushNotificationPermissionScript>()) {
    // Pointers let one loop connect three events that belong to three different objects.
    for (Event<>* check : {&center.giftsScript->giftPermissionCheck, &requests.friendInvitationsPermissionCheck,
                           &send.CheckIOSPushNotification}) {
      check->Connect(*permission, &lobby::CheckPushNotificationPermissionScript::CheckPushNotificationPermission);
    }
  }
  // The shop is built after the center: it is found when the center closes towards it.
  center.goToShop.Connect(center, [&root] {
    auto& shop = root.Context().Resolve<shop::CanvasShopScript>();
    shop.GoToShopTask(shop.Token()).Forget(shop);
  });
  requests.showProfile.Connect(requests, [&root](const std::string& uid) {
    root.Context().Resolve<users::IWantToShowPlayerProfileSetter>().Show(uid);
  });

  // The start state is set before Open, so that the center opens on the gifts. The menu's gift
  // button and the mystery gift link share this callback, and each connection gets its own copy.
  const auto openGifts = [&center] {
    center.SetStartState(social::MessagesCenterState::Gifts);
    center.Open();
  };
  menu.goToGift.Connect(center, openGifts);
  auto& links = parts.root.Context().Resolve<lobby::DeeplinkManagerScript>();
  links.showMysteryGift.Connect(center, openGifts);
}

}  // namespace zedivi::app
