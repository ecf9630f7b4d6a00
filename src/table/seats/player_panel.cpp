/*
 * Runs one seat's panel: the setters store who sits there, and RefreshMasked turns that state into
 * the drawn picture, name and colours and publishes them. Streams of avatars, user data, mutes and
 * declarations feed it, filtered by the panel's own user or seat. Showing, hiding and replacing
 * share one message hold, taken when an animation is asked for and released by the animator's
 * callbacks once no newer request waits.
 */
#include "table/seats/player_panel.h"

#include <cmath>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "foundation/config/config_asset.h"
#include "foundation/session/persistent_data.h"
#include "table/setting_keys.h"
#include "table/view_support.h"

namespace zedivi::table {

void PlayerPanelScript::MyInitialize() {
  if (!maskedSprite) maskedSprite = npcRepo_->GetDefaultAvatar();
  avatarSpriteInfoStream_->Subscribe(Disposable, [this](const users::AvatarSpriteInfoPtr& avatar) {
    // An empty userId_ means that no user sits here; without the check, an update with an empty id
    // would match.
    if (!userId_.empty() && avatar->Uid == userId_) AvatarUpdated(avatar);
  });
  singleUserUpdatedStream_->Subscribe(Disposable, [this](const users::UserInformationPtr& user) {
    if (!userId_.empty() && user->UId == userId_) InfoUpdated(user);
  });
  // The seat says its own declarations until they are settled.
  seatAssigned_
      .SwitchMap([this](int seat) {
        // A newly given seat replaces the filter of the former one, so the declarations of a seat
        // that the panel has left no longer open its bubble.
        return declarationNotificationStream_->Filter(
            [seat](const game::IDeclarationNotification& said) { return said.PlayerId() == seat; });
      })
      .Subscribe(Disposable, [this](const game::IDeclarationNotification& said) {
        ShowDeclarationBubble(static_cast<int>(said.Declaration()));
      });
  declarationSettlementFinishedStream_->Subscribe(Disposable, [this] { HideBubble(); });
  chatMuteUpdateStream_->Subscribe(Disposable, [this](const game::ChatMuteUpdate& update) {
    if (!userId_.empty() && update.Uid == userId_) muteIcon->SetActive(update.IsMute);
  });
}

void PlayerPanelScript::SetName(std::string name) {
  playerName_ = std::move(name);
  RefreshMasked();
}

void PlayerPanelScript::SetSeatId(int seatId) {
  seatId_ = seatId;
  seatAssigned_.OnNext(seatId);
  // Only stored here: the next RefreshMasked paints the colour and drops the disconnected prefix
  // from the name.
  barColor_ = playerRepo_->GetBarColorBySeatId(seatId);
  playerDisconnected_ = false;
}

void PlayerPanelScript::SetUserId(std::string userId) {
  userId_ = std::move(userId);
  // Without a user the mute icon goes, but the name and picture stay until SetName and SetAvatar
  // change them.
  if (userId_.empty()) {
    currentUserInfo_ = nullptr;
    muteIcon->SetActive(false);
    return;
  }
  currentUserInfo_ = usersInformationService_->GetUserInformation(userId_);
  playerSprite_ = usersAvatarService_->GetUserAvatarInfo(userId_);
  RefreshMasked();
  InfoUpdated(currentUserInfo_);
}

void PlayerPanelScript::InfoUpdated(const users::UserInformationPtr& userInfo) {
  playerName_ = userInfo->Name;
  RefreshMasked();
  // A muted player stays muted at whichever seat they sit.
  muteIcon->SetActive(chatMuteService_->IsMute(userInfo->UId));
}

void PlayerPanelScript::SetNpcId(std::string npcId) {
  npcId_ = std::move(npcId);
  // Renewed even for an empty id, so that a picture still loading for the former computer player
  // cannot land on whoever sits here next.
  loadingNpc_.Renew();
  if (!npcId_.empty()) LoadNpcAvatar(users::NPCRepoScript::ParseNPCId(npcId_)).Forget(loadingNpc_);
}

Task<> PlayerPanelScript::LoadNpcAvatar(int npcId) {
  SetAvatar(co_await npcRepo_->GetNPCSpriteInfoByIdAsync(npcId, Token()));
}

void PlayerPanelScript::SetAvatar(users::AvatarSpriteInfoPtr avatar) {
  playerSprite_ = std::move(avatar);
  RefreshMasked();
}

void PlayerPanelScript::SetMasked(bool masked) {
  masked_ = masked;
  RefreshMasked();
}

void PlayerPanelScript::SetPlayerDisconnected(bool disconnected) {
  playerDisconnected_ = disconnected;
  RefreshMasked();
}

void PlayerPanelScript::ReplaceNpcByPlayer() {
  // Comes first, as it drops a picture that is still loading. SetUserId follows the kept name and
  // picture because it replaces them with the user's present ones. The event goes last, when
  // listeners can read the restored player.
  SetNpcId("");
  SetName(lastPlayerName_);
  SetAvatar(lastPlayerSprite_);
  SetUserId(lastPlayerUserId_);
  OnPlayerReplaced.Invoke(seatId_);
}

std::string PlayerPanelScript::ShownName() const {
  return playerDisconnected_ ? config_->GetString(table::kDisconnectedNamePrependKey) + playerName_ : playerName_;
}

void PlayerPanelScript::RefreshMasked() {
  // Local seat 0 is shown even when masked. A masked seat 2 gets the muted colour, maskedSprite
  // and the text of HIDDEN_FACE_LABEL_NORTH, and the early return keeps the real name and picture
  // off the streams.
  const bool anonymous = masked_ && localSeatId != 0;
  for (const auto& marker : {colorBar, ring}) marker->SetColor(anonymous ? theme::kMuted : barColor_);
  if (anonymous) {
    avatarImage->SetAvatar(maskedSprite);
    avatarImage->SetDefaultFrame();
    playerNameText->SetText(Localize(HiddenFaces[localSeatId]));
    return;
  }
  if (playerSprite_) {
    avatarImage->SetAvatarInfo(*playerSprite_);
    localSeatAndAvatar_.OnNext({localSeatId, playerSprite_});
  }
  playerNameText->SetText(ShownName());
  localSeatAndName_.OnNext({localSeatId, ShownName()});
}

void PlayerPanelScript::OnClick() {
  if (userId_.empty() || masked_) return;
  // The player's own panel opens their profile, which does nothing offline.
  if (userId_ == config_->GetString(PersistentData::UidKey)) {
    if (wantToShowPlayerProfileSetter_) wantToShowPlayerProfileSetter_->Show(userId_);
    return;
  }
  wantToShowPlayerShortCut_.OnNext({userId_});
}

void PlayerPanelScript::SetHalo(bool hasHalo) {
  // Nothing to clear before the first halo.
  if (!hasHalo && !haloInProgress_) return;
  haloInProgress_ = hasHalo;
  haloAnimator->HasHaloSet(hasHalo);
  if (hasHalo) haloAnimator->BumpHaloSet();
}

void PlayerPanelScript::SetTimer(int pTimeOutSeconds) {
  timeOutSeconds_ = pTimeOutSeconds;
  timerSoundsPlayed_.fill(false);
  if (pTimeOutSeconds > 0) {
    timerInProgress_ = true;
    // 20 seconds give a frequency of 0.05. The reset that follows clears a stop which the animator
    // has not taken yet and which could end the new timer.
    timerAnimator->FrequencySet(1.f / pTimeOutSeconds);
    timerAnimator->KillTimerReset();
    timerAnimator->PlayTimerSet();
  } else if (std::exchange(timerInProgress_, false)) {
    timerAnimator->PlayTimerReset();
    timerAnimator->KillTimerSet();
  }
}

float PlayerPanelScript::GetTimerCompletion() const {
  // The animator enters this state some time after SetTimer asks for it; until then its time
  // belongs to another state.
  if (!timerInProgress_ || !timerAnimator->animator->IsIn("InProgress")) return -1;
  return std::min<float>(timerAnimator->animator->CurrentState().normalizedTime, 1);
}

void PlayerPanelScript::OnUpdate() {
  const float completion = GetTimerCompletion();
  if (completion < 0) return;
  // At 0.87 of a 20-second timer, 2.6 seconds are left: the arc shows 0.13, and whole is 2, which
  // plays the tick at index 1.
  const Seconds left((1 - completion) * timeOutSeconds_);
  timerArc->SetAmount(1 - completion);
  timerArc->SetColor(left <= theme::kTimerWarning ? theme::kRuby : theme::kGold);

  const int whole = static_cast<int>(left.count());
  // The range is checked before the flag is touched, so the index stays inside the array. The flag
  // lets a tick sound once, though many frames share the same whole second.
  if (whole >= 1 && whole <= std::ssize(timerSoundsPlayed_) && !std::exchange(timerSoundsPlayed_[whole - 1], true)) {
    soundManager_->PlaySound(ESounds::FX_TIMER_LOOP);
  }
}

void PlayerPanelScript::SetTrump(int colorId) {
  TrumpPanel->SetActive(colorId != 0);
  if (colorId == 0) return;
  // An index outside trumpSymbols turns the signs off and leaves their sprites as they were.
  const int shown = colorRepo_->GetIndexByColorValue(colorId);
  for (int index = 0; index < std::ssize(trumpSymbols); ++index) trumpSymbols[index]->SetEnabled(index == shown);
  if (shown >= 0 && shown < std::ssize(trumpSymbols)) {
    trumpSymbols[shown]->SetSprite(colorRepo_->GetSpriteByColorValue(colorId, false));
  }
}

void PlayerPanelScript::SetPoints(int points) {
  points_ = points;
  pointsGO->SetActive(points > 0);
  pointsTxt->SetText(std::to_string(points));
}

void PlayerPanelScript::AddScore(int score, bool winningPlayer) {
  pointsTarget_ += score;
  // Ends the count under way; the new one starts from the points shown at that moment. The test
  // below also keeps CountUp from dividing by zero.
  counting_.Renew();
  if (points_ < pointsTarget_) CountUp(winningPlayer).Forget(counting_);
}

Task<> PlayerPanelScript::CountUp(bool winningPlayer) {
  const int from = points_;
  // From 10 to 17 in 0.7 seconds makes 0.1 seconds a point. 11 shows at once, and after 0.35
  // seconds 10 + 1 + 3 = 14. The minimum below stops a slow frame from overshooting the target.
  const Seconds interval = incrementScoreAnimationDuration / (pointsTarget_ - from);
  const Seconds start = GameTime();
  SetPoints(from + 1);
  if (winningPlayer) pointsAnimator->BumpSet();
  while (points_ < pointsTarget_) {
    co_await NextFrame();
    SetPoints(std::min(pointsTarget_, from + 1 + static_cast<int>((GameTime() - start) / interval)));
  }
  pointsAnimator->StopBumpSet();
}

void PlayerPanelScript::ResetScore() {
  // A count still running would write its points over the 0.
  counting_.Renew();
  pointsTarget_ = 0;
  SetPoints(0);
}

void PlayerPanelScript::SetBet(bool visible, int value) {
  // The value alone switches the stake's node; visible only decides whether its text is rewritten.
  betGO->SetActive(value > 0);
  if (!visible) return;
  const std::string text = LocalizeNumber(value);
  betTxt->SetText(text);
  betTxtBack->SetText(text);
}

void PlayerPanelScript::Show() {
  GetNode().SetActive(true);
  playerPanelAnimatorReceiver->LocalSeatIdSet(localSeatId);
  BeginRequest();
  playerPanelAnimatorReceiver->ShowSet();
}

void PlayerPanelScript::Hide() {
  if (!GetNode().IsActiveSelf()) return;
  BeginRequest();
  playerPanelAnimatorReceiver->HideSet();
}

void PlayerPanelScript::HideAndShow() {
  // Nothing would release the hold of an animation that cannot play.
  if (!GetNode().IsActiveSelf())
    return LogError("Trying To Replace an existing player, but player panel is desactivated");
  BeginRequest();
  playerPanelAnimatorReceiver->HideAndShowSet();
}

void PlayerPanelScript::BeginRequest() {
  // Clears the triggers not yet taken, so that the last request wins. Callers set their own
  // trigger after this call; set before it, the trigger would be wiped here.
  playerPanelAnimatorReceiver->ShowReset();
  playerPanelAnimatorReceiver->HideReset();
  playerPanelAnimatorReceiver->HideAndShowReset();
  hold_.Take();
}

bool PlayerPanelScript::HasWaitingRequest() const {
  auto& requests = *playerPanelAnimatorReceiver;
  return requests.ShowGet() || requests.HideGet() || requests.HideAndShowGet();
}

void PlayerPanelScript::ShowCompleteHandler() {
  // A trigger still set belongs to a newer request, whose own animation is to release the hold.
  if (!HasWaitingRequest()) hold_.Release();
}

void PlayerPanelScript::HideCompleteHandler() {
  if (HasWaitingRequest()) return;
  // Once the game has started the node stays active, so HideAndShow still finds a panel that it
  // can animate.
  if (!currentGameLogicScript_->GameStarted()) GetNode().SetActive(false);
  hold_.Release();
}

void PlayerPanelScript::ShowCoatOfArm() {
  if (!GetNode().IsActiveSelf()) return LogError("Trying To show coat of arm, but player panel is desactivated");
  playerPanelAnimatorReceiver->ShowCoatOfArmSet();
}

}  // namespace zedivi::table
