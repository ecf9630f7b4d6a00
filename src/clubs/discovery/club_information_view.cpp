#include "clubs/discovery/club_information_view.h"

#include <memory>
#include <vector>

#include "animbind/clubs_informations_main_controller.h"
#include "clubs/discovery/club_information.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/di/container.h"
#include "foundation/localization/localize.h"
#include "lists/list_view.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/screen_host.h"
#include "ui/theme.h"

namespace zedivi::clubs::discovery {
namespace {

using namespace ui;

/// Within the screen's sides, so that a 4:3 screen keeps the whole panel.
constexpr Insets kPanelInsets{24, 20, 24, 20};
constexpr float kMargin = 24;
/// The club's card, down the panel's left side; the members take the rest of the width.
constexpr float kCardWidth = 300;
constexpr float kMembersLeft = kMargin + kCardWidth + kMargin;
constexpr float kMembersTop = 76;
constexpr float kSlotHeight = 82;
/// As many as the panel's height holds under the counts: the canvas is always 640 units high.
constexpr int kSlotsPerGroup = 6;
/// How far the widest window reaches, for the group views that the list must have.
constexpr float kWidestList = 2400;
constexpr float kLeastGroupWidth = 300;
constexpr float kGroupGap = 16;

/// A strip of the card, `top` down from the panel's top.
constexpr Placement CardLine(float top, float height) { return TopLeft({kMargin, top}, {kCardWidth, height}); }

ClubsInformationsMembersItemExposer& BuildSlot(Node& group, int index) {
  Node& slot = Plate(group, "Member" + std::to_string(index), theme::kRowShape,
                     TopBand(kSlotHeight - 8, static_cast<float>(index) * kSlotHeight))
                   .GetNode();
  auto& exposer = slot.Add<ClubsInformationsMembersItemExposer>();
  slot.Add<HitArea>();
  slot.Add<Button>().onClick.Connect(exposer, &ClubsInformationsMembersItemExposer::ClickHandler);
  Node& avatar = Decoration(slot, "Avatar", {kFullyRound, theme::kGoldFill}, MiddleLeft({8, 0}, {60, 60})).GetNode();
  exposer.imageAvatar = BuildUserAvatar(avatar, Stretch(3));
  exposer.textUserName = Label(slot, "Name", "", theme::kSmallName, Stretch({78, 6, 44, 38}), TextAlign::Left);
  exposer.textUserName->SetRich(false);
  exposer.imageUserRank =
      slot.AddChild("RoleImage", TopLeft({78, 42}, {26, 26})).Add<Image>(Sprite(), ImageFit::Contain);
  exposer.textUserRank = Label(slot, "Role", "", theme::kCaption, Stretch({108, 38, 44, 6}), TextAlign::Left);
  exposer.isFriend = Icon(slot, icons::kFriends, MiddleRight({10, 0}, {30, 30}), theme::kGold).GetNode();
  return exposer;
}

void BuildMembers(Node& panel) {
  Container& context = panel.Context();
  const auto groups = std::make_shared<std::vector<ClubsInformationsMembersGroupExposer*>>();
  const auto slots = std::make_shared<std::vector<ClubsInformationsMembersItemExposer*>>();
  const lists::ListShape shape{.vertical = false,
                               .pitch = static_cast<int>(kLeastGroupWidth + kGroupGap),
                               .views = static_cast<int>(kWidestList / (kLeastGroupWidth + kGroupGap)) + 2};
  const auto list = lists::AssembleList<members::ClubsInformationsList, ClubsInformationsManagerList>(
      panel, "MemberList", Stretch({kMembersLeft, kMembersTop, kMargin, kMargin}), shape,
      [groups, slots, made = 0](Node& group) mutable -> ClubsInformationsMembersGroupExposer& {
        group.SetName("Group" + std::to_string(made++));
        auto& exposer = group.Add<ClubsInformationsMembersGroupExposer>();
        for (int i = 0; i < kSlotsPerGroup; ++i) {
          ClubsInformationsMembersItemExposer& slot = BuildSlot(group, i);
          exposer.clubsMemberItemsList.emplace_back(slot);
          slots->push_back(&slot);
        }
        group.SetActive(false);
        groups->push_back(&exposer);
        return exposer;
      });
  // The groups keep inside the list and arrive in place; those after one that leaves glide into its gap.
  list.frame.scroll.movement = ScrollMovement::Elastic;
  list.views.addAnimation = false;
  ClubsInformationsManagerList& models = list.models;
  models.views = list.views;
  models.sizeElem = kLeastGroupWidth + kGroupGap;
  models.leastGroupWidth = kLeastGroupWidth;
  models.groupGap = kGroupGap;
  // The last group needs no gap after it, so that groups that all fit do not scroll.
  models.decal = -kGroupGap;
  context.Resolve<Late<ClubsInformationsManagerList>>(kInfoMemberList).Set(models);
  context.Resolve<Late<members::ClubsInformationsList>>(kInfoMemberList).Set(list.views);
  context.Resolve<Late<ScrollView>>(kInfoMemberList).Set(*models.scrollRect);
  context.Resolve<LateAll<ClubsInformationsMembersGroupExposer>>(kInfoMemberGroup).Set(*groups);
  // Every member view, for the lobby's wishes of names and avatars.
  context.Resolve<LateAll<ClubsInformationsMembersItemExposer>>(kInfoMemberItem).Set(*slots);
}

/// The club's card: its coat of arms, name, id, privacy, friends and description, above the join button.
void BuildCard(Node& panel) {
  Container& context = panel.Context();
  Node& shield = Decoration(panel, "CoatOfArms", {theme::kPlateRadius, theme::kNight, theme::kGoldEdge},
                            TopLeft({kMargin + (kCardWidth - 112) / 2, kMargin}, {112, 128}))
                     .GetNode();
  context.Resolve<Late<Image>>(kInfoCoatOfArm).Set(shield.AddChild("Drawing", Stretch(6)).Add<Image>());

  Text& name = Label(panel, "Name", "", theme::kHeading, CardLine(160, 40));
  name.SetRich(false);
  context.Resolve<Late<Text>>(kInfoName).Set(name);
  Text& id = Label(panel, "ClubId", "", theme::kCaption, CardLine(202, 28));
  context.Resolve<Late<Text>>(kInfoClubId).Set(id);
  Text& friends = Label(panel, "Friends", "", {theme::kCaption.text, theme::kGold}, CardLine(262, 28));
  context.Resolve<Late<Text>>(kInfoFriends).Set(friends);
  // From under the id down to the join button.
  constexpr float kDescriptionTop = 300, kDescriptionBottom = kMargin + theme::kTouchTarget + theme::kSpace;
  const Placement below{
      {0, 0}, {0, 1}, {0, 1}, {kMargin, -kDescriptionTop}, {kCardWidth, -kDescriptionTop - kDescriptionBottom}};
  theme::LabelStyle fromTop = theme::kBody;
  fromTop.text.verticalAlign = VerticalAlign::Top;
  Text& description = Label(panel, "Description", "", fromTop, below);
  description.SetRich(false);
  context.Resolve<Late<Text>>(kInfoDescription).Set(description);
}

/// Over the members, beside the close button: how many there are.
void BuildCounts(Node& panel) {
  constexpr float kCloseRoom = 96;
  Node& counts =
      panel.AddChild("Counts", {{0, 1}, {1, 1}, {0, 1}, {kMembersLeft, -kMargin}, {-kMembersLeft - kCloseRoom, 40}});
  Text& members = Label(counts, "Members", "", theme::kSmallName, Stretch(), TextAlign::Left);
  panel.Context().Resolve<Late<Text>>(kInfoMembers).Set(members);
}

void BuildCanvas(FullscreenPopupScript& fullscreen) {
  Node& root = fullscreen.GetNode();
  Container& context = root.Context();
  Veil(root);
  Node& panel = Plate(root, "Panel", theme::kPopupShape, Stretch(kPanelInsets)).GetNode();
  BuildCard(panel);
  BuildCounts(panel);
  BuildMembers(panel);
  auto& close = IconButton(panel, "ButtonClose", icons::kClose, TopRight({12, 12}, kKnobSize));
  auto& subscribe = TextButton(panel, "ButtonSubscribe", Localize("CLUB_INFORMATION_SUBSCRIBE"), ButtonLook::Primary,
                               BottomLeft({kMargin + 10, kMargin}, {kCardWidth - 20, theme::kTouchTarget}));
  subscribe.GetNode().SetActive(false);

  auto binding = animbind::AddAnimator<animbind::ClubsInformationsMainController>(root);
  // The lobby's controllers, which wait for these.
  context.Resolve<Late<animbind::ClubsInformationsMainControllerReceiver>>().Set(*binding.receiver);
  context.Resolve<Late<IBaseButton>>(kInfoClose).Set(close);
  context.Resolve<Late<FullscreenPopupScript>>(kInfoFullscreen).Set(fullscreen);
  context.Resolve<Late<IBaseButton>>(kInfoSubscribe).Set(subscribe);
  context.Resolve<Late<Text>>(kInfoSubscribeText).Set(*subscribe.label);
  context.Resolve<Late<animbind::ClubsInformationsMainControllerDispatcher>>().Set(*binding.events);
  // Last: the club information's controller listens to the canvas from here on.
  context.Resolve<Late<Node>>(kInfoCanvas).Set(root);
}

}  // namespace

void BuildClubInformation(ScreenHost& host) {
  const LazyPanel panel = host.AddLazyPanel({.name = "ClubsInformation"}, BuildCanvas);
  host.Root().Context().Bind<ClubsInformationsCanvas>(panel);
}

}  // namespace zedivi::clubs::discovery
