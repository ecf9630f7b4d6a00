#pragma once

#include <string>
#include <vector>

#include "app/game.h"
#include "engine/core/function.h"

namespace zedivi::app {

/// Reads the command line, then plays in a window until it is closed. Returns the exit status: 2 for a bad flag or
/// file, 1 when the game cannot run here or is already open on the same data folder.
int Launch(const std::vector<std::string>& arguments,
           const Function<void(Application&, const LaunchOptions&)>& start = StartGame,
           const std::string& dataFolderName = "zedivi");

}  // namespace zedivi::app
