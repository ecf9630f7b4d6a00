/*
 * Binds the web side's services in the project container: the server clock, the HTTP transports,
 * asset bundle requests, network availability and `TaskClient`.
 */
#include "web/web_installer.h"

#include "foundation/streams/bindings.h"
#include "web/client.h"
#include "web/internet_available.h"
#include "web/transport/observable_http.h"
#include "web/transport/server_time.h"
#include "web/transport/task_http.h"

namespace zedivi::web {

void WebInstaller::InstallBindings(Container& project) {
  BindStream<ServerTimeService>(project);
  BindStream<ObservableHttpRequestService>(project);
  BindStream<ObservableEngineWebRequestAssetBundleService>(project);
  BindController<InternetAvailableController>(project);
  BindStream<TaskHttpService>(project);
  BindStream<TaskHttpByteService>(project);
  // Bound straight on the container, without the stream or controller helper used above.
  project.Bind<TaskClient>();
}

}  // namespace zedivi::web
