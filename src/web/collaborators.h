#pragma once

#include "engine/core/lifetime.h"

// What the web client needs of the scenes that hold it.

namespace zedivi::web {

/// The popup that tells of a call that failed for good.
struct IWebserviceErrorPopup {
  virtual ~IWebserviceErrorPopup() = default;

  /// Calls that fail together each ask for it: it should show once.
  virtual void Show() = 0;
  /// Replaces every earlier handler. It runs once the popup has closed.
  virtual void SetCloseHandler(Lifetime& owner, Action handler) = 0;
};

}  // namespace zedivi::web
