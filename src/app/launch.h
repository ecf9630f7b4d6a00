#pragma once

#include <string>
#include <vector>

#include "app/game.h"
#include "app/start_problem.h"
#include "engine/core/function.h"

namespace zedivi::app {

/// Tells the player, in a window, why the game does not start: the text of a key, about a data folder.
using StartProblem = Function<void(std::string_view key, const std::filesystem::path& folder)>;

/// Reads the command line, then plays in a window until it is closed. Returns the exit status: 2 for a bad flag or
/// file, 1 when the game cannot run here, or cannot be sure to be the only one open on its data folder.
int Launch(const std::vector<std::string>& arguments,
           const Function<void(Application&, const LaunchOptions&)>& start = StartGame,
           const std::string& dataFolderName = "zedivi", const StartProblem& tell = ShowStartProblem);

}  // namespace zedivi::app
