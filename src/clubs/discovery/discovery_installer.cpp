#include "clubs/discovery/discovery_installer.h"

#include "clubs/discovery/club_information.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"

namespace zedivi::clubs::discovery {

void InstallClubInformation(Container& container) {
  BindStream<ClubsOverviewStream>(container);
  BindStream<ClubsListOverviewStream>(container);
  AddOutlet<IClubsInformationRequestUserInfo>(container);
  BindStream<ClubsInformationsCacheStream>(container);
  BindStream<ClubsInformationsRequestStream>(container);
  BindStream<ClubsInformationsWebrequestStream>(container);
  BindStream<ClubsInformationsFromRequestStream>(container);
  BindController<ClubsInformationsController>(container);
  BindStream<ClubsInformationsFetchFailedStream>(container);
  BindController<ClubsUpdateInfoFromMyOverviewController>(container);
  KeepLatest<IClubsConfigStream>(container);
  KeepLatest<IMyClubOverViewStream>(container);
}

void InstallClubInformationCanvas(Container& container) {
  ReadLatest<IClubsConfigStream>(container);
  ReadLatest<IMyClubOverViewStream>(container);
  BindStream<ClubsInformationRequestUserInfo>(container);
  FeedOutlet<IClubsInformationRequestUserInfo>(container);
  BindStream<ClubsInformationsRequestCloseStream>(container);
  BindStream<ClubsInformationsClosedStream>(container);
  BindController<ClubsInformationsCanvasController>(container);
  BindController<ClubsInformationsTextController>(container);
  BindController<ClubsInformationsCoatOfArmController>(container);
  BindController<ClubsInformationsSubscribeButtonController>(container);
  BindStream<WantToSubcribeToClubStream>(container);
  BindController<ClubsSubscribeController>(container);
}

}  // namespace zedivi::clubs::discovery
