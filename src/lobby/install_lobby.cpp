/*
 * Builds the lobby's node tree and connects its parts to one another, with LobbyParts as the
 * shared record of what has been built. InstallLobbyFrame fills that record, and the other three
 * installers dereference its pointers, so it must run first. Afterwards control travels through
 * events: states of the start graph call the logic, the logic and the sign-in manager call the
 * navigation, and a chosen game leads through the background's animation to the table.
 */
#include "analytics/kits/monitoring.h"
#include "analytics/kits/push_handler.h"
#include "engine/canvas/screen.h"
#include "foundation/animator/flow_behaviours.h"
#include "foundation/animator/setting_behaviours.h"
#include "foundation/components/safe_zone.h"
#include "foundation/config/setting_keys.h"
#include "foundation/streams/bindings.h"
#include "lobby/lobby_parts.h"
#include "lobby/start/lobby_behaviours.h"
#include "lobby/start/lobby_helper_script.h"
#include "lobby/start/refresh_lobby_timeout.h"
#include "net/messengers.h"
#include "shell/application_scripts.h"
#include "shell/skin/skinnable.h"
#include "signin/account/support.h"
#include "signin/facebook/facebook_scripts.h"
#include "signin/login_manager.h"
#include "signin/screens/sign_in_panels.h"
#include "signin/sign_in.h"
#include "ui/kit.h"

