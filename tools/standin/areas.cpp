#include "standin/stand_in.h"

namespace zedivi::standin {

void InstallAreas(StandIn& standIn) {
  standIn.OnCall("Ping", [](const Call&) { return Reply::OfText("pong"); });
}

}  // namespace zedivi::standin
