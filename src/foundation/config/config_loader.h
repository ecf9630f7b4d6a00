#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/config/config_asset.h"

namespace zedivi::inline foundation {

/// What the command line lays over `assets/config.json`. Both count as authored values, so a reset keeps them.
struct ConfigOverrides {
  /// `--config FILE`, in order. A file may bring keys of its own, for other values to name between braces.
  std::vector<std::filesystem::path> files{};
  /// `--set KEY=VALUE`, in order, after the files. The key must exist and the value suit its kind.
  std::vector<std::string> assignments{};
};

/// A bad file or assignment. The message is one line, fit to show as it is.
struct ConfigError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Reads a JSON object of texts, flags, integers (`5`) and floats (`5.0`), then the overrides. Throws `ConfigError`.
std::unique_ptr<AbstractConfigAsset> LoadConfig(const std::filesystem::path& file,
                                                const ConfigOverrides& overrides = {});

/// `LoadConfig` of the shipped file. Needs no application, so that bad flags are refused before a window opens.
std::unique_ptr<AbstractConfigAsset> LoadShippedConfig(const ConfigOverrides& overrides = {});

/// Makes this the application's `MainConfig()`. Call it before anything has asked for that.
void UseMainConfig(std::unique_ptr<AbstractConfigAsset> config);

}  // namespace zedivi::inline foundation
