#pragma once

#include <map>
#include <string>

#include "engine/async/task.h"

namespace zedivi::inline foundation {
class AbstractConfigAsset;
}
namespace zedivi::web {
class TaskClient;
}

namespace zedivi::lobby {

struct DecodedLink {
  /// Empty when the address is no link of the game's, or a refused one.
  std::string code;
  /// As they stand in the link, still escaped.
  std::map<std::string, std::string> allParams;
};

/// Reads a link in the game's own scheme, in Facebook's, or out of the shared page that it names, which `client`
/// fetches with one GET. A link that gives an argument twice is refused with an error line.
Task<DecodedLink> DecodeLink(std::string url, const AbstractConfigAsset* config, web::TaskClient* client,
                             CancellationToken token);

}  // namespace zedivi::lobby
