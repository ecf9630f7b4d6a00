#include "animbind/accept_button_controller.h"
#include "animbind/accept_friend_request_button.h"
#include "animbind/friend_invitation_exposer_controller.h"
#include "animbind/friend_invitations_panel_controller.h"
#include "foundation/localization/localize.h"
#include "lists/recycling_list.h"
#include "social/friends/friend_invitations.h"
#include "ui/icons.h"
#include "ui/theme.h"

namespace zedivi::social {
namespace {

using namespace ui;

constexpr float kRowHeight = 104;
constexpr float kAvatarSide = 80;
constexpr float kTextLeft = 116;
constexpr float kButtonWidth = 200;
constexpr ShapeStyle kTintedRow{theme::kRowRadius, kWhite, theme::kGoldEdge, {}, theme::kCardShadow};

/// What covers the row once it is answered.
Node& AnswerLayer(Node& row, std::string name, std::string_view textKey, const char* glyph, Color color) {
  Node& layer = Decoration(row, std::move(name), {theme::kRowRadius, theme::kPanelFill}, Stretch()).GetNode();
  layer.Add<CanvasGroup>();
  Node& line = Row(layer, "Line", Centered({640, 56}), theme::kSpaceSnug);
  Icon(line, glyph, Centered({40, 40}), color);
  Label(line, "Text", Localize(textKey), {{.font = Font::Black, .size = 24}, color}, Centered({520, 48}))
      .GetNode()
      .Add<SizeToContent>(ContentFit::Width);
  layer.SetActive(false);
  return layer;
}

Node& BuildFriendInvitationRow(Node& parent) {
  Shape& back = Plate(parent, "Request", kTintedRow, TopBand(kRowHeight));
  Node& row = back.GetNode();
  auto& exposer = row.Add<FriendInvitationExposer>();
  exposer.background = back;
  exposer.sponsorshipBenefitsInfoPopup = AddNotice(row, "", "");

  auto& picture = IconButton(row, "Picture", "", MiddleLeft({14, 0}, {kAvatarSide, kAvatarSide}));
  picture.face->GetNode().SetActive(false);
  exposer.imageGiver = BuildUserAvatar(picture.GetNode(), Stretch());
  picture.Clicked().Connect(exposer, &FriendInvitationExposer::ClickOnPicture);

  constexpr float buttons = 2 * kButtonWidth + 3 * theme::kSpace;
  exposer.textName =
      Label(row, "Name", "",
            {{.font = Font::Black, .size = 24, .minSize = theme::kMinTextSize, .ellipsis = true}, theme::kIvory},
            Stretch({kTextLeft, 14, buttons, kRowHeight / 2}), TextAlign::Left);
  Label(row, "Asks", Localize("MC_FRIEND_REQUEST_TEXT"), theme::kCaption,
        Stretch({kTextLeft, kRowHeight / 2, buttons, 12}), TextAlign::Left);
  exposer.textReward =
      Label(row, "Reward", "", theme::kCaption, Stretch({kTextLeft, kRowHeight / 2, buttons, 12}), TextAlign::Left);

  exposer.declineButton =
      TextButton(row, "Decline", Localize("MC_FRIEND_REQUEST_DECLINE"), ButtonLook::Secondary,
                 MiddleRight({2 * theme::kSpace + kButtonWidth, 0}, {kButtonWidth, theme::kTouchTarget}));
  exposer.acceptButton = TextButton(row, "Accept", Localize("MC_FRIEND_REQUEST_ACCEPT"), ButtonLook::Primary,
                                    MiddleRight({theme::kSpace, 0}, {kButtonWidth, theme::kTouchTarget}));
  exposer.acceptTransform = AnswerLayer(row, "Accepted", "MC_FRIEND_REQUEST_ACCEPTED", icons::kAddFriend, theme::kMint);
  exposer.declineTransform = AnswerLayer(row, "Declined", "MC_FRIEND_REQUEST_DECLINED", icons::kClose, theme::kMist);

  // Each answer's button gives under the finger.
  auto pressed = animbind::AddAnimator<animbind::AcceptFriendRequestButton>(exposer.acceptButton->GetNode()).receiver;
  exposer.acceptButton->Clicked().Connect(*pressed, [&button = *pressed] { button.ClickedSet(); });
  auto squeezed = animbind::AddAnimator<animbind::AcceptButtonController>(exposer.declineButton->GetNode()).receiver;
  exposer.declineButton->Clicked().Connect(*squeezed, [&button = *squeezed] { button.ClickSet(); });

  auto [graph, moments] = animbind::AddAnimator<animbind::FriendInvitationExposerController>(row);
  exposer.animatorReceiver = graph;
  moments->OnBaseLayerEndAnimationEnter.Connect(exposer, &FriendInvitationExposer::EndAnimationHandler);
  return row;
}

lists::UpdateItemViewFromItemModelAsyncFunc<FriendInvitationExposer, FriendInvitationPtr, lists::NoConfig>
FillFriendInvitationRow() {
  return [](int index, Ref<FriendInvitationExposer> row, FriendInvitationPtr invitation, lists::NoConfig,
            CancellationToken) -> Task<> {
    row->SetExposedFriendInvitation(std::move(invitation), index);
    co_return;
  };
}

}  // namespace

FriendInvitationsPanelScript& BuildFriendInvitationsTab(Node& content) {
  Node& tab = content.AddChild("RequestsTab", Stretch());
  auto& panel = tab.Add<FriendInvitationsPanelScript>();
  Node& lists = tab.AddChild("Requests", Stretch());
  auto [listGraph, listMoments] = animbind::AddAnimator<animbind::FriendInvitationsPanelController>(lists);
  panel.friendInvitationsPanelAnimator = listGraph;
  listMoments->OnBaseLayerFriendInvitationsListHiddenEnter.Connect(
      panel, &FriendInvitationsPanelScript::ResetFriendInvitationsList);
  auto& list = lists::AddListWindow(lists, "List", Stretch()).Add<FriendInvitationsManagerList>();
  lists::BindRows<FriendInvitationsManagerList>(
      lists.AddContext(), FillFriendInvitationRow(), [&panel](Node& parent) -> Node& {
        Node& row = BuildFriendInvitationRow(parent);
        auto& exposer = *row.Get<FriendInvitationExposer>();
        exposer.sendFriendInvitationAccepted.Connect(panel,
                                                     &FriendInvitationsPanelScript::ReceiveAcceptFriendInvitation);
        exposer.sendFriendInvitationDeclined.Connect(panel,
                                                     &FriendInvitationsPanelScript::ReceiveDeclineFriendInvitation);
        exposer.showProfile.Connect(panel, &FriendInvitationsPanelScript::ShowProfile);
        return row;
      });
  list.rowHeight = kRowHeight;
  panel.noFriendInvitationMessageDisplay =
      Label(lists, "NoRequest", Localize("MC_NO_FRIEND_REQUEST"), theme::kBody, Stretch()).GetNode();
  panel.noFriendInvitationMessageDisplay->SetActive(false);
  panel.managerFriendInvitationsList = list;
  auto& dismiss = lists.Add<FriendInvitationsDismissableList>();
  dismiss.list = list;
  panel.friendInvitationsDismissableList = dismiss;
  panel.popupMaxBuddies = AddNotice(tab, "POPUP_FRIENDS_LIMIT_TITLE", "POPUP_FRIENDS_LIMIT_DESC");
  panel.popupReplyTechnicalError =
      AddNotice(tab, "POPUP_FRIEND_REQUEST_ERROR_TITLE", "POPUP_FRIEND_REQUEST_ERROR_DESC");
  panel.popupTechnicalError = AddNotice(tab, "POPUP_FRIEND_REQUEST_ERROR_TITLE", "POPUP_FRIEND_REQUESTS_ERROR_DESC");
  return panel;
}

}  // namespace zedivi::social
