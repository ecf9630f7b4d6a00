#include "standin/web/web_area.h"

namespace zedivi::standin {

void OnPlayerCall(StandIn& standIn, std::string name, PlayerCallHandler handler) {
  // The world is captured by reference, so it must outlive the registered call.
  standIn.OnCall(std::move(name), [&world = standIn.Shared<World>(), handler](const Call& call) {
    Account* me = world.FindByToken(TextOf(call.json["userToken"]));
    return me ? Reply::OfJson(handler(*me, call.json)) : Reply::OfStatus(401, "Unknown user token");
  });
}

void InstallWebAreas(StandIn& standIn) {
  standIn.SetSetting("BaseWebServiceURL", standIn.UrlOf("/web/"));
  standIn.OnCall("Init/InitStartup",
                 [&world = standIn.Shared<World>()](const Call&) { return Reply::OfJson(ToJson(world.startUp)); });
  InstallSignInArea(standIn);
  InstallLobbyArea(standIn);
  InstallGiftsArea(standIn);
  InstallClubsArea(standIn);
  InstallGameArea(standIn);
  InstallUsersArea(standIn);
  InstallFriendsArea(standIn);
  InstallShopArea(standIn);
  InstallQuietFeatures(standIn);
  InstallProfileArea(standIn);
  InstallAdsArea(standIn);
  InstallProgressionArea(standIn);
  InstallWheelArea(standIn);
  InstallCoatOfArmsArea(standIn);
  InstallClubDiscoveryArea(standIn);
  InstallWorldCommands(standIn);
  InstallClubChatArea(standIn);
  InstallClubShopsArea(standIn);
  InstallClubRequestsArea(standIn);
}

}  // namespace zedivi::standin
