#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "animbind/clubs_recruit_request_controller.h"
#include "clubs/chat/kind_streams.h"
#include "clubs/club_services.h"
#include "clubs/coat_of_arms/coat_of_arm_contracts.h"
#include "clubs/discovery/club_information_contracts.h"
#include "clubs/discovery/user_information_requests.h"
#include "clubs/my_club/contracts.h"
#include "clubs/records/joining.h"
#include "clubs/requests/request_counts.h"
#include "clubs/requests/request_parts.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/di/late.h"
#include "foundation/components/component_disposable.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "lists/infinite_scroll.h"
#include "lists/simple_list.h"
#include "ui/back_button.h"
#include "ui/kit.h"
#include "ui/popups/popup_manager.h"
#include "ui/screen_host.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/users_avatar_service.h"
#include "users/profile_requests.h"
#include "users/users_information_service.h"

// The clubs' invitations to a player in no club: the pending ones from the player's messages, the newest of each club,
// their count on the badges and the recruit button, the canvas that lists them, and the player's answers.

namespace zedivi::clubs {

inline constexpr char kRecruitButton[] = "Clubs/SearchClub/RecuitClubButton";
inline constexpr char kRecruitButtonNotification[] = "Clubs/SearchClub/RecuitClubButton/Notification";
inline constexpr char kSearchTabRecruitNotification[] = "Clubs/Header/SearchClub/RecruitNotification";
inline constexpr char kRecruitRequestsRoot[] = "CanvasClubsRecruitRequests/Root";
inline constexpr char kRecruitRequestsClose[] = "CanvasClubsRecruitRequests/Top/Close";
inline constexpr char kRecruitRequestsTitle[] = "CanvasClubsRecruitRequests/Top/Title";
inline constexpr char kRecruitRequestsDesc[] = "CanvasClubsRecruitRequests/Content/Desc";
inline constexpr char kRecruitRequestsEmpty[] = "CanvasClubsRecruitRequests/Content/Empty";
inline constexpr char kRecruitFailedPopup[] = "Recruit/ValidateRecruitRequestFailedPopupConfig";

using chat::IClubRecruitRequest;

/// The player's answer to one invitation.
struct RecruitRequestAnswer {
  bool Answer = false;
  IClubRecruitRequest Message;
};

/// What the server said to one answer; nothing when the call failed.
struct RecruitRequestVerdict {
  RecruitRequestAnswer answer;
  std::optional<ValidateRecruitUserRequestAnswer> verdict;
};

/// The one list of pending invitations, changed in place and sent again.
using RecruitRequestList = std::vector<IClubRecruitRequest>;
using RecruitRequestListPtr = std::shared_ptr<const RecruitRequestList>;

struct IListRecruitRequestsStream : virtual IObservable<RecruitRequestListPtr> {};
struct IRecruitRequestUserAnswerStream : virtual IObservable<RecruitRequestAnswer> {};
/// Every verdict, each with the answer that it is for; a failed call gives one without a verdict.
struct IRecruitRequestVerdictStream : virtual IObservable<RecruitRequestVerdict> {};
struct IRecruitRequestVerdictSetter {
  virtual ~IRecruitRequestVerdictSetter() = default;
  virtual void SetVerdict(const RecruitRequestVerdict& verdict) = 0;
};
/// The invitations that a newer one of their club supersedes, to be consumed; never an empty batch.
struct IRecruitRequestToSquashStream : virtual IObservable<std::vector<IClubRecruitRequest>> {};
struct IValidateRecruitUserRequestAnswerStream : virtual IObservable<ValidateRecruitUserRequestAnswer> {};
/// The answers to the player's invitations of others into their club, sent from a profile.
struct ISendRecruitUserAnswerStream : virtual IObservable<SendRecruitUserRequestAnswer> {};
struct IRecruitRequestClubInformationsStream : virtual IObservable<int64_t> {};
struct IActiveDesactiveRecruitRequestStream : virtual IObservable<bool> {};

/// One invitation: the club, its coat of arms, the recruiter and the date, and the player's answers, which subscribing
/// to the row hears.
class RecruitRequestExposer final : public ComponentDisposable,
                                    public lists::IExposeTransform,
                                    public virtual IObservable<RecruitRequestAnswer> {
 public:
  rx_detail::Source Untyped() const override { return answer_.Untyped(); }

  void SetRecruitRequest(const IClubRecruitRequest& request, int index);
  void UpdateUsersInfo(const users::UserInformation& user);
  void UpdateUserAvatar(const users::AvatarSpriteInfo& avatar) { imageAvatar->SetAvatarInfo(avatar); }
  /// The invitation shown, none at first.
  const std::optional<IClubRecruitRequest>& GetExposedJoinRequest() const { return recruitRequest_; }
  void OnAcceptRefuseClicked(bool accept);
  void ActivateAcceptRefuse(bool active) { buttonsAcceptRefuseContainer->SetActive(active); }
  void ClickAvatarHandler();
  void ClickCoatOfArmHandler();

  Ref<Text> title, textName, textTimeStamp;
  Ref<ui::UserAvatarExposer> imageAvatar;
  Ref<Image> imageCoatOfArm;
  Ref<Node> buttonsAcceptRefuseContainer;
  /// Heard at the tap itself, so that a second tap before the answer finds the row already answered.
  Ref<ui::KitButton> buttonAccept, buttonRefuse;
  Event<std::string> RequestUserInformation;
  Event<int64_t> RequestClubProfile;

 private:
  void MyInitialize() override;
  void OnEnabled() override;
  void OnDisabled() override { ReleaseCoatOfArm(); }
  void OnDestroyed() override;
  void AskCoatOfArm();
  void ReleaseCoatOfArm();

  std::optional<IClubRecruitRequest> recruitRequest_;
  users::UserInformationPtr recruitingUser_;
  bool useCoatOfArm_ = false;
  Subject<RecruitRequestAnswer> answer_;
  Inject<ICoatOfArmImageLowRequestSetter> coatOfArmImageLowRequestSetter_;
  Inject<ICoatOfArmDecreaseClubMaterialLowUseSetter> coatOfArmDecreaseClubMaterialLowUseSetter_;
  Inject<users::IWantToShowPlayerProfileSetter> wantToShowPlayerProfileSetter_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::IAvatarSpriteInfoStream> avatarInfoUpdatedStream_;
  Inject<users::ISingleUserUpdatedStream> singleUserUpdatedStream_;
};

/// The invitations in the order given, each moved view given the invitation of its place by `SetRecruitRequest`.
class RecruitRequestsListManager final
    : public lists::SimpleInfiniteScrollListBase<RecruitRequestExposer, IClubRecruitRequest> {
 public:
  void SetRecruitRequests(RecruitRequestList requests) { PopulateData(std::move(requests)); }

 protected:
  void SetExposerData(RecruitRequestExposer& row, const IClubRecruitRequest& request) override {
    row.SetRecruitRequest(request, -1);
  }
  void SetExposerDataAt(RecruitRequestExposer& row, const IClubRecruitRequest& request, int index) override {
    row.SetRecruitRequest(request, index);
  }
};
/// The views of the invitations; the views made so far.
class RecruitRequestsList final : public RequestsListScroll<RecruitRequestExposer> {};

using IRecruitRequestRows = IRequestRows<RecruitRequestExposer>;
/// What the invitations' list raises on its rows: a row, and the rows in sight.
using RecruitRequestExposerEvent = lists::RowEvent<RecruitRequestExposer>;
using RecruitRequestTabExposerEvent = lists::RowsEvent<RecruitRequestExposer>;

// The streams.

/// Keeps one invitation for each club, the newest; an invitation delivered again is ignored. What leaves the list,
/// answered, superseded or left behind by the player joining a club, is consumed.
class ListRecruitRequestsStream final : public AbstractHotStream<RecruitRequestListPtr, IListRecruitRequestsStream> {
  /// What the list holds, and the messages that it holds, so that a message delivered again is known at once.
  struct Pending {
    RecruitRequestList list;
    std::unordered_set<std::string> messages;

