#include "signin/account_calls.h"
#include "webservice/webservice.h"

namespace zedivi::webservice {

void Webservice::RequestDeleteAccount(RequestCallback callback) {
  return accountCalls_->RequestDeleteAccount(std::move(callback));
}

void Webservice::ReactivateDeletedAccount(const std::string& userToken, RequestCallback callback) {
  return accountCalls_->ReactivateDeletedAccount(userToken, std::move(callback));
}

}  // namespace zedivi::webservice
