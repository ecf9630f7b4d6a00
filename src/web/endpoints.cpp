#include "web/endpoints.h"

#include "foundation/config/config_asset.h"
#include "web/bodies.h"

namespace zedivi::web {

std::string UrlOf(std::string_view area, std::string_view name) { return UrlOf(MainConfig(), area, name); }

std::string UrlOf(const AbstractConfigAsset& config, std::string_view area, std::string_view name) {
  return config.GetString(BaseWebServiceUrlKey).append(config.GetString(area)).append(name);
}

const HttpHeaders& JsonHeader() {
  static const HttpHeaders header{{"Content-Type", "application/json;charset=utf-8"}};
  return header;
}

// As it was received: what a server wrote is not searched for the names of settings.
std::string UserToken() { return MainConfig().GetStringRaw(UserTokenKey); }

BuilderServiceUserToken Signed() { return {UserToken(), kPlatform}; }

std::string TokenBody() { return FormBody(R"({{ userToken:"{userToken}", platform:{platform} }})", Signed()); }

}  // namespace zedivi::web
