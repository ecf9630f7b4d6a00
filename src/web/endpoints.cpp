#include "web/endpoints.h"

#include "foundation/config/config_asset.h"
#include "web/bodies.h"

namespace zedivi::web {

std::string UrlOf(std::string_view area, std::string_view name) {
  return MainConfig().GetString(BaseWebServiceUrlKey).append(MainConfig().GetString(area)).append(name);
}

HttpHeaders JsonHeader() { return {{"Content-Type", "application/json;charset=utf-8"}}; }

// As it was received: what a server wrote is not searched for the names of settings.
std::string UserToken() { return MainConfig().GetStringRaw(UserTokenKey); }

BuilderServiceUserToken Signed() { return {UserToken(), kPlatform}; }

std::string TokenBody() { return FormBody(R"({{ userToken:"{userToken}", platform:{platform} }})", Signed()); }

}  // namespace zedivi::web
