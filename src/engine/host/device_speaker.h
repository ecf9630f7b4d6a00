#pragma once

#include <memory>

#include "engine/assets/sound.h"

namespace zedivi::inline engine {

/// The frames of 44.1 kHz that a device's thread mixes at a time. An effect's block lasts about 46 ms, as late as a
/// tap's click may be heard. The music has a device of its own, whose thread wakes about once in 0.74 s: a still screen
/// with its music costs that wake-up and little more. A stop or a change of volume of the music is heard from its next
/// block.
inline constexpr int kEffectsBlockFrames = 2048;
inline constexpr int kMusicBlockFrames = 32768;

/// The machine's sound device, opened at the first sound, for the music and for the effects apart. Without one, it
/// says so once and stays silent.
std::unique_ptr<Speaker> MakeDeviceSpeaker();

/// For the end of the process: SDL closes a device only once two of its blocks have gone by, more than a second for the
/// music's, so the speaker's devices are paused and left for the system to close with the process. The speaker is
/// never freed. What the audio subsystem holds must then not be quit either.
void LeaveToTheSystem(std::unique_ptr<Speaker> speaker);

}  // namespace zedivi::inline engine
