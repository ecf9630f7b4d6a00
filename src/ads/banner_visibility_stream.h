#pragma once

#include "engine/rx/observable.h"

namespace zedivi::ads {

/// Whether the advertising banner is to be shown. It starts with false, and then gives each change.
struct IBannerVisibilityStream : virtual IObservable<bool> {};

}  // namespace zedivi::ads
