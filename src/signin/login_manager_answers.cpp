#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "foundation/config/setting_keys.h"
#include "foundation/platform/device.h"
#include "foundation/session/const.h"
#include "foundation/session/persistent_data.h"
#include "signin/active_logins.h"
#include "signin/facebook/facebook_wrapper.h"
#include "signin/login_manager.h"
#include "signin/login_streams.h"
#include "signin/protected_values.h"
#include "signin/setting_keys.h"
#include "web/transport/http_exchange.h"

namespace zedivi::signin {
namespace {

using signin::LoginStatusEnum;
using enum signin::LoginStatusEnum;

std::string WithoutSecrets(Json answer) {
  if (!answer.IsObject()) return "(not an object)";
  for (const char* key : {"ut", "gid", "ast"}) {
    if (answer.Has(key)) answer.Set(key, "");
  }
  return answer.Dump();
}

}  // namespace

void LoginManager::Fail(std::string error, void (animbind::SignInFlowReceiver::*trigger)()) {
  Log(LogLevel::Error, std::move(error));
  ((*flow).*trigger)();
}

void LoginManager::ReceiveToken(const web::HttpExchange& request) {
  const int resends = std::exchange(resends_, 0);
  if (request.error || !request.IsSuccess()) {
    return Fail(fmt::format("Error in login webservice: {0}", request.error.value_or("")));
  }
  const Json answer = Json::TryParse(request.Text()).value_or(Json());
  LogDebug("Receive Token, server response: {}", WithoutSecrets(answer));
  if (!answer.Has("ls")) return Fail("Login status not present in Login answer!");
  const int status = answer["ls"].ToInt().value_or(0);
  if (status == 0) return Fail("Big error in login webservice => receive 0 in login Status!");
  const auto flags = static_cast<LoginStatusEnum>(status);

  if (const auto welcomePack = answer["ir"].ToInt()) config->SetInt(signin::kWelcomePackKey, *welcomePack);
  if (HasAnyFlag(flags, InvalidLogin | MustRegenerateId)) {
    Prefs().Delete(kGuestId);
    Prefs().Delete(kNewGuestId);
    Prefs().Save();
  }
  if (HasAnyFlag(flags, InvalidLogin)) {
    ForgetAppleSignIn();
    return Fail(fmt::format("Login Impossible error: {0}", status));
  }

  const bool pending = !Confirmed() && HasAnyFlag(flags, AccountWillBeSwitched | AccountWillBeLost);
  if (!HasAnyFlag(flags, LoginKO | ErrorWhileLogin) && (HasAnyFlag(flags, LoginOK) || pending)) {
    TakeSession(answer, flags, pending);
  } else if (HasAnyFlag(flags, MustRegenerateId) && resends < kMaxResends) {
    resends_ = resends + 1;
    SendAgain();
  } else {
    TakeRefusal(answer, flags);
  }
}

void LoginManager::TakeRefusal(const Json& answer, LoginStatusEnum flags) {
  if (Route() == LoginType::AppleSignIn) ForgetAppleSignIn();
  using Flow = animbind::SignInFlowReceiver;
  auto trigger = &Flow::FalseSet;
  if (HasAnyFlag(flags, AccountDeactivated)) {
    trigger = &Flow::AccountDeactivatedSet;
  } else if (HasAnyFlag(flags, AccountToBeDeleted)) {
    reactivateDeletedAccountUserToken_ = answer["ut"].ToText().value_or("");
    trigger = &Flow::AccountToBeDeletedTriggerSet;
  }
  Fail(fmt::format("Login Ko Status: {0}", static_cast<int>(flags)), trigger);
}

void LoginManager::TakeSession(const Json& answer, LoginStatusEnum flags, bool pending) {
  if (pending) ForgetAppleSignIn();
  const auto linkTypes = answer["lt"].ToInt();
  if (!linkTypes) return Fail("Link types not present in Login answer!");
  config->SetInt(kUserAccountLinkTypesKey, *linkTypes);

  bool isInstall = HasAnyFlag(flags, IsInstall);
  using Flow = animbind::SignInFlowReceiver;
  for (const auto& [parameter, route] : {std::pair(&Flow::FirstGoogleDeviceInstallSet, LoginType::Google),
                                         std::pair(&Flow::FirstFacebookDeviceInstallSet, LoginType::Facebook),
                                         std::pair(&Flow::FirstAppleDeviceInstallSet, LoginType::AppleSignIn)}) {
    const bool first = Route() == route && HasAnyFlag(flags, IsFirstPartnerLogin);
    ((*flow).*parameter)(first);
    isInstall |= first;
  }

  if (answer["ut"].IsNull() && !pending) return Fail("Login token not present in Login answer!");
  const std::string token = answer["ut"].ToText().value_or("");
  const std::string uid = token.substr(0, token.find('.'));
  const bool facebookUser = facebookWrapper_->CurrentFacebookStatus().IsLoggedIn;
  config->SetString(PersistentData::UserToken, pending && token.empty() ? "avnvs" : token);
  config->SetString(PersistentData::UidKey, uid);
  config->SetBool(kFacebookUserKey, facebookUser);
  config->SetBool(signin::kUserLogInfoReceivedKey, true);
  if (!pending) {
    if (facebookUser) Prefs().SetInt(Const::HasBeenFacebookConnected, 1);
    if (const auto guestId = answer["gid"].ToText()) {
      Prefs().SetString(kGuestId, *guestId);
      Prefs().Delete(kNewGuestId);
    }
    if (const auto quickToken = answer["ast"].ToText()) Prefs().SetString(kAppleServerToken, Protect(*quickToken));
    Prefs().Save();
  }

  flow->IsInstallSet(HasAnyFlag(flags, IsInstall));
  flow->WillChangeAccountSet(HasAnyFlag(flags, AccountWillBeSwitched));
  flow->WillDestroyStoredAccountSet(HasAnyFlag(flags, AccountWillBeLost));
  flow->TrueSet();
  if (HasAnyFlag(flags, AccountLost)) LogInfo("Local account destroyed !");
  if (HasAnyFlag(flags, AccountSwitched)) LogInfo("Local account switched !");
  LogInfo("UDID : {}", DeviceUniqueIdentifier());
  WarnOnce(HasAnyFlag(flags, AccountWillBeLost));
  isInstallSetter_->Set(isInstall);
  if (!pending) activeLoginsService_->AddLoginType(LoginTypePrefHelper::Get(), uid);
}

void LoginManager::WarnOnce(bool accountWillBeLost) {
  constexpr char kName[] = "RiskyUpdateToNewLoginSystem";
  flow->RiskyUpdateToNewLoginSystemSet(Prefs().GetInt(kName, accountWillBeLost) == 1);
  Prefs().SetInt(kName, 0);
  Prefs().Save();
}

}  // namespace zedivi::signin
