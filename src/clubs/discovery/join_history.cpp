/*
 * Carries a player's history of clubs from the wish on a join request's row to the canvas that
 * shows it. The request stream builds the canvas and passes the wish on, the controller calls the
 * service, and HandleAnswer publishes one answer for each call. A failed answer ends in the error
 * popup. A success opens the canvas, fills its title and avatar, and hands the memberships to the
 * list manager, which spreads them over a few reused rows.
 */
#include "clubs/discovery/join_history.h"

#include <algorithm>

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
  // The rows may be given after this stream is described, so their events go through requests_,
  // which can be returned at once.
  allJoinRequestExposers_->Use(*this, [this](IJoinRequestRows& rows) {
    RowEvents(rows, &JoinRequestExposer::GetUserClubJoinHistoryRequest)
        .Subscribe(*this, [this](const GetUserClubJoinHistoryRequest& request) { requests_.OnNext(request); });
  });
  // Do runs before the request reaches the subscriber, so the canvas is built before the service
  // is called.
  return requests_.Do([this](const GetUserClubJoinHistoryRequest&) { canvas_->panel.Built(); });
}

void GetUserClubJoinHistoryController::InitializeController() {
  getUserClubJoinHistoryRequestStream_->Subscribe(*this, [this](const GetUserClubJoinHistoryRequest& request) {
    // Copied, as the answer comes after this request's reference has ended.
    const int userId = request.UserId;
    getUserClubJoinHistoryService_->GetUserClubJoinHistoryRequest(
        userId, {*this, [this, userId](const web::HttpExchange& request) { HandleAnswer(userId, request); }});
  });
  // The popup hangs on the answer stream and not on HandleAnswer, so it covers whatever is
  // published through the setter.
  getUserClubJoinHistoryRequestAnswerStream_->Subscribe(
      *this, [this](const GetUserClubJoinHistoryRequestAnswer& answer) {
        if (answer.Status != GetUserClubJoinHistoryStatusEnum::Success)
          popupManager_->ShowPopup(*popupUserClubJoinHistoryError_);
      });
}

void GetUserClubJoinHistoryController::HandleAnswer(int userId, const web::HttpExchange& request) {
  const auto fetched = web::ReadAnswer<GetUserClubJoinHistoryRequestAnswer>(request);
  // Only an unreadable answer is logged; other failures show just as the popup.
  if (fetched.error == web::AnswerError::Unreadable)
    LogError("The history of clubs could not be read: {0}", fetched.why);
  // Without a record the answer becomes an UnknownError with no memberships, so those who listen
  // still hear of the failed call.
  GetUserClubJoinHistoryRequestAnswer answer = fetched.record.value_or(
      GetUserClubJoinHistoryRequestAnswer{.Status = GetUserClubJoinHistoryStatusEnum::UnknownError});
  // Each answer keeps whom it is about, whatever was asked since.
  answer.UserId = userId;
  getUserClubJoinHistoryRequestAnswerSetter_->SetGetUserClubJoinHistoryRequestAnswer(answer);
}

