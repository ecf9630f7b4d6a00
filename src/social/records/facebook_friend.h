#pragma once

#include <string>

namespace zedivi::inline engine {
class Json;
}

namespace zedivi::social {

/// One entry of a Facebook friends list.
struct FacebookFriend {
  explicit FacebookFriend(const Json& entry);

  std::string Id;
  /// The first name and an initial: "Marie C.".
  std::string Name;
  std::string AvatarUrl;
};

}  // namespace zedivi::social
