#pragma once

#include <string>

#include "clubs/club_services.h"
#include "clubs/coat_of_arms/coat_of_arm_contracts.h"
#include "clubs/records/discovery.h"
#include "clubs/records/joining.h"
#include "clubs/requests/recruit_requests.h"
#include "engine/rx/stream_face.h"
#include "foundation/streams/streams.h"
#include "profile/profile_controller.h"
#include "users/profile_requests.h"
#include "web/transport/server_time.h"

namespace zedivi::users {
struct IReportAbuseService;
}

namespace zedivi::profile {

/// The id of the notice that a recruitment failed.
inline constexpr char kPopupRecruitClubAnswerFailed[] = "Recruit/PopupRecruitClubAnswerFailed";
/// The id of another player's profile.
inline constexpr char kPlayerProfileOther[] = "PlayerProfile/Other";

/// The overview of the club of the player whose profile shows, once it has come.
struct IRequestedClubOverviewStream : virtual IObservable<clubs::ClubOverview> {};
struct IRequestedClubOverviewSetter {
  virtual ~IRequestedClubOverviewSetter() = default;
  virtual void SetRequestedOverview(const clubs::ClubOverview& overview) = 0;
};

class RequestedClubOverviewStream final
    : public SubjectStream<clubs::ClubOverview, IRequestedClubOverviewStream, IRequestedClubOverviewSetter> {
 public:
  void SetRequestedOverview(const clubs::ClubOverview& overview) override { OnNext(overview); }
};

/// Another player's profile: their statistics and name, read only, and the ways to befriend, report and recruit them.
/// Its recruit button's intents, the shown player's uid at each click, are its recruitment stream.
class PlayerProfileOtherPlayerController final : public PlayerProfileAbstractController,
                                                 public StreamFace<users::IPlayerProfileRecruitPlayerStream>,
                                                 public users::IReportPlayerService {
 public:
  static constexpr char ReportedPlayerPlayerPrefKeyFormat[] = "LastReportedDateForPlayer-{0}";
  static constexpr double ReportAbuseMinDelayInSeconds = 3600.0;
  static constexpr char MaxBuddiesKey[] = "MaxBuddies";
  static constexpr char MaxBuddiesToken[] = "%QUOTA_MAX_ BUDDIES%";

  void ReportPlayerHandler(const std::string& userId) override;

 private:
  void InitializeController() override;
  rx_detail::Source FaceSource(std::type_identity<users::IPlayerProfileRecruitPlayerStream>) const override {
    return recruitPlayerSubject_.Untyped();
  }
  /// Builds the view at the first need, and wires it.
  PlayerProfileScript& playerProfileScript() override;
  bool CheckIfShowProfile(const users::PlayerProfileShowParameters& parameters) override;
  void SetActionButtons() override;
  std::optional<TweenSequence> GetAnimationScreen(PlayerProfileState state) override;
  void RemoveFriendConfirm(const users::RemoveFriendConfirmed& confirmed) override;

  void FriendHandler();
  Task<> SendAddFriend(int64_t gameRequestId);
  void ShowMaxBuddiesPopup();
  void AnswerReportPlayerHandler(bool answer, const std::string& uid);
  Task<> ReportPlayerTask(std::string uid);
  /// Unix seconds on the servers' clock, which the device's own cannot move.
  int64_t SecondsNow() const;
  Task<> GetClubOverviewTask(int64_t clubId);
  void ShowClub(const clubs::ClubOverview& overview);

  Inject<OtherProfilePanel> playerOtherProfileScript_{kPlayerProfileOther};
  Ref<PlayerProfileScript> view_;
  Subject<std::string> recruitPlayerSubject_;
  Inject<users::IPlayerProfileStream> playerProfileStream_;
  Inject<IRequestedClubOverviewStream> requestedClubOverviewStream_;
  Inject<IRequestedClubOverviewSetter> requestedClubOverviewSetter_;
  Inject<clubs::IClubsInfoUpdater> clubsInfoUpdater_;
  InjectOptional<clubs::ICoatOfArmImageHighRequestSetter> coatOfArmImageHighRequestSetter_;
  InjectOptional<clubs::ICoatOfArmDecreaseClubMaterialHighUseSetter> coatOfArmDecreaseClubMaterialHighUseSetter_;
  Inject<users::IReportAbuseService> reportAbuseService_;
  Inject<web::IServerTimeService> serverTime_;
};

using clubs::ISendRecruitUserAnswerStream;
struct ISendRecruitUserAnswerSetter {
  virtual ~ISendRecruitUserAnswerSetter() = default;
  virtual void SetSendRecruitUserRequestAnswer(const clubs::SendRecruitUserRequestAnswer& answer) = 0;
};

class SendRecruitUserAnswerStream final
    : public SubjectStream<clubs::SendRecruitUserRequestAnswer, ISendRecruitUserAnswerStream,
                           ISendRecruitUserAnswerSetter> {
 public:
  void SetSendRecruitUserRequestAnswer(const clubs::SendRecruitUserRequestAnswer& answer) override { OnNext(answer); }
};

/// Shows the recruit button on the profiles of players whom the user may invite into their club, sends each
/// invitation and shows how it went.
class PlayerProfileRecruitController final : public AbstractController {
 public:
  static constexpr char FailKeyPrefix[] = "CLUB_RECRUIT_REQUEST_FAIL_";

 private:
  void InitializeController() override;
  void HandleAnswer(clubs::SendRecruitUserRequestStatus status, const users::PlayerProfile& profile);

  Inject<AbstractConfigAsset> config_;
  Inject<users::IPlayerProfileStream> playerProfileStream_;
  Inject<clubs::ISendRecruitUserRequestService> sendRecruitUserRequestService_;
  Inject<users::IPlayerProfileRecruitPlayerStream> playerProfileRecruitPlayerStream_;
  Inject<ISendRecruitUserAnswerSetter> sendRecruitUserAnswerSetter_;
  Inject<ISendRecruitUserAnswerStream> sendRecruitUserAnswerStream_;
  Inject<ui::IPopupManager> popupManager_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<OtherProfilePanel> playerProfileOtherScript_{kPlayerProfileOther};
  Inject<ui::PopupConfig> popupRecruitClubAnswerFailed_{kPopupRecruitClubAnswerFailed};
};

}  // namespace zedivi::profile
