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
  return rx::Merge(answered, squashed_->AsObservable(), joined);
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
  return LateStream<RecruitRequestAnswer>(
      rowsToken_,
      [](IRecruitRequestRows& rows) {
        return lists::RowStreams<RecruitRequestAnswer>(
            rows, [](RecruitRequestExposer& row) { return Observable<RecruitRequestAnswer>(row); });
      },
      *rows_);
}

Observable<int64_t> RecruitRequestClubInformationsStream::Describe() {
  return LateStream<int64_t>(
      rowsToken_, [](IRecruitRequestRows& rows) { return RowEvents(rows, &RecruitRequestExposer::RequestClubProfile); },
      *rows_);
}

Observable<std::string> RecruitRequestUserInformationStream::Describe() {
  return LateStream<std::string>(
             rowsToken_,
             [](IRecruitRequestRows& rows) { return RowEvents(rows, &RecruitRequestExposer::RequestUserInformation); },
             *rows_)
      .Share();
}

Observable<bool> ActiveDesactiveRecruitRequestStream::Describe() {
  RecruitRequestsCanvas& canvas = *canvas_;
  Observable<bool> opened =
      LateStream<Unit>(
          viewsToken_, [](ui::IBaseButton& button) { return button.OnClickAsObservable(); }, *buttonRecruitRequest_)
          .Do([&canvas](Unit) { canvas.panel.Built(); })
          .MapTo(true);
  Observable<bool> closed = LateEvent(viewsToken_, *clubsRecruitRequestControllerDispatcher_,
                                      &animbind::ClubsRecruitRequestControllerDispatcher::OnBaseLayerClosingExit)
                                .MapTo(false);
  return opened.Merge(closed).Share();
}

// The controllers.

void ValidateRecruitRequestAnswerController::Dispose() {
  validateAnswer_.Dispose();
  AbstractController::Dispose();
}

void ValidateRecruitRequestAnswerController::InitializeController() {
  recruitRequestUserAnswerStream_->Subscribe(
      *this, [this](const RecruitRequestAnswer& answer) { Validate(answer).Forget(*this); });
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
  validateAnswer_.OnNext(verdict);
  if (verdict.Status == ValidateRecruitUserRequestStatus::Success) co_return;
  validateRecruitRequestFailPopupConfig_->BottomText =
      "CLUB_VALIDATE_RECRUIT_REQUEST_FAIL_" + std::to_string(static_cast<int>(verdict.Status));
  popupManager_->ShowPopup(*validateRecruitRequestFailPopupConfig_);
}

void CanvasRecruitRequestController::InitializeController() {
  // Told before the canvas is built, a view takes it at the build.
  activeDesactiveRecruitRequestStream_->Subscribe(*this, [this](bool shown) {
    rectTransformRecruitRequest_->Use(*this, [shown](Node& root) { root.SetActive(shown); });
  });
  using animbind::ClubsRecruitRequestControllerReceiver;
  LateStream<Unit>(
      *this, [](ClubsRecruitRequestControllerReceiver& receiver) { return receiver.BecameEnabled(); },
      *clubsRecruitRequestControllerReceiver_)
      .MapTo(true)
      .Merge(LateStream<Unit>(
                 *this,
                 [](ui::FullscreenPopupScript& fullscreen) { return fullscreen.onCloseFullscreenPopup.Observe(); },
                 *fullscreenPopupScript_)
                 .MapTo(false))
      .Merge(LateStream<Unit>(
                 *this, [](ui::IBaseButton& close) { return close.OnClickAsObservable(); }, *closeButton_)
                 .MapTo(false))
      .Merge(myClubOverviewSuccessStream_->MapTo(false))
      .DistinctUntilChanged()
      .Subscribe(*this, [this](bool open) {
        if (auto* receiver = clubsRecruitRequestControllerReceiver_->Get();
            receiver && receiver->IsActiveAndEnabled()) {
          receiver->OpenSet(open);
        }
        textTitle_->Use(*this, [](Text& text) { text.SetText(Localize("CLUB_RECRUIT_USER_POPUP_TITLE")); });
        textDesc_->Use(*this, [](Text& text) { text.SetText(Localize("CLUB_RECRUIT_USER_POPUP_DESC")); });
        textEmptyRecruit_->Use(*this, [](Text& text) { text.SetText(Localize("CLUB_RECRUIT_USER_POPUP_EMPTY")); });
      });
  listRecruitRequestsStream_->Subscribe(*this, [this](const RecruitRequestListPtr& list) {
    const bool empty = list->empty();
    textEmptyRecruit_->Use(*this, [empty](Text& text) { text.GetNode().SetActive(empty); });
  });
}

