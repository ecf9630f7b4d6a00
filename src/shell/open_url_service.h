#pragma once

#include <string>

#include "engine/core/application.h"

namespace zedivi::shell {

struct OpenUrlService {
  /// In the browser, or in whatever application handles that kind of address.
  static void OpenUrl(const std::string& url) { TheHost().OpenUrl(url); }
};

}  // namespace zedivi::shell
