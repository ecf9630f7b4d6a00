#pragma once

#include <string>

#include "animbind/user_club_join_history_controller.h"
#include "clubs/club_services.h"
#include "clubs/requests/join_requests.h"
#include "engine/canvas/text.h"
#include "engine/di/late.h"
#include "engine/rx/subject.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "lists/collection_managers.h"
#include "lists/infinite_scroll.h"
#include "ui/back_button.h"
#include "ui/buttons/base_buttons.h"
#include "ui/popups/popup_config.h"
#include "ui/popups/popup_manager.h"
#include "ui/screen_host.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/users_avatar_service.h"
#include "users/users_information_service.h"

// An applier's history of clubs, which the staff open from a join request: the request, the answer, and its canvas.

namespace zedivi::clubs::discovery {

/// The canvas, which is built at the first request of a history: its answer comes on a later frame.
struct UserClubJoinHistoryCanvas {
  ui::LazyPanel panel;
};

inline constexpr char kHistoryRoot[] = "CanvasUserClubJoinHistory/Root";
inline constexpr char kHistoryClose[] = "CanvasUserClubJoinHistory/Top/Close";
inline constexpr char kHistoryEmpty[] = "CanvasUserClubJoinHistory/Content/Empty";
inline constexpr char kHistoryTitle[] = "CanvasUserClubJoinHistory/Top/Title";
inline constexpr char kHistoryAvatar[] = "CanvasUserClubJoinHistory/Top/AvatarImage";
inline constexpr char kHistoryList[] = "CanvasUserClubJoinHistory/Content/TopList/Root";
inline constexpr char kHistoryErrorPopup[] = "PopupUserClubJoinHistoryError";

struct IGetUserClubJoinHistoryRequestStream : virtual IObservable<GetUserClubJoinHistoryRequest> {};
/// Every answer, a failed call's as an unknown error.
struct IGetUserClubJoinHistoryRequestAnswerStream : virtual IObservable<GetUserClubJoinHistoryRequestAnswer> {};
struct IGetUserClubJoinHistoryRequestAnswerSetter {
  virtual ~IGetUserClubJoinHistoryRequestAnswerSetter() = default;
  virtual void SetGetUserClubJoinHistoryRequestAnswer(GetUserClubJoinHistoryRequestAnswer requestAnswer) = 0;
};
struct IGetUserClubJoinHistoryReceivedSuccessStream : virtual IObservable<GetUserClubJoinHistoryRequestAnswer> {};
struct IWantToGoToUserClubJoinHistoryStream : virtual IObservable<Unit> {};

/// The history wishes of every join request's row.
class GetUserClubJoinHistoryRequestStream final
    : public AbstractHotStream<GetUserClubJoinHistoryRequest, IGetUserClubJoinHistoryRequestStream> {
  Observable<GetUserClubJoinHistoryRequest> Describe() override;
  Subject<GetUserClubJoinHistoryRequest> requests_;
  /// The rows of the join requests' canvas, once built.
  Inject<Late<IJoinRequestRows>> allJoinRequestExposers_;
  /// Built before a request goes out, so that it is there for the answer.
  Inject<UserClubJoinHistoryCanvas> canvas_;
};

class GetUserClubJoinHistoryRequestAnswerStream final
    : public SubjectStream<GetUserClubJoinHistoryRequestAnswer, IGetUserClubJoinHistoryRequestAnswerStream,
                           IGetUserClubJoinHistoryRequestAnswerSetter> {
 public:
  void SetGetUserClubJoinHistoryRequestAnswer(GetUserClubJoinHistoryRequestAnswer requestAnswer) override {
    OnNext(requestAnswer);
  }
};

class GetUserClubJoinHistoryReceivedSuccessStream final
    : public AbstractHotStream<GetUserClubJoinHistoryRequestAnswer, IGetUserClubJoinHistoryReceivedSuccessStream> {
  Observable<GetUserClubJoinHistoryRequestAnswer> Describe() override {
    return getUserClubJoinHistoryRequestAnswerStream_->Filter([](const GetUserClubJoinHistoryRequestAnswer& answer) {
      return answer.Status == GetUserClubJoinHistoryStatusEnum::Success;
    });
  }
  Inject<IGetUserClubJoinHistoryRequestAnswerStream> getUserClubJoinHistoryRequestAnswerStream_;
};

class WantToGoToUserClubJoinHistoryStream final : public AbstractHotStream<Unit, IWantToGoToUserClubJoinHistoryStream> {
  Observable<Unit> Describe() override { return successes_->AsUnit(); }
  Inject<IGetUserClubJoinHistoryReceivedSuccessStream> successes_;
};

/// Asks for each history wished, and shows the error popup for each answer that is not a success.
class GetUserClubJoinHistoryController final : public AbstractController {
  void InitializeController() override;
  void HandleAnswer(int userId, const web::HttpExchange& request);