    void Add(const IClubRecruitRequest& request);
    /// Removes the invitations given, each by its message; one that is not there is skipped.
    void Remove(const std::vector<IClubRecruitRequest>& used);
  };

  /// A step of the pending list, from an arrival or a batch to consume; the list is emitted after each.
  using HandleListFunc = Function<void(Pending&)>;

  Observable<RecruitRequestListPtr> Describe() override;

  std::shared_ptr<Pending> pending_ = std::make_shared<Pending>();
  Inject<chat::IUserClubRecruitReceivedStream> received_;
  Inject<IConsumeRecruitRequestStream> consumed_;
};

/// At each emission of the pending list, the older invitations of each club that it holds twice or more.
class RecruitRequestToSquashStream final
    : public AbstractBasicStream<std::vector<IClubRecruitRequest>, IRecruitRequestToSquashStream> {
  Observable<std::vector<IClubRecruitRequest>> Describe() override;
  Inject<IListRecruitRequestsStream> list_;
};

/// The invitations used up, a batch at a time: the one of each answer that the server took, those that a newer one of
/// their club supersedes, and all those pending when the player comes into a club, none when none is.
class ConsumeRecruitRequestStream final
    : public AbstractHotStream<std::vector<IClubRecruitRequest>, IConsumeRecruitRequestStream> {
  Observable<std::vector<IClubRecruitRequest>> Describe() override;

  Inject<IRecruitRequestVerdictStream> verdicts_;
  Inject<IRecruitRequestToSquashStream> squashed_;
  Inject<IMyClubOverviewSuccessStream> inAClub_;
  Inject<IListRecruitRequestsStream> list_;
};

class RecruitRequestVerdictStream final
    : public SubjectStream<RecruitRequestVerdict, IRecruitRequestVerdictStream, IRecruitRequestVerdictSetter> {
 public:
  void SetVerdict(const RecruitRequestVerdict& verdict) override { OnNext(verdict); }
};

class NbWaitingRecruitRequestStream final : public AbstractBasicStream<int, INbWaitingRecruitRequestStream> {
  Observable<int> Describe() override;
  Inject<IListRecruitRequestsStream> list_;
};

class UserAcceptRecruitSuccessStream final : public AbstractHotStream<Unit, IUserAcceptRecruitSuccessStream> {
  Observable<Unit> Describe() override;
  Inject<IRecruitRequestVerdictStream> verdicts_;
};

/// The rows' streams hear the rows of the canvas once it is built, those made then and those made later.
class RecruitRequestUserAnswerStream final
    : public AbstractHotStream<RecruitRequestAnswer, IRecruitRequestUserAnswerStream> {
  Observable<RecruitRequestAnswer> Describe() override;
  Inject<Late<IRecruitRequestRows>> rows_;
  Lifetime rowsToken_;
};

class RecruitRequestClubInformationsStream final
    : public AbstractHotStream<int64_t, IRecruitRequestClubInformationsStream> {
  Observable<int64_t> Describe() override;
  Inject<Late<IRecruitRequestRows>> rows_;
  Lifetime rowsToken_;
};

class RecruitRequestUserInformationStream final
    : public AbstractBasicStream<std::string, IRecruitRequestUserInformationStream> {
  Observable<std::string> Describe() override;
  Inject<Late<IRecruitRequestRows>> rows_;
  Lifetime rowsToken_;
};

/// The canvas, built at its first opening.
struct RecruitRequestsCanvas {
  ui::LazyPanel panel;
};

/// A click on the recruit button opens the canvas, built then if need be so that its views are there for the opening.
class ActiveDesactiveRecruitRequestStream final
    : public AbstractBasicStream<bool, IActiveDesactiveRecruitRequestStream> {
  Observable<bool> Describe() override;
  Inject<Late<ui::IBaseButton>> buttonRecruitRequest_{kRecruitButton};
  Inject<Late<animbind::ClubsRecruitRequestControllerDispatcher>> clubsRecruitRequestControllerDispatcher_;
  Inject<RecruitRequestsCanvas> canvas_;
  Lifetime viewsToken_;
};

// The controllers.

/// Sends each answer, publishes each answer of the server, and pairs it with the player's answer that it is for.
class ValidateRecruitRequestAnswerController final : public AbstractController,
                                                     public Implements<IValidateRecruitUserRequestAnswerStream> {
 public:
  rx_detail::Source Untyped() const override { return validateAnswer_.Untyped(); }
  void Dispose() override;

 private:
  void InitializeController() override;
  Task<> Validate(RecruitRequestAnswer answer);

  Subject<ValidateRecruitUserRequestAnswer> validateAnswer_;
  Inject<IRecruitRequestUserAnswerStream> recruitRequestUserAnswerStream_;
  Inject<IRecruitRequestVerdictSetter> verdicts_;
  Inject<IValidateRecruitUserRequestService> validateRecruitUserRequestService_;
  Inject<ui::PopupConfig> validateRecruitRequestFailPopupConfig_{kRecruitFailedPopup};
  Inject<ui::IPopupManager> popupManager_;
};

class CanvasRecruitRequestController final : public AbstractController {
  void InitializeController() override;

