#pragma once

#include <string>
#include <vector>

#include "engine/di/container.h"

namespace zedivi::inline foundation {

/// Where a visual state finds its text.
class IVisualStateLocalizationManager {
 public:
  virtual ~IVisualStateLocalizationManager() = default;
  virtual std::string Get(const std::string& key, const std::vector<std::string>& parameters) = 0;
};

/// A single parameter is the text to show when the key is missing; any other number of them is ignored.
class VisualStateLocalizationManager final : public Implements<IVisualStateLocalizationManager> {
 public:
  std::string Get(const std::string& key, const std::vector<std::string>& parameters) override;
};

struct LocalizationInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::inline foundation
