/*
 * Takes one reading of the Facebook client's session as plain values and formats it as text.
 */
#include "foundation/streams/sign_in_contracts.h"

#include <fmt/format.h>

#include "sdk/facebook.h"
#include "sdk/kits.h"

namespace zedivi::signin {

FacebookStatus FacebookStatus::CreateFacebookStatus() {
  const auto& client = sdk::Kit<sdk::IFacebook>();
  const auto session = client.CurrentSession();
  // No session leaves both optionals empty and IsLoggedIn at its default, so logged in here means
  // that a session exists.
  if (!session) return {.IsInitialized = client.IsInitialized()};
  return {client.IsInitialized(), true, session->userId, session->accessToken};
}

std::string FacebookStatus::ToString() const {
  return fmt::format("FacebookStatus{{IsInitialized={}, IsLoggedIn={}, UserId={}, AccessToken={}}}", IsInitialized,
                     IsLoggedIn, UserId.value_or(""), AccessToken ? "present" : "absent");
}

}  // namespace zedivi::signin
