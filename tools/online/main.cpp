// zedivi-online: the game in a window, with the stand-in backend and the simulated kits in the same process.

#include "app/launch.h"
#include "engine/core/application.h"
#include "standin/kits/simulated_kits.h"
#include "standin/stand_in.h"

namespace zedivi {
namespace {

struct Backend {
  Backend() { standIn.Command(standin::kOnlineWorld); }

  standin::StandIn standIn{TheHost(), {.seed = TheHost().NextSeed()}};
  standin::SimulatedKits kits;
};

void StartOnline(Application& application, app::LaunchOptions options) {
  const Backend& backend = Global<Backend>();
  backend.kits.Install();
  auto& assignments = options.config.assignments;
  for (const auto& [key, value] : backend.standIn.Settings())
    assignments.insert(assignments.begin(), key + '=' + value);
  app::StartGame(application, options);
}

}  // namespace
}  // namespace zedivi

// It has a data folder of its own, so that the stand-in's accounts and texts never reach the real game.
int main(int argc, char** argv) {
  return zedivi::app::Launch({argv + 1, argv + argc}, zedivi::StartOnline, "zedivi-online");
}
