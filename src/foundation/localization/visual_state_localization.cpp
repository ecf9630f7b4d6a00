#include "foundation/localization/visual_state_localization.h"

#include "foundation/localization/localization_manager.h"

namespace zedivi::inline foundation {

std::string VisualStateLocalizationManager::Get(const std::string& key, const std::vector<std::string>& parameters) {
  return LocalizationManager::Instance().Get(key, parameters.size() == 1 ? parameters.front() : "");
}

void LocalizationInstaller::InstallBindings(Container& container) {
  container.Bind<VisualStateLocalizationManager>().WithoutSelf().Lazy();
}

}  // namespace zedivi::inline foundation
