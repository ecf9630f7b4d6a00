#pragma once

#include "engine/async/task.h"

// What the lobby may offer as it opens. Once one of them shows, the others are not asked.

namespace zedivi::lobby {

struct IShowIncentiveLoginController {
  virtual ~IShowIncentiveLoginController() = default;
  /// Whether the advice to link an account is due.
  virtual bool ShouldShowRecommendedLogin() = 0;
  /// The same for a second account.
  virtual bool ShouldShowExtraRecommendedLogin() = 0;
};

struct IRequestRateGameService {
  virtual ~IRequestRateGameService() = default;
  /// True when the rating panel shows.
  virtual Task<bool> RequestRateGame(CancellationToken token) = 0;
};

struct IDeepLinkChecker {
  virtual ~IDeepLinkChecker() = default;
  /// True when a link, or the saved result of one, is being handled.
  virtual bool CheckDeepLink() = 0;
};

}  // namespace zedivi::lobby
