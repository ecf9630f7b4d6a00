#include "clubs/discovery/club_information_view.h"

#include "animbind/clubs_informations_main_controller.h"
#include "clubs/discovery/club_information.h"
#include "clubs/discovery/discovery_installer.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/di/container.h"
#include "foundation/localization/localize.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/screen_host.h"
#include "ui/theme.h"

namespace zedivi::clubs::discovery {
namespace {

using namespace ui;

/// Within the screen's sides, so that a 4:3 screen keeps the whole panel.
constexpr Insets kPanelInsets{24, 20, 24, 20};
constexpr float kHeaderHeight = 176;
constexpr float kSlotHeight = 84;
constexpr int kSlotsPerGroup = 3;
/// Enough groups for the largest club.
constexpr int kGroups = 20;
constexpr float kGroupWidth = 320;
constexpr float kGroupGap = 16;

void BindButton(KitButton& button, const char* id) {
  button.GetNode().Context().BindInstance(button).As<IBaseButton>().WithId(id);
}

ClubsInformationsMembersItemExposer& BuildSlot(Node& group, int index) {
  Node& slot = Plate(group, "Member" + std::to_string(index), theme::kRowShape,
                     TopLeft({0, static_cast<float>(index) * kSlotHeight}, {kGroupWidth, kSlotHeight - 8}))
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
  slot.Context().BindInstance(exposer).WithId(kInfoMemberItem);
  return exposer;
}

void BuildMembers(Node& panel) {
  Container& context = panel.Context();
  Node& viewport = panel.AddChild("MemberList", Stretch({24, kHeaderHeight + 8, 24, 104}));
  viewport.Add<HitArea>();
  viewport.Add<RectMask>();
  Node& content = viewport.AddChild("Content", Region({0, 0}, {0, 1}));
  content.SetPivot({0, 0.5f});
  auto& scroll = viewport.Add<ScrollView>();
  scroll.content = content;
  scroll.horizontal = true;
  scroll.vertical = false;
  auto& list = viewport.Add<ClubsInformationsManagerList>();
  list.scrollRect = scroll;
  list.sizeElem = kGroupWidth + kGroupGap;
  list.decal = 0;
  for (int i = 0; i < kGroups; ++i) {
    Node& group = content.AddChild(
        "Group" + std::to_string(i),
        TopLeft({static_cast<float>(i) * (kGroupWidth + kGroupGap), 0}, {kGroupWidth, kSlotHeight * kSlotsPerGroup}));
    auto& exposer = group.Add<ClubsInformationsMembersGroupExposer>();
    exposer.exposedTransform = group;
    for (int slot = 0; slot < kSlotsPerGroup; ++slot) exposer.clubsMemberItemsList.emplace_back(BuildSlot(group, slot));
    group.SetActive(false);
    context.BindInstance(exposer).WithId(kInfoMemberGroup);
    list.groups.emplace_back(exposer);
  }
  context.BindInstance(list).WithId(kInfoMemberList);
}

void BuildHeader(Node& panel) {
  Container& context = panel.Context();
  Node& shield = Decoration(panel, "CoatOfArms", {theme::kPlateRadius, theme::kNight, theme::kGoldEdge},
                            TopLeft({24, 24}, {112, 128}))
                     .GetNode();
  context.BindInstance(shield.AddChild("Drawing", Stretch(6)).Add<Image>()).WithId(kInfoCoatOfArm);

  // From the coat of arms to the close button, and the description to the counts, however wide the screen.
  const auto line = [](float top, float height, float right) {
    return Placement{{0, 1}, {1, 1}, {0, 1}, {156, -top}, {-156 - right, height}};
  };
  Text& name = Label(panel, "Name", "", theme::kHeading, line(20, 40, 96), TextAlign::Left);
  name.SetRich(false);
  context.BindInstance(name).WithId(kInfoName);
  Text& id = Label(panel, "ClubId", "", theme::kCaption, TopLeft({156, 62}, {200, 26}), TextAlign::Left);
  context.BindInstance(id).WithId(kInfoClubId);
  Node& privacy = Row(panel, "Private", TopLeft({360, 60}, {300, 30}), theme::kSpaceSmall);
  Icon(privacy, icons::kLock, Centered({24, 24}), theme::kGold);
  Label(privacy, "Text", Localize("CLUB_INFORMATION_PRIVATE"), {theme::kCaption.text, theme::kGold},
        Centered({240, 26}), TextAlign::Left);
  privacy.SetActive(false);
  context.BindInstance(privacy).WithId(kInfoPrivacy);
  Text& description = Label(panel, "Description", "", theme::kBody, line(92, 68, 300), TextAlign::Left);
  description.SetRich(false);
  context.BindInstance(description).WithId(kInfoDescription);

  Node& counts = panel.AddChild("Counts", TopRight({24, 92}, {260, 76}));
  Text& members = Label(counts, "Members", "", theme::kSmallName, TopBand(36), TextAlign::Right);
  context.BindInstance(members).WithId(kInfoMembers);
  Text& friends = Label(counts, "Friends", "", {theme::kCaption.text, theme::kGold}, TopBand(30, 44), TextAlign::Right);
  context.BindInstance(friends).WithId(kInfoFriends);
}

void BuildCanvas(FullscreenPopupScript& fullscreen) {
  Node& root = fullscreen.GetNode();
  Container& context = root.Context();
  context.BindInstance(root).WithId(kInfoCanvas);
  context.BindInstance(fullscreen).WithId(kInfoFullscreen);
  Veil(root);
  Node& panel = Plate(root, "Panel", theme::kPopupShape, Stretch(kPanelInsets)).GetNode();
  BuildHeader(panel);
  BuildMembers(panel);
  auto& close = IconButton(panel, "ButtonClose", icons::kClose, TopRight({12, 12}, kKnobSize));
  BindButton(close, kInfoClose);
  auto& subscribe = TextButton(panel, "ButtonSubscribe", Localize("CLUB_INFORMATION_SUBSCRIBE"), ButtonLook::Primary,
                               BottomCenter({0, 20}, {320, theme::kTouchTarget}));
  BindButton(subscribe, kInfoSubscribe);
  context.BindInstance(*subscribe.label).WithId(kInfoSubscribeText);
  subscribe.GetNode().SetActive(false);

  auto binding = animbind::AddAnimator<animbind::ClubsInformationsMainController>(root);
  context.BindInstance(*binding.receiver);
  context.BindInstance(*binding.events);
  ClubInformationCanvasInstaller::InstallBindings(context);
}

}  // namespace

void BuildClubInformation(ScreenHost& host) {
  const LazyPanel panel = host.AddLazyPanel({.name = "ClubsInformation"}, BuildCanvas);
  host.Root().Context().Bind<ClubsInformationsCanvas>(panel);
}

}  // namespace zedivi::clubs::discovery
