#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "signin/sign_in_records.h"
#include "web/client.h"

namespace zedivi::signin {

struct IPartnerCredentials;

/// These web calls of the feature, in each scene that makes them. `Webservice` answers with them.
class AccountCalls final : public Component {
 public:
  // Sign-in.
  void SendDeviceToken(const std::string& uniqueId, const std::string& deviceId, bool isGenerated, bool confirmLogin,
                       web::RequestCallback callback);
  void SendFacebookAndDeviceToken(const std::optional<std::string>& uniqueId, const std::string& deviceId,
                                  bool confirmLogin, web::RequestCallback callback);
  void SendGoogleAndDeviceToken(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                                bool confirmLogin, web::RequestCallback callback);
  void AppleSignIn(const std::string& uniqueId, const DeviceIdentifierAndAppleSignInInfo& appleSignInInfo,
                   bool isGenerated, bool confirmLogin, const std::optional<std::string>& displayName,
                   web::RequestCallback callback);
  void AppleQuickSignIn(const std::string& uniqueId, const DeviceIdentifierAndAppleSignInInfo& appleSignInInfo,
                        bool isGenerated, bool confirmLogin, const std::optional<std::string>& displayName,
                        web::RequestCallback callback);
  void AppleLogin(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                  web::RequestCallback callback);

  // The account and the device.
  void SaveUserEmail(const std::string& email, web::RequestCallback callback);
  void RequestDeleteAccount(web::RequestCallback callback);
  void ReactivateDeletedAccount(const std::string& userToken, web::RequestCallback callback);
  void RegisterForPushNotificationsOnWebService(web::RequestCallback callback, const std::string& objectId);
  void RegisterFirebaseDevice(web::RequestCallback callback, const std::string& registrationId);
  Task<Result<std::string>> RegisterFirebaseDeviceAsync(std::string registrationId, CancellationToken token);

 private:
  Inject<web::WebClient> client_;
  InjectOptional<IPartnerCredentials> partners_;
};

}  // namespace zedivi::signin
