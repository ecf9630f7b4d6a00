/*
 * Fills a recycled page with a room, as a regular stake, a free game or a grand slam, and darkens
 * it while it is locked or off centre. SetRoomConfig stores the room, clears the former blocks and
 * picks the branch; both branches end in SetBlackFilter. Grand slam information must arrive before
 * a grand slam room does. The centred index and the lock together decide the darkening, whichever
 * of them was updated last.
 */
#include "lobby/rooms/room_page.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "foundation/session/room_config_helper.h"
#include "lobby/rooms/canvas_rooms.h"
#include "lobby/setting_keys.h"
#include "ui/kit.h"
#include "ui/widgets/timer.h"

namespace zedivi::lobby {
namespace {

constexpr Color kDarkened{0.3f, 0.3f, 0.3f, 1};
constexpr float alphaBlack = 0.3f;
constexpr Seconds kDarkening{0.2};

}  // namespace

void HorizontalRoomExposerScript::SetRoomConfig(const protocol::GameRoomConfig5& newConfig, int newId) {
  // Both are stored first, because the steps below read the room and its index from the members.
  room_ = newConfig;
  exposedRoomId_ = newId;
  // A script finds a page by its room.
  GetNode().SetName(fmt::format("Room{}", newConfig.RoomConfigId));
  // The page may have shown another kind of room before, and each branch only turns its own blocks
  // on.
  Reset();
  newConfig.IsGrandSlam ? SetGrandSlamConfig() : SetRegularRoomConfig();
}

void HorizontalRoomExposerScript::Reset() {
  for (const auto& block : {regularInfoContainer, grandSlamInfoContainer, freeGameContainer, betAndRewardContainer}) {
    block->SetActive(false);
  }
}

void HorizontalRoomExposerScript::SetRegularRoomConfig() {
  regularInfoContainer->SetActive(true);
  if (room_->BuyIn != 0) {
    betAndRewardContainer->SetActive(true);
    exposedBet->SetText(LocalizeNumber(room_->BuyIn));
    // The prize is the jackpot of a full table.
    exposedReward->SetText(LocalizeNumber(RoomConfigHelper::GetJackpotValue(*room_, room_->MaxPlayerCount)));
  } else {
    freeGameContainer->SetActive(true);
    freeGameBackground->SetColor(freeRoomConfigRepo_->GetBannerBackgroundColor(VariantOf(*room_)));
  }

  // When the room's variant takes part in the grand slam, the grand slam's own place in the list
  // is not counted as a stake. With it at index 1, the room at index 3 becomes type 3 - 1 = 2,
  // "GAME_MODE_MISE_SERIEUSE". Past the fifth type, the clamp repeats the last one.
  const bool afterGrandSlam = grandSlamInfo_ && grandSlamRoomIndex_ < exposedRoomId_ &&
                              std::ranges::count(grandSlamInfo_->ActiveVariants(), VariantOf(*room_)) > 0;
  exposedRoomType_ = std::clamp<int>(exposedRoomId_ - afterGrandSlam, 0, RoomsTitleKeys.size() - 1);
  header->SetSprite(headers[exposedRoomType_]);
  exposedTitle->SetText(Localize(RoomsTitleKeys[exposedRoomType_]));
  const bool locked = IsLocked();
  exposedIcon->SetSprite(locked ? LockIcon : CoinsIcons[exposedRoomType_]);
  exposedIcon->GetNode().SetSize(locked ? LockSize : CoinsIconsSizes[exposedRoomType_]);
  exposedIcon->GetNode().SetAnchoredPosition(locked ? LockPosition : CoinsPositions[exposedRoomType_]);
  exposedPlay->SetText(Localize(locked ? "GAME_MODES_LOCK_LABEL" : "GAME_MODES_PLAY_LABEL"));
  SetBlackFilter(currentSelected_ != exposedRoomId_ || locked);
}

void HorizontalRoomExposerScript::SetGrandSlamConfig() {
  using Information = progression::GrandSlamInformation;
  const int variant = VariantOf(*room_);
  grandSlamInfoContainer->SetActive(true);
  header->SetSprite(headers.back());
  grandSlamIcon->SetSprite(
      grandSlamIconRepository_->GetVariantRoomIcon(variant, LocalizationManager::Instance().LanguageIsEnglish()));
  grandSlamInfoBackground->SetColor(grandSlamParticipateRepository_->GetBannerBackgroundColor(variant));
  exposedTitle->SetText(Localize(fmt::format("GAME_MODE_MISE_GRAND_SLAM_{0}", variant)));

  Information::UserStatusPerVariant status;
  // value() throws when no information was received, so ReceiveGrandSlamInfo must have been called
  // by now.
  const bool needsTicket =
      grandSlamInfo_.value().TryGetUserStatus(variant, status) && status.us == Information::UserStatus::CanBuyTicket;
  exposedPlay->SetText(Localize(needsTicket ? "GAME_MODES_PARTICIPATE_LABEL" : "GAME_MODES_PLAY_LABEL"));
  // Comes after the label above, because a grand slam that is over replaces it with the refresh
  // label. The lock's label, set last, wins over both.
  SetGrandSlamTimer();
  const bool locked = IsLocked();
  ui::Show(*grandSlamIconLocked, locked);
  ui::Show(*grandSlamIcon, !locked);
  if (locked) exposedPlay->SetText(Localize("GAME_MODES_LOCK_LABEL"));
  SetBlackFilter(locked || currentSelected_ != exposedRoomId_);
}

void HorizontalRoomExposerScript::SetGrandSlamTimer() {
  const bool running = RealTime().count() < grandSlamInfo_->EndDate();
  ui::Show(*grandSlamInfoTimer, running);
  // Running, the notice leans on the time left beside it.
  grandSlamText->SetAlign(running ? TextAlign::Right : TextAlign::Center);
  grandSlamText->SetText(Localize(running ? "GAME_MODE_GRAND_SLAM_END_IN" : "GAME_MODE_GRAND_SLAM_RESULT"));
  if (!running) {
    // OnEnabled also comes here without going through SetGrandSlamConfig, so the lock is checked
    // again to keep its label.
    if (!IsLocked()) exposedPlay->SetText(Localize("GAME_MODES_REFRESH_LABEL"));
  } else if (IsActiveAndEnabled()) {
    // An inactive page does not start its timer; OnEnabled calls this method again and starts it
    // then.
    grandSlamInfoTimer->Initialize(Seconds(grandSlamInfo_->EndDate()), 0s);
  }
}

void HorizontalRoomExposerScript::OnEnabled() {
  if (room_ && room_->IsGrandSlam) SetGrandSlamTimer();
}

// Stores without redrawing: the page uses the new information from its next SetRoomConfig, or from
// OnEnabled for the timer.
void HorizontalRoomExposerScript::ReceiveGrandSlamInfo(const progression::GrandSlamInformation& info, int roomIndex) {
  grandSlamInfo_ = info;
  grandSlamRoomIndex_ = roomIndex;
}

// A page without a room still remembers the index, which its first SetRoomConfig then uses. The
// test of room_ comes first because IsLocked dereferences it.
void HorizontalRoomExposerScript::ReceiveCurrentlSelected(int currentIndex) {
  currentSelected_ = currentIndex;
  SetBlackFilter((room_ && IsLocked()) || currentIndex != exposedRoomId_);
}

void HorizontalRoomExposerScript::SetBlackFilter(bool filter) {
  // Without a room the exchange is not reached, so isBlack_ keeps describing what is drawn. With
  // one, exchange stores the new state and returns the old: if they are equal, the tweens are left
  // to run undisturbed.
  if (!room_ || std::exchange(isBlack_, filter) == filter) return;
  // Ends the tweens of the former state first; otherwise a darkening and a lightening could drive
  // the same graphic together.
  CancelBlackFilterToken();
  const Color color = filter ? kDarkened : kWhite;
  const float alpha = filter ? alphaBlack : 0;
  for (Graphic* graphic : std::initializer_list<Graphic*>{&*exposedTitle, &*exposedPlay, &*exposedIcon}) {
    TweenColor(blackFilterCancellationTokenSource_, *graphic, color, kDarkening);
  }
  for (Graphic* graphic :
       std::initializer_list<Graphic*>{&*freeBlackBackground, &*betBlackBackground, &*grandSlamBlackBackground}) {
    TweenAlpha(blackFilterCancellationTokenSource_, *graphic, alpha, kDarkening);
  }
  for (Graphic* graphic : std::initializer_list<Graphic*>{&*grandSlamIcon, &*grandSlamIconLocked}) {
    TweenColor(blackFilterCancellationTokenSource_, *graphic, color, kDarkening);
  }
}

void HorizontalRoomExposerScript::CancelBlackFilterToken() { blackFilterCancellationTokenSource_.Renew(); }

// Keeps a running tween from reaching the graphics of a destroyed page.
void HorizontalRoomExposerScript::OnDestroyed() { CancelBlackFilterToken(); }

// Needs a room. Chips and games played are read from the settings at each call, so the answer can
// change while the page keeps its room.
bool HorizontalRoomExposerScript::IsLocked() const {
  return RoomConfigHelper::IsRoomLocked(*room_, config_->GetInt(PersistentData::NbChipsKey),
                                        config_->GetInt(lobby::kNbGamesKey));
}

void HorizontalRoomExposerScript::OnRoomClick() {
  // The button sits on the card, which stays inactive until the list has given the page a room, so
  // value() finds one on a click. The lock is not tested here: the click on a locked room is
  // passed on as well.
  if (IsActiveAndEnabled()) canvasRoomsScript_->OnRoomClicked(room_.value(), exposedRoomId_, exposedRoomType_);
}

void HorizontalRoomExposerScript::Vanish(int configId) {
  // A page hidden by the list keeps its last room and could still match the id. Its animator is on
  // the hidden card, so this last test keeps it from playing the click sound too.
  if (!room_ || room_->RoomConfigId != configId || !roomAnimator->animator->IsActiveAndEnabled()) return;
  roomAnimator->ClickedSet();
  PlayClickSound();
}

void HorizontalRoomExposerScript::PlayClickSound() {
  if (soundManagerScript_) soundManagerScript_->PlaySound(ESounds::FX_CLICK);
}

}  // namespace zedivi::lobby
