#pragma once

namespace zedivi::inline engine {
class Node;
}

namespace zedivi::ads {

/// What the stop-ads purchase shares with the other purchases: the purchase error popup, "DefaultIAPError"; and the
/// stop-ads state that the lobby's start, the purchases and the ads read.
struct StopAdsCommonInstaller {
  static void InstallBindings(Node& owner);
};

}  // namespace zedivi::ads
