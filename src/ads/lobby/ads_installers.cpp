#include "ads/lobby/ads_installers.h"

#include "ads/contracts/ad_services_installer.h"
#include "ads/mediation/mediation_config.h"
#include "ads/mediation/mediation_installer.h"
#include "engine/core/application.h"
#include "engine/di/container.h"
#include "foundation/config/config_asset.h"
#include "sdk/ad_network.h"
#include "sdk/kits.h"

namespace zedivi::ads {

void ProjectAdsInstaller::InstallBindings(Container& project) {
  project.Bind<mediation::AppLovinConfig>(std::ref(MainConfig()), std::ref(sdk::Kit<sdk::IAdNetwork>()),
                                          TheHost().Settings().dataFolder);
  mediation::AppLovinInstaller::InstallBindings(project);
  AdServicesInstaller::InstallBindings(project);
}

}  // namespace zedivi::ads
