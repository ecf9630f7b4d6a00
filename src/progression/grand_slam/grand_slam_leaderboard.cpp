/*
 * Runs the Grand Slam's leaderboard screen, for the running slam or a finished one, with its rows,
 * its invitation to join and the purchase of a ticket. A request sets the slam and variant, asks
 * for the player's status and calls Init, which asks for the slots. The answers arrive in any
 * order; each is stored and calls Show, which draws nothing until all the parts are there. Rows
 * are first filled with placeholders, then completed by separate waits for name and avatar.
 * Closing takes two steps: RequestQuitLeaderboard starts hiding the screen, and
 * ExitLeaderboardComplete ends its waits and deactivates it.
 */
#include "progression/grand_slam/grand_slam_leaderboard.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "foundation/session/room_config_helper.h"
#include "progression/leaderboard.h"
#include "ui/chips_amount_animator.h"
#include "ui/popups/popup_manager.h"
#include "users/avatars/users_avatar_service.h"
#include "users/profile_requests.h"
#include "users/users_information_service.h"
#include "web/collaborators.h"

namespace zedivi::progression {
namespace {

std::string Number(int value) { return LocalizationManager::Instance().GetNumberStringFormat(value); }

}  // namespace

// Everything that the slot itself knows is set at once; name and avatar go back to placeholders so
// that a row used before does not show its former player meanwhile. A slot without a user id gets
// a dash for its score, since a 0 would read as a real result.
void SlamElemAsyncExposer::SetRankedUser(int index, const RewardedSlot& slot, bool isSticky) {
  currentGrandSlamUser_ = slot;
  SetColors(isSticky, index);
  textRank->SetText(Number(slot.Rank));
  textReward->SetText("+" + Number(slot.Reward));
  for (const auto& reward : rewardsContainer) reward->SetActive(slot.Reward > 0);
  SetEmpty();
  textScore->SetText(slot.LeaderboardUser.UserId.empty() ? "-" : Number(slot.LeaderboardUser.Score));
}

// The player's own row keeps its colour wherever it stands. The others alternate by index from
// zero: 0 and 2 are even, 1 and 3 are odd.
void SlamElemAsyncExposer::SetColors(bool isSticky, int index) {
  imageBackground->SetColor(isSticky ? colorBackCurrentUser : index % 2 == 1 ? colorBackOdd : colorBackEven);
}

void SlamElemAsyncExposer::SetEmpty() {
  imageUserAvatar->SetAvatar(defaultSpriteAvatar);
  imageUserAvatar->SetDefaultFrame();
  textUserName->SetText("-");
}

// Without information the name stays at the dash that SetEmpty wrote.
void SlamElemAsyncExposer::UserInfoReceived(const users::UserInformationPtr& info) {
  userInformation_ = info;
  if (info) SetUserName(info->Name);
}

namespace grand_slam {

// The function captures this factory, which must therefore outlive the list that calls it.
lists::UpdateItemViewFromItemModelAsyncFunc<SlamElemAsyncExposer, RewardedSlot, bool>
UpdateItemViewFromItemModelAsyncFuncFactory::Create() {
  return [this](int index, Ref<SlamElemAsyncExposer> row, RewardedSlot slot, bool isSticky, CancellationToken token) {
    return UpdateView(index, std::move(row), std::move(slot), isSticky, std::move(token));
  };
}

// The row is filled before the first wait. Name and avatar are then started side by side, so that
// a slow one holds up neither the other nor the clicks. The parameters come by value because the
// coroutine goes on using them after its caller has returned.
Task<> UpdateItemViewFromItemModelAsyncFuncFactory::UpdateView(int index, Ref<SlamElemAsyncExposer> row,
                                                               RewardedSlot slot, bool isSticky,
                                                               CancellationToken token) {
  const std::string uid = slot.LeaderboardUser.UserId;
  row->SetRankedUser(index, slot, isSticky);
  // A slot without a player has nothing to look up and no profile to open.
  if (uid.empty()) co_return;
  FillName(row, uid, token).Forget(*row);
  FillAvatar(row, uid, token).Forget(*row);
  // Serves clicks one after another until the row's token is canceled, which ends the wait with an
  // empty answer.
  while (!token.IsCancellationRequested()) {
    if (!co_await UnlessCanceled(row->OnClickAsync(token))) co_return;
    wantToShowPlayerProfileSetter_->Show(uid);
  }
}

Task<> UpdateItemViewFromItemModelAsyncFuncFactory::FillName(Ref<SlamElemAsyncExposer> row, std::string uid,
                                                             CancellationToken token) {
  row->UserInfoReceived(co_await usersInformationService_->GetUserInformationTask(uid, token));
}

Task<> UpdateItemViewFromItemModelAsyncFuncFactory::FillAvatar(Ref<SlamElemAsyncExposer> row, std::string uid,
                                                               CancellationToken token) {
  // The avatar's news are heard only once the avatar asked for is shown, so that a late answer never hides a newer one.
  if (const auto avatar = co_await usersAvatarService_->GetUserAvatarTask(uid, token)) row->AvatarReceived(*avatar);
  // The stream carries the news of all players, so it is narrowed to this row's; the uid is copied
  // into the filter, and null news are skipped before they are read.
  const auto news =
      avatarUpdateStream_->Filter([uid](const users::AvatarSpriteInfoPtr& each) { return each && each->Uid == uid; });
  while (!token.IsCancellationRequested()) {
    const auto next = co_await UnlessCanceled(news.FirstAsync(token));
    if (!next) co_return;
    // The first star opens the optional answer, the second the pointer inside it, which the filter
    // has already found not to be null.
    row->AvatarReceived(**next);
  }
}

}  // namespace grand_slam

// Forgets the player with the row, so that nothing of the old slot is left when the row is enabled
// again.
void SlamElemAsyncExposer::OnDisabled() {
  currentGrandSlamUser_.reset();
  userInformation_.reset();
}

// The slots counted are those of the leaderboard itself. When the player's own line is added below
// 50 slots, the text still speaks of 50.
void GrandSlamLeaderboardDescription::Init(int variantId, int slots) {
  imageBaground->SetColor(grandSlamLeaderboardRepositoryScript_->GetDescriptionBackgroundColor(variantId));
  imageVariant->SetSprite(
      grandSlamIconRepositoryScript_->GetVariantIcon(variantId, LocalizationManager::Instance().LanguageIsEnglish()));
  textVariant->SetText(Localize(TitleKey + std::to_string(variantId)));
  textTop->SetText(Localize(TopKey, {{"%NB_REWARDED%", Number(slots)}}));
}

// The ticket's price comes from the variant's information, and the button's text is empty while
// that is lacking. Show asks for the information first, so the price is known when it calls this.
void GrandSlamLeaderboardNotParticipate::SetVariant(int variantId, const GrandSlamInformation& information) {
  imageBackLeft->SetColor(grandSlamLeaderboardRepositoryScript_->GetPlayButtonBackgroundColor1(variantId));
  imageBackRight->SetColor(grandSlamLeaderboardRepositoryScript_->GetPlayButtonBackgroundColor2(variantId));
  imageVariante->SetSprite(
      grandSlamIconRepositoryScript_->GetVariantIcon(variantId, LocalizationManager::Instance().LanguageIsEnglish()));
  GrandSlamInformation::VariantInfo info;
  textPriceParticipate->SetText(
      information.TryGetVariantInfo(variantId, info)
          ? Localize("GRAND_SLAM_PARTICIPATE_BUTON_BUYIN", {{"%COST%", Number(info.TicketCost)}})
          : "");
}

// Three texts are possible. A variant that is not listed, or was not played, gives the one for no
// participation; rank 12 with a reward of 500 gives the one with chips, and rank 12 with 0 the one
// without. The entry is tested for null before it is read.
std::string GrandSlamUserStatusPopup::RankText(const GrandSlamUserStatus& status, int variantId) {
  const auto* entry = status.GetVariantInfos(variantId);
  if (!entry || !entry->Participated) return Localize(GrandSlamResultNotParticipate);
  return Localize(entry->Reward > 0 ? GrandSlamResultRankingWithReward : GrandSlamResultRankingNoReward,
                  {{"%RANK%", Number(entry->Rank)}, {"%NB_CHIPS%", Number(entry->Reward)}});
}

// The given padding is added to a base of 12 in the third value: 20 gives 32.
LineStyle GrandSlamUserStatusPopup::CoincheStyle(float rightPadding) {
  return {.spacing = 8, .padding = {12, 24, 12 + rightPadding, 16}, .align = {0.5f, 1}, .stretch = true};
}

// Variants 1, 2 and 6 have fixed places in the popup. The first two are shown in any case, with
// the text for no participation if need be.
void GrandSlamUserStatusPopup::ShowUserStatus(const GrandSlamUserStatus& status) {
  textRankZedivi->SetText(RankText(status, 1));
  textRankCoinche->SetText(RankText(status, 2));
  textRankAtnt->SetText(RankText(status, 6));
  // Variant 6 counts as present when it is listed, even if the player did not take part. Without
  // it, its section is hidden and the section of variant 2 grows from half of the width to all of
  // it, with the wide padding.
  const bool atnt = status.GetVariantInfos(6) != nullptr;
  atntSection->SetActive(atnt);
  coincheSection->SetPlacement(Region({0, 0}, {atnt ? 0.5f : 1.f, 1}));
  coincheVerticalLayoutGroup->SetStyle(CoincheStyle(atnt ? normalRightPadding : wideRightPadding));
  GetNode().SetActive(true);
  animatorReceiver->VisibleSet(true);
}

void CanvasGrandSlamLeaderboard::MyInitialize() {
  // Each acts once its button's squeeze is over.
  quitButton->OnClickAsObservable().Subscribe(Disposable, [this] { RequestQuitLeaderboard(); });
  infoButton->OnClickAsObservable().Subscribe(Disposable, [this] { ShowGrandSlamFaq(); });
  playButton->OnClickAsObservable().Subscribe(Disposable, [this] { RequestGrandSlamSubscribe(); });
}

// Ends the requests still waiting on the screen's token, whose continuations would otherwise go on
// using it.
void CanvasGrandSlamLeaderboard::OnDestroyed() {
  ComponentDisposable::OnDestroyed();
  cancellation_.Cancel();
}

// The running slam needs its information, for the timer and the ticket's price, so nothing is
// opened without it. A finished slam does without, which is why RequestGrandSlamResult has no such
// check.
void CanvasGrandSlamLeaderboard::RequestGrandSlamStatus(int variantId) {
  if (!grandSlamInformation_) {
    return LogError("Call to grand slam current leaderboard {0} without grand slam info!", variantId);
  }
  wantToDisplayGrandSlamLeaderboardSetter_->SetWantToDisplay();
  currentIdSlamLeaderboard_ = CurrentGrandSlamId;
  currentVariantId_ = variantId;
  // Cleared before the request starts: an answer that came at once would set the flag, and
  // clearing it afterwards would lose that answer.
  userStatusReceived_ = false;
  RequestGrandSlamUserStatus(cancellation_.Token()).Forget(*this);
  Init();
}

// The id and variant are stored before anything is asked, because ReceiveGrandSlamResult compares
// the answers with them.
void CanvasGrandSlamLeaderboard::RequestGrandSlamResult(int grandSlamId, int variantId) {
  currentIdSlamLeaderboard_ = grandSlamId;
  currentVariantId_ = variantId;
  userStatusReceived_ = false;
  RequestGrandSlamUserResult(grandSlamId, cancellation_.Token()).Forget(*this);
  Init();
}

// The player's status covers all the variants of a slam, so it is kept and its flag stays set;
// Init asks for the slots of the new variant alone.
void CanvasGrandSlamLeaderboard::SetVariant(int variantId) {
  currentVariantId_ = variantId;
  Init();
}

// Without the player's status Show can never draw, so a failure tells the player and closes the
// screen instead of leaving the spinner on.
Task<> CanvasGrandSlamLeaderboard::RequestGrandSlamUserStatus(CancellationToken token) {
  const auto answer = co_await webservice_->GetGrandSlamUserStatus(token);
  if (answer.IsErr()) {
    errorPopup_->Show();
    co_return GrandSlamLeaderboardFailed();
  }
  ReceiveUserStatus(answer.Value());
}

Task<> CanvasGrandSlamLeaderboard::RequestGrandSlamUserResult(int grandSlamId, CancellationToken token) {
  const auto answer = co_await webservice_->GetGrandSlamUserResult(grandSlamId, token);
  if (answer.IsErr()) {
    errorPopup_->Show();
    co_return GrandSlamLeaderboardFailed();
  }
  ReceiveUserStatus(answer.Value());
}

// Starts loading the current slam and variant. The flag is dropped first so that Show does not
// draw the former slots under the new variant. The spinner then runs until Show, or a failure,
// stops it.
void CanvasGrandSlamLeaderboard::Init() {
  grandSlamReceived_ = false;
  GetNode().SetActive(true);
  animatorReceiver->ShowSet(true);
  animatorReceiver->LeaderboardHiddenSet(true);
  showSpinner.Invoke(true);
  if (!IsLeaderboardResult()) {
    timerContainer->SetActive(grandSlamInfoReceived_);
    // The end date is a moment on the unscaled clock, not a duration.
    if (grandSlamInfoReceived_) timerEnd->Initialize(Seconds(grandSlamInformation_->EndDate()), 0s);
    // The information is asked for once per variant: when a player returns to one already seen,
    // the stored record serves.
    if (grandSlamInfoReceived_ && !HasVariantInfo()) RequestGrandSlamVariantsInfos(currentVariantId_).Forget(*this);
    textTitle->SetText(Localize(GrandSlamLeaderboardTitleRunningKey));
    leaderboardScript_->RequestGrandSlamStatus(currentVariantId_);
  } else {
    timerContainer->SetActive(false);
    textTitle->SetText(Localize(GrandSlamLeaderboardTitleResultKey));
    leaderboardScript_->RequestGrandSlamResult(currentIdSlamLeaderboard_, currentVariantId_);
  }
}

// The pointer is copied so that the answer goes to the slam it was asked for, and that object
// stays alive, even if the screen is given another during the wait.
Task<> CanvasGrandSlamLeaderboard::RequestGrandSlamVariantsInfos(int variantId) {
  // Not the screen's own wait: the information serves the whole lobby.
  const std::shared_ptr<GrandSlamInformation> information = grandSlamInformation_;
  // An empty token, so closing the screen does not cancel this call.
  const auto answer = co_await webservice_->GetGrandSlamInfo(variantId, CancellationToken());
  if (answer.IsErr()) co_return LogError("{0}", answer.Error().Message());
  information->HandleGetGrandSlamInfo(variantId, answer.Value());
  // As the wait can outlast the screen, the screen is checked before it is touched.
  if (!HasEnded()) Show();
}

bool CanvasGrandSlamLeaderboard::HasVariantInfo() const {
  GrandSlamInformation::VariantInfo info;
  return grandSlamInformation_ && grandSlamInformation_->TryGetVariantInfo(currentVariantId_, info);
}

// Drops an answer that no longer fits. If the player goes from variant 1 to variant 2 before the
// slots of 1 arrive, those are ignored and the screen goes on waiting for 2.
void CanvasGrandSlamLeaderboard::ReceiveGrandSlamCurrent(int variantId, const GrandSlamLeaderboardSlots& slots) {
  if (IsLeaderboardResult() || variantId != currentVariantId_) return;
  grandSlamSlots_ = slots;
  grandSlamReceived_ = true;
  Show();
}

// Both the slam and the variant must match, since the same variant number recurs from one slam to
// the next.
void CanvasGrandSlamLeaderboard::ReceiveGrandSlamResult(int grandSlamId, int variantId,
                                                        const GrandSlamLeaderboardSlots& slots) {
  if (!GetNode().IsActiveInHierarchy() || grandSlamId != currentIdSlamLeaderboard_ || variantId != currentVariantId_) {
    return;
  }
  grandSlamSlots_ = slots;
  grandSlamReceived_ = true;
  Show();
}

// Does nothing once the screen is inactive, so a late failure does not start a second closing.
void CanvasGrandSlamLeaderboard::GrandSlamLeaderboardFailed() {
  if (!GetNode().IsActiveInHierarchy()) return;
  showSpinner.Invoke(false);
  RequestQuitLeaderboard();
}

// For a finished slam the status is also what tells which variants were played, and the list is
// passed on before drawing. The running slam's variants are in its configuration.
void CanvasGrandSlamLeaderboard::ReceiveUserStatus(const GrandSlamUserStatus& status) {
  userStatus_ = status;
  userStatusReceived_ = true;
  if (IsLeaderboardResult()) {
    std::vector<int> variants;
    for (const auto& entry : status.AllVariantsResult) variants.push_back(entry.VariantId);
    grandSlamResultActiveVariantsSetter_->SetActiveVariants(std::move(variants));
  }
  Show();
}

// The old leaderboard must be out of sight before its content changes. When the slots arrive
// first, this call is the one that lets Show draw.
void CanvasGrandSlamLeaderboard::SetLeaderboardHidden(bool hidden) {
  leaderboardHidden_ = hidden;
  Show();
}

// Called whenever a part arrives, and returns until the slots, the player's status and the hidden
// leaderboard are all there. The last to come does the drawing, so no order among the answers is
// needed.
void CanvasGrandSlamLeaderboard::Show() {
  if (!GetNode().IsActiveInHierarchy() || !grandSlamReceived_ || !leaderboardHidden_ || !userStatusReceived_) return;
  // A running slam also needs the variant's information, from which the invitation to join takes
  // its price.
  if (!IsLeaderboardResult() && !HasVariantInfo()) return;
  const std::string uid = config->GetString("uid");
  const auto& slots = grandSlamSlots_.AllSlots;
  const auto own = std::ranges::find(slots, uid, [](const RewardedSlot& slot) { return slot.LeaderboardUser.UserId; });
  const auto* entry = userStatus_.GetVariantInfos(currentVariantId_);
  const bool participated = entry && entry->Participated;
  auto& list = *grandSlamListItemAsync_;
  // The list is shown to those who took part, and to everyone once the slam is over. A player who
  // has not joined the running slam sees the invitation instead.
  if (participated || IsLeaderboardResult()) {
    notParticipate->GetNode().SetActive(false);
    // A copy, as a line may be added that must not enter the stored slots: Show can run again and
    // would find it there.
    std::vector<RewardedSlot> rows = slots;
    std::optional<int> sticky;
    if (own != slots.end()) {
      // The sticky row is the player's own, by index. In third place it is 2; when the player is
      // missing from 50 slots, the line made from the status is appended and its index is 50.
      // Someone who did not take part has none.
      sticky = static_cast<int>(own - slots.begin());
    } else if (participated) {
      rows.emplace_back(uid, *entry);
      sticky = static_cast<int>(rows.size()) - 1;
    }
    SetRankedList(std::move(rows), sticky, cancellation_.Token()).Forget(*this);
  } else {
    // The information is not null here: this branch is for the running slam, and HasVariantInfo
    // has already passed.
    notParticipate->SetVariant(currentVariantId_, *grandSlamInformation_);
    notParticipate->GetNode().SetActive(true);
    list.GetNode().SetActive(false);
  }
  animatorMenuZediviCoinche->MenuSet(currentVariantId_);
  description->Init(currentVariantId_, static_cast<int>(slots.size()));
  // Revealed last, once texts, colours and invitation are in place.
  animatorReceiver->LeaderboardHiddenSet(false);
  animatorReceiver->LeaderboardSet(currentVariantId_);
  showSpinner.Invoke(false);
}

// The list may not be ready when the first answer comes, so repopulating waits for it. The slots
// are taken by value to outlast that wait, and closing the screen cancels it through the token.
Task<> CanvasGrandSlamLeaderboard::SetRankedList(std::vector<RewardedSlot> slots, std::optional<int> sticky,
                                                 CancellationToken token) {
  auto& list = *grandSlamListItemAsync_;
  list.GetNode().SetActive(true);
  co_await WaitUntil([&list] { return list.IsInitialized(); }, token);
  list.RepopulateList(std::move(slots), sticky);
}

// The pointer leads into roomsConfig_ and holds until that list changes. A room without a game
// type is passed over, as its variant cannot be read.
const protocol::GameRoomConfig5* CanvasGrandSlamLeaderboard::FindGrandSlamRoom() const {
  const auto room = std::ranges::find_if(roomsConfig_, [this](const protocol::GameRoomConfig5& config) {
    return config.IsGrandSlam && config.GameType && config.GameType->VariantId == currentVariantId_;
  });
  return room == roomsConfig_.end() ? nullptr : &*room;
}

void CanvasGrandSlamLeaderboard::ShowRoomLocked(const protocol::GameRoomConfig5& room) {
  // Both placeholders are replaced whichever text the room's lock calls for; one that the text
  // does not contain changes nothing.
  roomUnavailablePopup->BottomText =
      ReplaceAll(ReplaceAll(Localize(RoomConfigHelper::GetLockedPopupBottomTextKey(room)), "%NB_GAMES%",
                            Number(room.RequiredGames)),
                 "%NB_CHIPS%", Number(room.RequiredChipBalance));
  popupManager_->ShowPopup(*roomUnavailablePopup);
}

void CanvasGrandSlamLeaderboard::ShowNotEnoughChips() { AskNotEnoughChips().Forget(*this); }

Task<> CanvasGrandSlamLeaderboard::AskNotEnoughChips() {
  auto& popup = *notEnoughChipsPopup;
  // The lobby's rooms share the popup: their close action is not this one's.
  popup.RemoveCloseFunction();
  popup.RemoveBackFunction();
  // Any answer but Closed leaves the leaderboard as it is. On Closed the screen starts to hide
  // before the shop is opened.
  if (co_await popupManager_->Ask(popup, Token()) != ui::PopupAnswer::Closed) co_return;
  RequestQuitLeaderboard();
  goToShop.Invoke();
}

// The checks go from the room to the ticket. A locked room or too few chips is explained to the
// player; missing data is logged, since no price or status can be judged without it. Nothing is
// sent until all have passed.
void CanvasGrandSlamLeaderboard::RequestGrandSlamSubscribe() {
  const auto* room = FindGrandSlamRoom();
  if (!room) return LogError("No room grand slam to subscribe");
  const int chips = config->GetInt(PersistentData::NbChipsKey);
  if (RoomConfigHelper::IsRoomLocked(*room, chips, config->GetInt(kNbGamesKey))) return ShowRoomLocked(*room);
  if (!userStatusReceived_) return LogError("Try to subscribe grand slam without user status information !");
  GrandSlamInformation::VariantInfo info;
  if (!grandSlamInformation_ || !grandSlamInformation_->TryGetVariantInfo(currentVariantId_, info)) {
    return LogError("Try to subscribe grand slam without variant info!");
  }
  // A balance equal to the price is enough: 500 chips buy a ticket of 500, 499 bring up the popup.
  if (chips < info.TicketCost) return ShowNotEnoughChips();
  // A player already in the variant is stopped here, before a second ticket is asked for.
  if (const auto* entry = userStatus_.GetVariantInfos(currentVariantId_); entry && entry->Participated) {
    return LogWarning("Cannot buy ticket to subscribe grand slam, user already in it!");
  }
  CallSubscribe(currentVariantId_, cancellation_.Token()).Forget(*this);
}

// Buys the ticket, then brings the local state in line before leaving for the game. Balance,
// leaderboard and status change after the server has agreed, so a refusal leaves them untouched
// and needs no undoing.
Task<> CanvasGrandSlamLeaderboard::CallSubscribe(int variantId, CancellationToken token) {
  showSpinner.Invoke(true);
  const auto answer = co_await webservice_->GrandSlamSubscribe(variantId, token);
  // The answer may arrive and still refuse, so its flag is tested as well; the error test comes
  // first because a failed result has no value to read.
  if (answer.IsErr() || !answer.Value().s) {
    LogError("Error while subscribing to grand slam");
    co_return showSpinner.Invoke(false);
  }
  GrandSlamInformation::VariantInfo info;
  if (grandSlamInformation_->TryGetVariantInfo(variantId, info)) {
    // The balance that later checks read follows the counter.
    const int balance = config->GetInt(PersistentData::NbChipsKey) - info.TicketCost;
    // From 1200 chips and a ticket of 500, 700 is stored first and then shown by the animation.
    config->SetInt(PersistentData::NbChipsKey, balance);
    chips_->AnimateChipsAmount(balance);
  } else {
    LogError("VariantInfo for variant {0} is null", variantId);
  }
  // The player's entry changes this variant's leaderboard, so what was fetched earlier must not be
  // shown again.
  leaderboardScript_->InvalidateGrandSlamLeaderboard(variantId);
  grandSlamInformation_->Subscribed(variantId);
  showSpinner.Invoke(false);
  RequestGoToGrandSlam();
}

// The lock is judged afresh on the stored balance, from which CallSubscribe has by then taken the
// ticket's price.
void CanvasGrandSlamLeaderboard::RequestGoToGrandSlam() {
  const auto* room = FindGrandSlamRoom();
  if (!room) return;
  if (RoomConfigHelper::IsRoomLocked(*room, config->GetInt(PersistentData::NbChipsKey), config->GetInt(kNbGamesKey))) {
    return ShowRoomLocked(*room);
  }
  // The room is selected before the move to the game is announced, so that the listeners find the
  // right one chosen.
  selectRoom.Invoke(*room);
  RequestQuitLeaderboard();
  goToGrandSlam.Invoke(currentVariantId_);
}

void CanvasGrandSlamLeaderboard::ShowGrandSlamFaq() { showFaq.Invoke(config->GetString(GrandSlamFaqId)); }

// An open status popup is closed first, and the leaderboard stays. Otherwise the screen starts to
// hide, but its node remains active until ExitLeaderboardComplete.
void CanvasGrandSlamLeaderboard::RequestQuitLeaderboard() {
  if (userStatusPopup->IsActiveAndEnabled()) return userStatusPopup->RequestExitResultPopup();
  animatorReceiver->ShowSet(false);
}

// After a result the lobby is told to go on to its next state; leaving the running slam's
// leaderboard has no such step.
void CanvasGrandSlamLeaderboard::ExitLeaderboardComplete() {
  if (IsLeaderboardResult()) nextState.Invoke();
  showSpinner.Invoke(false);
  // Renewed rather than merely canceled, since the screen can be opened again and its requests
  // then need a token that is still good.
  cancellation_.Renew();
  GetNode().SetActive(false);
}

// A finished slam's screen hides the timer and has no end to react to. For the running one, the
// lobby must start over, as its slam information is now out of date.
void CanvasGrandSlamLeaderboard::TimerGrandSlamOver() {
  if (IsLeaderboardResult()) return;
  RequestQuitLeaderboard();
  reinitLobby.Invoke();
}

}  // namespace zedivi::progression
