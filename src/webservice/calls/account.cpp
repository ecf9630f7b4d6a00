#include "engine/io/preferences.h"
#include "foundation/config/setting_keys.h"
#include "foundation/platform/device.h"
#include "signin/partner_credentials.h"
#include "web/collaborators.h"
#include "webservice/calls/reading.h"

namespace zedivi::webservice {

using namespace web;
namespace {

constexpr int kNotificationType = 1;

/// What every sign-in sends, followed by its route's own members.
std::string SignInBody(const std::string& deviceId, const Json& guestId, bool isGenerated,
                       std::initializer_list<Json::Member> own) {
  Json body = Json::Object({{"deviceId", deviceId},
                            {"guestId", guestId},
                            {"isGenerated", isGenerated},
                            {"locale", GetLocale::GetDefaultLocale()},
                            {"platform", kPlatform}});
  for (const auto& [key, value] : own) body.Set(key, value);
  return body.Dump(JsonStyle::Ascii);
}

std::string RegistrationBody(const std::string& registrationId) {
  return TemplateBody(R"({{ userToken:"{0}", platform:{1}, registrationId:"{2}" }})", UserToken(), kPlatform,
                      registrationId);
}

}  // namespace

void Webservice::SendDeviceToken(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                                 bool confirmLogin, RequestCallback callback) {
  const auto body = SignInBody(deviceId, uniqueId, isGenerated, {{"confirmLogin", confirmLogin}});
  Send(area::kLogin, "Guest", body, callback);
}

void Webservice::SendFacebookAndDeviceToken(const std::optional<std::string>& uniqueId, const std::string& deviceId,
                                            bool confirmLogin, RequestCallback callback) {
  const auto body = SignInBody(
      deviceId, ToJson(uniqueId), false,
      {{"facebookToken", partners_ ? partners_->FacebookAccessToken() : ""}, {"confirmLogin", confirmLogin}});
  Send(area::kLogin, "Facebook", body, callback);
}

void Webservice::SendFacebookWebGLAndDeviceToken(const std::optional<std::string>& uniqueId,
                                                 const std::string& deviceId, bool confirmLogin,
                                                 RequestCallback callback) {
  SendFacebookAndDeviceToken(uniqueId, deviceId, confirmLogin, callback);
}

void Webservice::SendGoogleAndDeviceToken(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                                          bool confirmLogin, RequestCallback callback) {
  const auto body =
      SignInBody(deviceId, uniqueId, isGenerated,
                 {{"googleToken", partners_ ? partners_->GoogleToken() : ""}, {"confirmLogin", confirmLogin}});
  Send(area::kLogin, "Google", body, callback);
}

void Webservice::AppleSignIn(const std::string& uniqueId,
                             const signin::DeviceIdentifierAndAppleSignInInfo& appleSignInInfo, bool isGenerated,
                             bool confirmLogin, const std::optional<std::string>& displayName,
                             RequestCallback callback) {
  const auto body = SignInBody(appleSignInInfo.deviceIdentifier, uniqueId, isGenerated,
                               {{"appleToken", ToJson(appleSignInInfo.userInfo.idToken)},
                                {"confirmLogin", confirmLogin},
                                {"displayName", ToJson(displayName)}});
  Send(area::kLogin, "Apple", body, callback);
}

void Webservice::AppleQuickSignIn(const std::string& uniqueId,
                                  const signin::DeviceIdentifierAndAppleSignInInfo& appleSignInInfo, bool isGenerated,
                                  bool confirmLogin, const std::optional<std::string>& displayName,
                                  RequestCallback callback) {
  const auto body = SignInBody(appleSignInInfo.deviceIdentifier, uniqueId, isGenerated,
                               {{"appleUserId", ToJson(appleSignInInfo.userInfo.userId)},
                                {"appleTaveloSignInToken", ToJson(appleSignInInfo.appleTaveloSignInToken)},
                                {"confirmLogin", confirmLogin},
                                {"displayName", ToJson(displayName)}});
  Send(area::kLogin, "AppleQuick", body, callback);
}

void Webservice::AppleLogin(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                            RequestCallback callback) {
  const auto identity = partners_ ? partners_->GetAppleAuthData() : signin::AppleAuthenticationData();
  const auto body = TemplateBody(
      R"({{ newDeviceId: "{0}", deviceId: "{1}", locale: "{2}", platform:{3}, publicKeyUrl:"{4}", )"
      R"(signature:"{5}", salt:"{6}", timestamp:"{7}", playerId:"{8}", bundleId:"{9}", isGenerated: {10} }})",
      uniqueId, deviceId, GetLocale::GetDefaultLocale(), Platform, identity.PublicKeyUrl, identity.Signature,
      identity.Salt, identity.Timestamp, identity.PlayerId, identity.BundleId, isGenerated);
  Send(area::kSecurity, "AppleLogin", body, callback);
}

void Webservice::RequestDeleteAccount(RequestCallback callback) {
  const auto body = WriteJson(BuilderServiceUserTokenGuestId{Signed(), Prefs().GetString(kUniquePlayerIdKey)});
  Send(area::kLogin, "DeleteAccount", body, callback);
}

void Webservice::ReactivateDeletedAccount(const std::string& userToken, RequestCallback callback) {
  const auto body = WriteJson(BuilderServiceUserToken{userToken, Platform});
  Send(area::kLogin, "ReactivateDeletedAccount", body, callback);
}

void Webservice::SaveUserEmail(const std::string& email, RequestCallback callback) {
  const auto body = WriteJson(BuilderServiceSaveUserEmail{Signed(), email});
  Send(area::kSecurity, "SaveUserEmail", body, callback);
}

void Webservice::RegisterForPushNotificationsOnWebService(RequestCallback callback, const std::string& objectId) {
  const auto body =
      TemplateBody(R"({{ userToken:"{0}",deviceId:"{1}",notificationType:{2},notificationId:"{3}", platform:{4} }})",
                   UserToken(), DeviceUniqueIdentifier(), kNotificationType, objectId, Platform);
  Send(area::kPush, "RegisterDevice", body, callback);
}

void Webservice::RegisterFirebaseDevice(RequestCallback callback, const std::string& registrationId) {
  Send(area::kPush, "RegisterFirebaseDevice", RegistrationBody(registrationId), callback);
}

Task<Result<std::string>> Webservice::RegisterFirebaseDeviceAsync(std::string registrationId, CancellationToken token) {
  co_return co_await Post(area::kPush, "RegisterFirebaseDevice", RegistrationBody(registrationId), token);
}

}  // namespace zedivi::webservice
