#pragma once

#include "game/views/seat_views.h"

namespace zedivi::game {

/// The phrases' panel, which shows a phrase heard in the bubble of its sender's seat.
struct IChatPanel {
  virtual ~IChatPanel() = default;

  /// A sender with no seat at the table shows no bubble.
  virtual void ReceiveMessage(const IPlayerPanel* player, int messageId) const = 0;
  /// Allows the chat button, or hides it.
  virtual void ShowButton() = 0;
  virtual void HideButton() = 0;
};

}  // namespace zedivi::game
