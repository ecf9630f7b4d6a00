/*
 * Builds the invitations' panel, its rows and the top bar's count, and binds what ties them to the
 * controller. At installation only the badge is built and the panel's builder registered; the
 * first opening runs BuildGameInvitations, which hands the finished panel and list over through
 * Attach. From then on the bound functions give the list its row template and the task that fills
 * each row. The badge's nodes are bound under the same constants that the controller injects them
 * by.
 */
#include "animbind/game_invitation_controller.h"
#include "engine/async/waits.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"
#include "lists/recycling_list.h"
#include "social/invitations/dismiss_when_drag_down.h"
#include "social/invitations/game_invitations.h"
#include "ui/back_button.h"
#include "ui/icons.h"
#include "ui/screen_host.h"
#include "ui/theme.h"
#include "ui/widgets/badge.h"
#include "users/profile_requests.h"

namespace zedivi::social {
namespace {

using namespace ui;

constexpr float kHeaderHeight = 96;
// Used for both the row's plate and the list's rowHeight, which have to agree.
constexpr float kRowHeight = 104;
constexpr float kButtonWidth = 190;
/// How far the rows are pulled down to close the panel.
constexpr float kDragDownLimit = 96;
/// The variants of the rooms, with the pictures of their rows.
constexpr std::pair<int, const char*> kVariants[] = {
    {1, "variants/zedivi"}, {2, "variants/coinche"}, {6, "variants/atnt"}};

// Builds a row with no invitation in it: the name is empty until the factory's UpdateView binds
// one.
Node& BuildInvitationRow(Node& parent) {
  Shape& back = Plate(parent, "Invitation", theme::kRowShape, TopBand(kRowHeight));
  Node& row = back.GetNode();
  auto& exposer = row.Add<GameInvitationListItemExposer>();
  exposer.root = row;
  auto& profile = IconButton(row, "Profile", "", MiddleLeft({12, 0}, {80, 80}));
  // The avatar takes the place of the button's own face.
  profile.face->GetNode().SetActive(false);
  exposer.profileButton = profile;
  exposer.playerImage = BuildUserAvatar(profile.GetNode(), Stretch());
  // The pictures share one spot, and SetIconAndText leaves at most one of them showing.
  for (const auto& [variant, picture] : kVariants) {
    exposer.variantIcons.push_back(
        {variant, Picture(row, fmt::format("Variant{}", variant), picture, MiddleLeft({104, 0}, {72, 72})).GetNode()});
  }
  // The width kept free of the name: two buttons of 190 make 380, plus a space at the right edge,
  // one between the buttons and one before the name.
  constexpr float buttons = 2 * kButtonWidth + 3 * theme::kSpace;
  // The left inset of 190 clears the variant's picture, which ends at 104 + 72 = 176.
  exposer.playerName = Label(
      row, "Text", "",
      {{.font = Font::Bold, .size = 22, .wrap = true, .minSize = theme::kMinTextSize, .ellipsis = true}, theme::kIvory},
      Stretch({190, 8, buttons, 8}), TextAlign::Left);
  exposer.dismissButton =
      TextButton(row, "Dismiss", Localize("GAME_INVITATION_DISMISS"), ButtonLook::Secondary,
                 MiddleRight({2 * theme::kSpace + kButtonWidth, 0}, {kButtonWidth, theme::kTouchTarget}));
  exposer.acceptButton = TextButton(row, "Join", Localize("GAME_INVITATION_JOIN"), ButtonLook::Primary,
                                    MiddleRight({theme::kSpace, 0}, {kButtonWidth, theme::kTouchTarget}));
  // The chosen answer bounces.
  auto choices = animbind::AddAnimator<animbind::GameInvitationController>(row).receiver;
  // These only play the animation; the answers come from the waits on the same clicks in
  // UpdateView.
  exposer.acceptButton->Clicked().Connect(*choices, [&graph = *choices] { graph.AcceptSet(); });
  exposer.dismissButton->Clicked().Connect(*choices, [&graph = *choices] { graph.RefuseSet(); });
  return row;
}

void BuildGameInvitations(FullscreenPopupScript& fullscreen) {
  auto& controller = fullscreen.GetNode().Context().Resolve<GameInvitationsController>();
  Node& node = fullscreen.GetNode();
  Plate(node, "Backdrop", {.fill = theme::kFelt}, Stretch());
  auto& exposer = node.Add<CanvasGameInvitationsExposer>();
  exposer.root = node;
  exposer.fullscreenPopupScript = fullscreen;
  // Asked by ConfirmDismissInvitation, where only Yes dismisses.
  exposer.confirmSuppressInvitationPopup =
      AddQuestion(node, "GAME_INVITATION_DISMISS_QUESTION", "COMMON_NO", "COMMON_YES");

  Node& top = HeaderBand(node, kHeaderHeight);
  exposer.top = top;
  AddHeaderTitle(top, icons::kCards, Localize("GAME_INVITATIONS_TITLE"), 480);
  exposer.closeButton = IconButton(top, "Close", icons::kClose, MiddleRight({theme::kScreenMargin, 0}, kKnobSize));

  // Starts 96 + 16 = 112 below the top, clear of the header. It is a node apart from the header
  // because the slides take the two separately.
  Node& content = node.AddChild("Content", Stretch({theme::kScreenMargin + 8, kHeaderHeight + 16,
                                                    theme::kScreenMargin + 8, theme::kScreenMargin}));
  exposer.content = content;
  auto& list = lists::AddListWindow(content, "List", Stretch()).Add<GameInvitationItemList>();
  list.rowHeight = kRowHeight;
  list.itemTemplate = BuildInvitationRow;

  // Pulling the rows down far enough closes the panel.
  auto& dragDown = list.GetNode().Add<DismissWhenDragDownScript>();
  // A line without height, 96 below the list's top. It is a child of the list and not of its
  // content, so it stays put while the rows move.
  dragDown.limit = list.GetNode().AddChild("DragDownLimit", TopBand(0, kDragDownLimit));
  dragDown.visibleItem = list.content;
  list.onValueChanged.Connect(dragDown, [&dragDown](Vec2) { dragDown.CheckBounds(); });
  // This can fire many times in one pull; ClosingTask ignores the repeats while it runs.
  dragDown.OnDraggedDown.Connect(controller, &GameInvitationsController::RequestClose);
  auto& fix = list.GetNode().Add<FixAndResetScrollRectScript>();
  fix.scrollRectToManage = list;
  exposer.fixScrollRect = fix;
  // Comes last, since Attach reads the close button, the popup script and fixScrollRect from the
  // exposer.
  controller.Attach(exposer, list);
}

}  // namespace

void InstallGameInvitations(ScreenHost& host) {
  Node& sceneRoot = host.GetNode();
  Container& context = sceneRoot.Context();
  // Only registers the builder. The handle is copied into the binding and the badge's click, so
  // both open the same panel.
  const LazyPanel panel = host.AddLazyPanel({.name = "GameInvitations"}, BuildGameInvitations);
  context.Bind<GameInvitationsPanel>(GameInvitationsPanel{panel});

  // The count on the top menu, shown while an invitation waits; its tap opens the panel.
  auto& badgeButton = host.AddTopBarButton({.name = "GameInvites", .glyph = icons::kCards});
  Node& badgeRoot = badgeButton.GetNode();
  auto& badge = BuildBadge(badgeRoot);
  // Just a starting value: RefreshInvitations writes the real number straight into the label.
  badge.SetCount(1);
  // Opens the panel without the controller's check for pending invitations, as the button is
  // hidden while there are none.
  badgeButton.Clicked().Connect(badgeButton, [panel] { panel.Open(); });
  badgeRoot.SetActive(false);

  // The root is the whole button, so hiding it at a count of zero removes the button and not just
  // its number.
  context.BindInstance(badgeRoot).WithId(kInvitationsBadgeRoot);
  context.BindInstance(*badge.label).WithId(kInvitationsBadgeText);
}

void GameInvitationInstaller::InstallBindings(Container& container) {
  BindController<GameInvitationsController>(container);
  // Any row shows any invitation, each made from the list's own row.
  container
      .Bind<GameInvitationItemList::RepresentationFunc>(
          [](const GameInvitationListItemExposer&, const GameInvitationData&) { return true; })
      .For<GameInvitationItemList>();
  container
      .Bind<GameInvitationItemList::TemplateFunc>([&container](const GameInvitationData&) {
        // List() needs a built panel, so it is looked up at each request, which comes from the
        // list itself, and not when the binding is made.
        return container.Resolve<GameInvitationsController>().List().itemTemplate;
      })
      .For<GameInvitationItemList>();
  container.Bind<GameInvitationsUpdateViewFactory>();
  container
      .Bind<GameInvitationItemList::UpdateFunc>([&container](int index, Ref<GameInvitationListItemExposer> row,
                                                             GameInvitationData model, bool config,
                                                             CancellationToken token) {
        // The factory too is resolved only when a row is to be filled.
        return container.Resolve<GameInvitationsUpdateViewFactory>().Create()(index, std::move(row), std::move(model),
                                                                              config, std::move(token));
      })
      .For<GameInvitationItemList>();
}

}  // namespace zedivi::social