  Inject<IGetUserClubJoinHistoryRequestStream> getUserClubJoinHistoryRequestStream_;
  Inject<IGetUserClubJoinHistoryService> getUserClubJoinHistoryService_;
  Inject<IGetUserClubJoinHistoryRequestAnswerSetter> getUserClubJoinHistoryRequestAnswerSetter_;
  Inject<IGetUserClubJoinHistoryRequestAnswerStream> getUserClubJoinHistoryRequestAnswerStream_;
  Inject<ui::IPopupManager> popupManager_;
  Inject<ui::PopupConfig> popupUserClubJoinHistoryError_{kHistoryErrorPopup};
};

/// Opens the canvas on each history received, titled with the player that the answer is about, and puts it away.
class CanvasUserClubJoinHistoryController final : public AbstractController {
  void InitializeController() override;

  users::UserInformationPtr userInformation_;
  Inject<IWantToGoToUserClubJoinHistoryStream> wantGoToUserClubJoinHistoryStream_;
  Inject<IGetUserClubJoinHistoryReceivedSuccessStream> getUserClubJoinHistoryReceivedSuccessStream_;
  // The canvas's, once built.
  Inject<Late<Node>> rectTransformRoot_{kHistoryRoot};
  Inject<Late<ui::FullscreenPopupScript>> fullscreenPopupScript_{kHistoryRoot};
  Inject<Late<ui::IBaseButton>> closeButton_{kHistoryClose};
  Inject<Late<Text>> noHistoryText_{kHistoryEmpty};
  Inject<Late<Text>> textTitle_{kHistoryTitle};
  Inject<Late<ui::UserAvatarExposer>> imageAvatar_{kHistoryAvatar};
  Inject<Late<Node>> rectTransformTopList_{kHistoryList};
  Inject<Late<animbind::UserClubJoinHistoryControllerDispatcher>> userClubJoinHistoryControllerDispatcher_;
  Inject<Late<animbind::UserClubJoinHistoryControllerReceiver>> userClubJoinHistoryControllerReceiver_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
};

/// One membership: when it began and ended, the club, and the last role held there.
class UserClubJoinHistoryItemExposer final : public Component, public lists::IExposeTransform {
 public:
  void SetUserClubJoinHistoryItem(const IUserClubJoinHistoryItem& item, int index);

  Ref<Text> joinDateText, leaveDateText, clubNameText, userRoleText;
};

/// Gives each row of the memberships' list the membership of its place, and sizes the content to them all.
class UserClubJoinHistoryListManager final
    : public lists::AFiniteScrollCollectionManagerScript<UserClubJoinHistoryItemExposer, IUserClubJoinHistoryItem> {
  using Base = lists::AFiniteScrollCollectionManagerScript<UserClubJoinHistoryItemExposer, IUserClubJoinHistoryItem>;

 public:
  using Rows = std::vector<Ref<UserClubJoinHistoryItemExposer>>;

  /// The list scrolls, and shows its bar, only while it holds a membership.
  void SetClubJoinHistoryItems(std::vector<IUserClubJoinHistoryItem> items);
  /// The first time, keeps the rows, their order and their places; later, puts them back so, and starts from the top.
  void InitializeCollection(Rows& rows) override;
  void GoToIndex(int index);
  void GoToRatio(float ratio);
  void AllowScroll(bool allow);

  /// The scrolled content.
  Ref<Node> panel;
  Ref<ScrollView> scrollRect;
  /// The height of one row, and what the content adds to the rows'.
  int heightElem = 0;
  int decalY = 0;
  /// The scroll's own rows, which it reorders, their first order and each one's first place.
  Rows* visibleItems = nullptr;
  Rows correctOrderItems;
  std::vector<Vec2> positionInit;

 protected:
  void ApplyConversion(UserClubJoinHistoryItemExposer& row, int realItemIndex) override;
};
/// A few rows that move from one end of the memberships' list to the other as it scrolls.
class UserClubJoinHistoryList final : public lists::AInfiniteScrollScript<UserClubJoinHistoryItemExposer> {
 public:
  void SetIgnoreRepositionning(bool ignore) { ignoreRepositionning = ignore; }

  bool ignoreRepositionning = false;

 protected:
  bool IgnoreRepositionningTest(int) const override { return ignoreRepositionning; }
};
/// What the memberships' list raises on its rows: a row, the rows in sight.
using UserClubJoinHistoryItemExposerEvent = lists::RowEvent<UserClubJoinHistoryItemExposer>;
using UserClubJoinHistoryItemTabExposerEvent = lists::RowsEvent<UserClubJoinHistoryItemExposer>;

class UserClubJoinHistoryListController final : public AbstractController {
  void InitializeController() override;
  Inject<UserClubJoinHistoryListManager> userClubJoinHistoryListManager_;
  Inject<IGetUserClubJoinHistoryReceivedSuccessStream> getUserClubJoinHistoryReceivedSuccessStream_;
};

/// The history's classes that the lobby holds from its start, in the order in which they start, with the request's
/// error popup. What they use of the canvas reaches them once it is built.
struct UserClubJoinHistoryInstaller {
  ui::PopupConfig& popupGetUserClubJoinHistoryError;

  void InstallBindings(Container& container) const;
};

/// The installer with its popup, made in the scene.
UserClubJoinHistoryInstaller AddUserClubJoinHistoryInstaller(Node& root);

}  // namespace zedivi::clubs::discovery
