#include "clubs/requests/recruit_requests.h"

#include <algorithm>

#include "clubs/requests/request_parts.h"
#include "engine/core/log.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"
#include "lists/row_events.h"

namespace zedivi::clubs {

// The row.

void RecruitRequestExposer::MyInitialize() {
  singleUserUpdatedStream_
      ->Filter([this](const users::UserInformationPtr& user) {
        return recruitingUser_ && user->UId == recruitingUser_->UId;
      })
      .Subscribe(Disposable, [this](const users::UserInformationPtr& user) { UpdateUsersInfo(*user); });
  avatarInfoUpdatedStream_
      ->Filter([this](const users::AvatarSpriteInfoPtr& info) {
        return recruitingUser_ && info->Uid == recruitingUser_->UId;
      })
      .Subscribe(Disposable, [this](const users::AvatarSpriteInfoPtr& info) { UpdateUserAvatar(*info); });
  buttonAccept->Clicked()
      .Observe()
      .MapTo(true)
      .Merge(buttonRefuse->Clicked().Observe().MapTo(false))
      .Subscribe(Disposable, [this](bool accept) { OnAcceptRefuseClicked(accept); });
}

void RecruitRequestExposer::OnEnabled() {
  if (!recruitingUser_) return;
  UpdateUsersInfo(*recruitingUser_);
  if (const auto avatar = usersAvatarService_->GetUserAvatarInfo(recruitingUser_->UId)) UpdateUserAvatar(*avatar);
  AskCoatOfArm();
}

void RecruitRequestExposer::OnDestroyed() {
  ReleaseCoatOfArm();
  ComponentDisposable::OnDestroyed();
}

void RecruitRequestExposer::AskCoatOfArm() {
  if (!recruitRequest_ || useCoatOfArm_) return;
  coatOfArmImageLowRequestSetter_->SetImageRequest({*imageCoatOfArm, recruitRequest_->ClubId});
  useCoatOfArm_ = true;
}

void RecruitRequestExposer::ReleaseCoatOfArm() {
  if (!recruitRequest_ || !useCoatOfArm_) return;
  coatOfArmDecreaseClubMaterialLowUseSetter_->SetDecreaseId(recruitRequest_->ClubId);
  useCoatOfArm_ = false;
}

void RecruitRequestExposer::SetRecruitRequest(const IClubRecruitRequest& request, int) {
  ReleaseCoatOfArm();
  recruitRequest_ = request;
  const std::string recruiter = std::to_string(request.RecruiterId);
  recruitingUser_ = usersInformationService_->GetUserInformation(recruiter);
  textTimeStamp->SetText(RequestDate(request.TimeStamp));
  title->SetText(Localize("CLUB_RECRUIT_REQUEST_TITLE", {{"%CLUB_NAME%", request.ClubName}}));
  AskCoatOfArm();
  UpdateUsersInfo(*recruitingUser_);
  if (const auto avatar = usersAvatarService_->GetUserAvatarInfo(recruiter)) UpdateUserAvatar(*avatar);
  if (!RequestUserInformation.HasListeners()) {
    LogError("Impossible to request user information in clubs recruit request list, event not link");
    return;
  }
  if (!recruitingUser_->InfoReceive) RequestUserInformation.Invoke(recruiter);
}

void RecruitRequestExposer::UpdateUsersInfo(const users::UserInformation& user) {
  if (!recruitingUser_ || recruitingUser_->UId != user.UId) {
    textName->SetText("");
    return;
  }
  textName->SetText(Localize("CLUB_RECRUIT_REQUEST_DESC", {{"%NAME%", user.Name}}));
}

void RecruitRequestExposer::OnAcceptRefuseClicked(bool accept) {
  if (recruitRequest_) answer_.OnNext({accept, *recruitRequest_});
}

void RecruitRequestExposer::ClickAvatarHandler() {
  if (recruitingUser_) wantToShowPlayerProfileSetter_->Show(recruitingUser_->UId);
}

void RecruitRequestExposer::ClickCoatOfArmHandler() {
  if (recruitRequest_ && RequestClubProfile.HasListeners()) RequestClubProfile.Invoke(recruitRequest_->ClubId);
}

// The streams.

namespace {

/// For each invitation, in the list's order, every invitation of its club but the newest, oldest first; of two as old,
/// the later in the list is the newer. Each club's invitations are gathered and ordered once.
std::vector<IClubRecruitRequest> Squash(const RecruitRequestList& pending) {
  std::unordered_map<int64_t, std::vector<const IClubRecruitRequest*>> clubs;
  for (const IClubRecruitRequest& entry : pending) clubs[entry.ClubId].push_back(&entry);
  for (auto& [club, entries] : clubs) {
    std::ranges::stable_sort(entries, {}, [](const IClubRecruitRequest* entry) { return entry->TimeStamp; });
  }
  std::vector<IClubRecruitRequest> older;
  for (const IClubRecruitRequest& entry : pending) {
    const auto& entries = clubs.at(entry.ClubId);
    for (size_t i = 0; i + 1 < entries.size(); ++i) older.push_back(*entries[i]);
  }
  return older;
}

}  // namespace

void ListRecruitRequestsStream::Pending::Add(const IClubRecruitRequest& request) {
  list.push_back(request);
  messages.insert(request.Uuid());
}

void ListRecruitRequestsStream::Pending::Remove(const std::vector<IClubRecruitRequest>& used) {
  for (const IClubRecruitRequest& request : used) {
    if (!messages.contains(request.Uuid())) continue;
    const auto found = std::ranges::find(list, request.Uuid(), &IClubRecruitRequest::Uuid);
    if (found == list.end()) continue;
    messages.erase(request.Uuid());
    list.erase(found);
  }
}

Observable<RecruitRequestListPtr> ListRecruitRequestsStream::Describe() {
  // The list that is emitted is the pending one itself, which a subscriber reads during the emission.
  const std::shared_ptr<Pending> pending = pending_;
  const RecruitRequestListPtr list(pending, &pending->list);
  Observable<HandleListFunc> arrivals = received_->Map([](const IClubRecruitRequest& request) -> HandleListFunc {
    return [request](Pending& pending) {
      // A message delivered again is the same invitation.
      if (!pending.messages.contains(request.Uuid())) pending.Add(request);
    };
  });
  Observable<HandleListFunc> removals =
      consumed_->Map([](const std::vector<IClubRecruitRequest>& used) -> HandleListFunc {
        return [used](Pending& pending) { pending.Remove(used); };
      });
  return rx::Merge(arrivals, removals).Map([pending, list](const HandleListFunc& step) {
    step(*pending);
    return RecruitRequestListPtr(list);
  });
}

Observable<std::vector<IClubRecruitRequest>> RecruitRequestToSquashStream::Describe() {
  return list_->Map([](const RecruitRequestListPtr& list) { return Squash(*list); })
      .Filter([](const std::vector<IClubRecruitRequest>& older) { return !older.empty(); })
      .Share();
}

Observable<std::vector<IClubRecruitRequest>> ConsumeRecruitRequestStream::Describe() {
  Observable<std::vector<IClubRecruitRequest>> answered =
      verdicts_->Filter([](const RecruitRequestVerdict& verdict) { return verdict.verdict.has_value(); })
          .Map([](const RecruitRequestVerdict& verdict) { return std::vector{verdict.answer.Message}; });
  // The pending list is one object, sent again at each change: the latest is the list as it stands.
  Observable<std::vector<IClubRecruitRequest>> joined = inAClub_->WithLatestFrom(
      *list_,
      [](const IGetMyClubOverviewAnswer&, const RecruitRequestListPtr& list) { return RecruitRequestList(*list); });
  // The chat server is told of every invitation used up, as the batch names it, also one no longer listed.
  return rx::Merge(answered, squashed_->AsObservable(), joined)
      .Filter([](const std::vector<IClubRecruitRequest>& used) { return !used.empty(); });
}

Observable<int> NbWaitingRecruitRequestStream::Describe() {
  return list_->Map([](const RecruitRequestListPtr& list) { return static_cast<int>(list->size()); })
      .Share()
      .StartWith(0);
}

Observable<Unit> UserAcceptRecruitSuccessStream::Describe() {
  return verdicts_
      ->Filter([](const RecruitRequestVerdict& verdict) {
        return verdict.answer.Answer && verdict.verdict &&
               verdict.verdict->Status == ValidateRecruitUserRequestStatus::Success;
      })
      .AsUnit();
}

Observable<RecruitRequestAnswer> RecruitRequestUserAnswerStream::Describe() {
  return lists::RowStreams<RecruitRequestAnswer>(
      *rows_, [](RecruitRequestExposer& row) { return Observable<RecruitRequestAnswer>(row); });
}

Observable<int64_t> RecruitRequestClubInformationsStream::Describe() {
  return RowEvents(*rows_, &RecruitRequestExposer::RequestClubProfile);
}

Observable<std::string> RecruitRequestUserInformationStream::Describe() {
  return RowEvents(*rows_, &RecruitRequestExposer::RequestUserInformation).Share();
}

Observable<ValidateRecruitUserRequestAnswer> ValidateRecruitUserRequestAnswerStream::Describe() {
  return verdicts_->Filter([](const RecruitRequestVerdict& verdict) { return verdict.verdict.has_value(); })
      .Map([](const RecruitRequestVerdict& verdict) { return *verdict.verdict; })
      .Share();
}

Observable<bool> ActiveDesactiveRecruitRequestStream::Describe() {
  return clicks_->MapTo(true).Merge(events_->OnBaseLayerClosingExit.Observe().MapTo(false)).Share();
}

// The controllers.

void ValidateRecruitRequestAnswerController::InitializeController() {
  answers_->Subscribe(*this, [this](const RecruitRequestAnswer& answer) { Validate(answer).Forget(*this); });
}

Task<> ValidateRecruitRequestAnswerController::Validate(RecruitRequestAnswer answer) {
  const auto result = (co_await validateRecruitUserRequestService_->ValidateRecruitUserRequest(answer.Message.ClubId,
                                                                                               answer.Answer, Token()))
                          .LogIfException();
  ValidateRecruitUserRequestAnswer verdict;
  if (!result.TryUnwrap(verdict)) {
    // The invitation stays, to be answered again; the spinner hides.
    verdicts_->SetVerdict({answer, std::nullopt});
    co_return;
  }
  verdicts_->SetVerdict({answer, verdict});
  if (verdict.Status == ValidateRecruitUserRequestStatus::Success) co_return;
  validateRecruitRequestFailPopupConfig_->BottomText =
      "CLUB_VALIDATE_RECRUIT_REQUEST_FAIL_" + std::to_string(static_cast<int>(verdict.Status));
  popups_->ShowPopup(*validateRecruitRequestFailPopupConfig_);
}

void CanvasRecruitRequestController::InitializeController() {
  shown_->Subscribe(*this, [this](bool shown) { rectTransformRecruitRequest_->SetActive(shown); });
  receiver_->BecameEnabled()
      .MapTo(true)
      .Merge(fullscreen_->onCloseFullscreenPopup.Observe().MapTo(false))
      .Merge(close_->OnClickAsObservable().MapTo(false))
      .Merge(inAClub_->MapTo(false))
      .DistinctUntilChanged()
      .Subscribe(*this, [this](bool open) {
        if (receiver_->IsActiveAndEnabled()) receiver_->OpenSet(open);
        title_->SetText(Localize("CLUB_RECRUIT_USER_POPUP_TITLE"));
        desc_->SetText(Localize("CLUB_RECRUIT_USER_POPUP_DESC"));
        textEmptyRecruit_->SetText(Localize("CLUB_RECRUIT_USER_POPUP_EMPTY"));
      });
  list_->Subscribe(
      *this, [this](const RecruitRequestListPtr& list) { textEmptyRecruit_->GetNode().SetActive(list->empty()); });
}

void RecruitRequestListController::InitializeController() {
  list_->StartWith(std::make_shared<const RecruitRequestList>())
      .Subscribe(*this, [this](const RecruitRequestListPtr& list) {
        latest_ = list;
        pending_ = true;
        if (manager_->IsActiveAndEnabled()) Fill();
      });
  manager_->BecameEnabled().Subscribe(*this, [this] {
    if (pending_) Fill();
  });
  clubs_->Subscribe(*this, [this](int64_t club) { information_->SetClubIdRequest(club); });
}

void RecruitRequestListController::Fill() {
  pending_ = false;
  manager_->SetRecruitRequests(*latest_);
}

void RecruitRequestNotificationController::InitializeController() {
  count_->Subscribe(*this, [this](int count) {
    const std::string text = LocalizeNumber(std::min(count, 99));
    for (Node* root : {&*rootRecruitNotification_, &*rootSearchButtonRecruitNotification_}) root->SetActive(count > 0);
    textRecruitNotification_->SetText(text);
    textSearchButtonRecruitNotification_->SetText(text);
  });
}

void RecruitRequestButtonController::InitializeController() {
  count_
      ->CombineLatest(*overviews_,
                      [](int count, const IGetMyClubOverviewAnswer& overview) {
                        return count > 0 && overview.Status != MyClubOverviewAnswer::Success;
                      })
      .Subscribe(*this, [this](bool shown) { buttonWaitingRecruitRequest_->SetActive(shown); });
}

void RecruitRequestsInstaller::InstallBindings(Container& container) {
  BindStream<RecruitRequestVerdictStream>(container);
  BindStream<ListRecruitRequestsStream>(container);
  BindStream<RecruitRequestToSquashStream>(container);
  BindStream<ConsumeRecruitRequestStream>(container);
  BindStream<NbWaitingRecruitRequestStream>(container);
  BindStream<UserAcceptRecruitSuccessStream>(container);
  AddOutlet<IRecruitRequestUserAnswerStream>(container);
  AddOutlet<IRecruitRequestUserInformationStream>(container);
  BindStream<ValidateRecruitUserRequestAnswerStream>(container);
  AddOutlet<IRecruitButtonClickStream>(container);
  KeepLatest<IListRecruitRequestsStream>(container);
}

void RecruitRequestsTabInstaller::InstallBindings(Container& container) {
  BindController<RecruitRequestNotificationController>(container);
  BindController<RecruitRequestButtonController>(container);
  BindStream<RecruitButtonClickStream>(container);
  FeedOutlet<IRecruitButtonClickStream>(container);
}

void RecruitRequestsCanvasInstaller::InstallBindings(Container& container) {
  ReadLatest<IListRecruitRequestsStream>(container);
  BindController<RecruitRequestListController>(container);
  BindController<ValidateRecruitRequestAnswerController>(container);
  BindController<CanvasRecruitRequestController>(container);
  BindStream<RecruitRequestUserAnswerStream>(container);
  FeedOutlet<IRecruitRequestUserAnswerStream>(container);
  BindStream<RecruitRequestClubInformationsStream>(container);
  BindStream<RecruitRequestUserInformationStream>(container);
  FeedOutlet<IRecruitRequestUserInformationStream>(container);
  BindStream<ActiveDesactiveRecruitRequestStream>(container);
}

}  // namespace zedivi::clubs
