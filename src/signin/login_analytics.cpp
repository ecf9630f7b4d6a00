/*
 * Reports the signed-in player to the event logger and the attribution kit. The uid and the login
 * service are passed on at once, while the attribution id, which may come later, is waited for in
 * a routine of its own. A log-out removes the service and the session parameters.
 */
#include "signin/login_analytics.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "foundation/config/setting_keys.h"
#include "foundation/platform/version.h"
#include "foundation/session/persistent_data.h"
#include "sdk/attribution.h"
#include "sdk/kits.h"
#include "signin/active_logins.h"

namespace zedivi::signin {
namespace {

sdk::IAttribution& Attribution() { return sdk::Kit<sdk::IAttribution>(); }

// The two Apple routes get names of their own here; the others go by `NameOf`.
std::string ServiceNameOf(LoginType loginType) {
  if (loginType == LoginType::AppleGameCenter) return "GameCenter";
  return loginType == LoginType::AppleSignIn ? "Apple" : std::string(NameOf(loginType));
}

}  // namespace

void RegisterUIdAndSendLoginEventScript::MyInitialize() {
  logoutStream_->Subscribe(Disposable, [this] { UnregisterUId(); });
}

void RegisterUIdAndSendLoginEventScript::RegisterUIdAndSendLoginEvent() {
  if (!config->GetBoolean(kOnlineModeKey)) return;
  const std::string service = ServiceNameOf(LoginTypePrefHelper::Get());
  LogDebug("Login service: {}", service);
  const std::string uid = config->GetStringRaw(PersistentData::UidKey);
  const std::string adid = Attribution().DeviceId();
  LogDebug("Login service: {}, user: {}, attribution id: {}", service, uid, adid.empty() ? "null" : adid);

  eventLogger_->SetUserId(uid);
  // Not awaited, so the login event is sent even if the attribution id never arrives.
  StartRoutine(SetAdidOnceKnown());
  eventLogger_->SetLoginService(service);
  eventLogger_->Login(service);
  Attribution().AddSessionParameter("uid", uid);
  Attribution().AddSessionParameter("version", ApplicationVersion());
}

// Looks once per fixed step, with no time limit; an id that is already there is passed on without
// waiting.
Task<> RegisterUIdAndSendLoginEventScript::SetAdidOnceKnown() {
  while (Attribution().DeviceId().empty()) co_await NextFixedStep();
  eventLogger_->SetAdid(Attribution().DeviceId());
}

void RegisterUIdAndSendLoginEventScript::UnregisterUId() {
  eventLogger_->RemoveLoginService();
  Attribution().ResetSessionParameters();
}

}  // namespace zedivi::signin