void CanvasUserClubJoinHistoryController::InitializeController() {
  using Dispatcher = animbind::UserClubJoinHistoryControllerDispatcher;
  using Receiver = animbind::UserClubJoinHistoryControllerReceiver;
  // The root's activity and the animator's Open are driven apart. A success activates the root,
  // but a close only starts the closing animation; the root goes inactive when the dispatcher
  // reports that animation's exit. Hiding it on the click would cut the animation off.
  rx::Merge(
      wantGoToUserClubJoinHistoryStream_->MapTo(true),
      LateEvent(*this, *userClubJoinHistoryControllerDispatcher_, &Dispatcher::OnBaseLayerClosingExit).MapTo(false))
      .DistinctUntilChanged()
      .Subscribe(*this, [this](bool shown) {
        rectTransformRoot_->Use(*this, [shown](Node& root) { root.SetActive(shown); });
      });
  // Activating the root enables the fullscreen script, which opens the animator. The script's own
  // close and the close button both mean false, and if both fire for one closing,
  // DistinctUntilChanged lets only the first through.
  rx::Merge(LateStream<Unit>(
                *this, [](ui::FullscreenPopupScript& fullscreen) { return fullscreen.BecameEnabled(); },
                *fullscreenPopupScript_)
                .MapTo(true),
            LateEvent(*this, *fullscreenPopupScript_, &ui::FullscreenPopupScript::onCloseFullscreenPopup).MapTo(false),
            LateStream<Unit>(
                *this, [](ui::IBaseButton& close) { return close.OnClickAsObservable(); }, *closeButton_)
                .MapTo(false))
      .DistinctUntilChanged()
      .Subscribe(*this, [this](bool open) {
        userClubJoinHistoryControllerReceiver_->Use(*this, [open](Receiver& receiver) { receiver.OpenSet(open); });
      });
  getUserClubJoinHistoryReceivedSuccessStream_->Subscribe(
      *this, [this](const GetUserClubJoinHistoryRequestAnswer& answer) {
        const bool empty = answer.ClubJoinHistoryItems.empty();
        // The title names the player whom this answer is about.
        const std::string uid = std::to_string(answer.UserId);
        // May be null for a player who is not known; the title then gets an empty name.
        userInformation_ = usersInformationService_->GetUserInformation(uid);
        const std::string name = userInformation_ ? userInformation_->Name : std::string();
        // The request built the canvas.
        textTitle_->Use(*this, [title = Localize("CLUB_USER_CLUB_HISTORY_POPUP_TITLE", {{"%USER_NAME%", name}})](
                                   Text& text) { text.SetText(title); });
        imageAvatar_->Use(*this, [avatar = usersAvatarService_->GetUserAvatar(uid)](ui::UserAvatarExposer& image) {
          image.SetAvatar(avatar);
        });
        // The list and the text for no history are opposites: exactly one of them is active after
        // an answer.
        rectTransformTopList_->Use(*this, [empty](Node& list) { list.SetActive(!empty); });
        noHistoryText_->Use(*this, [empty](Text& text) { text.GetNode().SetActive(empty); });
      });
}

void UserClubJoinHistoryItemExposer::SetUserClubJoinHistoryItem(const IUserClubJoinHistoryItem& item, int) {
  constexpr char kDate[] = "CLUB_USER_CLUB_HISTORY_LIST_ITEM_DATE";
  joinDateText->SetText(TimeStampsConverter::GetDateFormatFromSeconds(item.JoinDateTimestamp, kDate));
  // A leave time below 1, such as 0, marks a membership that has not ended, so no date is made
  // from it.
  leaveDateText->SetText(item.LeaveDateTimestamp < 1
                             ? Localize("CLUB_USER_CLUB_HISTORY_LIST_ITEM_STILL_IN_CLUB")
                             : TimeStampsConverter::GetDateFormatFromSeconds(item.LeaveDateTimestamp, kDate));
  clubNameText->SetText(item.ClubName);
  userRoleText->SetText(GetRoleName(item.LatestUserRole));
}

void UserClubJoinHistoryListManager::SetClubJoinHistoryItems(std::vector<IUserClubJoinHistoryItem> items) {
  Items = std::move(items);
  const bool any = !Items.empty();
  scrollRect->vertical = any;
  if (ScrollBar* bar = scrollRect->HorizontalBar()) bar->GetNode().SetActive(any);
  // Before the scroll has handed over its rows there is nothing to lay out; the memberships wait
  // in Items until it does.
  if (visibleItems) InitializeCollection(*visibleItems);
}

void UserClubJoinHistoryListManager::InitializeCollection(Rows& rows) {
  // Places are recorded on the first call, or when the number of rows changes. Otherwise the rows
  // have been moved by scrolling, and recording them now would keep the wrong places.
  if (!visibleItems || rows.size() != correctOrderItems.size()) {
    visibleItems = &rows;
    correctOrderItems = rows;
    positionInit.clear();
    for (const auto& row : rows) positionInit.push_back(row->ExposedTransform->LocalPosition());
  } else {
    // rows is the scroll's own vector, so this undoes its reordering: rows left as 2, 3, 0, 1
    // become 0, 1, 2, 3 again, each at its first place.
    rows = correctOrderItems;
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->ExposedTransform->SetLocalPosition(positionInit[i]);
  }
  // With heightElem 80, decalY 10 and 7 memberships the content is 570 high, however few rows
  // exist.
  panel->SetSize({panel->Size().x, static_cast<float>(decalY + heightElem * Count())});
  // Stopped first, or what is left of a fling would carry the new list away from its top.
  scrollRect->StopMovement();
  scrollRect->SetVerticalPosition(1);
  Base::InitializeCollection(rows);
}

