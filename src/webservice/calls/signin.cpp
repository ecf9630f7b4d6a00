/*
 * Forwards sign-in, account and push registration requests to accountCalls_. Apart from
 * RegisterFirebaseDeviceAsync, which returns a task, the methods answer through a callback that is
 * moved into the callee. Identifiers are passed on by reference and unchecked, so an empty or
 * unset one reaches the callee unchanged.
 */
#include "signin/account_calls.h"
#include "webservice/webservice.h"

namespace zedivi::webservice {

// The two flags are adjacent bools, so a swap compiles without a word. The order is isGenerated
// and then confirmLogin, as in the Google and Apple sign-ins.
void Webservice::SendDeviceToken(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                                 bool confirmLogin, RequestCallback callback) {
  accountCalls_->SendDeviceToken(uniqueId, deviceId, isGenerated, confirmLogin, std::move(callback));
}

// The unique id is optional here, and an unset one is passed on as unset and not turned into an
// empty string. There is also no isGenerated flag, so the only bool is confirmLogin.
void Webservice::SendFacebookAndDeviceToken(const std::optional<std::string>& uniqueId, const std::string& deviceId,
                                            bool confirmLogin, RequestCallback callback) {
  accountCalls_->SendFacebookAndDeviceToken(uniqueId, deviceId, confirmLogin, std::move(callback));
}

// Ends in the same call as SendFacebookAndDeviceToken with the same arguments, so a change to that
// call reaches both entry points.
void Webservice::SendFacebookWebGLAndDeviceToken(const std::optional<std::string>& uniqueId,
                                                 const std::string& deviceId, bool confirmLogin,
                                                 RequestCallback callback) {
  accountCalls_->SendFacebookAndDeviceToken(uniqueId, deviceId, confirmLogin, std::move(callback));
}

void Webservice::SendGoogleAndDeviceToken(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                                          bool confirmLogin, RequestCallback callback) {
  accountCalls_->SendGoogleAndDeviceToken(uniqueId, deviceId, isGenerated, confirmLogin, std::move(callback));
}

// The device identifier travels inside appleSignInInfo and not as a separate string. A display
// name that is not set stays unset on the way through.
void Webservice::AppleSignIn(const std::string& uniqueId,
                             const signin::DeviceIdentifierAndAppleSignInInfo& appleSignInInfo, bool isGenerated,
                             bool confirmLogin, const std::optional<std::string>& displayName,
                             RequestCallback callback) {
  accountCalls_->AppleSignIn(uniqueId, appleSignInInfo, isGenerated, confirmLogin, displayName, std::move(callback));
}

// Takes exactly what AppleSignIn takes but goes to its own call, so the two are easy to mix up and
// the compiler will not tell them apart.
void Webservice::AppleQuickSignIn(const std::string& uniqueId,
                                  const signin::DeviceIdentifierAndAppleSignInInfo& appleSignInInfo, bool isGenerated,
                                  bool confirmLogin, const std::optional<std::string>& displayName,
                                  RequestCallback callback) {
  accountCalls_->AppleQuickSignIn(uniqueId, appleSignInInfo, isGenerated, confirmLogin, displayName,
                                  std::move(callback));
}

// Takes a plain device id where the other two Apple calls take the sign-in info, and has neither a
// confirmLogin flag nor a display name to hand on.
void Webservice::AppleLogin(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                            RequestCallback callback) {
  accountCalls_->AppleLogin(uniqueId, deviceId, isGenerated, std::move(callback));
}

void Webservice::SaveUserEmail(const std::string& email, RequestCallback callback) {
  accountCalls_->SaveUserEmail(email, std::move(callback));
}

void Webservice::RequestDeleteAccount(RequestCallback callback) {
  return accountCalls_->RequestDeleteAccount(std::move(callback));
}

// The caller supplies the user token as an argument; this method does not look one up.
void Webservice::ReactivateDeletedAccount(const std::string& userToken, RequestCallback callback) {
  return accountCalls_->ReactivateDeletedAccount(userToken, std::move(callback));
}

// The callback comes first in both push registrations that use one, while the sign-in methods
// above take it last.
void Webservice::RegisterForPushNotificationsOnWebService(RequestCallback callback, const std::string& objectId) {
  accountCalls_->RegisterForPushNotificationsOnWebService(std::move(callback), objectId);
}

void Webservice::RegisterFirebaseDevice(RequestCallback callback, const std::string& registrationId) {
  accountCalls_->RegisterFirebaseDevice(std::move(callback), registrationId);
}

// The task form of RegisterFirebaseDevice. The id is taken by value and moved into the callee, so
// the caller's string need not outlive the call while the task is running.
Task<Result<std::string>> Webservice::RegisterFirebaseDeviceAsync(std::string registrationId, CancellationToken token) {
  return accountCalls_->RegisterFirebaseDeviceAsync(std::move(registrationId), std::move(token));
}

}  // namespace zedivi::webservice
