#pragma once

#include <optional>
#include <string>

#include "engine/io/json.h"
#include "signin/sign_in_records.h"
#include "web/web_callback.h"

namespace zedivi::signin {

/// The end of a sign-in. Its reader tells the player itself of an answer that does not read.
using LoginCallback = web::AnswerOrErrorCallback<LoginAnswer>;

/// The sign-in by each route; each answer carries the user's token.
struct ISignInService {
  virtual ~ISignInService() = default;
  virtual void SendDeviceToken(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                               bool confirmLogin, LoginCallback callback) = 0;
  virtual void SendFacebookAndDeviceToken(const std::optional<std::string>& uniqueId, const std::string& deviceId,
                                          bool confirmLogin, LoginCallback callback) = 0;
  /// The same call as `SendFacebookAndDeviceToken`.
  virtual void SendFacebookWebGLAndDeviceToken(const std::optional<std::string>& uniqueId, const std::string& deviceId,
                                               bool confirmLogin, LoginCallback callback) = 0;
  virtual void SendGoogleAndDeviceToken(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                                        bool confirmLogin, LoginCallback callback) = 0;
  virtual void AppleSignIn(const std::string& uniqueId, const DeviceIdentifierAndAppleSignInInfo& appleSignInInfo,
                           bool isGenerated, bool confirmLogin, const std::optional<std::string>& displayName,
                           LoginCallback callback) = 0;
  virtual void AppleQuickSignIn(const std::string& uniqueId, const DeviceIdentifierAndAppleSignInInfo& appleSignInInfo,
                                bool isGenerated, bool confirmLogin, const std::optional<std::string>& displayName,
                                LoginCallback callback) = 0;
  /// Game Center.
  virtual void AppleLogin(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                          LoginCallback callback) = 0;
};

/// The device's registration for push notifications, by its store's id.
struct IDeviceRegistrationService {
  virtual ~IDeviceRegistrationService() = default;
  /// Their answers' forms are not fixed: any JSON reads.
  virtual void RegisterForPushNotificationsOnWebService(web::AnswerCallback<Json> callback,
                                                        const std::string& objectId) = 0;
  virtual void RegisterFirebaseDevice(web::AnswerCallback<Json> callback, const std::string& registrationId) = 0;
};

}  // namespace zedivi::signin
