/*
 * Builds the invitation panel as a tree of nodes, fills the references that its scripts work with
 * and connects their events. BuildPlayWithFriends makes the frame, the tabs and four screens, then
 * adds the animators, whose hidden and shown moments drive the swaps and the final deactivation.
 * WireNetwork places the requests and the listeners for their answers on a separate node, and
 * routes the answers to the panel. References must be filled before they are used, so the order of
 * the building steps matters. The sign-in helper is made apart and handed to the panel by the
 * caller.
 */
#include "animbind/play_with_friends_controller.h"
#include "animbind/play_with_friends_menu_button_controller.h"
#include "foundation/config/config_asset.h"
#include "foundation/session/persistent_data.h"
#include "game/request_senders.h"
#include "net/dispatcher_scripts.h"
#include "net/messengers.h"
#include "table/friends/play_with_friends.h"
#include "table/view_support.h"
#include "ui/back_button.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/spinner.h"
#include "users/share_wrapper_script.h"

namespace zedivi::table {
namespace {

using Menu = PlayWithFriendsMenuScript;
using Panel = PlayWithFriendsScript;

/// A column in the middle, which opens with an explanation.
Node& AddScreen(Node& screens, std::string name, const char* explanationKey) {
  Node& screen = screens.AddChild(std::move(name), Stretch({70, 0, 70, 20}));
  screen.Add<ColumnLayout>(LineStyle{.spacing = theme::kSpaceLarge, .stretch = true});
  ui::Paragraph(screen, "Explanation", Localize(explanationKey), theme::kBody.Sized(22));
  return screen;
}

void BuildTabs(Node& frame, Menu& menu) {
  Node& tabs = ui::Row(frame, "Tabs", TopBand(60, 72));
  using Highlight = animbind::PlayWithFriendsMenuButtonControllerReceiver;
  // Writes the highlight's receiver through the reference and returns the button, so one call
  // fills both members that the menu keeps for a tab.
  const auto addTab = [&](std::string name, const char* key, Ref<Highlight>& highlight) {
    auto& tab = ui::TextButton(tabs, std::move(name), Localize(key), ButtonLook::Secondary, Centered({200, 58}));
    // The menu plays the click.
    tab.silent = true;
    // A gold ring round the current tab, under its face.
    Node& ring = ui::Decoration(tab.GetNode(), "Highlight",
                                {theme::kButtonRadius + 4, theme::kGold.WithAlpha(0.3f), {3, theme::kGold}},
                                Stretch({-5, -5, -5, theme::kButtonLip - 5}))
                     .GetNode();
    ring.SetSiblingIndex(0);
    highlight = animbind::AddAnimator<animbind::PlayWithFriendsMenuButtonController>(tab.GetNode()).receiver;
    return Ref<KitButton>(tab);
  };
  menu.zediviFriendsButton = addTab("FriendsTab", "PLAY_WITH_FRIENDS_TAB_FRIENDS", menu.zediviFriendsButtonReceiver);
  menu.inviteWithIdButton = addTab("ByIdTab", "PLAY_WITH_FRIENDS_TAB_BY_ID", menu.inviteWithIdButtonReceiver);
  menu.shareIdButton = addTab("MyIdTab", "PLAY_WITH_FRIENDS_TAB_MY_ID", menu.shareIdButtonReceiver);
  // The badge is a child of the friends' tab, so that button has to be built first; it stays off
  // until UpdateZediviFriendsCount reports someone online.
  menu.onlineFriendsNotif =
      ui::Decoration(menu.zediviFriendsButton->GetNode(), "Online", theme::kBadgeShape, TopRight({-8, -10}, {32, 30}));
  menu.onlineFriendsNotif->GetNode().SetActive(false);
  menu.onlineFriendsNotifCount = ui::Label(menu.onlineFriendsNotif->GetNode(), "Count", "", theme::kBadgeText);
}

// One field and one button are shared by two scripts: byId locks and unlocks them, while the panel
// reads the id and sends it.
Node& BuildInviteWithId(Node& screens, Panel& panel) {
  Node& screen = AddScreen(screens, "ById", "PLAY_WITH_FRIENDS_BY_ID_DESC");
  auto& byId = screen.Add<PlayWithFriendsInviteWithIdScript>();
  auto& field =
      ui::BuildInputField(screen, "Id", Localize("PLAY_WITH_FRIENDS_ID_PLACEHOLDER"), Centered(ui::kButtonSize));
  byId.input = field.InputField();
  byId.input->digitsOnly = true;
  // Submitting from the field takes the same path as the send button, so the checks for an empty
  // id and the player's own id apply to both.
  byId.input->onSubmit.Connect(panel, &Panel::InviteUserWithId);
  byId.overlay = ui::Decoration(field.GetNode(), "Overlay", {theme::kButtonRadius, theme::kVeil}, Stretch());
  // The label is empty because the two rows below supply the face; SetInputAndButtonActive shows
  // one of them and hides the other.
  byId.sendButton = ui::TextButton(screen, "Send", "", ButtonLook::Primary, Centered(ui::kButtonSize));
  Node& face = byId.sendButton->face->GetNode();
  // The gold face while it takes a tap; once sent, the kit's look of a button that takes none.
  const auto addFace = [&face](std::string name, const char* glyph, const char* key, Color color) -> Node& {
    Node& row = ui::Row(face, std::move(name), Stretch(), theme::kSpaceSmall);
    const theme::LabelStyle ink = theme::kButtonText.In(color);
    ui::Icon(row, glyph, Centered({30, 30}), ink.color).SetStyle(theme::kSmallIcon.text);
    ui::Label(row, "Label", Localize(key), ink, Centered({130, 40}));
    return row;
  };
  byId.sendButtonIcon = addFace("SendIcon", ui::icons::kSend, "PLAY_WITH_FRIENDS_INVITE", theme::kOnGold);
  byId.inviteButtonSent = addFace("Sent", ui::icons::kCheck, "PLAY_WITH_FRIENDS_INVITED", theme::kMist);
  panel.playWithFriendsInviteWithIdScript = byId;
  panel.inviteUidField = byId.input;
  panel.sendUserIdButton = *byId.sendButton;
  return screen;
}

Node& BuildShareId(Node& screens, Panel& panel) {
  Node& screen = AddScreen(screens, "MyId", "PLAY_WITH_FRIENDS_MY_ID_DESC");
  // Empty until Panel::MyInitialize writes the player's id into each entry of uid.
  panel.uid.emplace_back(ui::Paragraph(screen, "Uid", "", theme::kTitle));
  Node& buttons = ui::Row(screen, "Buttons", Centered(ui::kButtonSize));
  panel.copyToClipboard = screen.Add<CopyToClipboardScript>();
  auto& copy = ui::TextButton(buttons, "Copy", Localize("PLAY_WITH_FRIENDS_COPY"), ButtonLook::Primary,
                              Centered(ui::kButtonSize));
  // Two listeners act on this button: the panel's, subscribed in MyInitialize, copies the id, and
  // the one below changes the label.
  panel.copyIdToClipboardButton = copy;
  // The panel copies; the button says that it is done.
  const auto copied = [&copy] { copy.SetLabel(Localize("PLAY_WITH_FRIENDS_COPIED")); };
  copy.button->onClick.Connect(copy, copied);
  panel.shareIdButton = ui::TextButton(buttons, "Share", Localize("PLAY_WITH_FRIENDS_SHARE"), ButtonLook::Secondary,
                                       Centered(ui::kButtonSize));
  auto& share = screen.Add<users::ShareWrapperScript>();
  // `copied` is captured by value but holds a reference to the copy button, so when sharing falls
  // back to copying, the notice appears on that button and not on the one tapped.
  panel.shareApplication.Connect(share, [&share, &panel, copied] {
    // With no share sheet, the id can still be pasted into a message.
    if (share.Share()) return;
    panel.CopyUidToClipboard();
    copied();
  });
  return screen;
}

void WireNetwork(Node& network, Panel& panel, PlayWithFriendsZediviFriendsScript& friends) {
  using namespace protocol;
  auto& lobby = net::LobbyMessenger();
  // The friends' round trip: the list's event sends the request, the handler added below is given
  // the list to pass the answer to, and the list's UpdateZediviFriendsCount event reaches the
  // panel.
  friends.GetFriendsAndStatusEvent.Connect(net::AddFor<game::FriendsAndStatusRequestActionScript>(network, lobby),
                                           &game::FriendsAndStatusRequestActionScript::SendRequest);
  panel.inviteFriendsRequest = net::AddFor<game::InviteFriendsToRoomRequestActionScript>(network, lobby);
  panel.inviteUsersRequest = net::AddFor<game::InviteUsersToRoomRequestActionScript>(network, lobby);
  net::AddFor<game::FriendsAndStatusHandlerScript>(network, lobby).playWithFriends = friends;
  // The panel gets only yes or no, not whom it concerns, so HandleInviteFriendReponse applies it
  // to the friend remembered last in invitedUser_.
  net::OnMessage<InviteFriendsToRoomOK>(network, lobby).Connect(panel, [&panel] {
    panel.HandleInviteFriendReponse(true);
  });
  net::OnMessage<InviteFriendsToRoomKO>(network, lobby).Connect(panel, [&panel] {
    panel.HandleInviteFriendReponse(false);
  });
  net::OnMessage<InviteUsersToRoomOK>(network, lobby).Connect(panel, [&panel] {
    panel.HandleInviteUserResponse(true);
  });
  net::OnMessage<InviteUsersToRoomKO>(network, lobby).Connect(panel, [&panel] {
    panel.HandleInviteUserResponse(false);
  });
}

}  // namespace

PlayWithFriendsScript& BuildPlayWithFriends(Node& parent, Node& network) {
  Node& node = parent.AddChild("PlayWithFriends");
  // Off before the scripts are added: their MyInitialize and OnEnabled use references, such as
  // closeButton, that are filled only further down.
  node.SetActive(false);
  PlayWithFriendsInstaller::InstallBindings(node.AddContext());
  node.Add<Canvas>(ui::kPanelOrder);
  ui::Plate(node, "Veil", {.fill = theme::kVeil});
  Node& frame = ui::Plate(node, "Panel", theme::kPopupShape, Centered({680, 540})).GetNode();
  auto& panel = node.Add<Panel>();
  auto& menu = node.Add<Menu>();
  panel.menu = menu;
  panel.headerTitle = ui::Label(frame, "Title", "", theme::kTitle, TopBand(48, 14, 70));
  panel.errorInviteCurrentPlayerPopup =
      ui::AddNotice(node, "PLAY_WITH_FRIENDS_ERROR_TITLE", "PLAY_WITH_FRIENDS_OWN_ID");
  panel.refusedPopup = ui::AddNotice(node, "PLAY_WITH_FRIENDS_ERROR_TITLE", "PLAY_WITH_FRIENDS_REFUSED");
  BuildTabs(frame, menu);

  Node& screens = frame.AddChild("Screens", Stretch({28, 150, 28, 24}));
  menu.zediviFriendsPanel = screens.AddChild("Friends");
  const auto [friends, rows] = BuildFriendsList(*menu.zediviFriendsPanel);
  panel.zediviFriends = friends;
  friends.UpdateZediviFriendsCount.Connect(panel, &Panel::UpdateZediviFriendsCount);
  for (const Ref<PlayWithFriendsExposer>& row : rows) row->inviteFriend.Connect(panel, &Panel::InviteZediviFriend);
  menu.zediviNoFriendsPanel = AddScreen(screens, "NoFriends", "PLAY_WITH_FRIENDS_NO_FRIENDS");
  // FacebookConnect uses panel.fbConnect, which is not set here; the caller has to fill it before
  // this button can be tapped, as InstallInvitations does.
  ui::TextButton(*menu.zediviNoFriendsPanel, "FacebookConnect", Localize("PLAY_WITH_FRIENDS_FACEBOOK_CONNECT"),
                 ButtonLook::Primary, Centered(ui::kButtonSize))
      .Clicked()
      .Connect(panel, &Panel::FacebookConnect);
  menu.inviteWithIdPanel = BuildInviteWithId(screens, panel);
  menu.shareIdPanel = BuildShareId(screens, panel);
  // Needs all four panels assigned, as it dereferences each of them.
  menu.HideAllScreens();
  auto [switching, moments] = animbind::AddAnimator<animbind::PlayWithFriendsScreenController>(screens);
  menu.screensReceiver = switching;
  // Closes the loop of a tab change: SwitchScreen sends ShowSetFalse, the hidden state calls
  // ShowNextScreen, which swaps and sends ShowSetTrue, and the shown state raises endSwitchScreen.
  moments->OnBaseLayerHiddenEnter.Connect(menu, &Menu::ShowNextScreen);
  moments->OnBaseLayerShownEnter.Connect(menu, &Menu::NextScreenShown);

  // It covers the screens alone, so that a server that does not answer leaves the way out open.
  Node& waiting = frame.AddChild("Waiting", screens.GetPlacement());
  waiting.Add<HitArea>();
  ui::BuildTurningRing(waiting, Centered({56, 56}));
  // The panel and the friends' list switch one cover between them without counting, so the latest
  // value from either decides.
  panel.showSpinner.Connect(waiting, &Node::SetActive);
  friends.showSpinner.Connect(waiting, &Node::SetActive);

  auto [receiver, events] = animbind::AddAnimator<animbind::PlayWithFriendsController>(node);
  panel.playWithFriendsControllerReceiver = receiver;
  panel.closeButton = ui::CloseButton(frame);
  node.Add<ui::FullscreenPopupScript>().onCloseFullscreenPopup.Connect(
      *receiver, &animbind::PlayWithFriendsControllerReceiver::HideSet);
  panel.showPopup.Connect(
      panel, [&node](ui::PopupConfig& popup) { node.Context().Resolve<ui::IPopupManager>().ShowPopup(popup); });
  // The node goes off only when the hiding has finished, so that the animation is seen. Being
  // inactive is also what lets the next SetActive(true) run OnEnabled and start afresh.
  events->OnBaseLayerHiddenEnter.Connect(panel, [&node] { node.SetActive(false); });
  WireNetwork(network, panel, friends);
  return panel;
}

signin::InGameFacebookConnect& AddInGameFacebookConnect(Node& network, net::AbstractMessengerSO& messenger) {
  Node& node = network.AddChild("FacebookConnect");
  auto& connect = node.Add<signin::InGameFacebookConnect>();
  connect.lastPlayerInfo = node.Add<signin::LastPlayerInfoToPrefsScript>();
  connect.lastPlayerAvatar = node.Add<signin::LastPlayerAvatarToPersistentDataScript>();
  // The exit goes through the table's messenger, while `messengers` lists the lobby's as well.
  connect.exitRequest = net::AddFor<game::ExitRequestActionScript>(node, messenger);
  connect.messengers = {net::LobbyMessenger(), messenger};
  return connect;
}

}  // namespace zedivi::table
