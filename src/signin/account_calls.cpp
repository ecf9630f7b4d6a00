/*
 * Builds the bodies of the account's web calls and sends them: the sign-in routes, the mail
 * address, deletion and its reversal, and the registration for push messages. The sign-ins share
 * `SignInBody`, which puts the common members first and the route's own after them; other calls
 * write a record as JSON or fill a fixed text template. Answers go untouched to the caller's
 * callback, or to a task in the one asynchronous variant. The client is injected, while the
 * partners' credentials may be absent, in which case a sign-in still goes out with empty ones.
 */
#include "signin/account_calls.h"

#include "engine/io/preferences.h"
#include "foundation/config/setting_keys.h"
#include "foundation/platform/device.h"
#include "signin/endpoints.h"
#include "signin/partner_credentials.h"
#include "signin/requests.h"
#include "web/bodies.h"
#include "web/collaborators.h"

namespace zedivi::signin {

using namespace web;
namespace {

constexpr int kNotificationType = 1;

/// What every sign-in sends, followed by its route's own members.
std::string SignInBody(const std::string& deviceId, const Json& guestId, bool isGenerated,
                       std::initializer_list<Json::Member> own) {
  // `guestId` comes as `Json` and not as a string, so that a route whose id is optional can pass
  // it through `ToJson`.
  Json body = Json::Object({{"deviceId", deviceId},
                            {"guestId", guestId},
                            {"isGenerated", isGenerated},
                            {"locale", GetLocale::GetDefaultLocale()},
                            {"platform", kPlatform}});
  // The route's keys should differ from the five above, which are already set.
  for (const auto& [key, value] : own) body.Set(key, value);
  return body.Dump(JsonStyle::Ascii);
}

std::string RegistrationBody(const std::string& registrationId) {
  // Doubled braces stand for literal ones, and single braces name a member of the record. The
  // quotes belong to the template: the token "t", platform 2 and the id "abc" give `{
  // userToken:"t", platform:2, registrationId:"abc" }`. The keys stay unquoted, unlike those that
  // `WriteJson` writes.
  return FormBody(R"({{ userToken:"{userToken}", platform:{platform}, registrationId:"{registrationId}" }})",
                  RegisterFirebaseDeviceRequest{UserToken(), kPlatform, registrationId});
}

}  // namespace

void AccountCalls::SendDeviceToken(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                                   bool confirmLogin, LoginCallback callback) {
  // `SignInBody` takes the device first and the guest id second, the reverse of this method's
  // parameters. Both convert from strings, so a swap would still compile and sign in with the
  // wrong ids.
  const auto body = SignInBody(deviceId, uniqueId, isGenerated, {{"confirmLogin", confirmLogin}});
  client_->Send(kGuest, body, std::move(callback));
}

void AccountCalls::SendFacebookAndDeviceToken(const std::optional<std::string>& uniqueId, const std::string& deviceId,
                                              bool confirmLogin, LoginCallback callback) {
  // `isGenerated` is fixed to false, as this route's callers have no such flag to give. The access
  // token is fetched at the moment of the call; without `partners_` it is empty and the request is
  // sent all the same.
  const auto body = SignInBody(
      deviceId, ToJson(uniqueId), false,
      {{"facebookToken", partners_ ? partners_->FacebookAccessToken() : ""}, {"confirmLogin", confirmLogin}});
  client_->Send(kFacebook, body, std::move(callback));
}

void AccountCalls::SendFacebookWebGLAndDeviceToken(const std::optional<std::string>& uniqueId,
                                                   const std::string& deviceId, bool confirmLogin,
                                                   LoginCallback callback) {
  // Same body and same endpoint as the other Facebook sign-in, so a change there reaches this one
  // too.
  SendFacebookAndDeviceToken(uniqueId, deviceId, confirmLogin, std::move(callback));
}

void AccountCalls::SendGoogleAndDeviceToken(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                                            bool confirmLogin, LoginCallback callback) {
  // The Google token is not a parameter either: it is asked of `partners_` now, so the sign-in
  // with the partner has to come before this call.
  const auto body =
      SignInBody(deviceId, uniqueId, isGenerated,
                 {{"googleToken", partners_ ? partners_->GoogleToken() : ""}, {"confirmLogin", confirmLogin}});
  client_->Send(kGoogle, body, std::move(callback));
}

void AccountCalls::AppleSignIn(const std::string& uniqueId, const DeviceIdentifierAndAppleSignInInfo& appleSignInInfo,
                               bool isGenerated, bool confirmLogin, const std::optional<std::string>& displayName,
                               LoginCallback callback) {
  // The device id comes out of `appleSignInInfo`, where the other routes get it as a parameter.
  // `displayName` may be absent, hence `ToJson`.
  const auto body = SignInBody(appleSignInInfo.deviceIdentifier, uniqueId, isGenerated,
                               {{"appleToken", ToJson(appleSignInInfo.userInfo.idToken)},
                                {"confirmLogin", confirmLogin},
                                {"displayName", ToJson(displayName)}});
  client_->Send(kApple, body, std::move(callback));
}

void AccountCalls::AppleQuickSignIn(const std::string& uniqueId,
                                    const DeviceIdentifierAndAppleSignInInfo& appleSignInInfo, bool isGenerated,
                                    bool confirmLogin, const std::optional<std::string>& displayName,
                                    LoginCallback callback) {
  // In place of the identity token that `AppleSignIn` sends, this route names the Apple user and
  // adds the sign-in token held in `appleSignInInfo`. The rest of the body is the same, but the
  // endpoint differs.
  const auto body = SignInBody(appleSignInInfo.deviceIdentifier, uniqueId, isGenerated,
                               {{"appleUserId", ToJson(appleSignInInfo.userInfo.userId)},
                                {"appleTaveloSignInToken", ToJson(appleSignInInfo.appleTaveloSignInToken)},
                                {"confirmLogin", confirmLogin},
                                {"displayName", ToJson(displayName)}});
  client_->Send(kAppleQuick, body, std::move(callback));
}

void AccountCalls::AppleLogin(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                              LoginCallback callback) {
  // Without `partners_` the identity is a default-made record, and the request still goes out.
  const auto identity = partners_ ? partners_->GetAppleAuthData() : AppleAuthenticationData();
  // Here `uniqueId` travels as `newDeviceId`, not as `guestId`. The record is filled by position,
  // so its arguments must follow the order of its members, and several neighbours are strings that
  // a swap would exchange without an error. `platform` and `isGenerated` stand without quotes, as
  // a number and a truth value.
  const auto body = FormBody(
      R"({{ newDeviceId: "{newDeviceId}", deviceId: "{deviceId}", locale: "{locale}", platform:{platform}, publicKeyUrl:"{publicKeyUrl}", signature:"{signature}", salt:"{salt}", timestamp:"{timestamp}", playerId:"{playerId}", bundleId:"{bundleId}", isGenerated: {isGenerated} }})",
      AppleLoginRequest{uniqueId, deviceId, GetLocale::GetDefaultLocale(), kPlatform, identity.PublicKeyUrl,
                        identity.Signature, identity.Salt, identity.Timestamp, identity.PlayerId, identity.BundleId,
                        isGenerated});
  client_->Send(kAppleLogin, body, std::move(callback));
}

void AccountCalls::SaveUserEmail(const std::string& email, RequestCallback callback) {
  const auto body = WriteJson(BuilderServiceSaveUserEmail{Signed(), email});
  client_->Send(kSaveUserEmail, body, std::move(callback));
}

void AccountCalls::RequestDeleteAccount(RequestCallback callback) {
  // The guest id is read from the preferences at the time of the call, so the caller passes
  // nothing but the callback.
  const auto body = WriteJson(BuilderServiceUserTokenGuestId{Signed(), Prefs().GetString(kUniquePlayerIdKey)});
  client_->Send(signin::kDeleteAccount, body, std::move(callback));
}

void AccountCalls::ReactivateDeletedAccount(const std::string& userToken, RequestCallback callback) {
  // The token is the caller's and not `UserToken()`: the account's sign-in was refused, and the
  // token of that refusal is what names it. The platform is therefore set by hand, without
  // `Signed()`.
  const auto body = WriteJson(BuilderServiceUserToken{userToken, kPlatform});
  client_->Send(signin::kReactivateDeletedAccount, body, std::move(callback));
}

void AccountCalls::RegisterForPushNotificationsOnWebService(RequestCallback callback, const std::string& objectId) {
  // `objectId` travels as `notificationId`. The device id is asked of the platform here, whereas
  // the sign-ins are given theirs.
  const auto body = FormBody(
      R"({{ userToken:"{userToken}",deviceId:"{deviceId}",notificationType:{notificationType},notificationId:"{notificationId}", platform:{platform} }})",
      RegisterDeviceRequest{UserToken(), DeviceUniqueIdentifier(), kNotificationType, objectId, kPlatform});
  client_->Send(kRegisterDevice, body, std::move(callback));
}

void AccountCalls::RegisterFirebaseDevice(RequestCallback callback, const std::string& registrationId) {
  // Shares its body with the asynchronous variant below, so both register in the same form.
  client_->Send(kRegisterFirebaseDevice, RegistrationBody(registrationId), std::move(callback));
}

// `registrationId` is taken by value because a coroutine may outlive the caller's string; the copy
// lives in its frame.
Task<Result<std::string>> AccountCalls::RegisterFirebaseDeviceAsync(std::string registrationId,
                                                                    CancellationToken token) {
  // The body is a temporary of the awaited expression, so it lasts until the answer has come.
  co_return co_await client_->Post(kRegisterFirebaseDevice, RegistrationBody(registrationId), token);
}

}  // namespace zedivi::signin
