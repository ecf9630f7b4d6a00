/*
 * Builds the node tree of one seat's panel: the portrait with its halo and timer, the badges and
 * the speech bubble, placed according to the local seat. The nodes go into the panel's fields,
 * which its methods drive later. At the end the animator's state events are joined to the handlers
 * that release the message hold, and the panel is made to answer its own replacement event.
 */
#include "animbind/halo_controller.h"
#include "animbind/points_bump_controller.h"
#include "animbind/turn_timer_controller.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "table/seats/player_panel.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

using animbind::AddAnimator;

constexpr Vec2 kAvatarSize{88, 88};
constexpr ShapeStyle kDisc{kFullyRound, kWhite, {}, {}, theme::kCardShadow};

void BuildPortrait(Node& body, PlayerPanelScript& panel) {
  // Children are drawn in the order they are added, so the halo lies under the ring and the
  // picture, and the name plate over them.
  Node& halo = ui::Picture(body, "Halo", "table/halo", Centered({170, 170})).GetNode();
  panel.haloAnimator = AddAnimator<animbind::HaloController>(halo).receiver;

  Node& timer = body.AddChild("Timer", Centered(kAvatarSize + Vec2{20, 20}));
  ui::Decoration(timer, "Track", {kFullyRound, theme::kNight});
  panel.timerArc = timer.AddChild("Left", Stretch(2)).Add<Arc>(6.f);
  panel.timerAnimator = AddAnimator<animbind::TurnTimerController>(timer).receiver;

  panel.ring = ui::Decoration(body, "Ring", kDisc);
  panel.avatarImage = ui::BuildUserAvatar(body, Stretch(4));
  Node& coatOfArm = body.AddChild("CoatOfArm", Stretch(-6));
  // Starts transparent, and lets taps through to the panel's button.
  coatOfArm.Add<CanvasGroup>(0.f).takesPointer = false;
  panel.coatOfArmImage = coatOfArm.Add<Image>(Sprite(), ImageFit::Contain);
  panel.coatOfArmImage->takesPointer = false;

  Node& plate = ui::Decoration(body, "Plate", theme::kPlateShape,
                               Centered({0, panel.localSeatId == 0 ? -76.f : -62.f}, {128, 38}))
                    .GetNode();
  panel.playerNameText = ui::Label(plate, "Name", "", theme::kSmallName, Stretch({6, 0, 6, 4}));
  panel.colorBar = ui::Decoration(plate, "Bar", {kFullyRound, kWhite}, BottomBand(5, 0, 20));
}

void BuildBadges(Node& body, PlayerPanelScript& panel) {
  constexpr ShapeStyle kTrumpBadge{kFullyRound, theme::kPaperFill, {3, theme::kGold}, {}, theme::kCardShadow};
  panel.TrumpPanel = ui::Decoration(body, "Trump", kTrumpBadge, Centered({42, 28}, {48, 48})).GetNode();
  // SetTrump picks a sign by the suit's picture index and gives it a sprite only when it is the
  // trump, so the signs start without a picture.
  constexpr int kSuitPictures = 6;
  for (int index = 0; index < kSuitPictures; ++index) {
    panel.trumpSymbols.emplace_back(ui::Picture(*panel.TrumpPanel, fmt::format("Sign{}", index), "", Stretch(8)));
  }

  // Local seats 2 and 3 carry their points on the right of the avatar, 0 and 1 on the left.
  panel.pointsGO = ui::Decoration(body, "Points", theme::kCounterShape,
                                  Centered({panel.localSeatId >= 2 ? 46.f : -46.f, -26}, {50, 30}))
                       .GetNode();
  panel.pointsTxt = ui::Label(*panel.pointsGO, "Value", "", theme::kBadgeText.In(theme::kGold));
  panel.pointsAnimator = AddAnimator<animbind::PointsBumpController>(*panel.pointsGO).receiver;

  const Vec2 betPlace = panel.localSeatId == 0 ? Vec2{0, 70} : panel.localSeatId == 2 ? Vec2{124, 0} : Vec2{0, -104};
  // A plate under the stake keeps it legible wherever it flies over the felt.
  Node& bet = ui::Decoration(body, "Bet", {kFullyRound, theme::kNight.WithAlpha(0.6f)}, Centered(betPlace, {116, 34}))
                  .GetNode();
  // The amount over its shadow, which sizes them both.
  panel.betTxtBack = ui::ChipsAmount(bet, "Chips", Stretch(), theme::kSmallName.In(theme::kNight));
  panel.betTxt = ui::Label(panel.betTxtBack->GetNode(), "Front", "", theme::kSmallName, Stretch({0, -2, 0, 2}));
  panel.betGO = bet;

  panel.muteIcon = ui::Decoration(body, "Muted", theme::kBadgeShape, Centered({-36, 32}, {32, 32})).GetNode();
  ui::Label(*panel.muteIcon, "Icon", ui::icons::kChatOff, theme::kSmallIcon.Sized(20));

  // SetTrump, SetPoints, SetBet and the mute updates switch these on when there is something to
  // show.
  for (const auto& badge : {panel.TrumpPanel, panel.pointsGO, panel.betGO, panel.muteIcon}) badge->SetActive(false);
}

constexpr Vec2 kSpeechSize{0, 48};

