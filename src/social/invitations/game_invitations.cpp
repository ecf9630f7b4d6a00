/*
 * Keeps the pending invitations and carries each from its arrival to its answer.
 * ReceiveInvitationData adds them to pending_, from which the badge, the variants' choice and the
 * panel's rows are all filled. The factory's UpdateView binds a row, keeps its name and picture
 * current and passes its clicks on, and accepting and dismissing both go through
 * DismissInvitation. The slides run as tasks that hold the list still meanwhile. Attach must have
 * run before the list is filled.
 */
#include "social/invitations/game_invitations.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "foundation/helpers/animation_helper.h"
#include "foundation/localization/localize.h"
#include "ui/back_button.h"
#include "ui/widgets/spinner.h"

namespace zedivi::social {

void GameInvitationListItemExposer::SetGameInvitationData(int, GameInvitationData model) {
  data = std::move(model);
  // Read from data, since model has just been moved from.
  SetIconAndText(data->GameVariant);
}

void GameInvitationListItemExposer::SetIconAndText(int gameVariant) {
  // A variant without a picture here hides them all.
  for (const auto& [variant, image] : variantIcons) image->SetActive(variant == gameVariant);
}

// The text depends on the variant as well as the name: variant 2 takes the key
// GAME_INVITATION_LONG_2. A row bound to no invitation has no variant, so a late name is dropped.
void GameInvitationListItemExposer::SetPlayerName(const std::string& userName) {
  if (!data) return;
  playerName->SetText(Localize(fmt::format("GAME_INVITATION_LONG_{0}", data->GameVariant), {{"%PLAYER%", userName}}));
}

// Takes a user that must not be null, shows the name at once, then replaces the row's earlier
// watch, so that a reused row never follows two users.
Task<> GameInvitationListItemExposer::UserInfoReceived(std::string uid, users::UserInformationPtr user,
                                                       Ref<users::ISingleUserUpdatedStream> userUpdated,
                                                       CancellationToken token) {
  SetPlayerName(user->Name);
  CancelUserInfo();
  // Made from the list's token, so the watch ends either with that or when the row drops this
  // source.
  userInfoCancellationToken_ = std::make_unique<CancellationSource>(token);
  const CancellationToken watch = userInfoCancellationToken_->Token();
  const auto news = userUpdated->Filter([uid](const users::UserInformationPtr& each) { return each->UId == uid; });
  while (!watch.IsCancellationRequested()) {
    const auto next = co_await UnlessCanceled(news.FirstAsync(watch));
    if (!next) co_return;
    SetPlayerName((*next)->Name);
  }
}

// Works as UserInfoReceived does, except that the avatar may be null: the picture then stays as it
// is until the first news.
Task<> GameInvitationListItemExposer::AvatarReceived(std::string uid, users::AvatarSpriteInfoPtr avatar,
                                                     Ref<users::IAvatarSpriteInfoStream> avatarUpdated,
                                                     CancellationToken token) {
  if (avatar) playerImage->SetAvatarInfo(*avatar);
  CancelAvatar();
  avatarCancellationToken_ = std::make_unique<CancellationSource>(token);
  const CancellationToken watch = avatarCancellationToken_->Token();
  const auto news = avatarUpdated->Filter([uid](const users::AvatarSpriteInfoPtr& each) { return each->Uid == uid; });
  while (!watch.IsCancellationRequested()) {
    const auto next = co_await UnlessCanceled(news.FirstAsync(watch));
    if (!next) co_return;
    playerImage->SetAvatarInfo(**next);
  }
}

void GameInvitationListItemExposer::OnDisabled() {
  // With data gone, SetPlayerName ignores whatever still arrives.
  data.reset();
  CancelUserInfo();
  CancelAvatar();
}

GameInvitationItemList::UpdateFunc GameInvitationsUpdateViewFactory::Create() {
  // The function keeps a pointer to this factory, which must outlive it and the tasks it starts.
  return
      [this](int index, Ref<GameInvitationListItemExposer> row, GameInvitationData model, bool,
             CancellationToken token) { return UpdateView(index, std::move(row), std::move(model), std::move(token)); };
}

Task<> GameInvitationsUpdateViewFactory::UpdateView(int index, Ref<GameInvitationListItemExposer> row,
                                                    GameInvitationData model, CancellationToken token) {
  row->SetGameInvitationData(index, model);
  const std::string uid = model.PlayerInformation ? model.PlayerInformation->UId : "";
  // Neither watch is awaited, so the buttons answer at once.
  row->UserInfoReceived(uid, usersInformationService_->GetUserInformation(uid), *userUpdatedStream_, token)
      .Forget(*row);
  row->AvatarReceived(uid, usersAvatarService_->GetUserAvatarInfo(uid), *avatarUpdateStream_, token).Forget(*row);
  while (!token.IsCancellationRequested()) {
    // A new source each round: its end cancels the waits on the two buttons that were not clicked,
    // which would otherwise pile up.
    const CancellationSource clicks(token);
    const auto clicked =
        co_await UnlessCanceled(WhenAny(row->OnDismissAsync(clicks.Token()), row->OnAcceptAsync(clicks.Token()),
                                        row->OnShowProfileAsync(clicks.Token())));
    if (!clicked) co_return;
    // WhenAny gives the place of the wait that ended, so these numbers follow the order of its
    // arguments.
    if (*clicked == 0) gameInvitationsService_->RequestDismissInvitation(index, model);
    if (*clicked == 1) gameInvitationsService_->AcceptInvitation(index, model);
    if (*clicked == 2) showPlayerProfileSetter_->Show(uid);
  }
}

void GameInvitationsController::InitializeController() { badgeRoot_->SetActive(false); }

void GameInvitationsController::Attach(CanvasGameInvitationsExposer& panel, GameInvitationItemList& list) {
  exposer_ = panel;
  list_ = list;
  fixScrollRect_ = panel.fixScrollRect;
  // The panel is built once and then only hidden, so each enabling has to replay the opening.
  panel.BecameEnabled().Subscribe(*this, [this](Unit) {
    AnimationHelper::InitBeforeOpen(*exposer_->top, *exposer_->content);
    ShowGameInvitationsAfterInit(Token()).Forget(*this);
  });
  // The close button once its squeeze is over, and the back key.
  panel.closeButton->OnClickAsObservable()
      .Merge(panel.fullscreenPopupScript->onCloseFullscreenPopup.Observe())
      .Subscribe(*this, [this] { RequestClose(); });
}
// Adds to what is pending and takes nothing out. The first invitation to a room wins, even within
// one batch: with room A pending, A, B, B leaves A, B.
void GameInvitationsController::ReceiveInvitationData(std::vector<GameInvitationData> invites) {
  for (auto& invite : invites) {
    if (std::ranges::count(pending_, invite.RoomID, &GameInvitationData::RoomID)) continue;
    pending_.push_back(std::move(invite));
  }
  // A hidden list is left alone, as the next opening fills it from pending_.
  if (list_ && list_->GetNode().IsActiveInHierarchy()) ShowGameInvitations();
  RefreshInvitations();
  // The exchange comes first, so even a batch that leaves nothing pending uses up the wish to
  // open.
  if (std::exchange(openWhenReceived_, false) && !pending_.empty()) panel_->panel.Open();
}

// To be called after each change of pending_, whose size it copies to the badge and the variants'
// choice.
void GameInvitationsController::RefreshInvitations() {
  const int count = static_cast<int>(pending_.size());
  badgeText_->SetText(LocalizeNumber(count));
  badgeRoot_->SetActive(count > 0);
  gameChoice_->OnGameInvitationsCount(count);
}

void GameInvitationsController::ShowGameInvitations() { list_->RepopulateList(pending_); }

Subscription GameInvitationsController::HoldListStill() {
  // The list neither scrolls nor lays itself out again while the panel moves.
  list_->SetUserAnimation(true);
  fixScrollRect_->FixScrollRect();
  return Subscription([this] {
    // The panel may be gone by the time the handle is dropped.
    if (fixScrollRect_) fixScrollRect_->ResetScrollRect();
    if (list_) list_->SetUserAnimation(false);
  });
}

Task<> GameInvitationsController::ShowGameInvitationsAfterInit(CancellationToken token) {
  co_await WaitUntil([this] { return list_->IsInitialized(); }, token);
  ShowGameInvitations();
  // Lives in the coroutine's frame, so the list is let go whether the slide finishes or is
  // cancelled.
  const Subscription still = HoldListStill();
  co_await AnimationHelper::GetOpeningTask(*exposer_->top, *exposer_->content, kSlideTime, token);
}

void GameInvitationsController::RequestClose() { ClosingTask(Token()).Forget(*this); }

Task<> GameInvitationsController::ClosingTask(CancellationToken token) {
  // A second close during the slide is ignored.
  if (std::exchange(closing_, true)) co_return;
  // A cancelled slide must still reach the lines below: otherwise the panel would stay shown and
  // closing_ stay true, which blocks every later close.
  try {
    const Subscription still = HoldListStill();
    co_await AnimationHelper::GetClosingTask(*exposer_->top, *exposer_->content, kSlideTime, token);
  } catch (const OperationCanceled&) {
  }
  // Empties only the rows; pending_ keeps its invitations for the next opening.
  if (list_) list_->RepopulateList({});
  if (exposer_) exposer_->root->SetActive(false);
  closing_ = false;
}

void GameInvitationsController::AcceptInvitation(int index, GameInvitationData data) {
  // Erases the pending entry, but data is this method's own copy and still names the room to join.
  DismissInvitation(index, data);
  spinnerTopMost_->ShowSpinner(true);
  lobbyLogicScript_->JoinPrivateRoom(data.RoomConfigType, data.RoomID);
}

void GameInvitationsController::RequestDismissInvitation(int index, GameInvitationData data) {
  ConfirmDismissInvitation(index, std::move(data)).Forget(*this);
}

Task<> GameInvitationsController::ConfirmDismissInvitation(int index, GameInvitationData data) {
  const ui::PopupAnswer answer = co_await popupManager_->Ask(*exposer_->confirmSuppressInvitationPopup, Token());
  // pending_ may have changed while the question was open, which is why DismissInvitation checks
  // the place again.
  if (answer == ui::PopupAnswer::Yes) DismissInvitation(index, data);
}

void GameInvitationsController::DismissInvitation(int index, const GameInvitationData& data) {
  // The server is told by Id, even if the place turns out to be stale. With A and B pending,
  // dismissing A at 0 moves B to 0; a second call for A at 0 then finds B's Id and leaves B in.
  webservice_->DismissGameInvite({}, data.Id, GameInvitationData::MISSION_ID);
  // The row's place is the invitation's; one that is not there any more takes nothing else out.
  if (index < 0 || index >= std::ssize(pending_) || pending_[index].Id != data.Id) {
    LogWarning("Game invitation {0} is not at {1} any more", data.Id, index);
    return;
  }
  pending_.erase(pending_.begin() + index);
  // The rows are filled from pending_ in its order, so one index serves both.
  if (list_) list_->RemoveItems(index, 1);
  RefreshInvitations();
  if (pending_.empty() && panel_->panel.GetNode().IsActiveSelf()) RequestClose();
}

}  // namespace zedivi::social
