#pragma once

#include "analytics/event_logger.h"
#include "foundation/components/component_disposable.h"
#include "foundation/config/config_asset.h"
#include "signin/change_login.h"

namespace zedivi::signin {

/// Tells analytics and attribution who is playing, and takes that back at a log-out.
class RegisterUIdAndSendLoginEventScript final : public ComponentDisposable {
 public:
  /// Once "uid" holds the signed-in player. Offline it does nothing.
  void RegisterUIdAndSendLoginEvent();
  void UnregisterUId();

  AbstractConfigAsset* config = &MainConfig();

 private:
  void MyInitialize() override;
  Task<> SetAdidOnceKnown();

  Inject<IObservable<Logout>> logoutStream_;
  Inject<analytics::IEventLogger> eventLogger_;
};

}  // namespace zedivi::signin
