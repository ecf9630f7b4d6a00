#include "clubs/discovery/discovery_installer.h"

#include "clubs/discovery/club_information.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"

namespace zedivi::clubs::discovery {

using InformationReads = PanelReads<IClubsConfigStream, IMyClubOverViewStream>;

void ClubInformationInstaller::InstallBindings(Container& container) {
  BindStream<ClubsOverviewStream>(container);
  BindStream<ClubsOverviewCoatOfArmStream>(container);
  BindStream<ClubsListOverviewStream>(container);
  AddOutlet<IClubsInformationRequestUserInfo>(container);
  BindStream<ClubsInformationsCacheStream>(container);
  BindStream<ClubsInformationsRequestStream>(container);
  BindStream<ClubsInformationsWebrequestStream>(container);
  BindStream<ClubsInformationsFromRequestStream>(container);
  BindController<ClubsInformationsController>(container);
  BindController<ClubsOverviewCoatOfArmController>(container);
  BindStream<ClubsInformationsFetchFailedStream>(container);
  BindController<ClubsUpdateInfoFromMyOverviewController>(container);
  InformationReads::Keep(container);
}

void ClubInformationCanvasInstaller::InstallBindings(Container& container) {
  InformationReads::Read(container);
  BindStream<ClubsInformationRequestUserInfo>(container);
  FeedOutlet<IClubsInformationRequestUserInfo>(container);
  BindStream<ClubsInformationsRequestCloseStream>(container);
  BindStream<ClubsInformationsClosedStream>(container);
  container.Bind<ClubsInformationsController::Canvas>();
  BindController<ClubsInformationsTextController>(container);
  BindController<ClubsInformationsCoatOfArmController>(container);
  BindController<ClubsInformationsSubscribeButtonController>(container);
  BindStream<WantToSubcribeToClubStream>(container);
  BindController<ClubsSubscribeController>(container);
}

}  // namespace zedivi::clubs::discovery
