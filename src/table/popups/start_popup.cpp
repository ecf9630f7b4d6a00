/*
 * Shows the room before play starts and switches between waiting and ready to play. `ShowPopup`
 * reads the room and the configuration, fills either the room's look or the Grand Slam one, and
 * starts in the waiting state. `Activate`, `Deactivate` and `StartCountdown` then move it between
 * states, with `SetWaiting` choosing the visible buttons. Presses leave as the `Play` and `Invite`
 * events. The animator follows `ShowEvent` and `HideEvent`, and the node goes inactive only once
 * the hiding animation is over.
 */
#include "table/popups/start_popup.h"

#include "animbind/play_with_friends_bounce_button_controller.h"
#include "animbind/points_controller.h"
#include "animbind/start_popup_controller.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/result/exception.h"
#include "table/repositories.h"
#include "table/view_support.h"
#include "ui/icons.h"

namespace zedivi::table {
namespace {

// Lies outside the indices of `TitleKeys`, so it cannot be mistaken for an online room, whose
// index is clamped to 0 or more.
constexpr int kOfflineRoom = -1;
/// How long the three points stay lit before they light again.
constexpr Seconds kPointsRest{0.3};
/// A Grand Slam game under this index does not know its number.
constexpr int kUnnumberedRoom = 4;

// The caption is written once, here; the amount is returned so that `ShowPopup` can fill it for
// each room.
Text& AddStake(Node& parent, std::string name, const char* captionKey, const Placement& placement) {
  Node& column = parent.AddChild(std::move(name), placement);
  ui::Label(column, "Caption", Localize(captionKey), theme::kCaption, TopBand(24));
  return ui::ChipsAmount(column, "Chips", BottomBand(40));
}

/// Under the text of the wait, and lit again and again by its graph while it shows.
Node& AddWaitPoints(Node& wait, Lifetime& owner) {
  constexpr float kSize = 8;
  constexpr float kGap = 10;
  // Three points of 8 and two gaps of 10 make a row 44 wide, with the points placed at 4, 22 and
  // 40.
  Node& points = wait.AddChild("Points", BottomCenter({0, 2}, {3 * kSize + 2 * kGap, kSize}));
  for (int point = 0; point < 3; ++point) {
    ui::Decoration(points, fmt::format("Point{}", point + 1), {kFullyRound, theme::kGoldFill},
                   At({0, 0.5f}, {kSize / 2 + point * (kSize + kGap), 0}, {kSize, kSize}));
  }
  points.SetActive(false);
  const auto events = animbind::AddAnimator<animbind::PointsController>(points).events;
  // Makes the loop: when the graph reaches the state with three points lit, it rests, then
  // restarts by switching the node off and on, which leads back to this state.
  events->OnBaseLayerThreePointsEnter.Connect(owner, [&owner, &points] {
    After(owner, kPointsRest, [&points] {
      // `SetWaitText` may have switched the points off during the rest. Without this test they
      // would be lit again beside a countdown.
      if (!points.IsActiveSelf()) return;
      // From the start of the graph, which lights none.
      points.SetActive(false);
      points.SetActive(true);
    });
  });
  return points;
}

}  // namespace

void StartGamePopupScript::ShowPopup() {
  const auto& room = *roomConfig_;
  const bool online = config->GetBoolean(kOnlineModeKey);
  const int lastIndex = static_cast<int>(TitleKeys.size()) - 1;
  // The configured index is clamped to the six titles: 9 becomes 5, and -2 becomes 0. `ShowRoom`
  // relies on this when it indexes the icons.
  const int roomIndex = online ? std::clamp(config->GetInt(kInGameRoomIndexKey), 0, lastIndex) : kOfflineRoom;
  LogDebug(">>ACTIVE {0}", GetNode().Path());
  GetNode().SetActive(true);
  std::string title = Localize(roomIndex == kOfflineRoom ? TitleKeyOffline : TitleKeys[roomIndex]);
  if (room.IsGrandSlam) {
    const bool classic = room.GameType == protocol::GameType::ZediviClassic;
    title += fmt::format(" ({0})", Localize(classic ? "INGAME_ZEDIVI" : "INGAME_COINCHE"));
  }
  txtTitle->SetText(title);

  // The stakes need all three: an online game, no Grand Slam, and a buy-in other than 0.
  innerOnline->SetActive(online && !room.IsGrandSlam && room.BuyIn != 0);
  txtBetValue->SetText(LocalizeNumber(room.BuyIn));
  // `front` on an empty vector is undefined, hence the test.
  if (!room.WinRewards.empty()) txtGainValue->SetText(LocalizeNumber(room.WinRewards.front().RewardAmount));
  // `SetWaiting` touches only the buttons of the layout it picks. Clearing all of them first keeps
  // those of an earlier room, with another `InviteAllowed`, from staying in view.
  for (Node* button : {&btnInvite->GetNode(), &btnPlay->GetNode(), &*btnSeparator, &btnPlayAlone->GetNode()}) {
    button->SetActive(false);
  }
  SetWaiting(true);

  ui::Show(*imgIcon, !room.IsGrandSlam);
  ui::Show(*txtTitle, !room.IsGrandSlam);
  room.IsGrandSlam ? ShowGrandSlam(roomIndex) : ShowRoom(roomIndex);
  innerGrandSlam->SetActive(room.IsGrandSlam);
  // Comes last, so that the animation opens on finished content.
  ShowEvent.Invoke();
}

void StartGamePopupScript::OnHideComplete() {
  LogDebug(">>UNACTIVE {0}", GetNode().Path());
  GetNode().SetActive(false);
}

void StartGamePopupScript::ShowGrandSlam(int roomIndex) const {
  // Both tokens go through this lambda, so room 4 shows "X" for the game's number and for the
  // count alike, without reading the configuration.
  const auto number = [&](const char* key) {
    return roomIndex == kUnnumberedRoom ? "X" : std::to_string(config->GetInt(key));
  };
  grandSlamGameTitleText->SetText(Localize(
      InGameGrandSlamStartPopupTitleKey, {{InGameGrandSlamGameNumberToken, number(GrandSlamGameNumberKey)},
                                          {InGameGrandSlamSessionGameCountToken, number(GrandSlamMaxGameNumberKey)}}));
  grandSlamIconImage->SetSprite(grandSlamIconRepository_->GetVariantRoomIcon(
      roomConfig_->VariantId(), LocalizationManager::Instance().LanguageIsEnglish()));
  // The key is built from the number: variant 2 looks up
  // "INGAME_GRAND_SLAM_START_POPUP_GAME_TYPE_2".
  grandSlamGameTypeText->SetText(
      Localize(InGameGrandSlamStartPopupGameType + std::to_string(roomConfig_->VariantId())));
}

void StartGamePopupScript::ShowRoom(int roomIndex) const {
  if (roomIndex != kOfflineRoom) {
    // `at` throws when the index has no entry, so `icons` and `iconsSize` must each hold as many
    // entries as `TitleKeys`.
    imgIcon->SetSprite(icons.at(roomIndex));
    imgIcon->GetNode().SetSize(iconsSize.at(roomIndex));
    return;
  }
  const int variant = roomConfig_->VariantId();
  switch (static_cast<protocol::GameVariant>(variant)) {
    case protocol::GameVariant::Zedivi: imgIcon->SetSprite(iconZedivi); break;
    case protocol::GameVariant::Coinche: imgIcon->SetSprite(iconCoinche); break;
    case protocol::GameVariant::AllTrumpNoTrumpDeclaration:
      imgIcon->SetSprite(LocalizationManager::Instance().LanguageIsEnglish() ? iconATNT : iconTASA);
      break;
    // An unknown variant does not stop the popup: it gets the Zedivi picture, and the exception is
    // logged rather than thrown.
    default:
      imgIcon->SetSprite(iconZedivi);
      LogException(std::make_exception_ptr(ArgumentOutOfRangeException(
          "VariantId", std::to_string(variant), fmt::format("Unknown variant id StartGamePopup: {0}", variant))));
  }
  // Set each time, because an online room shown earlier may have left its own size on the same
  // image.
  imgIcon->GetNode().SetSize(iconDefaultSize);
}

// Both play buttons lead to the same `Play` event, so a listener cannot tell which was pressed.
// The button references must be set before this runs.
void StartGamePopupScript::MyInitialize() {
  btnInvite->Clicked().Connect(*this, [this] { OnInvite(); });
  for (const auto& play : {btnPlay, btnPlayAlone}) play->Clicked().Connect(*this, [this] { OnPlay(); });
}

// Writes to both waits, shown or not, so the text is right whichever one `SetWaiting` displays.
void StartGamePopupScript::SetWaitText(const std::string& text, bool points) const {
  for (const auto& wait : {txtWait, txtWaitWithFriends}) wait->SetText(text);
  for (const auto& each : waitPoints) each->SetActive(points);
}

void StartGamePopupScript::Activate() {
  StopCountdown();
  SetWaiting(false);
}

// The countdown must stop first. A tick still pending would overwrite the plain text and, on
// reaching 0, end the wait.
void StartGamePopupScript::Deactivate() {
  StopCountdown();
  SetWaitText(Localize(KeyWait), true);
  SetWaiting(true);
}

// From 3 it shows 3, 2 and 1, and in place of 0 it ends the wait. It changes only the text and
// points until then, so the wait must already be on screen, as `ShowPopup` and `Deactivate` leave
// it.
void StartGamePopupScript::StartCountdown(int seconds) {
  if (seconds < 1) return SetWaiting(false);
  SetWaitText(Localize(roomConfig_->HiddenFaces ? KeyWaitWithTimerHiddenFaces : KeyWaitWithTimer,
                       {{"%count%", std::to_string(seconds)}}),
              false);
  // Leaves one tick pending at most. Without it, a second call during a countdown would run two
  // side by side. It must precede the new booking, or it would cancel that too.
  StopCountdown();
  After(Routines(), 1s, [this, seconds] { StartCountdown(seconds - 1); });
}

// Picks one of two layouts on each call. With invitations allowed, the wait stands above the
// invite and play buttons; otherwise the wait and `btnPlayAlone` take turns.
void StartGamePopupScript::SetWaiting(bool waiting) {
  if (roomConfig_->InviteAllowed) {
    btnWait->SetActive(false);
    btnWaitWithFriends->SetActive(waiting);
    for (Node* shown : {&btnInvite->GetNode(), &btnPlay->GetNode(), &*btnSeparator}) shown->SetActive(true);
    // Beside the invitation, play stays in sight and takes no press while the table waits.
    btnPlay->SetInteractable(!waiting);
    ui::Show(*btnPlayImage, !waiting);
  } else {
    btnWait->SetActive(waiting);
    btnWaitWithFriends->SetActive(false);
    btnPlayAlone->SetActive(!waiting);
  }
}

StartGamePopupScript& BuildStartPopup(Node& parent) {
  // Below the partner's name, with the stakes of a room and a button to invite friends.
  Node& node = ui::Plate(parent, "StartPopup", theme::kPopupShape, Centered({0, -36}, {420, 300})).GetNode();
  node.SetActive(false);
  node.Add<ColumnLayout>(LineStyle{.spacing = 8, .padding = {28, 20, 28, 30}, .stretch = true});
  node.Add<SizeToContent>(ContentFit::Height);

  auto& popup = AddBound<StartGamePopupScript>(node);
  popup.imgIcon = ui::Picture(node, "Icon", "", Centered({96, 96}));
  popup.txtTitle = ui::Label(node, "Title", "", theme::kTitle, Centered({0, 36}));
  popup.innerGrandSlam = node.AddChild("GrandSlam", Centered({0, 0}));
  popup.innerGrandSlam->Add<ColumnLayout>(LineStyle{.spacing = 8, .stretch = true});
  popup.innerGrandSlam->Add<SizeToContent>(ContentFit::Height);
  popup.grandSlamIconImage = ui::Picture(*popup.innerGrandSlam, "Icon", "", Centered({96, 96}));
  popup.grandSlamGameTitleText = ui::Label(*popup.innerGrandSlam, "Title", "", theme::kTitle, Centered({0, 36}));
  popup.grandSlamGameTypeText =
      ui::Label(*popup.innerGrandSlam, "GameType", "", theme::kBody.In(theme::kMist), Centered({0, 34}));
  popup.innerGrandSlam->SetActive(false);
  popup.innerOnline = node.AddChild("Stakes", Centered({0, 70}));
  popup.txtBetValue = AddStake(*popup.innerOnline, "Bet", "INGAME_START_POPUP_BET", LeftHalf());
  popup.txtGainValue = AddStake(*popup.innerOnline, "Gain", "INGAME_START_POPUP_GAIN", RightHalf());
  // The index is the wait's slot in `waitPoints`, an array of two, so a third wait would make `at`
  // throw.
  const auto addWait = [&node, &popup](std::string name, int index) -> Text& {
    Text& text = ui::Label(node, std::move(name), "", theme::kButtonText, Centered(ui::kButtonSize));
    popup.waitPoints.at(index) = AddWaitPoints(text.GetNode(), popup);
    return text;
  };
  popup.txtWait = addWait("Wait", 0);
  // The wait's node is the text's own node, with the points beneath it, so switching it off hides
  // both.
  popup.btnWait = popup.txtWait->GetNode();
  popup.txtWaitWithFriends = addWait("WaitWithFriends", 1);
  popup.btnWaitWithFriends = popup.txtWaitWithFriends->GetNode();
  popup.btnInvite = ui::TextButton(node, "InviteFriends", Localize("INGAME_INVITE_BUTTON"), ButtonLook::Secondary,
                                   Centered(ui::kButtonSize));
  auto bounce = animbind::AddAnimator<animbind::PlayWithFriendsBounceButtonController>(popup.btnInvite->GetNode());
  // The lambda keeps a reference to the receiver, so the connection is tied to that same receiver.
  popup.btnInvite->Clicked().Connect(*bounce.receiver, [&graph = *bounce.receiver] { graph.ClickSet(); });
  popup.btnSeparator =
      ui::Decoration(node, "Separator", {0, theme::kDivider}, Centered({ui::kButtonSize.x, 1})).GetNode();
  popup.btnPlay =
      ui::TextButton(node, "Play", Localize("INGAME_PLAY_BUTTON"), ButtonLook::Primary, Centered(ui::kButtonSize));
  popup.btnPlayImage = ui::AddLeadingIcon(*popup.btnPlay, ui::icons::kPlay);
  popup.btnPlayAlone =
      ui::TextButton(node, "PlayAlone", Localize("INGAME_PLAY_BUTTON"), ButtonLook::Primary, Centered(ui::kButtonSize));

  // One picture and one size for each title key, from "rooms/icon_0" to "rooms/icon_5". A new key
  // therefore needs a picture of its own number.
  popup.icons.clear();
  for (int room = 0; room < std::ssize(StartGamePopupScript::TitleKeys); ++room) {
    popup.icons.push_back(LoadSprite(fmt::format("rooms/icon_{}", room)));
    popup.iconsSize.push_back({96, 96});
  }
  popup.iconDefaultSize = {96, 96};
  popup.iconZedivi = LoadSprite("variants/zedivi");
  popup.iconCoinche = LoadSprite("variants/coinche");
  popup.iconATNT = LoadSprite("variants/atnt");
  popup.iconTASA = LoadSprite("variants/tasa");

  auto [receiver, events] = animbind::AddAnimator<animbind::StartPopupController>(node);
  popup.ShowEvent.Connect(*receiver, &animbind::StartPopupControllerReceiver::IsVisibleSetTrue);
  popup.HideEvent.Connect(*receiver, &animbind::StartPopupControllerReceiver::IsVisibleSetFalse);
  // If the popup was shown again before hiding finished, the flag is true here and the node is
  // left active.
  events->OnBaseWillBeHiddenExit.Connect(popup, [&popup, receiver] {
    if (!receiver->IsVisibleGet()) popup.OnHideComplete();
  });
  return popup;
}

}  // namespace zedivi::table
