#include "signin/account_calls.h"

#include "engine/io/preferences.h"
#include "foundation/config/setting_keys.h"
#include "signin/endpoints.h"
#include "web/bodies.h"
#include "web/reading.h"

namespace zedivi::signin {

using namespace web;

void AccountCalls::RequestDeleteAccount(RequestCallback callback) {
  const auto body = WriteJson(BuilderServiceUserTokenGuestId{Signed(), Prefs().GetString(kUniquePlayerIdKey)});
  client_->Send(signin::kDeleteAccount, body, callback);
}

void AccountCalls::ReactivateDeletedAccount(const std::string& userToken, RequestCallback callback) {
  const auto body = WriteJson(BuilderServiceUserToken{userToken, kPlatform});
  client_->Send(signin::kReactivateDeletedAccount, body, callback);
}

}  // namespace zedivi::signin
