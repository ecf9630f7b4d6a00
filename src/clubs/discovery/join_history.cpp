#include "clubs/discovery/join_history.h"

#include "clubs/members/members.h"
#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "foundation/helpers/time_stamps_converter.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"
#include "web/reading.h"

namespace zedivi::clubs::discovery {

Observable<GetUserClubJoinHistoryRequest> GetUserClubJoinHistoryRequestStream::Describe() {
  return RowEvents(*allJoinRequestExposers_, &JoinRequestExposer::GetUserClubJoinHistoryRequest);
}

void GetUserClubJoinHistoryController::InitializeController() {
  requests_->Subscribe(*this, [this](const GetUserClubJoinHistoryRequest& request) {
    const int userId = request.UserId;
    getUserClubJoinHistoryService_->GetUserClubJoinHistoryRequest(
        userId, {*this, [this, userId](const web::HttpExchange& request) { HandleAnswer(userId, request); }});
  });
  answers_->Subscribe(*this, [this](const GetUserClubJoinHistoryRequestAnswer& answer) {
    if (answer.Status != GetUserClubJoinHistoryStatusEnum::Success)
      popupManager_->ShowPopup(*popupUserClubJoinHistoryError_);
  });
}

void GetUserClubJoinHistoryController::HandleAnswer(int userId, const web::HttpExchange& request) {
  const auto fetched = web::ReadAnswer<GetUserClubJoinHistoryRequestAnswer>(request);
  if (fetched.error == web::AnswerError::Unreadable)
    LogError("The history of clubs could not be read: {0}", fetched.why);
  GetUserClubJoinHistoryRequestAnswer answer = fetched.record.value_or(
      GetUserClubJoinHistoryRequestAnswer{.Status = GetUserClubJoinHistoryStatusEnum::UnknownError});
  // Each answer keeps whom it is about, whatever was asked since.
  answer.UserId = userId;
  getUserClubJoinHistoryRequestAnswerSetter_->SetGetUserClubJoinHistoryRequestAnswer(answer);
}

void CanvasUserClubJoinHistoryController::InitializeController() {
  rx::Merge(wantGoToUserClubJoinHistoryStream_->MapTo(true), dispatcher_->OnBaseLayerClosingExit.Observe().MapTo(false))
      .DistinctUntilChanged()
      .Subscribe(*this, [this](bool shown) { rectTransformRoot_->SetActive(shown); });
  rx::Merge(fullscreenPopupScript_->BecameEnabled().MapTo(true),
            fullscreenPopupScript_->onCloseFullscreenPopup.Observe().MapTo(false),
            closeButton_->OnClickAsObservable().MapTo(false))
      .DistinctUntilChanged()
      .Subscribe(*this, [this](bool open) { receiver_->OpenSet(open); });
  successes_->Subscribe(*this, [this](const GetUserClubJoinHistoryRequestAnswer& answer) {
    const bool empty = answer.ClubJoinHistoryItems.empty();
    // The title names the player whom this answer is about.
    const std::string uid = std::to_string(answer.UserId);
    userInformation_ = usersInformationService_->GetUserInformation(uid);
    const std::string name =
        userInformation_ && !userInformation_->Name.empty() ? userInformation_->Name : Localize("USER_UNKNOWN_NAME");
    textTitle_->SetText(Localize("CLUB_USER_CLUB_HISTORY_POPUP_TITLE", {{"%USER_NAME%", name}}));
    imageAvatar_->SetAvatar(usersAvatarService_->GetUserAvatar(uid));
    rectTransformTopList_->SetActive(!empty);
    noHistoryText_->GetNode().SetActive(empty);
  });
}

void UserClubJoinHistoryItemExposer::SetUserClubJoinHistoryItem(const IUserClubJoinHistoryItem& item, int) {
  constexpr char kDate[] = "CLUB_USER_CLUB_HISTORY_LIST_ITEM_DATE";
  joinDateText->SetText(TimeStampsConverter::GetDateFormatFromSeconds(item.JoinDateTimestamp, kDate));
  leaveDateText->SetText(item.LeaveDateTimestamp < 1
                             ? Localize("CLUB_USER_CLUB_HISTORY_LIST_ITEM_STILL_IN_CLUB")
                             : TimeStampsConverter::GetDateFormatFromSeconds(item.LeaveDateTimestamp, kDate));
  clubNameText->SetText(item.ClubName);
  userRoleText->SetText(GetRoleName(item.LatestUserRole));
}

void UserClubJoinHistoryListController::InitializeController() {
  successes_->Subscribe(*this, [this](const GetUserClubJoinHistoryRequestAnswer& answer) {
    userClubJoinHistoryListManager_->SetClubJoinHistoryItems(
        {answer.ClubJoinHistoryItems.begin(), answer.ClubJoinHistoryItems.end()});
  });
}

void UserClubJoinHistoryCanvasBuilder::InitializeController() {
  requests_->Subscribe(*this, [this](const GetUserClubJoinHistoryRequest&) { canvas_->panel.Built(); });
}

void UserClubJoinHistoryInstaller::InstallBindings(Container& container) const {
  container.BindInstance(popupGetUserClubJoinHistoryError).WithId(kHistoryErrorPopup);
  BindController<UserClubJoinHistoryCanvasBuilder>(container);
  BindController<GetUserClubJoinHistoryController>(container);
  BindStream<GetUserClubJoinHistoryRequestAnswerStream>(container);
  // Fed by the join requests' screen, which is built at its first opening.
  AddOutlet<IGetUserClubJoinHistoryRequestStream>(container);
  BindStream<WantToGoToUserClubJoinHistoryStream>(container);
  BindStream<GetUserClubJoinHistoryReceivedSuccessStream>(container);
}

UserClubJoinHistoryInstaller AddUserClubJoinHistoryInstaller(Node& root) {
  return {.popupGetUserClubJoinHistoryError =
              ui::AddNotice(root, "CLUB_USER_CLUB_HISTORY_ERROR_TITLE", "CLUB_USER_CLUB_HISTORY_ERROR_DESC")};
}

}  // namespace zedivi::clubs::discovery
