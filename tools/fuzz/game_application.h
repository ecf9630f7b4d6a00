#pragma once

// What the fuzzers that read as the game reads start with: the game's application over its shipped assets, so that
// the settings, texts and art are there, quiet.

#include "engine/core/application.h"
#include "engine/core/host.h"
#include "engine/core/log.h"

namespace zedivi::fuzz {

/// Starts the application once for the whole run.
inline void StartGameApplication() {
  SetLogPrinted(false);
  static VirtualHost host(HostSettings{.assetFolder = DefaultAssetFolder()});
  static Application application(host);
}

}  // namespace zedivi::fuzz