void RecruitRequestListController::InitializeController() {
  list_->StartWith(std::make_shared<const RecruitRequestList>())
      .Subscribe(*this, [this](const RecruitRequestListPtr& list) {
        latest_ = list;
        pending_ = true;
        if (const auto* manager = manager_->Get(); manager && manager->IsActiveAndEnabled()) Fill();
      });
  LateStream<Unit>(
      *this, [](RecruitRequestsListManager& manager) { return manager.BecameEnabled(); }, *manager_)
      .Subscribe(*this, [this](Unit) {
        if (pending_) Fill();
      });
  clubs_->Subscribe(*this, [this](int64_t club) { information_->SetClubIdRequest(club); });
}

void RecruitRequestListController::Fill() {
  pending_ = false;
  manager_->Get()->SetRecruitRequests(*latest_);
}

void RecruitRequestNotificationController::InitializeController() {
  count_->Subscribe(*this, [this](int count) {
    const std::string text = LocalizeNumber(std::min(count, 99));
    for (Late<Node>* root : {&*rootRecruitNotification_, &*rootSearchButtonRecruitNotification_}) {
      root->Use(*this, [count](Node& built) { built.SetActive(count > 0); });
    }
    for (Late<Text>* label : {&*textRecruitNotification_, &*textSearchButtonRecruitNotification_}) {
      label->Use(*this, [text](Text& built) { built.SetText(text); });
    }
  });
}

void RecruitRequestButtonController::InitializeController() {
  count_
      ->CombineLatest(*overviews_,
                      [](int count, const IGetMyClubOverviewAnswer& overview) {
                        return count > 0 && overview.Status != MyClubOverviewAnswer::Success;
                      })
      .Subscribe(*this, [this](bool shown) {
        buttonWaitingRecruitRequest_->Use(*this, [shown](Node& button) { button.SetActive(shown); });
      });
}

void RecruitRequestsInstaller::InstallBindings(Container& container) {
  // What the clubs screen and the canvas, built at their first opening, give of their views.
  container.Bind<Late<Node>>().WithId(kRecruitButton);
  container.Bind<Late<ui::IBaseButton>>().WithId(kRecruitButton);
  container.Bind<Late<Node>>().WithId(kRecruitButtonNotification);
  container.Bind<Late<Text>>().WithId(kRecruitButtonNotification);
  container.Bind<Late<Node>>().WithId(kSearchTabRecruitNotification);
  container.Bind<Late<Text>>().WithId(kSearchTabRecruitNotification);
  container.Bind<Late<Node>>().WithId(kRecruitRequestsRoot);
  container.Bind<Late<ui::FullscreenPopupScript>>().WithId(kRecruitRequestsRoot);
  container.Bind<Late<ui::IBaseButton>>().WithId(kRecruitRequestsClose);
  container.Bind<Late<Text>>().WithId(kRecruitRequestsTitle);
  container.Bind<Late<Text>>().WithId(kRecruitRequestsDesc);
  container.Bind<Late<Text>>().WithId(kRecruitRequestsEmpty);
  container.Bind<Late<animbind::ClubsRecruitRequestControllerReceiver>>();
  container.Bind<Late<animbind::ClubsRecruitRequestControllerDispatcher>>();
  container.Bind<Late<RecruitRequestsListManager>>();
  container.Bind<Late<IRecruitRequestRows>>();

  BindController<RecruitRequestNotificationController>(container);
  BindController<RecruitRequestButtonController>(container);
  BindController<CanvasRecruitRequestController>(container);
  BindController<RecruitRequestListController>(container);
  BindController<ValidateRecruitRequestAnswerController>(container);
  BindStream<RecruitRequestVerdictStream>(container);
  BindStream<ActiveDesactiveRecruitRequestStream>(container);
  BindStream<ListRecruitRequestsStream>(container);
  BindStream<NbWaitingRecruitRequestStream>(container);
  BindStream<RecruitRequestClubInformationsStream>(container);
  BindStream<RecruitRequestUserInformationStream>(container);
  BindStream<RecruitRequestUserAnswerStream>(container);
  BindStream<ConsumeRecruitRequestStream>(container);
  BindStream<RecruitRequestToSquashStream>(container);
  BindStream<UserAcceptRecruitSuccessStream>(container);
}

}  // namespace zedivi::clubs
