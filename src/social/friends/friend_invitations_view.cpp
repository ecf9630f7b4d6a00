/*
 * Builds the requests' tab: a sideways list of friend-request cards, the message for an empty
 * list, and the popups for errors and for what a suggestion brings. BuildFriendInvitationsTab
 * joins the list's models, its views and the panel, and hands the list a factory that calls
 * BuildFriendInvitationRow for each view. A row raises its answers and profile requests as events
 * that go to the panel. A dismissal goes from the views to the models, and a change in the models
 * comes back as a refill.
 */
#include "animbind/accept_button_controller.h"
#include "animbind/accept_friend_request_button.h"
#include "animbind/friend_invitation_exposer_controller.h"
#include "animbind/friend_invitations_panel_controller.h"
#include "foundation/localization/localize.h"
#include "lists/list_view.h"
#include "social/friends/friend_invitations.h"
#include "social/message_center/message_center.h"
#include "ui/icons.h"
#include "ui/theme.h"

namespace zedivi::social {
namespace {

using namespace ui;

/// The rows stand side by side, as the gifts' do.
constexpr float kRowWidth = 264;
constexpr float kGlideSpeed = 2000;
constexpr char kSponsorshipValueKey[] = "SponsorshipValue";
// Left on every side of a card, so two neighbours stand 8 + 8 = 16 apart and a card is 264 - 16 =
// 248 wide.
constexpr float kCardGap = 8;
constexpr float kCardPadding = 16;
// Measured from the slot's edge, not the card's: 8 + 16 = 24, which leaves 264 - 48 = 216 for the
// contents.
constexpr float kInset = kCardGap + kCardPadding;
constexpr float kAvatarSide = 96;
constexpr float kNameTop = kInset + kAvatarSide + theme::kSpaceSnug;
// Both answers and the space between them; the caption's area ends above this height, so it must
// grow with any button added to the stack.
constexpr float kButtonsHeight = 2 * theme::kTouchTarget + theme::kSpaceSnug;
constexpr ShapeStyle kTintedRow{theme::kRowRadius, kWhite, theme::kGoldEdge, {}, theme::kCardShadow};

/// What covers the row once it is answered.
Node& AnswerLayer(Node& row, std::string name, std::string_view textKey, const char* glyph, Color color) {
  // Takes the same gap as the card, so that the layer covers the card's whole area.
  Node& layer = Decoration(row, std::move(name), {theme::kRowRadius, theme::kPanelFill}, Stretch(kCardGap)).GetNode();
  layer.Add<CanvasGroup>();
  Icon(layer, glyph, Centered({0, 40}, {56, 56}), color);
  Label(layer, "Text", Localize(textKey),
        {{.font = Font::Black, .size = 24, .wrap = true, .minSize = theme::kMinTextSize}, color},
        Centered({0, -36}, {kRowWidth - 2 * kInset, 80}));
  // A new row starts unanswered; the exposer keeps a reference to each layer, through which it can
  // be reached later.
  layer.SetActive(false);
  return layer;
}

FriendInvitationExposer& BuildFriendInvitationRow(Node& slot) {
  Node& row = slot.AddChild("Request", Stretch());
  auto& exposer = row.Add<FriendInvitationExposer>();
  exposer.background = Decoration(row, "Card", kTintedRow, Stretch(kCardGap));
  exposer.sponsorshipBenefitsInfoPopup = AddNotice(row, "", "");

  // The avatar stands in for the button's own face, which is hidden: the button gives the click,
  // the avatar the picture.
  auto& picture = IconButton(row, "Picture", "", TopCenter({0, kInset}, {kAvatarSide, kAvatarSide}));
  picture.face->GetNode().SetActive(false);
  exposer.imageGiver = BuildUserAvatar(picture.GetNode(), Stretch());
  picture.Clicked().Connect(exposer, &FriendInvitationExposer::ClickOnPicture);

  // The band's height, 36, returns in `under` below, where the caption starts at kNameTop + 36;
  // change both together.
  exposer.textName =
      Label(row, "Name", "",
            {{.font = Font::Black, .size = 24, .minSize = theme::kMinTextSize, .ellipsis = true}, theme::kIvory},
            TopBand(36, kNameTop, kInset));
  // Two lines at most between the name and the answers.
  const Placement under = Stretch({kInset, kNameTop + 36, kInset, kInset + kButtonsHeight + theme::kSpaceSnug});
  const theme::LabelStyle caption{{.size = 18, .verticalAlign = VerticalAlign::Top, .wrap = true, .ellipsis = true},
                                  theme::kMist};
  // The request's text is fixed, so no reference is kept. The reward's label shares its area and
  // is kept in the exposer, to be filled later.
  Label(row, "Asks", Localize("MC_FRIEND_REQUEST_TEXT"), caption, under);
  exposer.textReward = Label(row, "Reward", "", caption, under);

  const Vec2 button{kRowWidth - 2 * kInset, theme::kTouchTarget};
  // Placed from the bottom up: Decline rests on the inset, and Accept stands one button and one
  // space higher.
  exposer.acceptButton = TextButton(row, "Accept", Localize("MC_FRIEND_REQUEST_ACCEPT"), ButtonLook::Primary,
                                    BottomCenter({0, kInset + theme::kTouchTarget + theme::kSpaceSnug}, button));
  exposer.declineButton = TextButton(row, "Decline", Localize("MC_FRIEND_REQUEST_DECLINE"), ButtonLook::Secondary,
                                     BottomCenter({0, kInset}, button));
  exposer.acceptTransform = AnswerLayer(row, "Accepted", "MC_FRIEND_REQUEST_ACCEPTED", icons::kAddFriend, theme::kMint);
  exposer.declineTransform = AnswerLayer(row, "Declined", "MC_FRIEND_REQUEST_DECLINED", icons::kClose, theme::kMist);

  // Each answer's button gives under the finger.
  auto pressed = animbind::AddAnimator<animbind::AcceptFriendRequestButton>(exposer.acceptButton->GetNode()).receiver;
  // The lambda refers to the receiver itself, not to the local `pressed`, which is gone once the
  // row is built. This connection only drives the button's animation; the answer reaches the panel
  // through the row's own events.
  exposer.acceptButton->Clicked().Connect(*pressed, [&button = *pressed] { button.ClickedSet(); });
  auto squeezed = animbind::AddAnimator<animbind::AcceptButtonController>(exposer.declineButton->GetNode()).receiver;
  exposer.declineButton->Clicked().Connect(*squeezed, [&button = *squeezed] { button.ClickSet(); });

  // The graph is kept so that the exposer can drive it; the moments report back when the end state
  // is entered, which calls EndAnimationHandler.
  auto [graph, moments] = animbind::AddAnimator<animbind::FriendInvitationExposerController>(row);
  exposer.animatorReceiver = graph;
  moments->OnBaseLayerEndAnimationEnter.Connect(exposer, &FriendInvitationExposer::EndAnimationHandler);
  return exposer;
}

}  // namespace

FriendInvitationsPanelScript& BuildFriendInvitationsTab(Node& content) {
  Node& tab = content.AddChild("RequestsTab", Stretch());
  // Hidden until the center's graph first shows this tab: its list builds its views then.
  tab.SetActive(false);
  auto& panel = tab.Add<FriendInvitationsPanelScript>();
  Node& lists = tab.AddChild("Requests", Stretch());
  auto [listGraph, listMoments] = animbind::AddAnimator<animbind::FriendInvitationsPanelController>(lists);
  panel.friendInvitationsPanelAnimator = listGraph;
  // The list is reset on entering the hidden state, not when hiding is asked for, so the rows stay
  // filled until the graph gets there.
  listMoments->OnBaseLayerFriendInvitationsListHiddenEnter.Connect(
      panel, &FriendInvitationsPanelScript::ResetFriendInvitationsList);
  // A few views across, each given the request of its place as the list moves: as many as the window shows and two
  // more, built as the tab first shows.
  const lists::ListShape shape{.vertical = false, .pitch = static_cast<int>(kRowWidth), .fitted = true};
  // The factory runs once for each view, after this function has returned, so it captures the
  // panel component and no local object. Views are reused for other requests, which is why their
  // events are connected here, once, and not at each refill.
  const auto strip = lists::AssembleList<FriendInvitationsDismissableList, FriendInvitationsManagerList>(
      lists, "List", Stretch(), shape, [&panel](Node& slot) -> FriendInvitationExposer& {
        auto& row = BuildFriendInvitationRow(slot);
        row.sendFriendInvitationAccepted.Connect(panel, &FriendInvitationsPanelScript::ReceiveAcceptFriendInvitation);
        row.sendFriendInvitationDeclined.Connect(panel, &FriendInvitationsPanelScript::ReceiveDeclineFriendInvitation);
        row.showProfile.Connect(panel, &FriendInvitationsPanelScript::ShowProfile);
        return row;
      });
  auto& list = strip.models;
  auto& dismiss = strip.views;
  // The content is as wide as the rows: the ends hold it.
  strip.frame.scroll.movement = ScrollMovement::Elastic;
  list.OnCollectionChanged.Connect(dismiss, &FriendInvitationsDismissableList::Refill);
  // The views count from the first one built, the models from the start of the list: with
  // FirstIndex at 5, the view at position 2 holds request 7. FirstIndex is read when the event
  // comes, as it changes while the list moves.
  dismiss.OnPreDismissedAtPosition.Connect(
      list, [&list](FriendInvitationExposer& row, int position) { list.PreDismiss(row, position + list.FirstIndex); });
  dismiss.list = list;
  dismiss.animationSpeed = kGlideSpeed;
  panel.scrollRect = strip.frame.scroll;
  panel.noFriendInvitationMessageDisplay =
      Label(lists, "NoRequest", Localize("MC_NO_FRIEND_REQUEST"), theme::kBody, Stretch()).GetNode();
  panel.noFriendInvitationMessageDisplay->SetActive(false);
  panel.managerFriendInvitationsList = list;
  panel.friendInvitationsDismissableList = dismiss;
  // Makes a handler that shows one given popup. It holds references, so the popup must live as
  // long as the panel's events.
  const auto showing = [&panel](PopupConfig& popup) { return [&panel, &popup] { panel.ShowPopup(popup); }; };
  // Errors of a reply are shown without asking whether the tab is active, unlike the fetch error
  // further down.
  panel.onFriendInvitationsReplyWSMaxBuddiesError.Connect(
      panel, showing(AddNotice(tab, "POPUP_FRIENDS_LIMIT_TITLE", "POPUP_FRIENDS_LIMIT_DESC")));
  panel.onFriendInvitationsReplyWSTechnicalError.Connect(
      panel, showing(AddNotice(tab, "POPUP_FRIEND_REQUEST_ERROR_TITLE", "POPUP_FRIEND_REQUEST_ERROR_DESC")));
  // A fetch for the counts, while the tab is out of sight, fails quietly.
  panel.onFriendInvitationsWSTechnicalError.Connect(
      panel, [&panel, &popup = AddNotice(tab, "POPUP_FRIEND_REQUEST_ERROR_TITLE", "POPUP_FRIEND_REQUESTS_ERROR_DESC")] {
        // The popup is made once, as the handler is connected, and shown again at each failure.
        if (panel.IsActiveAndEnabled()) panel.ShowPopup(popup);
      });
  // What a suggestion brings, with the reward of the day.
  PopupConfig& suggestionInfo = AddNotice(tab, "", "");
  // One popup serves each time: its text is written anew before it is shown, so a reward changed
  // in the config since the last time is picked up.
  panel.onFriendInvitationsSuggestionInfo.Connect(panel, [&panel, &suggestionInfo] {
    suggestionInfo.UpText1 =
        Localize("POPUP_FRIEND_INVITATIONS_SUGGESTION_INFO_TEXT",
                 {{"%SPONSORSHIP_REWARD%", LocalizeNumber(panel.config->GetInt(kSponsorshipValueKey))}});
    panel.ShowPopup(suggestionInfo);
  });
  return panel;
}

}  // namespace zedivi::social
