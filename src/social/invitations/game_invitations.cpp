#include "social/invitations/game_invitations.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "foundation/localization/localize.h"
#include "ui/back_button.h"
#include "ui/widgets/spinner.h"

namespace zedivi::social {
namespace {

/// How far the title bar and the body wait off the screen before they slide in.
constexpr Vec2 kTopAway{0, 200}, kContentAway{1600, 0};

}  // namespace

void GameInvitationListItemExposer::SetGameInvitationData(int, GameInvitationData model) {
  data = std::move(model);
  SetIconAndText(data->GameVariant);
}

void GameInvitationListItemExposer::SetIconAndText(int gameVariant) {
  for (const auto& [variant, image] : variantIcons) image->SetActive(variant == gameVariant);
}

void GameInvitationListItemExposer::SetPlayerName(const std::string& userName) {
  if (!data) return;
  playerName->SetText(Localize(fmt::format("GAME_INVITATION_LONG_{0}", data->GameVariant), {{"%PLAYER%", userName}}));
}

Task<> GameInvitationListItemExposer::UserInfoReceived(std::string uid, users::UserInformationPtr user,
                                                       Ref<users::ISingleUserUpdatedStream> userUpdated,
                                                       CancellationToken token) {
  SetPlayerName(user->Name);
  CancelUserInfo();
  userInfoCancellationToken_ = std::make_unique<CancellationSource>(token);
  const CancellationToken watch = userInfoCancellationToken_->Token();
  const auto news = userUpdated->Filter([uid](const users::UserInformationPtr& each) { return each->UId == uid; });
  while (!watch.IsCancellationRequested()) {
    const auto next = co_await UnlessCanceled(news.FirstAsync(watch));
    if (!next) co_return;
    SetPlayerName((*next)->Name);
  }
}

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
  data.reset();
  CancelUserInfo();
  CancelAvatar();
}

GameInvitationItemList::UpdateFunc GameInvitationsUpdateViewFactory::Create() {
  return
      [this](int index, Ref<GameInvitationListItemExposer> row, GameInvitationData model, bool,
             CancellationToken token) { return UpdateView(index, std::move(row), std::move(model), std::move(token)); };
}

