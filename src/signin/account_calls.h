#pragma once

#include <string>

#include "engine/scene/component.h"
#include "web/client.h"

namespace zedivi::signin {

/// These web calls of the feature, in each scene that makes them. `Webservice` answers with them.
class AccountCalls final : public Component {
 public:
  void RequestDeleteAccount(web::RequestCallback callback);
  void ReactivateDeletedAccount(const std::string& userToken, web::RequestCallback callback);

 private:
  Inject<web::WebClient> client_;
};

}  // namespace zedivi::signin
