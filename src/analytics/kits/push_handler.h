#pragma once

#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"
#include "foundation/result/result.h"
#include "web/records/push.h"

namespace zedivi::analytics {

/// The web call that registers the device for push messages. It gives the answer's text, which the push messaging does
/// not read.
struct IRegisterPushDeviceService {
  virtual ~IRegisterPushDeviceService() = default;
  virtual Task<Result<std::string>> RegisterFirebaseDeviceAsync(std::string registrationId,
                                                                CancellationToken cancellationToken) = 0;
};

using ApplicationLaunchedOnPushEvent = Event<web::PushTaveloDataBase>;

/// The lobby's link to push messaging: registers the device, and tells which notification launched the game.
class FirebaseHandlerScript final : public Component {
 public:
  /// Online only: starts the kit if need be, and raises the launch notification if there is one.
  void RequestCheckFirebaseMessage();

  static bool IsFirebaseInit();
  static std::string DeviceToken();

  AbstractConfigAsset* config = &MainConfig();
  ApplicationLaunchedOnPushEvent onApplicationLaunchedPushEvent;

 private:
  Task<> StartKit();
  void HandleToken(const std::string& token);
  void RegisterToken();
  Task<> Register(std::string token);
  void RaiseLaunchNotification();
  void OnDestroyed() override;

  Inject<IRegisterPushDeviceService> webservice_;
  /// The token handler listens to the kit's token event.
  bool messageNotificationSubscribed_ = false;
  TaskBase initializationToken_;
  TaskBase registrationToken_;
};

}  // namespace zedivi::analytics
