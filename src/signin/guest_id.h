#pragma once

#include <string>

// The guest id is the one part of the player's account that no server can give back. Beside the preferences it is kept
// in a file of its own, written only when it changes, so that preferences that are damaged or cannot be read do not
// take the account with them.

namespace zedivi::signin {

enum class GuestIdState {
  /// The preferences hold it, or there is none to hold.
  Held,
  /// The preferences had lost it, and it was put back from its copy.
  Recovered,
  /// The preferences could not be read, and no copy was kept: a new guest would take the place of the player's account.
  Lost,
};

/// Puts the kept id back where the preferences lack it, and keeps the one that they hold where the copy differs (a
/// device that signed in before the copy was kept).
GuestIdState RecoverGuestId();
/// In the preferences, and in the copy.
void StoreGuestId(const std::string& id);
void ForgetGuestId();

}  // namespace zedivi::signin
