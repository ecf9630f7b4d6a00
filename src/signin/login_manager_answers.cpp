/*
 * Reads the server's answer to a login request and turns its status flags into a session, another
 * try with a new guest id, or a refusal. `ReceiveToken` checks the answer and chooses,
 * `TakeSession` fills the configuration, the preferences and the graph's parameters, and
 * `TakeRefusal` picks the trigger for the failure. Failures pass through `Fail`, which logs and
 * then moves the graph. While a change of account waits for the player's consent, the session is
 * configured but its credentials are not stored.
 */
#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "engine/io/preferences.h"
#include "foundation/config/setting_keys.h"
#include "foundation/platform/device.h"
#include "foundation/session/const.h"
#include "foundation/session/persistent_data.h"
#include "signin/active_logins.h"
#include "signin/facebook/facebook_wrapper.h"
#include "signin/guest_id.h"
#include "signin/login_manager.h"
#include "signin/login_streams.h"
#include "signin/protected_values.h"
#include "signin/setting_keys.h"
#include "web/reading.h"

namespace zedivi::signin {
namespace {

using signin::LoginStatusEnum;
using enum signin::LoginStatusEnum;

// Secrets that are present are blanked and absent ones stay absent, so the log still shows which
// of them the server sent.
std::string WithoutSecrets(const std::optional<LoginAnswer>& answer) {
  if (!answer) return "(not an object)";
  LoginAnswer shown = *answer;
  for (auto* secret : {&shown.ut, &shown.gid, &shown.ast}) {
    if (*secret) *secret = "";
  }
  return WriteJson(shown);
}

}  // namespace

void LoginManager::Fail(std::string error, void (animbind::SignInFlowReceiver::*trigger)()) {
  Log(LogLevel::Error, std::move(error));
  ((*flow).*trigger)();
}

void LoginManager::ReceiveToken(const web::HttpExchange& request) {
  const auto received = web::ReadAnswer<LoginAnswer>(request);
  // Taken and reset at once, so that a later sign-in starts from zero however this answer ends;
  // only a resend puts the count back. With `kMaxResends` at 3, the first three answers that ask
  // for a new id each cause another request, and the fourth is refused.
  const int resends = std::exchange(resends_, 0);
  if (received.error == web::AnswerError::Failed) {
    return Fail(fmt::format("Error in login webservice: {0}", received.why));
  }
  // An answer that does not read lacks every key.
  const LoginAnswer answer = received.record.value_or(LoginAnswer());
  LogDebug("Receive Token, server response: {}", WithoutSecrets(received.record));
  // An answer that could not be read ends here too, as its empty record has no status.
  if (answer.ls.IsMissing()) return Fail("Login status not present in Login answer!");
  const int status = answer.ls.value;
  if (status == 0) return Fail("Big error in login webservice => receive 0 in login Status!");
  const auto flags = static_cast<LoginStatusEnum>(status);

  if (answer.ir) config->SetInt(signin::kWelcomePackKey, *answer.ir);
  // Both ids go before a resend, as `StoredOrNewGuestId` would otherwise send the rejected one
  // again.
  if (HasAnyFlag(flags, InvalidLogin | MustRegenerateId)) {
    ForgetGuestId();
    Prefs().Delete(kNewGuestId);
    Prefs().Save();
  }
  if (HasAnyFlag(flags, InvalidLogin)) {
    ForgetAppleSignIn();
    return Fail(fmt::format("Login Impossible error: {0}", status));
  }

  // Until the player has confirmed, a warning that the account will be switched or lost is taken
  // as a session even without `LoginOK`. Once confirmed, `LoginOK` is required.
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

void LoginManager::TakeRefusal(const LoginAnswer& answer, LoginStatusEnum flags) {
  if (Route() == LoginType::AppleSignIn) ForgetAppleSignIn();
  using Flow = animbind::SignInFlowReceiver;
  auto trigger = &Flow::FalseSet;
  // When both flags are set, a deactivated account wins over one that is to be deleted.
  if (HasAnyFlag(flags, AccountDeactivated)) {
    trigger = &Flow::AccountDeactivatedSet;
  } else if (HasAnyFlag(flags, AccountToBeDeleted)) {
    reactivateDeletedAccountUserToken_ = answer.ut.value_or("");
    trigger = &Flow::AccountToBeDeletedTriggerSet;
  }
  Fail(fmt::format("Login Ko Status: {0}", static_cast<int>(flags)), trigger);
}

void LoginManager::TakeSession(const LoginAnswer& answer, LoginStatusEnum flags, bool pending) {
  // Drops the Apple user id that was stored before the request, so that the next `AppleSignIn`
  // goes through the sheet.
  if (pending) ForgetAppleSignIn();
  if (!answer.lt) return Fail("Link types not present in Login answer!");
  config->SetInt(kUserAccountLinkTypesKey, *answer.lt);

  bool isInstall = HasAnyFlag(flags, IsInstall);
  using Flow = animbind::SignInFlowReceiver;
  for (const auto& [parameter, route] : {std::pair(&Flow::FirstGoogleDeviceInstallSet, LoginType::Google),
                                         std::pair(&Flow::FirstFacebookDeviceInstallSet, LoginType::Facebook),
                                         std::pair(&Flow::FirstAppleDeviceInstallSet, LoginType::AppleSignIn)}) {
    // Each session writes all three parameters, which clears an earlier true. On the Google route
    // with `IsFirstPartnerLogin` but not `IsInstall`, only the Google one becomes true;
    // `isInstallSetter_` then gets true, while the graph's own install parameter gets false.
    const bool first = Route() == route && HasAnyFlag(flags, IsFirstPartnerLogin);
    ((*flow).*parameter)(first);
    isInstall |= first;
  }

  if (!answer.ut && !pending) return Fail("Login token not present in Login answer!");
  const std::string token = answer.ut.value_or("");
  // The uid is what stands before the first dot: "77.abc" gives "77". Without a dot, `find`
  // returns npos and the whole token is the uid.
  const std::string uid = token.substr(0, token.find('.'));
  const bool facebookUser = facebookWrapper_->CurrentFacebookStatus().IsLoggedIn;
  config->SetString(PersistentData::UserToken, pending && token.empty() ? "avnvs" : token);
  config->SetString(PersistentData::UidKey, uid);
  config->SetBool(kFacebookUserKey, facebookUser);
  config->SetBool(signin::kUserLogInfoReceivedKey, true);
  if (!pending) {
    if (facebookUser) Prefs().SetInt(Const::HasBeenFacebookConnected, 1);
    // The id made on the device is dropped only once the server has given the one to keep. Without
    // `gid` it stays, and can be sent again.
    if (answer.gid) {
      StoreGuestId(*answer.gid);
      Prefs().Delete(kNewGuestId);
    }
    if (answer.ast) Prefs().SetString(kAppleServerToken, Protect(*answer.ast));
    Prefs().Save();
  }

  // Set before the trigger, so that the states it leads to find the values of this answer.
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
  // With nothing stored yet, the flag itself is the default: true reads as 1 and warns. The 0
  // written next is what later sessions read, so they do not warn, whatever their flag.
  flow->RiskyUpdateToNewLoginSystemSet(Prefs().GetInt(kName, accountWillBeLost) == 1);
  Prefs().SetInt(kName, 0);
  Prefs().Save();
}

}  // namespace zedivi::signin
