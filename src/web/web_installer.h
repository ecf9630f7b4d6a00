#pragma once

namespace zedivi::inline engine {
class Container;
class Node;
}  // namespace zedivi::inline engine

namespace zedivi::web {

class Webservice;

/// The project context's share: the server clock, the transports and the network's availability.
void InstallWeb(Container& project);

/// A scene's one client, bound in the root's context as itself and under all its interfaces. It needs an
/// `IWebserviceErrorPopup` and an `IUsersInformationService`.
Webservice& AddWebservice(Node& root);

}  // namespace zedivi::web
