#pragma once

#include "table/table_scene.h"

namespace zedivi::app {

using table::GameScene;

}  // namespace zedivi::app
