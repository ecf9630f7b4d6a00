#pragma once

namespace zedivi::inline engine {
class Node;
}

namespace zedivi::ads {

/// The lobby's ad views: the boost's popup, built at its first showing, and its two notices, and the interstitial
/// placements, each bound where the ads look for it.
void BuildLobbyAdViews(Node& root);

}  // namespace zedivi::ads
