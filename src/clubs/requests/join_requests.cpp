/*
 * Keeps the requests to join the player's club and lets its staff answer them. Requests, updates
 * and club overviews change one shared JoinRequestWaiting in place, and each change sends the same
 * pointer on to the count and the list. A tap on a row travels as an event through a stream to
 * JoinRequestController, which calls the web service and shows a popup when the answer is not a
 * success. The request itself leaves the map only through a later update or a change of club. The
 * controllers can run before the screen exists, so they store what they hear and show it once the
 * Late views are given.
 */
#include "clubs/requests/join_requests.h"

#include "clubs/discovery/join_history.h"
#include "clubs/requests/request_parts.h"
#include "engine/core/log.h"
#include "engine/di/late.h"
#include "engine/io/culture.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"
#include "lists/row_events.h"
#include "ui/popups/popup_config.h"

namespace zedivi::clubs {

// The waiting map.

void JoinRequestWaiting::Set(const chat::IJoinRequest& request) {
  // Until the first overview clubId_ is empty and requests of any club are kept; KeepClub then
  // removes those of the others.
  if (clubId_ && request.ClubId != *clubId_) return;
  // A repeated request takes over the applier's slot, so it keeps its place in the list and the
  // count stays the same.
  if (const auto found = byApplier_.find(request.ApplierId); found != byApplier_.end()) {
    slots_[found->second] = request;
    return;
  }
  // A new slot at the end, unless a place is free. With slots 0 to 3, of which 1 and then 2 were
  // freed, the next applier gets 2 and the one after gets 1. Slots never shift, which keeps the
  // indexes in byApplier_ valid.
  size_t slot = slots_.size();
  if (freed_.empty()) {
    slots_.emplace_back(request);
  } else {
    slot = freed_.back();
    freed_.pop_back();
    slots_[slot] = request;
  }
  byApplier_[request.ApplierId] = slot;
}

void JoinRequestWaiting::Answered(const chat::IJoinRequestUpdated& update) {
  const auto found = byApplier_.find(update.ApplierId);
  // The comparison is strict, so a late answer to a former request does not end a newer one. For a
  // request at time 100, an update at 100 changes nothing and one at 101 removes it.
  if (found != byApplier_.end() && slots_[found->second]->TimeStamp < update.TimeStamp) RemoveAt(found->second);
}

void JoinRequestWaiting::KeepClub(int64_t clubId) {
  clubId_ = clubId;
  // RemoveAt empties a slot without shrinking the vector, so this walk by index skips nothing
  // while it removes.
  for (size_t slot = 0; slot < slots_.size(); ++slot) {
    if (slots_[slot] && slots_[slot]->ClubId != clubId) RemoveAt(slot);
  }
}

// The slot must hold a request, because the applier is read from it before the reset. The index
// comes by value, since the erase destroys the map entry in which Answered found it.
void JoinRequestWaiting::RemoveAt(size_t slot) {
  byApplier_.erase(slots_[slot]->ApplierId);
  slots_[slot].reset();
  freed_.push_back(slot);
}

// Copies the filled slots by index, so the result stays as it is when the map changes later.
std::vector<chat::IJoinRequest> JoinRequestWaiting::InOrder() const {
  std::vector<chat::IJoinRequest> requests;
  for (const auto& slot : slots_) {
    if (slot) requests.push_back(*slot);
  }
  return requests;
}

// The row.

void JoinRequestExposer::MyInitialize() {
  // The filters read currentUser_ at each event, so one subscription serves whichever request the
  // row shows. OnDisabled clears it, and updates then pass the row by.
  userUpdates_
      ->Filter([this](const users::UserInformationPtr& user) { return currentUser_ && user->UId == currentUser_->UId; })
      .Subscribe(Disposable, [this](const users::UserInformationPtr& user) { UpdateUsersInfo(*user); });
  avatarUpdates_
      ->Filter(
          [this](const users::AvatarSpriteInfoPtr& info) { return currentUser_ && info->Uid == currentUser_->UId; })
      .Subscribe(Disposable, [this](const users::AvatarSpriteInfoPtr& info) { UpdateUserAvatar(*info); });
}

void JoinRequestExposer::OnEnabled() {
  // A row that was put away forgot its applier: look them up again so that names and taps follow.
  if (joinRequest_) ShowApplier();
}

void JoinRequestExposer::SetJoinRequest(const chat::IJoinRequest& request, int) {
  // Stored first, since ShowApplier reads the applier's id from joinRequest_.
  joinRequest_ = request;
  textTimeStamp->SetText(RequestDate(request.TimeStamp));
  ShowApplier();
}

void JoinRequestExposer::ShowApplier() {
  // A record is expected even for an applier whose data has not come. InfoReceive tells whether it
  // has; if not, the data is requested below and its arrival reaches the row through userUpdates_.
  currentUser_ = users_->GetUserInformation(ApplierId());
  UpdateUsersInfo(*currentUser_);
  if (const auto avatar = avatars_->GetUserAvatarInfo(ApplierId())) UpdateUserAvatar(*avatar);
  if (!RequestUserInformation.HasListeners()) {
    LogError("Impossible to request user information in clubs join request list, event not link");
    return;
  }
  if (!currentUser_->InfoReceive) RequestUserInformation.Invoke(ApplierId());
}

void JoinRequestExposer::UpdateUsersInfo(const users::UserInformation& user) {
  // Only the applier on show may name the row; for another user, or with none on show, the name is
  // cleared.
  if (!currentUser_ || currentUser_->UId != user.UId) {
    textName->SetText("");
    return;
  }
  textName->SetText(Localize("CLUB_DIARY_JOIN_REQUEST_DESC", {{"%NAME%", user.Name}}));
}

void JoinRequestExposer::OnAcceptRefuseClicked(bool accept) {
  if (!joinRequest_) return;
  if (!AnswerJoinRequest.HasListeners()) {
    LogError("Impossible to answer club join request, evnet not link");
    return;
  }
  // Nothing changes on the row here: the request goes once an update for it reaches
  // JoinRequestWaiting::Answered.
  AnswerJoinRequest.Invoke({joinRequest_->ApplierId, accept});
}

void JoinRequestExposer::ClickOpenClubJoinHistoryHandler() {
  if (!joinRequest_) return;
  if (!GetUserClubJoinHistoryRequest.HasListeners()) {
    LogError("Impossible to request club history, event not link");
    return;
  }
  GetUserClubJoinHistoryRequest.Invoke({joinRequest_->ApplierId});
}

void JoinRequestExposer::ClickAvatarHandler() {
  if (currentUser_) profile_->Show(currentUser_->UId);
}

// The streams.

Observable<JoinRequestWaitingPtr> JoinRequestWaitingStream::Describe() {
  const std::shared_ptr<JoinRequestWaiting> waiting = waiting_;
  // Turns a change to the map into a function for Map, which applies it and passes the map on. The
  // pointer sent is the same each time, so a listener that compared pointers would see no change.
  // The lambdas share ownership of the map.
  const auto changed = [waiting](auto change) {
    return [waiting, change](const auto& item) {
      change(*waiting, item);
      return JoinRequestWaitingPtr(waiting);
    };
  };
  return rx::Merge(
      requests_->Map(changed([](JoinRequestWaiting& map, const chat::IJoinRequest& request) { map.Set(request); })),
      updates_->Map(
          changed([](JoinRequestWaiting& map, const chat::IJoinRequestUpdated& update) { map.Answered(update); })),
      overviews_->Map(
          changed([](JoinRequestWaiting& map, const IGetMyClubOverviewAnswer& mine) { map.KeepClub(mine.Id); })));
}

Observable<int> NbJoinRequestWaitingStream::Describe() {
  // The leading 0 gives the badges and the title a number before the first change of the map.
  return waiting_->Map([](const JoinRequestWaitingPtr& waiting) { return waiting->Count(); }).Share().StartWith(0);
}

Observable<JoinRequestUserAnswer> JoinRequestAnswerStream::Describe() {
  // The rows come only with the screen's build, so the stream is described over the Late and takes
  // up their events from then on.
  return LateStream<JoinRequestUserAnswer>(
             *this, [](IJoinRequestRows& rows) { return RowEvents(rows, &JoinRequestExposer::AnswerJoinRequest); },
             *rows_)
      .Share();
}

Observable<std::string> JoinRequestsUserInformationStream::Describe() {
  return LateStream<std::string>(
             *this, [](IJoinRequestRows& rows) { return RowEvents(rows, &JoinRequestExposer::RequestUserInformation); },
             *rows_)
      .Share();
}

// The controllers.

void JoinRequestController::InitializeController() {
  // The callback keeps its own copy of the decision, so with two calls under way each answer still
  // names its own applier.
  decisions_->Subscribe(*this, [this](const JoinRequestUserAnswer& decision) {
    service_->ValidateJoinClubRequest(
        decision.ApplierId, decision.Accept,
        {*this, [this, decision](const std::optional<ValidateJoinClubAnswer>& answer) { Answered(decision, answer); }});
  });
}

void JoinRequestController::Answered(const JoinRequestUserAnswer& decision,
                                     const std::optional<ValidateJoinClubAnswer>& answer) {
  // Passed on before any return, so that listeners hear of successes, refusals and failed calls
  // alike.
  answers_->SetValidateJoinRequestAnswer(answer);
  // A failed call has had the web service's own popup.
  if (!answer || answer->Status == ValidateJoinClubStatusEnum::Success) return;
  const int status = static_cast<int>(answer->Status);
  // Statuses 2 to 5 have texts of their own and the other failures share 99: a failing status 3
  // gives a key ending in ERROR3, a failing 6 one ending in ERROR99.
  const int code = status >= 2 && status <= 5 ? status : 99;
  popup_->BottomText = "CLUB_DIARY_JOIN_REQUEST_ERROR" + std::to_string(code);
  const users::UserInformationPtr applier = users_->GetUserInformation(std::to_string(decision.ApplierId));
  popup_->SetKeyValueToReplace({{"%NAME%", applier->Name}});
  popups_->ShowPopup(*popup_);
}

void JoinRequestsBadgeIconController::InitializeController() {
  count_->Subscribe(*this, [this](int count) {
    // Both badges follow the one count: at 0 they are hidden, at 4 both show and read 4.
    for (Late<Node>* root : {&*membersRoot_, &*myClubRoot_}) {
      root->Use(*this, [count](Node& badge) { badge.SetActive(count != 0); });
    }
    for (Late<Text>* text : {&*membersCount_, &*myClubCount_}) {
      text->Use(*this, [count](Text& label) { label.SetText(LocalizeNumber(count)); });
    }
  });
}

void CanvasJoinRequestsController::InitializeController() {
  // An intent builds the screen before it is heard; the screen's own controls and animator are heard once it is
  // built, all given at its start, the dispatcher last.
  intents_->Subscribe(*this, [this](Unit) { Show(true); });
  events_->Use(*this, [this](animbind::ClubsJoinRequestControllerDispatcher& events) {
    events.OnBaseLayerClosingExit.Connect(*this, [this] { Show(false); });
    // Enabling opens, and either way of closing sends false. DistinctUntilChanged makes one
    // OpenSet(false) of two closings in a row. The root stays active until OnBaseLayerClosingExit,
    // so the closing animation has time to play.
    events.BecameEnabled()
        .MapTo(true)
        .Merge(buttonClose_->Get()->OnClickAsObservable().MapTo(false))
        .Merge(fullscreenPopupScript_->Get()->onCloseFullscreenPopup.Observe().MapTo(false))
        .DistinctUntilChanged()
        .Subscribe(*this, [this](bool open) { receiver_->Get()->OpenSet(open); });
  });

  count_->Subscribe(*this, [this](int count) {
    waiting_ = count;
    ShowCount();
  });
  // Nothing comes until both numbers are known, so slots_ is never half filled.
  members_->CombineLatest(*licences_, [](int members, int licences) { return std::pair{members, licences}; })
      .Subscribe(*this, [this](std::pair<int, int> counts) {
        slots_ = counts;
        ShowSlots();
      });
  // The screen's build gives its texts, the button's last.
  toLicenceJoinRequestButtonText_->Use(*this, [this](Text&) {
    ShowCount();
    ShowSlots();
  });

  role_->Subscribe(*this, [this](Role role) {
    // Remembered even while there are no rows: the rows_ handler below applies it when they come.
    staff_ = role == Role::President || role == Role::Assistant;
    if (const IJoinRequestRows* rows = rows_->Get()) {
      for (const auto& row : rows->Rows()) row->ActivateAcceptRefuse(staff_);
    }
  });
  rows_->Use(*this, [this](IJoinRequestRows& rows) {
    for (const auto& row : rows.Rows()) row->ActivateAcceptRefuse(staff_);
    // A row made later, as the list scrolls, answers to the same role.
    rows.RowMade().Observe().Subscribe(
        *this, [this](const Ref<JoinRequestExposer>& row) { row->ActivateAcceptRefuse(staff_); });
  });
}

void CanvasJoinRequestsController::Show(bool shown) {
  // The intents and the closing's end, merged: only a change is applied.
  if (shown_ == shown) return;
  // At first shown_ is empty and differs from both values, so the first call is applied whichever
  // it is.
  shown_ = shown;
  if (Node* root = canvasClubsJoinRequests_->Get()) root->SetActive(shown);
}

void CanvasJoinRequestsController::ShowCount() {
  // The button's text is the last text given, so once it is set the others can be used without a
  // test.
  if (!waiting_ || !toLicenceJoinRequestButtonText_->IsSet()) return;
  const int count = *waiting_;
  Text& empty = *textEmpty_->Get();
  Text& title = *textTitle_->Get();
  empty.GetNode().SetActive(count == 0);
  if (count == 0) {
    empty.SetText(Localize("CLUB_JOIN_REQUEST_NO_ENTRY"));
    title.SetText(Localize("CLUB_JOIN_REQUEST_TITLE"));
    return;
  }
  // With 3 waiting, " (3)" follows the title; with none the title stands alone.
  title.SetText(Localize("CLUB_JOIN_REQUEST_TITLE") + FormatComposite(" ({0})", std::to_string(count)));
}

void CanvasJoinRequestsController::ShowSlots() {
  if (!slots_ || !toLicenceJoinRequestButtonText_->IsSet()) return;
  const auto [members, licences] = *slots_;
  // A club can hold more members than licences (licences lapse, members stay): the count is then negative.
  const int left = licences - members;
  // With 30 licences and 27 members the description says 3, while the button names all 30
  // licences.
  textDesc_->Get()->SetText(Localize("CLUB_JOIN_REQUEST_DESCRIPTION", {{"%COUNT%", LocalizeNumber(left)}}));
  toLicenceJoinRequestButtonText_->Get()->SetText(
      Localize("CLUB_JOIN_REQUEST_BUY_LICENCE_BUTTON", {{"%LICENCE_COUNT%", LocalizeNumber(licences)}}));
}

void JoinRequestsListController::InitializeController() {
  waiting_->Subscribe(*this, [this](const JoinRequestWaitingPtr& waiting) {
    latest_ = waiting;
    pending_ = true;
    // While the list is hidden pending_ stays true, so several changes cost a single fill at the
    // next showing.
    if (const JoinRequestsListManager* list = list_->Get(); list && list->IsActiveAndEnabled()) Fill();
  });
  list_->Use(*this, [this](JoinRequestsListManager& list) {
    list.BecameEnabled().Subscribe(*this, [this] {
      if (pending_) Fill();
    });
    // A list that is already active when it is given may have no enabling left to wait for.
    if (pending_ && list.IsActiveAndEnabled()) Fill();
  });
}

void JoinRequestsListController::Fill() {
  pending_ = false;
  list_->Get()->SetJoinRequests(latest_ ? latest_->InOrder() : std::vector<chat::IJoinRequest>{});
}

void JoinRequestsInstaller::InstallBindings(Container& container) const {
  container.BindInstance(popupValidateJoinRequestError).WithId(kPopupValidateJoinRequestError);
  BindController<CanvasJoinRequestsController>(container);
  BindController<JoinRequestsListController>(container);
  BindController<JoinRequestController>(container);
  BindController<JoinRequestsBadgeIconController>(container);
  BindStream<JoinRequestsUserInformationStream>(container);
  BindStream<JoinRequestWaitingStream>(container);
  BindStream<NbJoinRequestWaitingStream>(container);
  BindStream<JoinRequestAnswerStream>(container);
  BindStream<ValidateJoinRequestAnswerStream>(container);
  BindStream<WantToGoToJoinRequestsStream>(container);

  // The views that they use, given by the builds of the clubs screen and of the requests' screen. The rows, shared
  // with the applier's history, are bound with it.
  container.Bind<Late<ui::IBaseButton>>().WithId(kClubApplicationsButton);
  // The ids must match those that the view builders resolve, as each Late is found by its type and
  // id together.
  for (const char* badge : {kClubApplicationsCountRoot, kJoinRequestsCountRoot}) {
    container.Bind<Late<Node>>().WithId(badge);
  }
  for (const char* count : {kClubApplicationsCount, kJoinRequestsCount}) {
    container.Bind<Late<Text>>().WithId(count);
  }
  container.Bind<Late<Node>>().WithId(kJoinRequestsRoot);
  // The same id as the root's node above; the type keeps the two bindings apart.
  container.Bind<Late<ui::FullscreenPopupScript>>().WithId(kJoinRequestsRoot);
  container.Bind<Late<ui::IBaseButton>>().WithId(kJoinRequestsClose);
  for (const char* text : {kJoinRequestsTitle, kJoinRequestsDesc, kJoinRequestsEmpty, kJoinRequestsBuyLicence}) {
    container.Bind<Late<Text>>().WithId(text);
  }
  // Its button to the licence shop, which the licence shop's opening hears too.
  container.Bind<Late<ui::IBaseButton>>().WithId(kJoinRequestsBuyLicence);
  container.Bind<Late<JoinRequestsListManager>>();
  container.Bind<Late<animbind::ClubsJoinRequestControllerReceiver>>();
  container.Bind<Late<animbind::ClubsJoinRequestControllerDispatcher>>();
}

JoinRequestsInstaller AddJoinRequestsInstaller(Node& root) {
  // Answered writes the bottom text and the applier's name before each showing, so the popup needs
  // no message here.
  return {.popupValidateJoinRequestError = ui::AddNotice(root, "CLUB_JOIN_REQUEST_TITLE", "")};
}

}  // namespace zedivi::clubs
