#pragma once

#include <utility>

#include "net/messengers.h"

namespace zedivi::net {

/// One view's hold on the game's messages. Taken twice or released twice, it counts once.
class MessageHold {
 public:
  void Take() {
    if (!std::exchange(held_, true)) GameMessenger().RaiseCanDequeue();
  }
  void Release() {
    if (std::exchange(held_, false)) GameMessenger().LowerCanDequeue();
  }

 private:
  bool held_ = false;
};

}  // namespace zedivi::net
