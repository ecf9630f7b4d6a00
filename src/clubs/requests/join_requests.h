#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animbind/clubs_join_request_controller.h"
#include "clubs/chat/kind_streams.h"
#include "clubs/club_services.h"
#include "clubs/discovery/user_information_requests.h"
#include "clubs/my_club/contracts.h"
#include "clubs/records/joining.h"
#include "clubs/requests/request_counts.h"
#include "clubs/requests/request_parts.h"
#include "engine/canvas/text.h"
#include "engine/di/late.h"
#include "foundation/components/component_disposable.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/panel_streams.h"
#include "foundation/streams/streams.h"
#include "lists/simple_list.h"
#include "ui/back_button.h"
#include "ui/kit.h"
#include "ui/popups/popup_manager.h"
#include "ui/screen_host.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/users_avatar_service.h"
#include "users/profile_requests.h"
#include "users/users_information_service.h"

// The requests to join the player's club, as its staff sees them: the waiting ones from the club's group messages,
// their count on the badges, the screen that lists them and the staff's answers.

namespace zedivi::clubs {

inline constexpr char kJoinRequestsRoot[] = "CanvasClubsJoinRequests/Root";
inline constexpr char kJoinRequestsClose[] = "CanvasClubsJoinRequests/Top/Close";
inline constexpr char kJoinRequestsTitle[] = "CanvasClubsJoinRequests/Top/Title";
inline constexpr char kJoinRequestsDesc[] = "CanvasClubsJoinRequests/Content/Desc";
inline constexpr char kJoinRequestsEmpty[] = "CanvasClubsJoinRequests/Content/Empty";
inline constexpr char kClubApplicationsButton[] = "Clubs/MyClub/Members/ClubApplications";
inline constexpr char kClubApplicationsCountRoot[] = "Clubs/MyClub/Members/ClubApplicationsCountRoot";
inline constexpr char kClubApplicationsCount[] = "Clubs/MyClub/Members/ClubApplicationsCount";
inline constexpr char kJoinRequestsCountRoot[] = "Clubs/MyClub/JoinRequestsCountRoot";
inline constexpr char kJoinRequestsCount[] = "Clubs/MyClub/JoinRequestsCount";
inline constexpr char kPopupValidateJoinRequestError[] = "PopupValidateJoinRequestError";

/// The requests waiting for an answer, one for each applier, in the order that they came: a request that comes after
/// others have left takes the place of the one that left last. Only the player's own club's are kept, once it is known.
class JoinRequestWaiting {
 public:
  /// A first request, or a newer one of the same applier in its place.
  void Set(const chat::IJoinRequest& request);
  /// An answer ends the wait of an older request only.
  void Answered(const chat::IJoinRequestUpdated& update);
  /// The club of the latest overview: the requests of any other leave.
  void KeepClub(int64_t clubId);

  int Count() const { return static_cast<int>(byApplier_.size()); }
  std::vector<chat::IJoinRequest> InOrder() const;

 private:
  void RemoveAt(size_t slot);

  std::vector<std::optional<chat::IJoinRequest>> slots_;
  /// The places left, the latest last.
  std::vector<size_t> freed_;
  std::map<int, size_t> byApplier_;
  std::optional<int64_t> clubId_;
};
/// The one map, changed in place and sent again.
using JoinRequestWaitingPtr = std::shared_ptr<const JoinRequestWaiting>;

struct IJoinRequestWaitingStream : virtual IObservable<JoinRequestWaitingPtr> {};
struct IJoinRequestAnswerStream : virtual IObservable<JoinRequestUserAnswer> {};
/// Nothing for a call that failed.
struct IValidateJoinRequestAnswerStream : virtual IObservable<std::optional<ValidateJoinClubAnswer>> {};
struct IValidateJoinRequestAnswerSetter {
  virtual ~IValidateJoinRequestAnswerSetter() = default;
  virtual void SetValidateJoinRequestAnswer(const std::optional<ValidateJoinClubAnswer>& answer) = 0;
};
struct IWantToGoToJoinRequestsStream : virtual IObservable<Unit> {};

/// One waiting request: the applier's avatar and name, its date, and the staff's answers.
class JoinRequestExposer final : public ComponentDisposable, public lists::IExposeTransform {
 public:
  void SetJoinRequest(const chat::IJoinRequest& request, int index);
  void UpdateUsersInfo(const users::UserInformation& user);
  void UpdateUserAvatar(const users::AvatarSpriteInfo& avatar) { imageAvatar->SetAvatarInfo(avatar); }
  /// The request shown, none at first.
  const std::optional<chat::IJoinRequest>& GetExposedJoinRequest() const { return joinRequest_; }
  void OnAcceptRefuseClicked(bool accept);
  void ClickOpenClubJoinHistoryHandler();
  void ClickAvatarHandler();
  void ActivateAcceptRefuse(bool active) { buttonsAcceptRefuseContainer->SetActive(active); }

