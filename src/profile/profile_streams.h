#pragma once

#include "foundation/config/config_asset.h"
#include "foundation/streams/streams.h"
#include "profile/profile_controller.h"
#include "shell/tutorial/tutorial_streams.h"
#include "users/profile_requests.h"
#include "users/profile_services.h"

namespace zedivi::profile {

class WantToShowPlayerProfileStream final
    : public SubjectStream<users::PlayerProfileShowParameters, users::IWantToShowPlayerProfileStream,
                           users::IWantToShowPlayerProfileSetter> {
 public:
  void Show(const std::string& uid) override { OnNext({uid, users::ProfileScreenRequest::Stats}); }
  /// The player who is signed in at the time of the call.
  void ShowSpecificScreen(users::ProfileScreenRequest state) override;

 private:
  Inject<AbstractConfigAsset> config_;
};

class PlayerProfileStream final
    : public SubjectStream<users::PlayerProfile, users::IPlayerProfileStream, users::IPlayerProfileSetter> {
 public:
  void SetPlayerProfile(const users::PlayerProfile& profile) override { OnNext(profile); }
};

class PlayerProfilesShowSpinnerStream final
    : public SubjectStream<users::PlayerProfilesSpinnerInfo, users::IPlayerProfileShowSpinnerStream,
                           users::IPlayerProfileShowSpinnerSetter> {
 public:
  void ShowSpinnerProfile(bool show) override { OnNext(users::PlayerProfilesSpinnerInfo(show)); }
};

/// True while any profile screen of the scene is not closed; every change of their states gives a value.
class PlayerProfilesVisibleStream final : public AbstractReplayLastStream<bool, users::IPlayerProfilesVisibleStream> {
  Observable<bool> Describe() override;

  InjectAll<IPlayerProfileStateStream> playerProfilesStates_;
};

/// One list for each end of a request: the answer's, or an empty one when the request failed or its answer did not
/// read, after the client's error popup.
class GetUserAchievementsAnswerStream final
    : public SubjectStream<std::vector<users::GetUserAchievementsItem>, users::IGetUserAchievementsAnswerStream,
                           users::IRequestUserAchievementsSetter> {
 public:
  void RequestUserAchievements() override;

 private:
  void SetUserAchievementsAnswer(const web::HttpExchange& request);

  Inject<users::IAchievementService> achievementService_;
  /// Made once; every request's end goes to it.
  const web::RequestCallback callBackService_{*this, &GetUserAchievementsAnswerStream::SetUserAchievementsAnswer};
};

}  // namespace zedivi::profile
