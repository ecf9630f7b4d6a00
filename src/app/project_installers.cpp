/*
 * Fills the project's container with what the scenes share. Each installer is a plain record: the
 * caller sets its fields, then calls InstallBindings. The pointers start out null and are
 * dereferenced there, so they must all be set by then.
 */
#include "app/project_installers.h"

#include "analytics/event_logger.h"
#include "engine/core/global.h"
#include "foundation/config/config_asset.h"
#include "foundation/localization/visual_state_localization.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/native_back_stream.h"
#include "shop/incentive/shop_incentive.h"
#include "signin/facebook/facebook_wrapper.h"
#include "signin/partners/google_wrapper.h"
#include "ui/popups/popup_config.h"

namespace zedivi::app {

void AbstractConfigInstaller::InstallBindings(Container& project) const {
  project.BindInstance(*config);
  project.BindInstance(*facebookWrapperAPI);
  project.BindInstance(*googleWrapperAPI);
}

void PopupsConfigInstaller::InstallBindings(Container& project) const {
  // The id tells this popup's configuration apart from others of the same type.
  project.BindInstance(*shopPromotionPopup).WithId(shop::kShopPromotionPopupConfig);
}

void ProjectMiscInstaller::InstallBindings(Container& project) const {
  BindStream<NativeBackStream>(project);
  LocalizationInstaller::InstallBindings(project);
  // Built right away instead of at the first request. The factory below captures the shared
  // pointer by copy, which keeps the logger alive after this function returns, and it hands out
  // that same logger.
  std::shared_ptr<analytics::IEventLogger> logger = analytics::EventLoggerBuilder::Build(APIKey, true);
  // Built already; the container ends it with the project.
  project.BindFactory<analytics::IEventLogger>([logger](Container&) { return logger; });
  project.Bind<analytics::ParameterListPool>();
}

}  // namespace zedivi::app
