#include "web/web_installer.h"

#include "foundation/streams/bindings.h"
#include "web/client.h"
#include "web/internet_available.h"
#include "web/transport/observable_http.h"
#include "web/transport/server_time.h"
#include "web/transport/task_http.h"

namespace zedivi::web {

void InstallWeb(Container& project) {
  project.Bind<ServerTimeService>().WithoutSelf();
  project.Bind<ObservableHttpRequestService>().WithoutSelf();
  project.Bind<ObservableEngineWebRequestAssetBundleService>().WithoutSelf();
  BindController<InternetAvailableController>(project);
  project.Bind<TaskHttpService>().WithoutSelf();
  project.Bind<TaskHttpByteService>().WithoutSelf();
  project.Bind<TaskClient>();
}

}  // namespace zedivi::web
