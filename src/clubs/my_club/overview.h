#pragma once

#include "clubs/chat/chat_streams.h"
#include "clubs/chat/kind_streams.h"
#include "clubs/club_services.h"
#include "clubs/coat_of_arms/coat_of_arm_contracts.h"
#include "clubs/config/config_streams.h"
#include "clubs/my_club/contracts.h"
#include "clubs/requests/request_counts.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/di/late.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/lobby_contracts.h"
#include "foundation/streams/streams.h"

// The player's club as its overview tells it, asked for again after each change, and what follows from it: the role,
// the counts, the boosters and who is online.

namespace zedivi::clubs {

/// The player's user id, as the configuration holds it; 0 before the sign-in.
int OwnUserId();

/// Asks for the overview at each trigger, a newer one replacing the one in flight, and publishes every answer.
class GetMyClubOverviewRequestController final : public AbstractController,
                                                 public Subject<IGetMyClubOverviewAnswer>,
                                                 public Implements<IMyClubOverViewStream> {
 public:
  void CancelRequest();

 private:
  void InitializeController() override;
  Task<> RequestMyClubOverview(CancellationToken token);

  std::optional<CancellationSource> requestToken_;
  Inject<IGetMyClubOverviewService> service_;
  Inject<IInitLobbyAnswerStream> initLobby_;
  Inject<ICreateClubAnswerStream> created_;
  Inject<IEditClubAnswerStream> edited_;
  Inject<IClubsMembersActionDisbandClubAnswerStream> disbanded_;
  Inject<IClubsMembersActionQuitClubAnswerStream> quit_;
  Inject<INoMoreInClubNotificationStream> noMoreInClub_;
  Inject<chat::IClubJoinRequestAcceptedNotificationStream> joinAccepted_;
  Inject<chat::IBoosterPurchasedNotificationStream> boosterPurchased_;
  Inject<chat::IBoosterCancelledByAdminNotificationStream> boosterCancelledByAdmin_;
  Inject<chat::IBoosterCancelledNotificationStream> boosterCancelled_;
  Inject<IUserAcceptRecruitSuccessStream> recruitAccepted_;
  Inject<ISetClubPrivateAnswerStream> privacySet_;
};

class MyClubOverviewSuccessStream final
    : public AbstractHotStream<IGetMyClubOverviewAnswer, IMyClubOverviewSuccessStream> {
  Observable<IGetMyClubOverviewAnswer> Describe() override;
  Inject<IMyClubOverViewStream> overviews_;
};

class MyClubMyRoleStream final : public AbstractHotStream<Role, IMyClubMyRoleStream> {
  Observable<Role> Describe() override;
  Inject<IMyClubOverViewStream> overviews_;
  Inject<IClubsMembersRoleUpdatedStream> updates_;
};

class MyClubMemberCountStream final : public AbstractHotStream<int, IMyClubMemberCountStream> {
  Observable<int> Describe() override;
  Inject<IMyClubOverviewSuccessStream> overviews_;
  Inject<IClubsMembersAnswerStream> members_;
};

class MyClubLicenceCountStream final : public AbstractHotStream<int, IMyClubLicenceCountStream> {
  Observable<int> Describe() override;
  Inject<IMyClubOverviewSuccessStream> overviews_;
  Inject<INoMoreInClubNotificationStream> noMoreInClub_;
  Inject<chat::IClubLicencePurchasedNotificationStream> purchased_;
  Inject<chat::IClubLicenceCancelledNotificationStream> cancelled_;
  Inject<chat::IClubLicenceCancelledByAdminNotificationStream> cancelledByAdmin_;
};

class MyClubOverviewCanEditDescriptionStream final
    : public AbstractHotStream<bool, IMyClubOverviewCanEditDescriptionStream> {
  Observable<bool> Describe() override;
  Inject<IMyClubOverviewSuccessStream> overviews_;
  /// An edit answered that the description may no longer be changed turns editing off until the next overview.
  Inject<IEditClubAnswerStream> edits_;
};

/// Built at its first subscriber, shared while it has any.
class CanEditClubStream final : public AbstractBasicStream<bool, ICanEditClubStream> {
  Observable<bool> Describe() override;
  Inject<IMyClubMyRoleStream> role_;
  Inject<IMyClubOverviewCanEditDescriptionStream> canEditDescription_;
};

inline constexpr char kMyClubCoatOfArmsImage[] = "Clubs/MyClub/CoatOfArms";

/// The player's club's coat of arms, once it is among the known ones.
class MyClubCoatOfArmStream final : public AbstractHotStream<CoatOfArmPtr, IMyClubCoatOfArmStream> {
  Observable<CoatOfArmPtr> Describe() override;
  Inject<IMyClubOverviewSuccessStream> overviews_;
  Inject<ICoatOfArmAllCoatOfArmStream> known_;
};

/// Hands the club's coat of arms to the service, from the lobby's start, and has it drawn in the clubs screen's header
/// while the header shows, once the screen is built.
class MyClubCoatOfArmController final : public AbstractController {
  void InitializeController() override;
  /// A new answer's club: the previous one's drawing released if it showed, and a fresh watch of the image.
  void Follow(Image& image, int64_t id);
  void Watch(Image& image, int64_t id);

