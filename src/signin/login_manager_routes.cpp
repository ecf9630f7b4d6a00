/*
 * Carries out each way of signing in: obtains a partner's proof where one is needed, then sends a
 * request whose answer goes to `ReceiveToken`. Guest, Google, Game Center and Apple requests carry
 * the stored guest id or a newly made one, with a flag telling which; Facebook's carries only a
 * stored one. Apple has a quick way, with the credentials of an earlier sign-in, and one through
 * its sheet. When the server asks for a new guest id, `SendAgain` sends a request for the current
 * route.
 */
#include "engine/core/log.h"
#include "engine/io/encoding.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "foundation/platform/device.h"
#include "sdk/kits.h"
#include "signin/login_manager.h"
#include "signin/partners/apple.h"
#include "signin/partners/google_wrapper.h"
#include "signin/protected_values.h"

namespace zedivi::signin {
namespace {

/// One that cannot be read counts as absent.
std::optional<std::string> ProtectedPreference(const char* key) {
  return Prefs().Has(key) ? Unprotect(Prefs().GetString(key)) : std::nullopt;
}

/// The guest id that the server gave. A value that is no text, or empty, names no account: it counts as absent.
std::optional<std::string> StoredGuestId() {
  if (!Prefs().Has(LoginManager::kGuestId)) return std::nullopt;
  std::string id = Prefs().GetString(LoginManager::kGuestId);
  if (id.empty()) {
    LogWarning("The stored guest id is no text or is empty: it counts as absent");
    return std::nullopt;
  }
  return id;
}

}  // namespace

LoginManager::GuestId LoginManager::StoredOrNewGuestId() {
  // A stored id wins, even if a new one from an unfinished try is still there.
  if (auto id = StoredGuestId()) return {std::move(*id), false};
  // The server may make the account and its answer never arrive, or arrive as the game is killed: every try sends the
  // same new id, so that the next one signs in to that account rather than making another.
  if (!Prefs().Has(kNewGuestId)) {
    Prefs().SetString(kNewGuestId, NewGuid());
    Prefs().Save();
  }
  // Still marked as generated on later tries, since it remains a proposal until an answer brings
  // the id to keep.
  return {Prefs().GetString(kNewGuestId), true};
}

// Without these two values `RunAppleSignIn` cannot take the quick way. The display name is left,
// because Apple may not give it again.
void LoginManager::ForgetAppleSignIn() {
  Prefs().Delete(kAppleUserId);
  Prefs().Delete(kAppleServerToken);
  Prefs().Save();
}

void LoginManager::SendDeviceToken() {
  // Checked before `StoredOrNewGuestId`, which would find no stored id and make a new one.
  if (guestIdLost_) {
    LogWarning("The preferences could not be read: no new guest takes the place of the one that they keep");
    return flow->FalseSet();
  }
  const auto [id, isGenerated] = StoredOrNewGuestId();
  webservice_->SendDeviceToken(id, DeviceUniqueIdentifier(), isGenerated, Confirmed(), ToReceiveToken());
}

// No id is made here: without a stored guest id, the request goes out with none.
void LoginManager::SendFacebookAndDeviceToken() {
  webservice_->SendFacebookAndDeviceToken(StoredGuestId(), DeviceUniqueIdentifier(), Confirmed(), ToReceiveToken());
}

void LoginManager::GoogleLogin() {
  StartRoutine(googleWrapper_->LoginGoogle([this](bool success) {
    // Success with an empty token is a failure too, with a message of its own.
    if (success && !googleWrapper_->GetGoogleToken().empty()) return SendGoogleToken();
    Fail(success ? "Login google success but token empty" : "Error login google failed");
  }));
}

void LoginManager::SendGoogleToken() {
  const auto [id, isGenerated] = StoredOrNewGuestId();
  webservice_->SendGoogleAndDeviceToken(id, DeviceUniqueIdentifier(), isGenerated, Confirmed(), ToReceiveToken());
}

void LoginManager::AppleLogin() {
  StartRoutine(gameCenterAuth_->AppleLogin([this](bool success) {
    // A failure here has its own trigger, so the graph can tell it from a login that the server
    // refused.
    success ? SendAppleAndDeviceToken()
            : Fail("Error login apple failed", &animbind::SignInFlowReceiver::GameCenterAuthFailedSet);
  }));
}

void LoginManager::SendAppleAndDeviceToken() {
  const auto [id, isGenerated] = StoredOrNewGuestId();
  webservice_->AppleLogin(id, DeviceUniqueIdentifier(), isGenerated, ToReceiveToken());
}

void LoginManager::AppleSignIn() { StartRoutine(RunAppleSignIn()); }

Task<> LoginManager::RunAppleSignIn() {
  using enum sdk::AppleCredentialState;
  auto& apple = sdk::Kit<sdk::IAppleSignIn>();
  const auto storedUser = ProtectedPreference(kAppleUserId);
  // The quick way needs both values to be readable and Apple's word that the user is still
  // authorized. Otherwise the sheet follows, without an error.
  if (storedUser && ProtectedPreference(kAppleServerToken)) {
    if (co_await apple.GetCredentialState(*storedUser) == Authorized) co_return SendAppleQuickSignIn();
  }

  const auto answer = co_await apple.SignIn();
  const auto& user = answer.userInfo;
  // A blank token or an unknown user ends the sign-in before anything new is stored. The old
  // credentials go as well, so that the next try does not rely on them.
  if (IsBlank(user.idToken.value_or("")) || answer.credentialState == NotFound) {
    ForgetAppleSignIn();
    co_return Fail("Error apple sign in failed", &animbind::SignInFlowReceiver::AppleSignInAuthFailedSet);
  }
  // Apple gives the name only at a user's first sign-in, so it is kept until the user changes.
  if (storedUser && storedUser != user.userId) {
    Prefs().Delete(kAppleDisplayName);
  } else if (!user.displayName.value_or("").empty()) {
    // Reached only with a name, so a later sign-in without one leaves the stored name alone.
    Prefs().SetString(kAppleDisplayName, *user.displayName);
  }
  // The user id alone does not open the quick way: the server's token must be there too, and
  // `TakeSession` stores that only from an answer that is not pending.
  Prefs().SetString(kAppleUserId, Protect(user.userId.value_or("")));
  Prefs().Save();
  // Kept as a member so that `SendAgain` can repeat the request without showing the sheet again.
  appleSignInInfo_ = {.userInfo = user, .credentialState = answer.credentialState};
  appleInfoAsset_->AppleSigninInfoUserId = user.userId.value_or("");
  SendAppleSignIn();
}

void LoginManager::SendAppleSignIn() {
  const auto [id, isGenerated] = StoredOrNewGuestId();
  // The assignment in `RunAppleSignIn` replaces the whole record, so the device identifier is
  // filled in at each send.
  appleSignInInfo_.deviceIdentifier = DeviceUniqueIdentifier();
  webservice_->AppleSignIn(id, appleSignInInfo_, isGenerated, Confirmed(), Prefs().GetString(kAppleDisplayName),
                           ToReceiveToken());
}

void LoginManager::SendAppleQuickSignIn() {
  const auto [id, isGenerated] = StoredOrNewGuestId();
  // Carries no Apple identity token: the token that the server gave at an earlier sign-in takes
  // its place.
  const signin::DeviceIdentifierAndAppleSignInInfo info{
      .deviceIdentifier = DeviceUniqueIdentifier(),
      .appleTaveloSignInToken = ProtectedPreference(kAppleServerToken),
      .userInfo = {.userId = ProtectedPreference(kAppleUserId)}};
  appleInfoAsset_->AppleSigninInfoUserId = info.userInfo.userId.value_or("");
  webservice_->AppleQuickSignIn(id, info, isGenerated, Confirmed(), Prefs().GetString(kAppleDisplayName),
                                ToReceiveToken());
}

void LoginManager::SendAgain() {
  // `ReceiveToken` has already deleted the rejected guest id, so the methods that need one make
  // and save a new one, while Facebook's request goes without.
  switch (Route()) {
    case LoginType::Facebook: return SendFacebookAndDeviceToken();
    case LoginType::AppleGameCenter: return SendAppleAndDeviceToken();
    case LoginType::Google: return SendGoogleToken();
    case LoginType::AppleSignIn: return SendAppleSignIn();
    default: return SendDeviceToken();
  }
}

}  // namespace zedivi::signin
