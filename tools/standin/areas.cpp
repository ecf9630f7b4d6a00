/*
 * Registers a "Ping" call that answers "pong", then hands the same StandIn to each area's
 * installer, which adds its own part.
 */
#include "standin/collector.h"
#include "standin/downloads.h"
#include "standin/pictures.h"
#include "standin/stand_in.h"
#include "standin/web/web_area.h"
#include "standin/zones/zones.h"

namespace zedivi::standin {

void InstallAreas(StandIn& standIn) {
  standIn.OnCall("Ping", [](const Call&) { return Reply::OfText("pong"); });
  InstallCollector(standIn);
  InstallPictures(standIn);
  InstallDownloads(standIn);
  InstallWebAreas(standIn);
  InstallZones(standIn);
  InstallChatServer(standIn);
}

}  // namespace zedivi::standin
