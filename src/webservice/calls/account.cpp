/*
 * Builds the bodies for sign-in, the account's email and device registration, and sends them. The
 * guest, Facebook, Google and both Apple ID routes extend one shared JSON object, while Game
 * Center and the registrations fill a text template through `FormBody`. A body is finished before
 * `Send` or `Post` gets it, so a token read from `partners_` is the one held when the call was
 * made, whatever happens during later tries. Callbacks are passed on untouched, which leaves
 * judging the answer to the caller.
 */
#include "engine/io/preferences.h"
#include "foundation/config/setting_keys.h"
#include "foundation/platform/device.h"
#include "signin/endpoints.h"
#include "signin/partner_credentials.h"
#include "signin/requests.h"
#include "web/collaborators.h"
#include "webservice/calls/reading.h"

namespace zedivi::webservice {

using namespace web;
namespace {

// Goes out with `RegisterForPushNotificationsOnWebService` alone; the Firebase registration body
// has no such field.
constexpr int kNotificationType = 1;

/// What every sign-in sends, followed by its route's own members.
std::string SignInBody(const std::string& deviceId, const Json& guestId, bool isGenerated,
                       std::initializer_list<Json::Member> own) {
  // `guestId` comes in as `Json` and not as a string, so that the Facebook route can pass an
  // optional id through `ToJson`.
  Json body = Json::Object({{"deviceId", deviceId},
                            {"guestId", guestId},
                            {"isGenerated", isGenerated},
                            {"locale", GetLocale::GetDefaultLocale()},
                            {"platform", kPlatform}});
  // The route's members join the five shared ones in the same object, so their keys should differ
  // from those. A guest body ends with six members, and a quick Apple one with nine.
  for (const auto& [key, value] : own) body.Set(key, value);
  return body.Dump(JsonStyle::Ascii);
}

std::string RegistrationBody(const std::string& registrationId) {
  // Both Firebase registration calls use this body, so they cannot drift apart. The struct is
  // filled by position, so these values must follow the order of its members.
  return FormBody(R"({{ userToken:"{userToken}", platform:{platform}, registrationId:"{registrationId}" }})",
                  signin::RegisterFirebaseDeviceRequest{UserToken(), kPlatform, registrationId});
}

}  // namespace

void Webservice::SendDeviceToken(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                                 bool confirmLogin, RequestCallback callback) {
  // The order of the ids turns round here: the method takes `uniqueId` first, `SignInBody` takes
  // the device id first. With `uniqueId` "g1" and `deviceId` "d1", the body has `guestId` "g1" and
  // `deviceId` "d1".
  const auto body = SignInBody(deviceId, uniqueId, isGenerated, {{"confirmLogin", confirmLogin}});
  Send(signin::kGuest, body, callback);
}

void Webservice::SendFacebookAndDeviceToken(const std::optional<std::string>& uniqueId, const std::string& deviceId,
                                            bool confirmLogin, RequestCallback callback) {
  // The literal false is `isGenerated`, which this route does not let its caller choose. Without
  // `partners_` the request still goes out, with an empty token.
  const auto body = SignInBody(
      deviceId, ToJson(uniqueId), false,
      {{"facebookToken", partners_ ? partners_->FacebookAccessToken() : ""}, {"confirmLogin", confirmLogin}});
  Send(signin::kFacebook, body, callback);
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
  Send(signin::kGoogle, body, callback);
}

void Webservice::AppleSignIn(const std::string& uniqueId,
                             const signin::DeviceIdentifierAndAppleSignInInfo& appleSignInInfo, bool isGenerated,
                             bool confirmLogin, const std::optional<std::string>& displayName,
                             RequestCallback callback) {
  // `idToken` and `displayName` go through `ToJson`, which lets a missing display name be passed
  // on without a branch here.
  const auto body = SignInBody(appleSignInInfo.deviceIdentifier, uniqueId, isGenerated,
                               {{"appleToken", ToJson(appleSignInInfo.userInfo.idToken)},
                                {"confirmLogin", confirmLogin},
                                {"displayName", ToJson(displayName)}});
  Send(signin::kApple, body, callback);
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
  Send(signin::kAppleQuick, body, callback);
}

void Webservice::AppleLogin(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                            RequestCallback callback) {
  // A default record stands in when there are no partners, so the request is sent either way and
  // the template below needs no second form.
  const auto identity = partners_ ? partners_->GetAppleAuthData() : signin::AppleAuthenticationData();
  // `uniqueId` becomes `newDeviceId`, and `deviceId` keeps its name. Text values have their quotes
  // in the template, while `platform` and `isGenerated` are bare, so a new text field needs its
  // own quotes.
  const auto body = FormBody(
      R"({{ newDeviceId: "{newDeviceId}", deviceId: "{deviceId}", locale: "{locale}", platform:{platform}, publicKeyUrl:"{publicKeyUrl}", signature:"{signature}", salt:"{salt}", timestamp:"{timestamp}", playerId:"{playerId}", bundleId:"{bundleId}", isGenerated: {isGenerated} }})",
      signin::AppleLoginRequest{uniqueId, deviceId, GetLocale::GetDefaultLocale(), Platform, identity.PublicKeyUrl,
                                identity.Signature, identity.Salt, identity.Timestamp, identity.PlayerId,
                                identity.BundleId, isGenerated});
  Send(signin::kAppleLogin, body, callback);
}

void Webservice::SaveUserEmail(const std::string& email, RequestCallback callback) {
  const auto body = WriteJson(BuilderServiceSaveUserEmail{Signed(), email});
  Send(signin::kSaveUserEmail, body, callback);
}

void Webservice::RegisterForPushNotificationsOnWebService(RequestCallback callback, const std::string& objectId) {
  const auto body = FormBody(
      R"({{ userToken:"{userToken}",deviceId:"{deviceId}",notificationType:{notificationType},notificationId:"{notificationId}", platform:{platform} }})",
      signin::RegisterDeviceRequest{UserToken(), DeviceUniqueIdentifier(), kNotificationType, objectId, Platform});
  Send(signin::kRegisterDevice, body, callback);
}

void Webservice::RegisterFirebaseDevice(RequestCallback callback, const std::string& registrationId) {
  Send(signin::kRegisterFirebaseDevice, RegistrationBody(registrationId), callback);
}

Task<Result<std::string>> Webservice::RegisterFirebaseDeviceAsync(std::string registrationId, CancellationToken token) {
  // The body is a temporary that `Post` takes by reference. It lives until the whole `co_await`
  // expression ends, so it must be built inside that expression or kept in a local.
  co_return co_await Post(signin::kRegisterFirebaseDevice, RegistrationBody(registrationId), token);
}

}  // namespace zedivi::webservice
