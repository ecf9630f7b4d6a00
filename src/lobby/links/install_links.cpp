/*
 * Adds the link manager and the push listeners to the lobby's root and connects them to what they
 * open. AddDeepLinks ties the manager's events to the screen host, the game rooms and the support
 * pages. AddPushActions makes the listeners for launches from a notification: some pass an opening
 * to PushOpeningStream, while a challenge shows its claim in a popup and an accepted invitation
 * joins a room. InstallLobbyLinks runs both and needs the parts it is given to be filled in
 * already.
 */
#include "analytics/kits/push_handler.h"
#include "engine/async/waits.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localization_manager.h"
#include "game/connection/connection_scripts.h"
#include "lobby/links/deeplink_manager.h"
#include "lobby/links/push_actions.h"
#include "lobby/lobby_parts.h"
#include "lobby/start/lobby_announcements.h"
#include "lobby/start/private_rooms.h"
#include "protocol/model/game_type.h"
#include "signin/account/support.h"

namespace zedivi::lobby {
namespace {

// The script gets its popups before it is returned to be wired. Without the showPopup connection,
// results would be filled in but would not appear.
template <class Script>
Script& AddClaimant(LobbyParts& parts) {
  auto& script = parts.root.Add<Script>();
  AddClaimPopups(script);
  script.showPopup.Connect(*parts.popups, &ui::PopupManager::ShowPopup);
  return script;
}

/// Once the lobby has opened on its own first screen, which would otherwise take the rooms' place.
Task<> OpenRooms(Ref<NavigationScript> navigation, Ref<GameModeScript> gameMode, int variant) {
  // Either canvas being active ends the wait, so a link opened with the lobby already up goes on
  // at once. Otherwise the test is repeated each frame.
  while (!navigation->GameModeCanvas.Canvas()->IsActiveSelf() &&
         !navigation->GameRoomsCanvas.Canvas()->IsActiveSelf()) {
    co_await NextFrame();
  }
  // The setting is read after the wait, so its value at that moment decides; without online mode
  // the link opens no rooms.
  if (MainConfig().GetBoolean(kOnlineModeKey)) gameMode->Show(variant);
}

void AddDeepLinks(LobbyParts& parts) {
  Node& root = parts.root;
  auto& links = AddClaimant<DeeplinkManagerScript>(parts);
  root.Context().BindInstance(links);
  links.saveEmailPopup = ui::AddNotice(root, "", "", ui::TypePopup::SaveEmail);
  // The manager's flag is not cleared again, so after a failure its waiting links stay in the
  // global list for the manager of a later lobby, whose flag starts as false.
  parts.connection->connectionFailed.Connect(links, &DeeplinkManagerScript::InformConnectionLost);

  const auto opensRooms = [&](Event<>& link, int variant) {
    // The listener outlives this function, so it keeps copies of navigation, gameMode and variant;
    // only links, which lives on the root, is held by reference.
    link.Connect(links, [&links, navigation = parts.navigation, gameMode = parts.gameMode, variant] {
      OpenRooms(navigation, gameMode, variant).Forget(links);
    });
  };
  // The features' screens take their place through the host, under their own words.
  const auto opens = [&links, host = parts.host](Event<>& link, const char* word, const char* rest = "") {
    // The listener keeps the bare pointers, so word and rest must be string literals or live as
    // long. For example, /classicshop fires showShop, which reaches the host as OpenLink("shop",
    // "").
    link.Connect(links, [host, word, rest] { host->OpenLink(word, rest); });
  };
  opens(links.showShop, "shop");
  opens(links.showMysteryGift, "mysterygifts");
  opens(links.showEarnFreeChips, "earn-free-chips");
  opens(links.showFriendsInvite, "friends", "invite");
  opens(links.showGameInvitations, "game-invites");
  opens(links.showEventPrizes, "event-prizes");
  opensRooms(links.showGameRoomZedivi, protocol::GameType::VariantIdZediviClassic);
  opensRooms(links.showGameRoomCoinche, protocol::GameType::VariantIdZediviCoinche);
  // A link's words only choose among the help's own sections; one that the help lacks opens its front page.
  links.showHelpshift.Connect(root, [&root](const std::string& section) {
    auto& support = root.Context().Resolve<signin::SupportService>();
    // A section is known if a text exists under its key: for "chips" the key is
    // SUPPORT_FAQ_SECTION_chips, with the link's letter case kept.
    const bool known = LocalizationManager::Instance().TryGet("SUPPORT_FAQ_SECTION_" + section).IsOk();
    known ? support.ShowFAQSection(section) : support.ShowFAQ();
  });
}

/// The features hear what each notification opens through the scene's `IPushOpeningStream`.
void AddPushActions(LobbyParts& parts) {
  using Challenge = CheckForDudeRivokedWhenPushNotificationWasClickedScript;
  auto& launched = parts.pushHandler->onApplicationLaunchedPushEvent;
  auto& openings = parts.root.Context().Resolve<PushOpeningStream>();
  const auto listen = [&]<class Opener>(void (Opener::*handler)(const web::PushTaveloDataBase&) const,
                                        Event<> Opener::* opened, PushOpening opening) {
    // Opener is deduced from the member pointers given, so each call adds one component of that
    // type. A push then runs handler, and if that raises opened, the fixed opening goes to the
    // stream.
    auto& opener = parts.root.Add<Opener>();
    launched.Connect(opener, handler);
    (opener.*opened).Connect(opener, [&openings, opening] { openings.OnNext(opening); });
  };
  using DailyBonus = CheckForDailyBonusClickedWhenPushNotifWasClickedScript;
  using FreeGift = CheckForFreeGiftClickedWhenPushNotifWasClickedScript;
  using FriendRequest = CheckForFriendRequestClickedWhenPushNotifWasClickedScript;
  using MessageCenter = CheckForMessageCenterRequestWhenPushNotifWasClickedScript;
  using WheelOfFortune = CheckForWheelOfFortuneClickedWhenPushNotifWasClickedScript;
  listen(&DailyBonus::CheckForDailyBonusClickedWhenPushNotifWasClicked, &DailyBonus::OnAppOpenedWithDailyBonus,
         PushOpening::DailyBonus);
  listen(&FreeGift::CheckForFreeGiftClickedWhenPushNotifWasClicked, &FreeGift::OnAppOpenedWithFreeGift,
         PushOpening::FreeGift);
  listen(&FriendRequest::CheckForFriendRequestClickedWhenPushNotifWasClicked,
         &FriendRequest::onAppOpenedWithFriendRequest, PushOpening::FriendRequest);
  listen(&MessageCenter::CheckForDailyBonusClickedWhenPushNotifWasClicked, &MessageCenter::OnAppOpenedMessageCenter,
         PushOpening::MessageCenter);
  listen(&WheelOfFortune::CheckForWheelOfFortuneClickedWhenPushNotifWasClicked,
         &WheelOfFortune::OnAppOpenedWithWheelOfFortune, PushOpening::WheelOfFortune);
  // This one shows a claim's result, so it needs the popups of AddClaimant rather than an entry in
  // PushOpening.
  launched.Connect(AddClaimant<Challenge>(parts), &Challenge::CheckForDudeRivokedWhenPushNotificationWasClicked);

  // A friend's invitation joins its room, with the spinner as the invitations' own join shows it; several stacked
  // open the invitations.
  auto& invitation = parts.root.Add<StartGameWhenPushInvitationWasClickedScript>();
  invitation.lobbyScript = parts.logic;
  launched.Connect(invitation,
                   &StartGameWhenPushInvitationWasClickedScript::TryToStartGameWhenPushInvitationWasClicked);
  invitation.openFriendInvitationPanel.Connect(invitation,
                                               [&openings] { openings.OnNext(PushOpening::GameInvitations); });
  invitation.OnGameInvitationAccepted.Connect(
      invitation, [rooms = parts.privateRooms, spinner = parts.spinnerTopMost](const std::string& roomId) {
        // The spinner goes up first, so it is already showing when the join begins.
        spinner->ShowSpinner(true);
        rooms->Join(roomId);
      });
}

}  // namespace

void InstallLobbyLinks(LobbyParts& parts) {
  AddDeepLinks(parts);
  AddPushActions(parts);
}

}  // namespace zedivi::lobby
