/*
 * Reaches the shared Kits registry in which sdk::Kit looks up each interface.
 */
#include "sdk/kits.h"

#include "engine/core/global.h"

namespace zedivi::sdk {

Kits& Kits::Current() { return Global<Kits>(); }

}  // namespace zedivi::sdk