void UserClubJoinHistoryListManager::ApplyConversion(UserClubJoinHistoryItemExposer& row, int realItemIndex) {
  Base::ApplyConversion(row, realItemIndex);
  Node& place = *row.ExposedTransform;
  // With 3 memberships and 5 rows, two rows have no model and are hidden. Rows are reused, so a
  // hidden one is shown again once its index has a membership.
  if (!HasModel(realItemIndex)) return place.SetActive(false);
  if (!place.IsActiveSelf()) place.SetActive(true);
  row.SetUserClubJoinHistoryItem(Items[realItemIndex], realItemIndex);
}

void UserClubJoinHistoryListManager::GoToIndex(int index) {
  // Of 5 memberships, index 2 gives 2 / 4 = 0.5 and index 4 gives 1. The divisor is at least 1, so
  // a list of one or none does not divide by zero.
  GoToRatio(static_cast<float>(index) / static_cast<float>(std::max(Count() - 1, 1)));
}

// The scroll view counts from the bottom, with 1 at the top, so a ratio of 0.25 becomes 0.75.
void UserClubJoinHistoryListManager::GoToRatio(float ratio) { scrollRect->SetVerticalPosition(1 - ratio); }

// An empty list stays still even when allowed. The next SetClubJoinHistoryItems sets vertical
// anew, so a refusal lasts only until then.
void UserClubJoinHistoryListManager::AllowScroll(bool allow) { scrollRect->vertical = allow && !Items.empty(); }

void UserClubJoinHistoryListController::InitializeController() {
  getUserClubJoinHistoryReceivedSuccessStream_->Subscribe(
      *this, [this](const GetUserClubJoinHistoryRequestAnswer& answer) {
        // Copied into a vector that the manager keeps, as the answer is only lent for this call.
        userClubJoinHistoryListManager_->SetClubJoinHistoryItems(
            {answer.ClubJoinHistoryItems.begin(), answer.ClubJoinHistoryItems.end()});
      });
}

void UserClubJoinHistoryInstaller::InstallBindings(Container& container) const {
  container.BindInstance(popupGetUserClubJoinHistoryError).WithId(kHistoryErrorPopup);
  // The join requests' rows and the canvas's views, given by their builds.
  container.Bind<Late<IJoinRequestRows>>();
  // Late<Node> is bound twice, for the root and the list, so users must name the id.
  container.Bind<Late<Node>>().WithId(kHistoryRoot);
  container.Bind<Late<ui::FullscreenPopupScript>>().WithId(kHistoryRoot);
  container.Bind<Late<ui::IBaseButton>>().WithId(kHistoryClose);
  container.Bind<Late<Text>>().WithId(kHistoryEmpty);
  container.Bind<Late<Text>>().WithId(kHistoryTitle);
  container.Bind<Late<ui::UserAvatarExposer>>().WithId(kHistoryAvatar);
  container.Bind<Late<Node>>().WithId(kHistoryList);
  container.Bind<Late<animbind::UserClubJoinHistoryControllerDispatcher>>();
  container.Bind<Late<animbind::UserClubJoinHistoryControllerReceiver>>();
  BindStream<GetUserClubJoinHistoryRequestStream>(container);
  BindController<GetUserClubJoinHistoryController>(container);
  BindStream<GetUserClubJoinHistoryRequestAnswerStream>(container);
  BindStream<GetUserClubJoinHistoryReceivedSuccessStream>(container);
  BindStream<WantToGoToUserClubJoinHistoryStream>(container);
  BindController<CanvasUserClubJoinHistoryController>(container);
}

// The installer holds the popup by reference, so the notice made under root must outlive it.
UserClubJoinHistoryInstaller AddUserClubJoinHistoryInstaller(Node& root) {
  return {.popupGetUserClubJoinHistoryError =
              ui::AddNotice(root, "CLUB_USER_CLUB_HISTORY_ERROR_TITLE", "CLUB_USER_CLUB_HISTORY_ERROR_DESC")};
}

}  // namespace zedivi::clubs::discovery