/// The partner speaks over their own fan, left of the avatar, clear of the last trick and the auction at top right.
/// On a narrow table the score lies there, and they speak over their avatar.
Placement PartnerSpeech() {
  // On a narrow table the bubble is centred on the avatar. Otherwise its right edge is pinned 72
  // units left of the avatar's centre.
  return NarrowTable() ? At({0.5f, 0.5f}, {0, 8}, kSpeechSize, {0.5f, 0.5f})
                       : At({0.5f, 0.5f}, {-72, -2}, kSpeechSize, {1, 0.5f});
}

void BuildSpeech(Node& body, PlayerPanelScript& panel) {
  constexpr Vec2 kSize = kSpeechSize;
  const int seat = panel.localSeatId;
  if (seat == 2) {
    panel.bubble = BuildBubble(body, PartnerSpeech(), 24);
    Node& bubble = panel.bubble->GetNode();
    // Tied to the bubble, this places it anew when the screen passes between narrow and wide.
    TheScreen().resized.Connect(*panel.bubble, [&bubble] { bubble.SetPlacement(PartnerSpeech()); });
    return;
  }
  // The others speak above their heads, towards the middle: the local player above the top of the hand, right of
  // the dealer token under the name of the player on the left; the side players over their fans when those are
  // above their heads too.
  const bool east = seat == 3;
  const Vec2 corner{east ? 1.f : 0.f, 0};
  const float start = seat == 0 ? 32.f : east ? 44.f : -44.f;
  // The tail is measured from the bubble's corner. For the side seats it cancels the start: seat 1
  // starts at -44 with its tail 44 to the right, seat 3 mirrors that, and both tails stand at the
  // avatar's centre. The local player's stands at 32 + 10 = 42 to the right of it.
  const float tailAt = seat == 0 ? 10.f : -start;
  const Placement above = At({0.5f, 0.5f}, {start, seat == 0 ? 100.f : 56.f}, kSize, corner);
  panel.bubble = BuildBubble(body, above, 24);
  Ref<Image> tail =
      ui::Picture(panel.bubble->GetNode(), "Tail", "table/arrow", At(corner, {tailAt, 1}, {26, 11}, {0.5f, 1}));
  // Kept out of the layout, so the tail takes no room beside the text and keeps its own placement.
  tail->GetNode().Add<LayoutElement>().SetIgnored(true);
  panel.bubble->arrow = tail;
}

}  // namespace

PlayerPanelScript& BuildPlayerPanel(Node& parent, int localSeatId) {
  Node& node = parent.AddChild(fmt::format("Player{}", localSeatId), AtSeat(localSeatId, {}, kAvatarSize));
  node.SetActive(false);
  auto& panel = node.Add<PlayerPanelScript>();
  // Set before the parts are built, as their placement depends on it.
  panel.localSeatId = localSeatId;
  node.Context().BindInstance(panel);

  // The player's own panel opens their profile, which only the online game has.
  if (localSeatId != 0 || MainConfig().GetBoolean(kOnlineModeKey)) {
    node.Add<HitArea>();
    node.Add<Button>().onClick.Connect(panel, &PlayerPanelScript::OnClick);
  }

  Node& body = node.AddChild("Body");
  BuildPortrait(body, panel);
  BuildBadges(body, panel);
  BuildSpeech(body, panel);

  auto [receiver, events] = AddAnimator<animbind::PlayerPanelController>(node);
  panel.playerPanelAnimatorReceiver = receiver;
  // The show states report when they are left, as their animation is over then; the hidden states
  // below report when they are entered.
  for (auto* shown :
       {&events->OnBaseLayerPlayerShow0Exit, &events->OnBaseLayerPlayerShow1Exit, &events->OnBaseLayerPlayerShow2Exit,
        &events->OnBaseLayerPlayerShow3Exit, &events->OnBaseLayerShowTrapExit, &events->OnBaseLayerShowTrap1Exit,
        &events->OnBaseLayerShowTrap2Exit, &events->OnBaseLayerShowTrap3Exit}) {
    shown->Connect(panel, &PlayerPanelScript::ShowCompleteHandler);
  }
  for (auto* hidden : {&events->OnBaseLayerWillBeHidden0Enter, &events->OnBaseLayerWillBeHidden1Enter,
                       &events->OnBaseLayerWillBeHidden2Enter, &events->OnBaseLayerWillBeHidden3Enter}) {
    hidden->Connect(panel, &PlayerPanelScript::HideCompleteHandler);
  }
  for (auto* showing : {&events->OnBaseLayerPlayerShow0Enter, &events->OnBaseLayerPlayerShow1Enter,
                        &events->OnBaseLayerPlayerShow2Enter, &events->OnBaseLayerPlayerShow3Enter}) {
    showing->Connect(panel, &PlayerPanelScript::ShowWillBeginHandler);
  }
  // A player is kept only while marked disconnected, and is read from the panel as it stands, so
  // ReplacePlayerByNPC must be called before the computer's name and picture are set. When
  // ReplaceNpcByPlayer raises the same event and the mark is gone, the kept player stays untouched
  // and only the animation plays.
  panel.OnPlayerReplaced.Connect(panel, [&panel](int) {
    if (panel.PlayerDisconnected()) {
      panel.SetLastPlayerName(panel.Name());
      panel.SetLastPlayerAvatar(panel.Avatar());
      panel.SetLastPlayerUserId(panel.UserId());
    }
    panel.HideAndShow();
  });
  return panel;
}

}  // namespace zedivi::table
