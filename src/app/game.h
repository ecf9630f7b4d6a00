#pragma once

#include <string>

#include "foundation/config/config_loader.h"

namespace zedivi::inline engine {
class Application;
}

namespace zedivi::app {

struct LaunchOptions {
  ConfigOverrides config;
  /// The link that the game was started with, if any.
  std::string link;
};

/// Builds the project context and loads the first scene, under any host. Throws `ConfigError` for bad options.
void StartGame(Application& application, const LaunchOptions& options);

}  // namespace zedivi::app