Task<> GameInvitationsUpdateViewFactory::UpdateView(int index, Ref<GameInvitationListItemExposer> row,
                                                    GameInvitationData model, CancellationToken token) {
  row->SetGameInvitationData(index, model);
  const std::string uid = model.PlayerInformation ? model.PlayerInformation->UId : "";
  row->UserInfoReceived(uid, usersInformationService_->GetUserInformation(uid), *userUpdatedStream_, token)
      .Forget(*row);
  row->AvatarReceived(uid, usersAvatarService_->GetUserAvatarInfo(uid), *avatarUpdateStream_, token).Forget(*row);
  while (!token.IsCancellationRequested()) {
    const CancellationSource clicks(token);
    const auto clicked =
        co_await UnlessCanceled(WhenAny(row->OnDismissAsync(clicks.Token()), row->OnAcceptAsync(clicks.Token()),
                                        row->OnShowProfileAsync(clicks.Token())));
    if (!clicked) co_return;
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
  topHome_ = panel.top->AnchoredPosition();
  contentHome_ = panel.content->AnchoredPosition();
  panel.BecameEnabled().Subscribe(*this, [this](Unit) { ShowGameInvitationsAfterInit(Token()).Forget(*this); });
  panel.closeButton->Clicked().Connect(*this, [this] { RequestClose(); });
  panel.fullscreenPopupScript->onCloseFullscreenPopup.Connect(*this, [this] { RequestClose(); });
}
void GameInvitationsController::ReceiveInvitationData(std::vector<GameInvitationData> invites) {
  for (auto& invite : invites) {
    if (std::ranges::count(pending_, invite.RoomID, &GameInvitationData::RoomID)) continue;
    pending_.push_back(std::move(invite));
  }
  if (list_ && list_->GetNode().IsActiveInHierarchy()) ShowGameInvitations();
  RefreshInvitations();
  if (std::exchange(openWhenReceived_, false) && !pending_.empty()) panel_->panel.Open();
}

void GameInvitationsController::RefreshInvitations() {
  const int count = static_cast<int>(pending_.size());
  badgeText_->SetText(LocalizeNumber(count));
  badgeRoot_->SetActive(count > 0);
  gameChoice_->OnGameInvitationsCount(count);
}

void GameInvitationsController::ShowGameInvitations() { list_->RepopulateList(pending_); }

Task<> GameInvitationsController::Slide(bool in, CancellationToken token) {
  CanvasGameInvitationsExposer& panel = *exposer_;
  // The list neither scrolls nor lays itself out again while it moves.
  list_->SetUserAnimation(true);
  fixScrollRect_->FixScrollRect();
  const Subscription still([this] {
    if (fixScrollRect_) fixScrollRect_->ResetScrollRect();
    if (list_) list_->SetUserAnimation(false);
  });
  const Ease ease = in ? Ease::Out : Ease::In;
  std::vector<Task<>> moves;
  moves.push_back(TweenAnchoredPosition(*this, *panel.top, topHome_ + (in ? Vec2{} : kTopAway), kSlideTime)
                      .SetEase(ease)
                      .Wait(token));
  moves.push_back(TweenAnchoredPosition(*this, *panel.content, contentHome_ + (in ? Vec2{} : kContentAway), kSlideTime)
                      .SetEase(ease)
                      .Wait(token));
  co_await WhenAll(std::move(moves));
}

Task<> GameInvitationsController::ShowGameInvitationsAfterInit(CancellationToken token) {
  CanvasGameInvitationsExposer& panel = *exposer_;
  panel.top->SetAnchoredPosition(topHome_ + kTopAway);
  panel.content->SetAnchoredPosition(contentHome_ + kContentAway);
  co_await WaitUntil([this] { return list_->IsInitialized(); }, token);
  ShowGameInvitations();
  co_await Slide(true, token);
}

void GameInvitationsController::RequestClose() { ClosingTask(Token()).Forget(*this); }

Task<> GameInvitationsController::ClosingTask(CancellationToken token) {
  // A second close during the slide is ignored.
  if (std::exchange(closing_, true)) co_return;
  try {
    co_await Slide(false, token);
  } catch (const OperationCanceled&) {
  }
  if (list_) list_->RepopulateList({});
  if (exposer_) exposer_->root->SetActive(false);
  closing_ = false;
}

void GameInvitationsController::AcceptInvitation(int index, GameInvitationData data) {
  DismissInvitation(index, data);
  spinnerTopMost_->ShowSpinner(true);
  lobbyLogicScript_->JoinPrivateRoom(data.RoomConfigType, data.RoomID);
}

void GameInvitationsController::RequestDismissInvitation(int index, GameInvitationData data) {
  ConfirmDismissInvitation(index, std::move(data)).Forget(*this);
}

Task<> GameInvitationsController::ConfirmDismissInvitation(int index, GameInvitationData data) {
  const ui::PopupAnswer answer = co_await popupManager_->Ask(*exposer_->confirmSuppressInvitationPopup, Token());
  if (answer == ui::PopupAnswer::Yes) DismissInvitation(index, data);
}

void GameInvitationsController::DismissInvitation(int index, const GameInvitationData& data) {
  webservice_->DismissGameInvite({}, data.Id, GameInvitationData::MISSION_ID);
  // The row's place is the invitation's; one that is not there any more takes nothing else out.
  if (index < 0 || index >= std::ssize(pending_) || pending_[index].Id != data.Id) {
    LogWarning("Game invitation {0} is not at {1} any more", data.Id, index);
    return;
  }
  pending_.erase(pending_.begin() + index);
  if (list_) list_->RemoveItems(index, 1);
  RefreshInvitations();
  if (pending_.empty() && panel_->panel.GetNode().IsActiveSelf()) RequestClose();
}

}  // namespace zedivi::social
