#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "progression/progression_records.h"
#include "ui/popups/popup_config.h"
#include "users/user_information.h"
#include "web/client.h"
#include "web/endpoints.h"
#include "web/web_callback.h"

namespace zedivi::game {
struct IQuitGameProvider;
}
namespace zedivi::signin {
struct IChangeLoginController;
}  // namespace zedivi::signin
namespace zedivi::web {
struct IWebserviceErrorPopup;
}  // namespace zedivi::web

namespace zedivi::webservice {

/// What every scene's calls share and no feature owns: closing the web's error popup leaves the game, or signs out in
/// the lobby; and the leagues of given players, which the end of a game and the avatar menu ask of the client itself.
/// The features' calls answer their own interfaces, and post through `web::WebClient`.
class Webservice final : public Component {
 public:
  using CallbackEvent = Event<web::WebCallback<>>;
  using UserInfoEvent = Event<users::UserInformationPtr>;
  using UsersInfoEvent = Event<std::vector<users::UserInformationPtr>>;
  using UidsUsersInfoEvent = Event<std::vector<std::string>>;
  using UidsUsersInfoCallbackEvent = Event<std::vector<std::string>, web::WebCallback<>>;

  /// The tries of either road (`web::kCallbackRoad`, `web::kTaskRoad`).
  static constexpr int MaxTryWebservice = 3;
  static constexpr int Platform = web::kPlatform;
  static constexpr int TransactionType = web::TransactionType;
  static constexpr int MISSION_ID = web::MISSION_ID;

  /// One try, with the caller's token.
  Task<Result<progression::UsersLeagueJson>> GetUsersLeagueId(std::vector<int> uids,
                                                              CancellationToken cancellationToken);

 private:
  void MyInitialize() override;
  void OnErrorPopupClosed();

  InjectOptional<signin::IChangeLoginController> changeLoginController_;
  InjectOptional<game::IQuitGameProvider> quitGameProvider_;
  Inject<web::IWebserviceErrorPopup> webserviceErrorPopup_;
  Inject<web::TaskClient> taskClient_;
};

/// A scene's web client and the calls that several features or both scenes ask, each bound in the root's context under
/// its interfaces; a feature whose screens alone ask its calls adds them itself (`web::AddCalls`). It needs an
/// `IWebserviceErrorPopup` and an `IUsersInformationService`.
Webservice& AddWebservice(Node& root);

}  // namespace zedivi::webservice
