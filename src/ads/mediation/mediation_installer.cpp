#include "ads/mediation/mediation_installer.h"

#include "ads/mediation/impression_stream.h"
#include "ads/mediation/initialization.h"
#include "engine/core/application.h"
#include "engine/di/container.h"
#include "sdk/device.h"
#include "sdk/kits.h"

namespace zedivi::ads::mediation {

void AppLovinInstaller::InstallBindings(Container& container) {
  container.Bind<DeviceCapability>(TheHost().Settings().assetFolder, sdk::Kit<sdk::IDeviceHardware>().Model());
  container.Bind<AppLovinImpressionStream>();
  container.Bind<AppLovinInitializationService>();
  container.Bind<AppLovinInitializedStream>();
}

}  // namespace zedivi::ads::mediation
