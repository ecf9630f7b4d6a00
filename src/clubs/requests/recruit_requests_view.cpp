/*
 * Builds the canvas of the invitations, its rows, and the button and tab badge that lead to it.
 * The canvas is first registered as a lazy panel, and BuildCanvas later lays the shared frame,
 * assembles the list and adds the animator. Its last step is to fill the Late holders, through
 * which controllers get at widgets that did not exist when they were injected. Rows are built with
 * empty texts and hand out references to their widgets through the exposer.
 */
#include "clubs/requests/requests_view.h"

#include <memory>

#include "animbind/clubs_recruit_request_controller.h"
#include "clubs/requests/recruit_requests.h"
#include "clubs/requests/request_parts.h"
#include "engine/di/late.h"
#include "foundation/localization/localize.h"
#include "lists/list_view.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/popups/popup_config.h"
#include "ui/theme.h"
#include "ui/widgets/user_avatar.h"

namespace zedivi::clubs {
namespace {

using namespace ui;

// The list's pitch, and the height from which the row's text insets are worked out. In a slot 112
// high the plate is 104 high, since it leaves 4 above and below. The title then spans 4 to 30, the
// name 38 to 66 and the date 76 to 100, so a change here moves the title and the name but not the
// date.
constexpr float kRowHeight = 112;
constexpr float kDescHeight = 48;

/// The scene's badge controller takes a badge built with the screen.
void SetLateBadge(Container& context, const char* id) {
  // The node and the text share one id and are told apart by type. BuildRequestBadge must have run
  // before, with this id given as both its root id and its count id.
  context.Resolve<Late<Node>>(id).Set(context.Resolve<Node>(id));
  context.Resolve<Late<Text>>(id).Set(context.Resolve<Text>(id));
}

// The exposer sits on the slot, not on the plate inside it, so the list handles the whole slot,
// margins included.
RecruitRequestExposer& BuildRecruitRequestRow(Node& slot) {
  Node& row = Plate(slot, "RecruitRequest", theme::kRowShape, Stretch({0, 4, 0, 4})).GetNode();
  auto& exposer = slot.Add<RecruitRequestExposer>();

  Node& shield = Decoration(row, "CoatOfArms", {theme::kPlateRadius, theme::kPanelFill, theme::kGoldEdge},
                            MiddleLeft({12, 0}, {72, 84}))
                     .GetNode();
  exposer.imageCoatOfArm = shield.AddChild("Drawing", Stretch(4)).Add<Image>();
  shield.Add<HitArea>();
  shield.Add<Button>().onClick.Connect(exposer, &RecruitRequestExposer::ClickCoatOfArmHandler);

  exposer.title = Label(row, "Title", "", theme::kName, Stretch({100, 4, 300, kRowHeight - 38}), TextAlign::Left);
  // With rich text off, markup characters in the text show as typed instead of styling the row.
  // The name below is treated the same way.
  exposer.title->SetRich(false);
  Node& avatar = Decoration(row, "Avatar", {kFullyRound, theme::kGoldFill}, MiddleLeft({100, 0}, {36, 36})).GetNode();
  exposer.imageAvatar = BuildUserAvatar(avatar, Stretch(2));
  // A small picture beside the name, with a touch target's room about it.
  avatar.Add<HitArea>().minHitSize = kKnobSize;
  avatar.Add<Button>().onClick.Connect(exposer, &RecruitRequestExposer::ClickAvatarHandler);
  exposer.textName =
      Label(row, "Name", "", theme::kSmallName, Stretch({144, 38, 300, kRowHeight - 74}), TextAlign::Left);
  exposer.textName->SetRich(false);
  exposer.textTimeStamp = Label(row, "Date", "", theme::kCaption, Stretch({100, 76, 300, 4}), TextAlign::Left);

  // The row listens to its two buttons itself.
  Node& answers = BuildAcceptRefuse(row, MiddleRight({12, 0}, {2 * kKnobSize.x + 16, kKnobSize.y}), exposer);
  // No `answered` callback was passed, so BuildAcceptRefuse connected nothing and the exposer's
  // references are the way to the two buttons.
  exposer.buttonsAcceptRefuseContainer = answers;
  // The lookup goes by the child names that BuildAcceptRefuse gives, and the result is
  // dereferenced at once: renaming a button there means renaming it here.
  exposer.buttonAccept = *answers.Find("Accept")->Get<KitButton>();
  exposer.buttonRefuse = *answers.Find("Refuse")->Get<KitButton>();
  return exposer;
}

void BuildCanvas(FullscreenPopupScript& fullscreen) {
  Node& root = fullscreen.GetNode();
  Container& context = root.Context();
  const RequestsFrameIds ids{kRecruitRequestsRoot, kRecruitRequestsTitle, kRecruitRequestsClose, kRecruitRequestsEmpty};
  // The frame calls this lambda before it returns, so capturing the context by reference is
  // enough.
  Node& area = BuildRequestsFrame(fullscreen, ids, kDescHeight, [&context](Node& content) {
    Text& desc = Label(content, "Desc", "", theme::kBody, TopBand(kDescHeight), TextAlign::Left);
    context.BindInstance(desc).WithId(kRecruitRequestsDesc);
  });
  // The views are made as the window needs them, and each is told to those that listen to the rows.
  auto made = std::make_shared<RecruitRequestsList*>(nullptr);
  // The row factory needs the list's views, which are known only once AssembleList has returned.
  // The shared cell bridges that gap: the factory keeps it alive and reads it at each row, so no
  // row may be made before the cell is filled just below.
  const auto list = lists::AssembleList<RecruitRequestsList, RecruitRequestsListManager>(
      area, "List", Stretch(), {.pitch = static_cast<int>(kRowHeight), .fitted = true},
      [made](Node& slot) -> RecruitRequestExposer& {
        RecruitRequestExposer& row = BuildRecruitRequestRow(slot);
        (*made)->Made(row);
        return row;
      });
  *made = &list.views;
  // Each view brings a club's coat of arms: the one below the window waits until the list scrolls.
  list.views.sightFirst = true;
  auto binding = animbind::AddAnimator<animbind::ClubsRecruitRequestController>(root);
  // Hidden before the root is handed out below, so that a listener which shows the canvas on
  // receiving it is not undone.
  root.SetActive(false);

  // The scene's controllers and streams take the canvas's views.
  for (const char* id : {kRecruitRequestsTitle, kRecruitRequestsDesc, kRecruitRequestsEmpty}) {
    context.Resolve<Late<Text>>(id).Set(context.Resolve<Text>(id));
  }
  context.Resolve<Late<IBaseButton>>(kRecruitRequestsClose).Set(context.Resolve<IBaseButton>(kRecruitRequestsClose));
  context.Resolve<Late<FullscreenPopupScript>>(kRecruitRequestsRoot).Set(fullscreen);
  context.Resolve<Late<animbind::ClubsRecruitRequestControllerReceiver>>().Set(*binding.receiver);
  context.Resolve<Late<animbind::ClubsRecruitRequestControllerDispatcher>>().Set(*binding.events);
  context.Resolve<Late<RecruitRequestsListManager>>().Set(list.models);
  context.Resolve<Late<IRecruitRequestRows>>().Set(list.views);
  // Set last, so whatever reacts to the root finds the texts, the list and the animator's two ends
  // already in place.
  context.Resolve<Late<Node>>(kRecruitRequestsRoot).Set(root);
}

}  // namespace

// Only registers the panel and binds its handle. Until the panel is built, the Late holders filled
// by BuildCanvas stay empty, and their users must cope with that.
void BuildRecruitRequestsCanvas(ScreenHost& host) {
  const LazyPanel panel = host.AddLazyPanel({.name = "CanvasClubsRecruitRequests"}, BuildCanvas);
  host.Root().Context().Bind<RecruitRequestsCanvas>(panel);
}

void BuildRecruitButton(Node& parent, const Placement& placement) {
  auto& button =
      TextButton(parent, "RecuitClubButton", Localize("CLUB_RECRUIT_USER_POPUP_TITLE"), ButtonLook::Primary, placement);
  AddLeadingIcon(button, icons::kMail);
  Container& context = parent.Context();
  BuildRequestBadge(button.GetNode(), kRecruitButtonNotification, kRecruitButtonNotification);
  // Starts hidden; whoever takes the node from the Late holder below decides when the button
  // shows.
  button.GetNode().SetActive(false);
  SetLateBadge(context, kRecruitButtonNotification);
  context.Resolve<Late<IBaseButton>>(kRecruitButton).Set(button);
  context.Resolve<Late<Node>>(kRecruitButton).Set(button.GetNode());
}

// The same two steps as for the button, in the same order, under an id of its own so that the two
// badges stay apart.
void BuildRecruitTabBadge(Node& tab) {
  BuildRequestBadge(tab, kSearchTabRecruitNotification, kSearchTabRecruitNotification);
  SetLateBadge(tab.Context(), kSearchTabRecruitNotification);
}

}  // namespace zedivi::clubs
