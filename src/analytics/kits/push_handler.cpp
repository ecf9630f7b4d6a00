#include "analytics/kits/push_handler.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "foundation/config/setting_keys.h"
#include "sdk/attribution.h"
#include "sdk/kits.h"
#include "sdk/push.h"

namespace zedivi::analytics {
namespace {

/// Outlives the lobby, so that one token is registered once a run.
struct PushState {
  std::string tokenReceived;
  bool tokenSend = false;
  bool isInit = false;
};

}  // namespace

bool FirebaseHandlerScript::IsFirebaseInit() { return Global<PushState>().isInit; }
std::string FirebaseHandlerScript::DeviceToken() { return Global<PushState>().tokenReceived; }

void FirebaseHandlerScript::RequestCheckFirebaseMessage() {
  if (!config->GetBoolean(kOnlineModeKey)) return LogInfo("#Firebase# RequestCheckFirebaseMessage. Offline, skipping.");
  LogDebug("#Firebase# RequestCheckFirebaseMessage");
  if (!IsFirebaseInit() && !initializationToken_.IsPending()) initializationToken_ = StartKit();
  RaiseLaunchNotification();
}

Task<> FirebaseHandlerScript::StartKit() {
  auto& kit = sdk::Kit<sdk::IPushSuite>();
  const auto status = co_await kit.CheckDependencies(true);
  if (status == sdk::DependencyStatus::Unavailable)
    LogError("Could not resolve all Firebase dependencies: {0}", "Unavailable");
  if (status != sdk::DependencyStatus::Available) co_return;

  auto& state = Global<PushState>();
  state.isInit = true;
  if (!std::exchange(messageNotificationSubscribed_, true)) {
    kit.tokenReceived.AddListener(*this, &FirebaseHandlerScript::HandleToken);
  }
  if (!state.tokenReceived.empty() && !state.tokenSend) RegisterToken();
}

void FirebaseHandlerScript::HandleToken(const std::string& token) {
  if (token.empty()) return;
  LogDebug("#Firebase# Received a registration token, handed to the attribution kit");
  sdk::Kit<sdk::IAttribution>().SetPushToken(token);
  auto& state = Global<PushState>();
  if (std::exchange(state.tokenReceived, token) != token || !state.tokenSend) RegisterToken();
}

// A failure is not retried: the token is registered again in the next run.
void FirebaseHandlerScript::RegisterToken() {
  Global<PushState>().tokenSend = true;
  registrationToken_ = Register(DeviceToken());
}

Task<> FirebaseHandlerScript::Register(std::string token) {
  const auto answer = co_await webservice_->RegisterFirebaseDeviceAsync(std::move(token), Token());
  if (answer.IsOk()) LogDebug("#Firebase# RegisterFirebaseDeviceAsync succeeded");
}

void FirebaseHandlerScript::RaiseLaunchNotification() {
  try {
    const std::string launch = sdk::Kit<sdk::FirebaseBroadcastReceiver>().GetLaunchNotification();
    if (!launch.empty()) LogDebug("#Firebase# Launch notification : {}", launch);
    const auto notification = web::ReadPushNotification(launch);
    if (notification) onApplicationLaunchedPushEvent.Invoke(*notification);
  } catch (const JsonError&) {
    LogWarning("#Firebase# Push Message Received did not contains a start parameter or was ill formatted.");
  }
}

void FirebaseHandlerScript::OnDestroyed() {
  initializationToken_ = {};
  registrationToken_ = {};
  auto& state = Global<PushState>();
  if (!state.isInit) return;
  state.isInit = false;
  if (std::exchange(messageNotificationSubscribed_, false)) {
    sdk::Kit<sdk::IPushSuite>().tokenReceived.RemoveListener(*this, &FirebaseHandlerScript::HandleToken);
  }
}

}  // namespace zedivi::analytics