  Ref<Text> textName, textTimeStamp;
  Ref<ui::UserAvatarExposer> imageAvatar;
  Ref<Node> buttonsAcceptRefuseContainer;
  Event<std::string> RequestUserInformation;
  Event<JoinRequestUserAnswer> AnswerJoinRequest;
  Event<clubs::GetUserClubJoinHistoryRequest> GetUserClubJoinHistoryRequest;

 private:
  void MyInitialize() override;
  void OnEnabled() override;
  void OnDisabled() override { currentUser_.reset(); }
  std::string ApplierId() const { return std::to_string(joinRequest_->ApplierId); }
  /// Looks the applier up again, and asks for the data that has not come.
  void ShowApplier();

  std::optional<chat::IJoinRequest> joinRequest_;
  users::UserInformationPtr currentUser_;
  Inject<users::IWantToShowPlayerProfileSetter> profile_;
  Inject<users::IUsersInformationService> users_;
  Inject<users::IUsersAvatarService> avatars_;
  Inject<users::IAvatarSpriteInfoStream> avatarUpdates_;
  Inject<users::ISingleUserUpdatedStream> userUpdates_;
};

/// The requests in the order given, each moved view given the request of its place by `SetJoinRequest`.
class JoinRequestsListManager final
    : public lists::SimpleInfiniteScrollListBase<JoinRequestExposer, chat::IJoinRequest> {
 public:
  void SetJoinRequests(std::vector<chat::IJoinRequest> requests) { PopulateData(std::move(requests)); }

 protected:
  void SetExposerData(JoinRequestExposer& row, const chat::IJoinRequest& request) override {
    row.SetJoinRequest(request, -1);
  }
  void SetExposerDataAt(JoinRequestExposer& row, const chat::IJoinRequest& request, int index) override {
    row.SetJoinRequest(request, index);
  }
};
/// The views of the requests; the views made so far.
class JoinRequestsList final : public RequestsListScroll<JoinRequestExposer> {};
using IJoinRequestRows = IRequestRows<JoinRequestExposer>;
/// What the requests' list raises on its rows: a row, the rows in sight.
using JoinRequestExposerEvent = lists::RowEvent<JoinRequestExposer>;
using JoinRequestTabExposerEvent = lists::RowsEvent<JoinRequestExposer>;

// The streams.

class JoinRequestWaitingStream final : public AbstractHotStream<JoinRequestWaitingPtr, IJoinRequestWaitingStream> {
  Observable<JoinRequestWaitingPtr> Describe() override;
  std::shared_ptr<JoinRequestWaiting> waiting_ = std::make_shared<JoinRequestWaiting>();
  Inject<chat::IJoinRequestStream> requests_;
  Inject<chat::IJoinRequestUpdatedStream> updates_;
  Inject<IMyClubOverviewSuccessStream> overviews_;
};

class NbJoinRequestWaitingStream final : public AbstractBasicStream<int, INbJoinRequestWaitingStream> {
  Observable<int> Describe() override;
  Inject<IJoinRequestWaitingStream> waiting_;
};

/// The staff's decisions on every row, from the lobby's start: the rows come with the screen's build.
class JoinRequestAnswerStream final : public AbstractBasicStream<JoinRequestUserAnswer, IJoinRequestAnswerStream> {
  Observable<JoinRequestUserAnswer> Describe() override;
  Inject<Late<IJoinRequestRows>> rows_;
};

class ValidateJoinRequestAnswerStream final
    : public SubjectStream<std::optional<ValidateJoinClubAnswer>, IValidateJoinRequestAnswerStream,
                           IValidateJoinRequestAnswerSetter> {
 public:
  void SetValidateJoinRequestAnswer(const std::optional<ValidateJoinClubAnswer>& answer) override { OnNext(answer); }
};

/// The appliers whose data the rows wait for, from the lobby's start.
class JoinRequestsUserInformationStream final
    : public AbstractBasicStream<std::string, IJoinRequestsUserInformationStream> {
  Observable<std::string> Describe() override;
  Inject<Late<IJoinRequestRows>> rows_;
};

/// The screen, built at its first opening.
struct JoinRequestsCanvas {
  ui::LazyPanel panel;
};

/// Runs with the clubs screen: the requests' screen is built before the click reaches anyone, so that its views are
/// there for the controllers that hear the click that opens it.
class WantToGoToJoinRequestsStream final : public AbstractHotStream<Unit, IWantToGoToJoinRequestsStream> {
  Observable<Unit> Describe() override {
    return LateStream<Unit>(
               *this, [](ui::IBaseButton& button) { return button.OnClickAsObservable(); }, *button_)
        .Do([this](Unit) { canvas_->panel.Built(); });
  }
  /// The members section's button, once the clubs screen is built.
  Inject<Late<ui::IBaseButton>> button_{kClubApplicationsButton};
  Inject<JoinRequestsCanvas> canvas_;
};

// The controllers.

/// Sends each decision, and tells what went wrong, naming the applier of that decision.
class JoinRequestController final : public AbstractController {
  void InitializeController() override;
  void Answered(const JoinRequestUserAnswer& decision, const std::optional<ValidateJoinClubAnswer>& answer);

