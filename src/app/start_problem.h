#pragma once

#include <filesystem>
#include <string_view>

#include "engine/scene/node.h"

namespace zedivi::app {

/// What the game's own window shows when the game does not start: the text of `key`, in which "%FOLDER%" stands for
/// the data folder, and a button that closes the window.
void BuildStartProblem(Node& root, std::string_view key, const std::filesystem::path& folder);

/// Opens the game's window on that alone, until the player closes it: a game started from a launcher has no terminal
/// to read. Nothing where no window can open.
void ShowStartProblem(std::string_view key, const std::filesystem::path& folder);

}  // namespace zedivi::app