  Inject<IActiveDesactiveRecruitRequestStream> activeDesactiveRecruitRequestStream_;
  Inject<IListRecruitRequestsStream> listRecruitRequestsStream_;
  Inject<IMyClubOverviewSuccessStream> myClubOverviewSuccessStream_;
  Inject<Late<Node>> rectTransformRecruitRequest_{kRecruitRequestsRoot};
  Inject<Late<ui::FullscreenPopupScript>> fullscreenPopupScript_{kRecruitRequestsRoot};
  Inject<Late<ui::IBaseButton>> closeButton_{kRecruitRequestsClose};
  Inject<Late<Text>> textTitle_{kRecruitRequestsTitle};
  Inject<Late<Text>> textDesc_{kRecruitRequestsDesc};
  Inject<Late<Text>> textEmptyRecruit_{kRecruitRequestsEmpty};
  Inject<Late<animbind::ClubsRecruitRequestControllerReceiver>> clubsRecruitRequestControllerReceiver_;
};

/// Gives the list the pending invitations while it shows, or when it next shows; a coat of arms tapped opens its club.
class RecruitRequestListController final : public AbstractController {
  void InitializeController() override;
  void Fill();

  RecruitRequestListPtr latest_;
  bool pending_ = false;
  Inject<IListRecruitRequestsStream> list_;
  Inject<Late<RecruitRequestsListManager>> manager_;
  Inject<IRecruitRequestClubInformationsStream> clubs_;
  Inject<IClubsInformationsRequestSetter> information_;
};

class RecruitRequestNotificationController final : public AbstractController {
  void InitializeController() override;
  Inject<INbWaitingRecruitRequestStream> count_;
  Inject<Late<Node>> rootRecruitNotification_{kRecruitButtonNotification};
  Inject<Late<Text>> textRecruitNotification_{kRecruitButtonNotification};
  Inject<Late<Node>> rootSearchButtonRecruitNotification_{kSearchTabRecruitNotification};
  Inject<Late<Text>> textSearchButtonRecruitNotification_{kSearchTabRecruitNotification};
};

/// The recruit button shows for a player in no club who has invitations.
class RecruitRequestButtonController final : public AbstractController {
  void InitializeController() override;
  Inject<INbWaitingRecruitRequestStream> count_;
  Inject<IMyClubOverViewStream> overviews_;
  Inject<Late<Node>> buttonWaitingRecruitRequest_{kRecruitButton};
};

/// What the lobby holds from its start: the pending invitations, their counts, the answers and the verdicts, the
/// badges, the recruit button and the canvas, whose views reach it as the clubs screen and the canvas are built.
struct RecruitRequestsInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::clubs