  Inject<IJoinRequestAnswerStream> decisions_;
  Inject<IValidateJoinClubRequestService> service_;
  Inject<IValidateJoinRequestAnswerSetter> answers_;
  Inject<users::IUsersInformationService> users_;
  Inject<ui::IPopupManager> popups_;
  Inject<ui::PopupConfig> popup_{kPopupValidateJoinRequestError};
};

class JoinRequestsBadgeIconController final : public AbstractController {
  void InitializeController() override;
  Inject<INbJoinRequestWaitingStream> count_;
  /// The badges of the members section and of the my-club tab, once the clubs screen is built.
  Inject<Late<Node>> membersRoot_{kClubApplicationsCountRoot};
  Inject<Late<Node>> myClubRoot_{kJoinRequestsCountRoot};
  Inject<Late<Text>> membersCount_{kClubApplicationsCount};
  Inject<Late<Text>> myClubCount_{kJoinRequestsCount};
};

/// The screen: opening and closing, its title and description, and the staff's controls on the rows. It runs from the
/// lobby's start, and its views come with the screen's build, which shows what it heard until then.
class CanvasJoinRequestsController final : public AbstractController {
  void InitializeController() override;
  void Show(bool shown);
  void ShowCount();
  void ShowSlots();

  Inject<IWantToGoToJoinRequestsStream> intents_;
  Inject<INbJoinRequestWaitingStream> count_;
  Inject<IMyClubMemberCountStream> members_;
  Inject<IMyClubLicenceCountStream> licences_;
  Inject<IMyClubMyRoleStream> role_;
  Inject<Late<IJoinRequestRows>> rows_;
  /// Whether the screen's root is active.
  std::optional<bool> shown_;
  std::optional<int> waiting_;
  /// The members, then the licences.
  std::optional<std::pair<int, int>> slots_;
  bool staff_ = false;
  Inject<Late<Node>> canvasClubsJoinRequests_{kJoinRequestsRoot};
  Inject<Late<ui::FullscreenPopupScript>> fullscreenPopupScript_{kJoinRequestsRoot};
  Inject<Late<ui::IBaseButton>> buttonClose_{kJoinRequestsClose};
  Inject<Late<Text>> textTitle_{kJoinRequestsTitle};
  Inject<Late<Text>> textDesc_{kJoinRequestsDesc};
  Inject<Late<Text>> textEmpty_{kJoinRequestsEmpty};
  Inject<Late<Text>> toLicenceJoinRequestButtonText_{kJoinRequestsBuyLicence};
  Inject<Late<animbind::ClubsJoinRequestControllerReceiver>> receiver_;
  Inject<Late<animbind::ClubsJoinRequestControllerDispatcher>> events_;
};

/// Gives the list the waiting requests while it shows, or when it next shows.
class JoinRequestsListController final : public AbstractController {
  void InitializeController() override;
  void Fill();

  /// None yet: the list begins with an empty map, given at its first showing.
  JoinRequestWaitingPtr latest_;
  bool pending_ = true;
  Inject<IJoinRequestWaitingStream> waiting_;
  /// Once the screen's objects are awake.
  Inject<Late<JoinRequestsListManager>> list_;
};

/// What the lobby holds from its start: the waiting requests and their counts, the badges that show them, the way to
/// the requests' screen, the screen's controllers and the staff's decisions with their error popup.
struct JoinRequestsInstaller {
  ui::PopupConfig& popupValidateJoinRequestError;

  void InstallBindings(Container& container) const;
};
/// The installer with its popup, made in the scene.
JoinRequestsInstaller AddJoinRequestsInstaller(Node& root);

}  // namespace zedivi::clubs
