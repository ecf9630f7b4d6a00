#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "foundation/config/config_asset.h"

namespace zedivi::shell {

/// The line that shows while the lobby starts.
class LobbyLoadingTextScript final : public Component {
 public:
  /// From the second attempt on, the line counts them.
  void OnConnexionAttempt(int attempt);

  AbstractConfigAsset* _config = &MainConfig();
  /// The setting under which others find the label.
  std::string _loadingTextKey = "LobbyLoadingText";
  Ref<Text> _loadingText;

 private:
  void OnCreated() override { _config->SetObject(_loadingTextKey, _loadingText); }
};

/// The id under which the lobby finds it.
inline constexpr char kLobbyLoadingText[] = "Canvas/LobbyLoadingTextAndSpinner";

/// With its turning ring, bound in the parent's context as `kLobbyLoadingText`.
LobbyLoadingTextScript& BuildLobbyLoadingText(Node& parent);

}  // namespace zedivi::shell
