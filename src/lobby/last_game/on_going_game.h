#pragma once

#include <optional>

#include "foundation/config/config_asset.h"
#include "net/configure_game_server.h"
#include "protocol/messages/lobby.h"
#include "ui/popups/popup_config.h"

namespace zedivi::lobby {

/// Holds the server's offer of a game that still runs, and the player's answer to it.
class OnGoingGameManagerScript final : public Component {
 public:
  /// Whether the player accepts, and the game's identifier.
  using OnGoingGamePopupAnswerEvent = Event<bool, std::string>;

  void CheckForOnGoingGameActivation() const;
  void ResetOnGoingGameManager();
  void SetOnGoingGameManagerConfigurationMessage(const protocol::YesOnGoingGameAnswer& message);
  void TryToShowOnGoingGamePopup();
  void ShowOnGoingGamePopupAnswerHandler(bool answer);
  void TryToSendOnGoingGameResponseToServer() const;
  /// Whatever the answer was.
  void TryToJoingOnGoingGame() const;

  AbstractConfigAsset* config = &MainConfig();
  Ref<ui::PopupModalConfig> popupConfig;
  Event<> onOnGoingGameReconnectionActivated, onOnGoingGameReconnectionDesactivated;
  ui::PopupConfig::PopupConfigEvent onWantToShowOnGoingGamePopup;
  Event<> yesToOnGoingGamePopupAnswered, noToOnGoingGamePopupAnswered;
  OnGoingGamePopupAnswerEvent onWantToSendOnGoingGamePopupAnswerToServer;
  net::GameServerConfigKnownEvent GameServerConfigKnown;

 private:
  // Each logs why not.
  bool IsUnanswered() const;
  bool IsAnswered() const;

  std::optional<protocol::YesOnGoingGameAnswer> currentMessage_;
  std::optional<bool> popupAnswer_;
};

}  // namespace zedivi::lobby
