/*
 * Builds the views of the join requests: the screen with its list of rows, the button that leads
 * to it and the count badges. The screen is lazy, so BuildCanvas runs only when the panel is first
 * asked for. Views are first bound in the context under an id and then set on the Late of the same
 * id, where the controllers wait for them. The order of giving matters, because the controllers
 * take the button's text and the dispatcher as signs that the other views are there.
 */
#include "clubs/requests/requests_view.h"

#include <memory>

#include "animbind/clubs_join_request_controller.h"
#include "clubs/requests/join_requests.h"
#include "clubs/requests/request_parts.h"
#include "engine/di/late.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/panel_streams.h"
#include "lists/list_view.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/popups/popup_config.h"
#include "ui/theme.h"
#include "ui/widgets/user_avatar.h"

namespace zedivi::clubs {
namespace {

using namespace ui;

// The pitch of the list, and also what divides a row: the name keeps above the middle at 48, and
// the date begins there.
constexpr float kRowHeight = 96;
// Goes to both the frame and the head's band, so that the two agree on the height.
constexpr float kDescHeight = 72;

// The exposer sits on the slot, with the views it drives under the plate. Its references must all
// be filled before the row is announced, as its methods use them without a test.
JoinRequestExposer& BuildJoinRequestRow(Node& slot) {
  Node& row = Plate(slot, "JoinRequest", theme::kRowShape, Stretch({0, 4, 0, 4})).GetNode();
  auto& exposer = slot.Add<JoinRequestExposer>();

  Node& avatar = Decoration(row, "Avatar", {kFullyRound, theme::kGoldFill}, MiddleLeft({12, 0}, {68, 68})).GetNode();
  exposer.imageAvatar = BuildUserAvatar(avatar, Stretch(3));
  avatar.Add<HitArea>();
  avatar.Add<Button>().onClick.Connect(exposer, &JoinRequestExposer::ClickAvatarHandler);

  exposer.textName = Label(row, "Name", "", theme::kName, Stretch({96, 10, 300, kRowHeight / 2}), TextAlign::Left);
  exposer.textTimeStamp =
      Label(row, "Date", "", theme::kCaption, Stretch({96, kRowHeight / 2, 300, 12}), TextAlign::Left);

  auto& history = IconButton(row, "History", icons::kHistory, MiddleRight({12, 0}, kKnobSize));
  history.Clicked().Connect(exposer, &JoinRequestExposer::ClickOpenClubJoinHistoryHandler);
  // Placed to the left of the history button, past its margin of 12, its width and a gap of 24. If
  // a knob were 72 wide, the answers would start 108 from the right and take 2 * 72 + 16 = 160.
  Node& answers = BuildAcceptRefuse(row, MiddleRight({12 + kKnobSize.x + 24, 0}, {2 * kKnobSize.x + 16, kKnobSize.y}),
                                    exposer, [&exposer](bool accept) { exposer.OnAcceptRefuseClicked(accept); });
  exposer.buttonsAcceptRefuseContainer = answers;
  // Hidden until the controller, told of the new row, calls ActivateAcceptRefuse with the player's
  // role.
  answers.SetActive(false);
  return exposer;
}

/// A view of the screen to the lobby, which waits for it.
template <class View>
void GiveLate(Container& context, View& view, const char* id = "") {
  // The Late must already be bound under this type and id, which JoinRequestsInstaller does for
  // the requests' screen.
  context.Resolve<Late<View>>(id).Set(view);
}

/// A view that the screen's frame bound in its context.
template <class View>
void GiveBound(Container& context, const char* id) {
  // One id serves twice: for the view itself, which must be bound by now, and for the Late that
  // receives it.
  GiveLate(context, context.Resolve<View>(id), id);
}

void BuildCanvas(FullscreenPopupScript& fullscreen) {
  Node& root = fullscreen.GetNode();
  Container& context = root.Context();
  const RequestsFrameIds ids{kJoinRequestsRoot, kJoinRequestsTitle, kJoinRequestsClose, kJoinRequestsEmpty};
  Node& area = BuildRequestsFrame(fullscreen, ids, kDescHeight, [&context](Node& content) {
    Node& head = content.AddChild("Head", TopBand(kDescHeight));
    Text& desc = Label(head, "Desc", "", theme::kBody, Stretch({0, 0, 360, 0}), TextAlign::Left);
    context.BindInstance(desc).WithId(kJoinRequestsDesc);
    auto& buy = TextButton(head, "BuyLicence", "", ButtonLook::Primary, MiddleRight({0, 0}, {340, 64}));
    // The button is given at once, but its label is only bound here. The label waits for the start
    // step below, since setting it makes the controller use the title, description and empty text.
    context.Resolve<Late<IBaseButton>>(kJoinRequestsBuyLicence).Set(buy);
    context.BindInstance(*buy.label).WithId(kJoinRequestsBuyLicence);
  });
  // The views are made as the window needs them, and each is told to those that listen to the rows.
  auto made = std::make_shared<JoinRequestsList*>(nullptr);
  // The row maker needs the views object that this very call creates, so it reads it through a
  // pointer filled in afterwards. No row may be made before that pointer is set.
  const auto list = lists::AssembleList<JoinRequestsList, JoinRequestsListManager>(
      area, "List", Stretch(), {.pitch = static_cast<int>(kRowHeight), .fitted = true},
      [made](Node& slot) -> JoinRequestExposer& {
        // Built in full before it is announced, because a listener to Made may switch the accept
        // and refuse buttons straight away.
        JoinRequestExposer& row = BuildJoinRequestRow(slot);
        (*made)->Made(row);
        return row;
      });
  *made = &list.views;
  // For the lobby's controls, wishes and decisions on the rows, and its wishes of an applier's history.
  context.Resolve<Late<IJoinRequestRows>>().Set(list.views);

  auto binding = animbind::AddAnimator<animbind::ClubsJoinRequestController>(root);
  // Starts hidden, so that the controller's Show(true) is a real enabling, the event that opens
  // the screen.
  root.SetActive(false);

  // The lobby's controllers get the screen once its objects are all awake; the texts before the button's, which
  // shows what they heard until then.
  JoinRequestsListManager& models = list.models;
  context.Resolve<PanelStart>().Then([&context, &models, binding] {
    GiveBound<Node>(context, kJoinRequestsRoot);
    GiveBound<FullscreenPopupScript>(context, kJoinRequestsRoot);
    GiveBound<IBaseButton>(context, kJoinRequestsClose);
    // The button's text must stay last in this list: ShowCount and ShowSlots test only that one
    // before they use the others.
    for (const char* text : {kJoinRequestsTitle, kJoinRequestsEmpty, kJoinRequestsDesc, kJoinRequestsBuyLicence}) {
      GiveBound<Text>(context, text);
    }
    GiveLate(context, models);
    GiveLate(context, *binding.receiver);
    // Given after the close button, the popup script and the receiver, since its handler takes the
    // first two from their Lates at once and the receiver at the first opening.
    GiveLate(context, *binding.events);
  });
}

/// The badge to the lobby's count of applications, which waits for it.
void GiveBadge(Container& context, const char* rootId, const char* countId) {
  // Needs the badge to be built already: BuildRequestBadge must have bound the node and the text
  // under these ids.
  context.Resolve<Late<Node>>(rootId).Set(context.Resolve<Node>(rootId));
  context.Resolve<Late<Text>>(countId).Set(context.Resolve<Text>(countId));
}

}  // namespace

void BuildJoinRequestsCanvas(ScreenHost& host) {
  const LazyPanel panel = host.AddLazyPanel({.name = "CanvasClubsJoinRequests"}, BuildCanvas);
  // Bound in the host's root context for WantToGoToJoinRequestsStream, which asks the panel to be
  // built on each click before passing the click on.
  host.Root().Context().Bind<JoinRequestsCanvas>(panel);
}

void BuildClubApplicationsButton(Node& parent, const Placement& placement) {
  auto& button =
      TextButton(parent, "ClubApplications", Localize("CLUB_JOIN_REQUEST_TITLE"), ButtonLook::Secondary, placement);
  Container& context = parent.Context();
  // From here on WantToGoToJoinRequestsStream hears the clicks of this button.
  context.Resolve<Late<IBaseButton>>(kClubApplicationsButton).Set(button);
  BuildRequestBadge(button.GetNode(), kClubApplicationsCountRoot, kClubApplicationsCount);
  GiveBadge(context, kClubApplicationsCountRoot, kClubApplicationsCount);
}

// The my-club tab's badge has ids of its own, so it can stand beside the one on the button, and
// both show the same count.
void BuildJoinRequestsTabBadge(Node& tab) {
  BuildRequestBadge(tab, kJoinRequestsCountRoot, kJoinRequestsCount);
  GiveBadge(tab.Context(), kJoinRequestsCountRoot, kJoinRequestsCount);
}

}  // namespace zedivi::clubs
