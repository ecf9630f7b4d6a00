#pragma once

#include "foundation/streams/sign_in_contracts.h"

namespace zedivi::signin {

// Signals, each bound in the project context as an `IObservable` of it.
struct Logout {};
struct BeforeRestart {};
struct BeforeRestartWithoutUserCleaning {};

}  // namespace zedivi::signin
