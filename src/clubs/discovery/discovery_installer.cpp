#include "clubs/discovery/discovery_installer.h"

#include "clubs/discovery/club_information.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"

namespace zedivi::clubs::discovery {

void ClubInformationInstaller::InstallBindings(Container& container) {
  BindStream<ClubsOverviewStream>(container);
  BindStream<ClubsOverviewCoatOfArmStream>(container);
  BindStream<ClubsListOverviewStream>(container);
  BindStream<ClubsInformationsCacheStream>(container);
  BindStream<ClubsInformationsRequestStream>(container);
  BindStream<ClubsInformationsWebrequestStream>(container);
  BindStream<ClubsInformationsFromRequestStream>(container);
  BindController<ClubsInformationsController>(container);
  BindController<ClubsOverviewCoatOfArmController>(container);
  BindStream<ClubsInformationsFetchFailedStream>(container);
  BindController<ClubsUpdateInfoFromMyOverviewController>(container);
  // The canvas's views, given by its build.
  container.Bind<Late<animbind::ClubsInformationsMainControllerDispatcher>>();
  container.Bind<LateAll<ClubsInformationsMembersItemExposer>>().WithId(kInfoMemberItem);
  container.Bind<Late<Text>>().WithId(kInfoMembers);
  container.Bind<Late<Text>>().WithId(kInfoFriends);
  container.Bind<Late<Text>>().WithId(kInfoName);
  container.Bind<Late<Text>>().WithId(kInfoClubId);
  container.Bind<Late<Text>>().WithId(kInfoDescription);
  container.Bind<Late<Image>>().WithId(kInfoCoatOfArm);
  container.Bind<Late<ui::IBaseButton>>().WithId(kInfoSubscribe);
  container.Bind<Late<Text>>().WithId(kInfoSubscribeText);
  BindStream<ClubsInformationsClosedStream>(container);
  BindStream<ClubsInformationRequestUserInfo>(container);
  BindController<ClubsInformationsTextController>(container);
  BindController<ClubsInformationsCoatOfArmController>(container);
  BindController<ClubsInformationsSubscribeButtonController>(container);
}

void ClubInformationCanvasInstaller::InstallBindings(Container& container) {
  BindStream<ClubsInformationsRequestCloseStream>(container);
  container.Bind<ClubsInformationsController::Canvas>();
}

}  // namespace zedivi::clubs::discovery