  Inject<IMyClubOverviewSuccessStream> overviews_;
  Inject<ICoatOfArmReceiveCoatOfArmSetter> receive_;
  Inject<ICoatOfArmImageHighRequestSetter> request_;
  Inject<ICoatOfArmDecreaseClubMaterialHighUseSetter> release_;
  Inject<Late<Image>> image_{kMyClubCoatOfArmsImage};
  int64_t previousId_ = -1;
  std::unique_ptr<Lifetime> watchLife_;
};

// Boosters.

class MyClubFilteredBoosterListStream final
    : public AbstractHotStream<std::vector<BoosterPtr>, IMyClubFilteredBoosterListStream> {
  Observable<std::vector<BoosterPtr>> Describe() override;
  Inject<IMyClubOverviewSuccessStream> overviews_;
};

class MyClubBoosterCountStream final : public AbstractHotStream<int, IMyClubBoosterCountStream> {
  Observable<int> Describe() override;
  Inject<IMyClubFilteredBoosterListStream> boosters_;
};

class MyClubBoosterCumulativeMultiplierStream final
    : public AbstractHotStream<float, IMyClubBoosterCumulativeMultiplierStream> {
  Observable<float> Describe() override;
  Inject<IMyClubFilteredBoosterListStream> boosters_;
};

class MyClubOverviewActiveBoostersStream final
    : public AbstractHotStream<std::vector<BoosterPtr>, IMyClubOverviewActiveBoostersStream> {
  Observable<std::vector<BoosterPtr>> Describe() override;
  Inject<IMyClubFilteredBoosterListStream> boosters_;
};

class MyClubOverviewBoosterShortestTimeLeftStream final
    : public AbstractHotStream<BoosterPtr, IMyClubOverviewBoosterShortestTimeLeftStream> {
  Observable<BoosterPtr> Describe() override;
  Inject<IMyClubOverviewActiveBoostersStream> active_;
};

inline constexpr char kBoosterMultiplierLabel[] = "Clubs/MyClub/CumulativeBoosterMultiplier";

/// The multiplier's label, shown while a booster runs.
class BoosterCumulativeMultiplierVisibilityController final : public AbstractController {
  void InitializeController() override;
  Inject<IMyClubBoosterCountStream> count_;
  Inject<IMyClubBoosterCumulativeMultiplierStream> multiplier_;
  Inject<Text> label_{kBoosterMultiplierLabel};
};

class BoosterCumulativeMultiplierTextController final : public AbstractController {
  void InitializeController() override;
  Inject<IMyClubBoosterCumulativeMultiplierStream> multiplier_;
  Inject<Text> label_{kBoosterMultiplierLabel};
};

// Who is online, asked of the chat server.

class ClientGetOnlineGroupMembersStream final
    : public AbstractHotStream<Unit, chat::IClientGetOnlineGroupMembersStream> {
  Observable<Unit> Describe() override;
  Inject<chat::IGroupMessageHistoryStream> histories_;
  Inject<IClubsConfigStream> config_;
};

class ClientGetPrefencesStream final
    : public AbstractHotStream<std::vector<std::string>, chat::IClientGetPrefencesStream> {
  Observable<std::vector<std::string>> Describe() override;
  Inject<chat::IGroupMessageHistoryStream> histories_;
};

class OnlineGroupMembersSetStream final
    : public AbstractBasicStream<std::shared_ptr<const std::set<std::string>>, IOnlineGroupMembersSetStream> {
 public:
  /// What one event does to the set: it changes the set in place and gives it back.
  using UpdateStringHashSetFunc = Function<std::set<std::string>&(std::set<std::string>&)>;

 private:
  Observable<std::shared_ptr<const std::set<std::string>>> Describe() override;
  Inject<INoMoreInClubNotificationStream> noMoreInClub_;
  Inject<chat::IOnlineGroupMembersStream> online_;
  Inject<chat::IGroupMemberBecomeOnlineStream> becameOnline_;
  Inject<chat::IGroupMemberBecomeOfflineStream> becameOffline_;
};

class OnlineGroupMembersCountStream final : public AbstractBasicStream<int, IOnlineGroupMembersCountStream> {
  Observable<int> Describe() override;
  Inject<IOnlineGroupMembersSetStream> members_;
};

inline constexpr char kOnlineMembersCount[] = "Clubs/MyClub/OnlineGroupMembersCount";

class OnlineMembersCountTextController final : public AbstractController {
  void InitializeController() override;
  Inject<IOnlineGroupMembersCountStream> count_;
  /// The header's count, once the clubs screen is built.
  Inject<Late<Text>> label_{kOnlineMembersCount};
  int latest_ = 0;
};

}  // namespace zedivi::clubs
