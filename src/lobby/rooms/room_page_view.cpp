/*
 * Builds the nodes of one carousel page and fills the references that HorizontalRoomExposerScript
 * later writes to. Texts and pictures that depend on the room are left for SetRoomConfig; fixed
 * captions and the sprites of the room types are set here. Children are drawn in the order in
 * which they are added, so that order is part of the design. The card starts inactive and appears
 * with the page's first room.
 */
#include "animbind/room_page_controller.h"
#include "engine/canvas/layout/layout.h"
#include "engine/core/log.h"
#include "foundation/localization/localize.h"
#include "lobby/rooms/room_page.h"
#include "ui/kit.h"
#include "ui/widgets/timer.h"

namespace zedivi::lobby {
namespace {

using namespace ui;

constexpr Placement kPicture = TopCenter({0, 70}, {190, 144});
/// The coins stand on the picture's lower edge, a little larger at each stake; the lock sits in its middle.
constexpr float kPictureBottom = 70 + 144;
// One scale for each title key. A key added without its scale would leave a 0 here, and so coins
// of no size.
constexpr std::array<float, HorizontalRoomExposerScript::RoomsTitleKeys.size()> kCoinsScales{0.78f, 0.85f, 0.91f, 0.96f,
                                                                                             1};
constexpr Vec2 kLockSize{104, 122};
constexpr Placement kBanner = BottomBand(52, 102, 1.5f);

// The caption is fixed; the amount is returned, for the page to set with each room.
Text& BuildStake(Node& stakes, std::string name, std::string_view key, const Placement& half, Color color) {
  Node& node = stakes.AddChild(std::move(name), half);
  Label(node, "Caption", Localize(key), theme::kCaption, TopBand(26));
  return ChipsAmount(node, "Chips", BottomBand(44), {{.font = Font::Black, .size = 24}, color});
}

/// Over the whole card, drawn above the rest of it; clear until the page darkens.
Graphic& Shade(Node& block) {
  auto& shade = Decoration(block, "Shade", {theme::kPopupRadius, kBlack});
  // Agrees with isBlack_, which starts false: SetBlackFilter ignores a call that changes nothing,
  // so it would not clear a shade that started dark.
  shade.SetAlpha(0);
  return shade;
}

void BuildRegularRoom(HorizontalRoomExposerScript& page, Node& card) {
  Node& regular = card.AddChild("Regular");
  page.regularInfoContainer = regular;
  page.exposedIcon = Picture(regular, "Picture", "", kPicture);

  // "BetAndReward" and "FreeGame" are siblings, and a room turns on one of them. Each therefore
  // carries its own shade, added last so that it covers what the block holds.
  Node& bet = regular.AddChild("BetAndReward");
  page.betAndRewardContainer = bet;
  Node& stakes = bet.AddChild("Stakes", BottomBand(72, 92, 6));
  page.exposedBet = BuildStake(stakes, "BuyIn", "GAME_MODES_BUY_IN_LABEL", LeftHalf(), theme::kIvory);
  page.exposedReward = BuildStake(stakes, "Prize", "GAME_MODES_PRIZE_LABEL", RightHalf(), theme::kGold);
  Decoration(stakes, "Divider", {.fill = theme::kDivider}, Centered({1.5f, 56}));
  page.betBlackBackground = Shade(bet);

  Node& free = regular.AddChild("FreeGame");
  page.freeGameContainer = free;
  page.freeGameBackground = Decoration(free, "Free", {.fill = kWhite}, kBanner);
  Label(page.freeGameBackground->GetNode(), "Label", Localize("GAME_MODES_FREE_LABEL"), theme::kButtonText);
  page.freeBlackBackground = Shade(free);
}

void BuildGrandSlamRoom(HorizontalRoomExposerScript& page, Node& card) {
  Node& block = card.AddChild("GrandSlam");
  page.grandSlamInfoContainer = block;
  page.grandSlamIcon = Picture(block, "Picture", "", kPicture);
  // In the same place as the picture above; SetGrandSlamConfig shows one of the two, according to
  // the lock.
  page.grandSlamIconLocked = Picture(block, "Lock", "rooms/lock", kPicture);
  page.grandSlamInfoBackground = Decoration(block, "Banner", {.fill = kWhite}, kBanner);
  Node& row = Row(page.grandSlamInfoBackground->GetNode(), "Row", Stretch({12, 0, 12, 0}), theme::kSpaceSmall);
  // The notice takes the room that the time left leaves it, all of the banner once the grand slam is over.
  page.grandSlamText = Label(row, "Notice", "", theme::kSmallName, Centered({0, 36}));
  // A preferred width of 0 keeps the text's own length out of the share-out: the notice gets what
  // is left, whatever the language.
  page.grandSlamText->GetNode().Add<LayoutElement>(LayoutWish{.preferred = 0, .flexible = 1});
  page.grandSlamInfoTimer = BuildTimer<TimerScript>(row, "Timer", Centered({110, 36}));
  page.grandSlamBlackBackground = Shade(block);
}

}  // namespace

HorizontalRoomExposerScript& BuildRoomPage(Node& node) {
  node.SetName("Room");
  auto& page = node.Add<HorizontalRoomExposerScript>();
  page.ExposedTransform = node;
  // The number in the sprite's name is the room type: "rooms/header_0" and "chips/pile_0" belong
  // to the first title key. A new key needs both sprites as well. The last header also serves the
  // grand slam.
  for (size_t type = 0; type < page.headers.size(); ++type) {
    page.headers[type] = LoadSprite(fmt::format("rooms/header_{}", type));
    page.CoinsIcons[type] = LoadSprite(fmt::format("chips/pile_{}", type));
  }
  page.LockIcon = LoadSprite("rooms/lock");
  for (size_t type = 0; type < kCoinsScales.size(); ++type) {
    page.CoinsIconsSizes[type] = kPicture.size * kCoinsScales[type];
    // Heights count downwards as negative. For type 0 the picture is 144 * 0.78 = 112.32 high and
    // is placed at 112.32 - 214 = -101.68, so its lower edge is at 214. At scale 1 this gives -70,
    // the top of kPicture.
    page.CoinsPositions[type] = {0, page.CoinsIconsSizes[type].y - kPictureBottom};
  }
  page.LockSize = kLockSize;
  // The lock is 144 - 122 = 22 shorter than the picture's box, so it starts 11 lower to be centred
  // in it.
  page.LockPosition = {0, kPicture.position.y - (kPicture.size.y - kLockSize.y) / 2};

  Node& card = Plate(node, "Card", theme::kPopupShape, Centered(kRoomPageSize)).GetNode();
  // The card is hidden rather than the root: the page's script sits on the root and can go on
  // receiving rooms while nothing is shown.
  card.SetActive(false);
  page.mainContainer = card;
  page.roomAnimator = animbind::AddAnimator<animbind::RoomPageController>(card).receiver;
  page.header = Picture(card, "Header", "", TopBand(68));
  // Lettering that darkens off centre stays readable on a light ground.
  Node& plaque =
      Decoration(card, "Plaque", {kFullyRound, theme::kPaperFill, theme::kSelectedEdge, {}, theme::kCardShadow},
                 TopBand(44, 11, 32))
          .GetNode();
  page.exposedTitle = Label(plaque, "Title", "", {theme::kTitle.text, kWhite}, Stretch({12, 0, 12, 0}));
  // SetBlackFilter tweens the text's colour between dark grey and white. The ink is given as a
  // tint, apart from that colour, so the return to white does not erase it. The play label below
  // follows the same rule.
  page.exposedTitle->SetTint(theme::kInk);
  auto& glow = Picture(card, "Glow", "effects/glow", TopCenter({0, 68}, {290, 170}));
  glow.SetFit(ImageFit::Stretch);
  glow.SetColor(theme::kGold.WithAlpha(0.4f));
  Node& play = Decoration(card, "Play", theme::kGoldButton, BottomBand(60, 20, 16)).GetNode();
  page.exposedPlay = Label(play, "Label", "", {theme::kButtonText.text, kWhite});
  page.exposedPlay->SetTint(theme::kOnGold);
  // After the button, so that each block's shade covers it too.
  BuildRegularRoom(page, card);
  BuildGrandSlamRoom(page, card);

  // The whole card takes the click, while the play plate alone serves as the button's face.
  auto& button = card.Add<Button>();
  button.face = play;
  button.onClick.Connect(page, &HorizontalRoomExposerScript::OnRoomClick);
  return page;
}

}  // namespace zedivi::lobby
