#pragma once

#include <utility>

#include "net/messengers.h"

namespace zedivi::net {

/// A hold on the game's messages: while it is held, the messenger hands out none. It is released by `Release`, by
/// being replaced, or when it is destroyed, so that an owner which ends never keeps the game waiting. Taken twice or
/// released twice, it counts once.
class MessageHold {
 public:
  MessageHold() = default;
  MessageHold(MessageHold&& other) noexcept : messenger_(std::exchange(other.messenger_, nullptr)) {}
  MessageHold& operator=(MessageHold&& other) noexcept {
    if (this != &other) {
      Release();
      messenger_ = std::exchange(other.messenger_, nullptr);
    }
    return *this;
  }
  ~MessageHold() { Release(); }

  void Take(AbstractMessengerSO& messenger = GameMessenger()) {
    if (messenger_) return;
    messenger_ = messenger;
    messenger.RaiseCanDequeue();
  }
  void Release() {
    // Leaving a game sets the count to 0 under the holds that are still alive: they have nothing left to give back.
    const auto messenger = std::exchange(messenger_, nullptr);
    if (messenger && messenger->CanDequeue() > 0) messenger->LowerCanDequeue();
  }
  bool IsHeld() const { return static_cast<bool>(messenger_); }

 private:
  /// Empty once the messenger has gone, with nothing left to release.
  Ref<AbstractMessengerSO> messenger_;
};

/// Holds the game's messages until the hold is released or dropped.
[[nodiscard]] inline MessageHold HoldMessages(AbstractMessengerSO& messenger = GameMessenger()) {
  MessageHold hold;
  hold.Take(messenger);
  return hold;
}

}  // namespace zedivi::net
