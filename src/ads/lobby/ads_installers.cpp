/*
 * Binds the ads of the whole run into the project container, configuration first.
 */
#include "ads/lobby/ads_installers.h"

#include "ads/contracts/ad_services_installer.h"
#include "ads/mediation/mediation_config.h"
#include "ads/mediation/mediation_installer.h"
#include "engine/di/container.h"

namespace zedivi::ads {

void ProjectAdsInstaller::InstallBindings(Container& project) const {
  // The factory holds its own shared pointer, so the configuration outlives this installer and
  // each resolve returns the same object.
  project.BindFactory<mediation::AppLovinConfig>([config = config](Container&) { return config; });
  mediation::AppLovinInstaller::InstallBindings(project);
  AdServicesInstaller::InstallBindings(project);
}

}  // namespace zedivi::ads
