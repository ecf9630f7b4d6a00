/*
 * Declares one scene component that answers five service interfaces, so sign-in, account and push
 * code can each depend on a narrow interface while a single object holds the web client. The
 * sign-in calls take the ids of player and device and report through a LoginCallback. The account
 * and device calls report through a web::RequestCallback, except for one that returns a task.
 */
#pragma once

#include <optional>
#include <string>

#include "analytics/kits/push_handler.h"
#include "engine/scene/component.h"
#include "signin/delete_account_service.h"
#include "signin/sign_in_records.h"
#include "signin/sign_in_services.h"
#include "ui/popups/popup_save_email.h"
#include "web/client.h"

namespace zedivi::signin {

// The forward declaration is enough while the header only names the type as the argument of
// `partners_`; code that reads the credentials needs the full definition.
struct IPartnerCredentials;

/// These web calls of the feature, in each scene that makes them, bound under the interfaces that they answer.
class AccountCalls final : public Component,
                           public Implements<ISignInService, IDeviceRegistrationService, IDeleteAccountService,
                                             analytics::IRegisterPushDeviceService, ui::ISaveUserEmailService> {
 public:
  // Sign-in.
  void SendDeviceToken(const std::string& uniqueId, const std::string& deviceId, bool isGenerated, bool confirmLogin,
                       LoginCallback callback) override;
  // `uniqueId` is optional in the Facebook calls, so the body has to handle a caller that has no
  // id to give.
  void SendFacebookAndDeviceToken(const std::optional<std::string>& uniqueId, const std::string& deviceId,
                                  bool confirmLogin, LoginCallback callback) override;
  void SendFacebookWebGLAndDeviceToken(const std::optional<std::string>& uniqueId, const std::string& deviceId,
                                       bool confirmLogin, LoginCallback callback) override;
  void SendGoogleAndDeviceToken(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                                bool confirmLogin, LoginCallback callback) override;
  void AppleSignIn(const std::string& uniqueId, const DeviceIdentifierAndAppleSignInInfo& appleSignInInfo,
                   bool isGenerated, bool confirmLogin, const std::optional<std::string>& displayName,
                   LoginCallback callback) override;
  void AppleQuickSignIn(const std::string& uniqueId, const DeviceIdentifierAndAppleSignInInfo& appleSignInInfo,
                        bool isGenerated, bool confirmLogin, const std::optional<std::string>& displayName,
                        LoginCallback callback) override;
  // Unlike the two calls above, it takes a plain device id and has no `confirmLogin` flag.
  void AppleLogin(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                  LoginCallback callback) override;

  // The account and the device.
  void SaveUserEmail(const std::string& email, web::RequestCallback callback) override;
  void RequestDeleteAccount(web::RequestCallback callback) override;
  void ReactivateDeletedAccount(const std::string& userToken, web::RequestCallback callback) override;
  // The callback comes first here and in the next method, but last in the other calls.
  void RegisterForPushNotificationsOnWebService(web::RequestCallback callback, const std::string& objectId) override;
  void RegisterFirebaseDevice(web::RequestCallback callback, const std::string& registrationId) override;
  // The id is taken by value, so a coroutine keeps its own copy while suspended and does not
  // depend on the caller's string.
  Task<Result<std::string>> RegisterFirebaseDeviceAsync(std::string registrationId, CancellationToken token) override;

 private:
  Inject<web::WebClient> client_;
  // Optional, so the component can be built where no credentials are bound; test it before use.
  InjectOptional<IPartnerCredentials> partners_;
};

}  // namespace zedivi::signin
