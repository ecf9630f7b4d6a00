#pragma once

#include <optional>
#include <string>

#include "signin/sign_in_records.h"
#include "web/web_callback.h"

namespace zedivi::signin {

/// The end of a sign-in: its finished request, which the sign-in flow reads, telling the player itself of an answer
/// that does not read.
using LoginCallback = web::RequestCallback;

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
  /// Each hands on the finished request, unread.
  virtual void RegisterForPushNotificationsOnWebService(web::RequestCallback callback, const std::string& objectId) = 0;
  virtual void RegisterFirebaseDevice(web::RequestCallback callback, const std::string& registrationId) = 0;
};

}  // namespace zedivi::signin