namespace zedivi::lobby {
namespace {

using namespace animbind;

// Adds a component and binds that same instance in the node's context, so that code resolving the
// type there gets this one and not a second.
template <class T>
T& AddBound(Node& node) {
  T& component = node.Add<T>();
  node.Context().BindInstance(component);
  return component;
}

void AddBackground(LobbyParts& parts) {
  Node& node = parts.root.AddChild("Background");
  Node& hall = node.AddChild("Hall");
  // The image and its skinning script start from the same sprite name, so the two strings must be
  // changed together.
  hall.Add<shell::SkinnableImageComponent>("lobby/hall").imageToSkin = hall.Add<Image>(LoadSprite("lobby/hall"));
  auto& pattern = node.AddChild("Pattern").Add<Image>(LoadSprite("lobby/pattern"));
  pattern.SetType(ImageType::Tiled);
  // An alpha of 0.03 leaves the tiled pattern at 3 percent opacity, a faint texture over the hall.
  pattern.SetAlpha(0.03f);
  ui::Felt(node);
  // InstallWayToTable later drives this animator and waits for its done state before the table is
  // joined.
  parts.background = AddAnimator<LobbyBackgroundController>(node);
}

/// What every feature of the lobby relies on.
void AddFrame(LobbyParts& parts) {
  Node& root = parts.root;
  parts.screens = root.AddChild(ui::kScreensArea);
  // Bound with an id because a plain Node says nothing about which node is meant.
  root.Context().BindInstance(*parts.screens).WithId(ui::kScreensArea);
  auto& zone = root.Add<SafeZoneScript>();
  zone.rectTransform = parts.screens;
  zone.canvasScaler = &TheScreen();
  // Of the bands that a notch or a system bar takes, the top one carries on the top bar, the others the hall.
  auto& margins = root.Add<SafeZoneMarginsScript>();
  margins.topRectTransform = ui::Decoration(root, "TopMargin", {.fill = ui::theme::kPanelFill}).GetNode();
  margins.bottomRectTransform = root.AddChild("BottomMargin");
  margins.leftRectTransform = root.AddChild("LeftMargin");
  margins.rightRectTransform = root.AddChild("RightMargin");

  BuildSoundManager(root);
  // The popups come early because the screen host, the logic, the timeout and the sign-in are all
  // given them.
  parts.popups = ui::BuildPopups(root);
  parts.inputDisabler = AddBound<ui::InputDisablerScript>(root);
  parts.loadingText = shell::BuildLobbyLoadingText(*parts.screens);
  parts.spinner = ui::BuildSpinner(root, ui::kRoomsSpinner);
  parts.spinnerTopMost = ui::BuildSpinner(root, ui::kSpinnerTopMost);
  // Both spinners have the same type, so each is bound under its node's name as an id; without ids
  // a request by type could not tell them apart.
  for (const auto& spinner : {parts.spinner, parts.spinnerTopMost}) {
    root.Context().BindInstance(*spinner).WithId(spinner->GetNode().Name());
  }

  parts.host = ui::BuildScreenHost(root, *parts.popups, "LOBBY_QUIT_QUESTION");
  // The back key is made by the host and copied into the parts, since the settings, the history
  // and the way to the table all reach for it there.
  parts.backKey = parts.host->backKey;
  // The quit popup only reports the confirmation; the actual quitting is done by the exposer
  // script connected here.
  parts.backKey->quitPopup->BackConfirmed.Connect(root.Add<shell::ApplicationQuitExposerScript>(),
                                                  &shell::ApplicationQuitExposerScript::ApplicationQuit);
  parts.pushHandler = AddBound<analytics::FirebaseHandlerScript>(root);
  root.Add<analytics::TaveloEmbraceSDKEndAppStartupScript>();
}

// Needs the popups, the input disabler and the spinner from AddFrame, and leaves behind the logic
// and the game mode that AddScreens hands to the rooms and the chooser.
void AddLogic(LobbyParts& parts) {
  Node& node = parts.root.AddChild("Logic");
  auto& logic = AddBound<LobbyLogicScript>(node);
  parts.logic = logic;
  // The start graph is created here, but the work of its states is connected in InstallLobbyStart,
  // after the top menu exists.
  parts.start = AddAnimator<LobbyController>(node);
  logic.lobbyControllerReceiver = parts.start.receiver;
  logic.lobbyMessengerSO = net::LobbyMessenger();
  logic.roomUnavailablePopup = ui::AddNotice(node, "POPUP_ROOM_LOCKED_TITLE", "");
  logic.roomUnavailablePopup->ImgPopup = LoadSprite("rooms/lock");
  logic.notEnoughChipsPopup =
      ui::AddNotice(node, "POPUP_NOT_ENOUGH_CHIPS_TITLE", "POPUP_NOT_ENOUGH_CHIPS_DESC", {.sizeImage = {150, 113}});
  logic.notEnoughChipsPopup->ImgPopup = LoadSprite("chips/pile_0");
  // The logic raises its popups as an event, so it holds its notices without needing a pointer to
  // the popup manager.
  logic.ShowPopupEvent.Connect(*parts.popups, &ui::PopupManager::ShowPopup);

  auto& timeout = AddBound<RefreshLobbyTimeoutScript>(node);
  timeout.popupManager = parts.popups;
  timeout.popupConfig = ui::AddNotice(node, "POPUP_LOBBY_TIMEOUT_TITLE", "POPUP_LOBBY_TIMEOUT_DESC");
  timeout.inputDisabler = parts.inputDisabler;

  parts.gameMode = AddBound<GameModeScript>(node);
  parts.gameMode->ShowSpinner.Connect(*parts.spinner, &ui::SpinnerScript::ShowSpinner);
}

void AddScreens(LobbyParts& parts) {
  // The rooms hear of a variant first: opened by the chooser, they would lay it out twice.
  auto& host = *parts.host;
  parts.rooms = BuildRooms(*parts.screens, host, *parts.gameMode, *parts.logic);
  parts.chooser = BuildGameModePanel(*parts.screens, *parts.gameMode);
  parts.root.Context().BindInstance(*parts.chooser.panel);
  parts.logic->SendGrandSlamInformation.Connect(*parts.rooms, &RoomsScreenScript::ReceiveGrandSlamInfo);
  parts.logic->SendGrandSlamInformation.Connect(*parts.chooser.panel,
                                                &CanvasGameModelPanelScript::ReceiveGrandSlamInfo);
  parts.top = BuildTopMenu(*parts.screens, host);
  parts.top.settings->QuitClicked.Connect(*parts.backKey->quitPopup, &ui::AndroidBackButtonPressedPopupScript::Show);

  // One history is shared by the navigation and the back key, so going back follows the same
  // record that moving forward uses.
  auto& history = parts.root.Add<NavigationHistoryScript>();
  auto& navigation = AddBound<NavigationScript>(parts.root);
  parts.navigation = navigation;
  // The host was built in AddFrame, before there was any navigation, so it receives it afterwards.
  host.navigation = navigation;
  navigation.navigationHistory = history;
  navigation.GameModeCanvas = host.AddScreen(parts.chooser.panel->GetNode());
  // The rooms were given the host when they were built and already have their screen, while the
  // chooser is registered as one just above.
  navigation.GameRoomsCanvas = parts.rooms->screen;
  navigation.HomeButton = parts.top.homeButton;
  navigation.BurgerPanel = parts.top.burger;
  navigation.LobbyMenuTop = parts.top.bar.receiver;
  // The input disabler keeps a count of critical animations. The navigation can clear it, and the
  // top menu raises and lowers it through the two connections below, so each increase there needs
  // its decrease.
  navigation.cleanCriticalAnimationCount.Connect(*parts.inputDisabler,
                                                 &ui::InputDisablerScript::CleanCriticalAnimation);

  parts.chooser.panel->ToGameRoomEvent.Connect(navigation, &NavigationScript::ToGameRooms);
  auto& menu = *parts.top.menu;
  // Home and play lead to the same place, the choice of game mode; the rooms are reached from the
  // chooser's own event.
  menu.goToHome.Connect(navigation, &NavigationScript::ToGameMode);
  menu.play.Connect(navigation, &NavigationScript::ToGameMode);
  menu.increaseCriticalAnimationCount.Connect(*parts.inputDisabler,
                                              &ui::InputDisablerScript::IncreaseCriticalAnimationCount);
  menu.decreaseCriticalAnimationCount.Connect(*parts.inputDisabler,
                                              &ui::InputDisablerScript::DecreaseCriticalAnimationCount);
  parts.logic->GoHome.Connect(navigation, &NavigationScript::ToGameMode);
  parts.logic->GoToEventGiftEvt.Connect(navigation, &NavigationScript::ToEventGift);
  // The shop is opened through the top menu, unlike the other destinations of the logic, which go
  // to the navigation.
  parts.logic->GoToShop.Connect(*parts.top.menu, &CanvasLobbyMenuTopScript::GoToShop);
  parts.logic->HideAllMenuEvent.Connect(navigation, &NavigationScript::HideAllMenu);
  // Opening and closing share one handler, called as either animation begins and not when it has
  // ended.
  parts.top.burgerEvents->OnBaseLayerOpenEnter.Connect(navigation, &NavigationScript::BurgerMenuVisibilityChanged);
  parts.top.burgerEvents->OnBaseLayerCloseEnter.Connect(navigation, &NavigationScript::BurgerMenuVisibilityChanged);
  host.backKey->navigationHistory = history;
}

}  // namespace

// The order matters: the logic takes popups and spinner from the frame, and the screens take the
// logic and the game mode from the step before them.
void InstallLobbyFrame(LobbyParts& parts) {
  AddBackground(parts);
  AddFrame(parts);
  AddLogic(parts);
  AddScreens(parts);
}

void InstallLobbySignIn(LobbyParts& parts) {
  // Each of the three screens comes as a pair: the node, and a function that fills it. The host
  // keeps the function so that the contents can be built later.
  auto [manager, partnerScreen, buildPartnerScreen, firstLoginPopup, buildFirstLoginPopup, confirmation,
        buildConfirmation] = signin::BuildSignIn(parts.root, *parts.popups);
  auto& navigation = *parts.navigation;
  auto& host = *parts.host;
  navigation.FacebookLoginCanvas = host.AddLazyScreen(partnerScreen, std::move(buildPartnerScreen));
  navigation.FirstLoginPopup = host.AddLazyScreen(firstLoginPopup, std::move(buildFirstLoginPopup));
  navigation.LoginChangeAccountConfirmationPopup =
      host.AddLazyScreen(confirmation, [build = std::move(buildConfirmation), &navigation](Node& canvas) {
        build(canvas).answered.Connect(navigation, &NavigationScript::CloseLoginConfirmationPopup);
      });
  manager.ShowFacebookCanvasLoginEvent.Connect(navigation, &NavigationScript::ToFacebookLogin);
  manager.ShowFirstConnectionPopupEvent.Connect(navigation, &NavigationScript::ToFirstLoginPopup);
  manager.ShowLoginChangeAccountConfirmationPopupEvent.Connect(
      navigation, &NavigationScript::ToLoginChangeAccountConfirmationPopup);

  auto& loading = *parts.loadingText;
  manager.ShowLoadingEvent.Connect(loading, [&loading] { ui::Show(loading, true); });
  manager.HideLoadingEvent.Connect(loading, [&loading] { ui::Show(loading, false); });
  manager.InformUIDReceived.Connect(*parts.logic, &LobbyLogicScript::InformUIDReceived);
  manager.AtLoginEnd.Connect(*parts.logic, &LobbyLogicScript::AtLoginEnd);
  // The support service is resolved at the tap and not here, so it need not be bound yet when the
  // sign-in is installed. Sharing below works the same way.
  parts.top.menu->requestHelpShiftFAQ.Connect(parts.root, [&root = parts.root] {
    root.Context().Resolve<signin::SupportService>().StartFlowOpenHelpDeskFAQ();
  });
  parts.top.menu->shareApplication.Connect(parts.root, [&root = parts.root] {
    root.Context().Resolve<signin::ShareApplicationOnFacebookScript>().ShareApplication();
  });
}

void InstallLobbyStart(LobbyParts& parts) {
  auto& logic = *parts.logic;
  // Behaviours are attached to the animator itself, by state name; the events further down come
  // from the typed wrapper around the same graph.
  Animator& graph = *parts.start.receiver->animator;
  AddOnEnter<CheckWebGlBehaviour>(graph, "CheckLogin").receiver = parts.start.receiver;
  // A second behaviour on the same state: it fires LoginDone or LoginNotDone, and these strings
  // must match the graph's trigger names.
  auto& login = AddOnEnter<CheckAlreadyDoneLoginBehaviour>(graph, "CheckLogin");
  login.loginDoneTrigger = "LoginDone";
  login.loginNotDoneTrigger = "LoginNotDone";
  auto& mode = AddOnEnter<CheckConditionInConfigBehaviour>(graph, "InitializeLobby");
  // The setting picks the branch out of InitializeLobby: true fires Online, false fires Offline.
  mode.configKey = kOnlineModeKey;
  WireToTrigger(mode.configTrue, graph, "InitializeLobby", "Online");
  WireToTrigger(mode.configFalse, graph, "InitializeLobby", "Offline");

  auto& states = *parts.start.events;
  states.OnBaseLayerGdprConsentEnter.Connect(logic, [&logic] { logic.GDPRConsentDone(); });
  // Connected ahead of the logic's own handler for the same state, so the menu is given its user
  // information before the lobby is initialized.
  states.OnBaseLayerInitializeLobbyEnter.Connect(*parts.top.menu, &CanvasLobbyMenuTopScript::SetUserInfo);
  states.OnBaseLayerInitializeLobbyEnter.Connect(logic, &LobbyLogicScript::InitializeLobby);
  states.OnBaseLayerRequestOtherInfosEnter.Connect(logic, &LobbyLogicScript::RequestGiftUsers);
  states.OnBaseLayerRequestOtherInfosEnter.Connect(logic, &LobbyLogicScript::RequestReceivedGift);
  states.OnBaseLayerWaitForAdminMessageToCloseEnter.Connect(logic, &LobbyLogicScript::GoToAdminMessage);
  // Events and leagues each use two states: one requests the result, and a separate one goes to
  // the gift.
  states.OnBaseLayerWaitForEventResultToCloseEnter.Connect(logic, &LobbyLogicScript::RequestEventResult);
  states.OnBaseLayerWaitForEventGiftToCloseEnter.Connect(logic, &LobbyLogicScript::GoToEventGift);
  states.OnBaseLayerWaitForLeagueResultToCloseEnter.Connect(logic, &LobbyLogicScript::RequestLeagueResult);
  states.OnBaseLayerWaitForLeagueGiftToCloseEnter.Connect(logic, &LobbyLogicScript::GoToLeagueGift);
  states.OnBaseLayerWaitForGrandSlamResultToCloseEnter.Connect(logic, &LobbyLogicScript::RequestGrandSlamResult);
  states.OnBaseLayerShowGameModeChoiceEnter.Connect(logic, &LobbyLogicScript::InitOver);
}

// There are two ways out, offline from the chooser and online from the rooms. Both lock the input,
// hide the top menu and change the background, and they meet again when the background reports
// that it is done.
void InstallWayToTable(LobbyParts& parts) {
  Node& root = parts.root;
  Node& shield = root.AddChild("Leaving");
  shield.Add<HitArea>();
  // The hit area covers the lobby only once leaving has begun; active any earlier, it would take
  // the touches meant for the screens.
  shield.SetActive(false);
  // Locks both inputs together, touches through the shield and the back key through its own
  // switch, so a departure cannot be interrupted halfway. It holds the node by reference and the
  // back key by value, as it is called long after this function returns.
  const auto leave = [&shield, backKey = parts.backKey] {
    shield.SetActive(true);
    backKey->SetDisable(true);
  };
  const auto hideTopMenu = [navigation = parts.navigation] { navigation->ShowMenuTop(false); };
  auto& background = *parts.background.receiver;

  // The loop holds pointers because events are connected in place; a copy would never be invoked
  // by the game mode script.
  for (Event<>* tapped : {&parts.gameMode->OfflineZediviClicked, &parts.gameMode->OfflineCoincheClicked}) {
    tapped->Connect(root, [&root] { root.Context().Resolve<SoundManagerScript>().PlaySound(ESounds::FX_CLICK); });
  }
  auto& chosen = parts.chooser.events->OnBaseLayerActiveOfflineGameModeDoneEnter;
  chosen.Connect(root, leave);
  chosen.Connect(root, hideTopMenu);
  chosen.Connect(background, &LobbyBackgroundControllerReceiver::GoToOfflineGameSet);

  auto& rooms = *parts.rooms;
  // The rooms' events are reachable once the rooms have been built, so these connections wait for
  // Built. The two helper lambdas are captured by copy, since the locals are gone by then.
  rooms.Built.Connect(root, [&root, &rooms, &background, leave, hideTopMenu] {
    rooms.events->OnBaseLayerGoToGameEnter.Connect(root, leave);
    rooms.events->OnBaseLayerHideTopMenuEnter.Connect(root, hideTopMenu);
    rooms.events->OnBaseLayerChangeBackgroundEnter.Connect(background, &LobbyBackgroundControllerReceiver::GoToGameSet);
  });
  // The rooms also wait for the top bar, and are told when its move to hidden has finished.
  parts.top.bar.events->OnBaseLayerToHiddenExit.Connect(rooms, &RoomsScreenScript::MenuTopHiddenHandler);

  auto& helper = root.Add<LobbyHelperScript>();
  // With the carousel showing, the rooms' own animator is told and carries on from there;
  // otherwise the game is joined at once. For an offline game chosen while no carousel shows, the
  // path is chooser done, background to offline, background done, JoinGameRoom.
  parts.background.events->OnBaseLayerDoneEnter.Connect(helper, [&helper, &rooms] {
    rooms.CarouselShows() ? rooms.canvas->RoomScrollPanelReceiver->BackgroundChangedSet() : helper.JoinGameRoom();
  });
}

}  // namespace zedivi::lobby
