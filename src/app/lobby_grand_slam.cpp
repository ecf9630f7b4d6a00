#include <memory>

#include "app/lobby_parts.h"
#include "lobby/start/lobby_streams.h"
#include "progression/competition_strip.h"
#include "progression/grand_slam/grand_slam_streams.h"

namespace zedivi::app {

using namespace progression;

void AddGrandSlam(LobbyParts& parts) {
  Container& context = parts.root.Context();
  // The leaderboard's tab controller comes with the leaderboard's screen.
  GrandSlamInstaller::InstallStreams(context);

  // One information for the whole lobby: the popup completes it variant by variant, and the rooms read it.
  auto& logic = *parts.logic;
  logic.SendGrandSlamInformation.Connect(logic, [&context](const GrandSlamInformation& info) {
    context.Resolve<ICurrentGrandSlamInfoSetter>().SetInfo(std::make_shared<GrandSlamInformation>(info));
  });
  auto& rooms = *parts.rooms.canvas;
  auto* strip = parts.chooser.panel->GetNode().Find("CompetitionStrip");
  context.Resolve<ICurrentGrandSlamInfoStream>().Subscribe(
      rooms, [&rooms, strip](const std::shared_ptr<GrandSlamInformation>& info) {
        rooms.ReceiveGrandSlamInfo(*info);
        if (strip) strip->Get<InfoEventAndLeagueScript>()->ReceiveGrandSlamInfo(*info);
      });
  context.Resolve<lobby::IInitLobbyAnswerStream>().Subscribe(logic, [&context](const lobby::InitLobby& answer) {
    context.Resolve<IGrandSlamResultAvailableSetter>().SetResultAvailable(answer.gsr.ra);
  });
}

}  // namespace zedivi::app
