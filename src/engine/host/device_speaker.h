#pragma once

#include <memory>

#include "engine/assets/sound.h"

namespace zedivi::inline engine {

/// The machine's sound device, opened at the first sound. Without one, it says so once and stays silent.
std::unique_ptr<Speaker> MakeDeviceSpeaker();

}  // namespace zedivi::inline engine
