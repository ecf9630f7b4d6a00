#include "clubs/discovery/discovery_installer.h"

#include "clubs/discovery/club_information.h"
#include "foundation/streams/bindings.h"

namespace zedivi::clubs::discovery {

void InstallClubInformation(Container& container) {
  BindStream<ClubsOverviewStream>(container);
  BindStream<ClubsListOverviewStream>(container);
  BindStream<ClubsInformationRequestUserInfo>(container);
  BindStream<ClubsInformationsCacheStream>(container);
  BindStream<ClubsInformationsRequestStream>(container);
  BindStream<ClubsInformationsWebrequestStream>(container);
  BindStream<ClubsInformationsFromRequestStream>(container);
  BindStream<ClubsInformationsRequestCloseStream>(container);
  BindStream<ClubsInformationsClosedStream>(container);
  BindController<ClubsInformationsController>(container);
  BindStream<ClubsInformationsFetchFailedStream>(container);
  BindController<ClubsInformationsTextController>(container);
  BindController<ClubsInformationsCoatOfArmController>(container);
  BindController<ClubsInformationsSubscribeButtonController>(container);
  BindController<ClubsUpdateInfoFromMyOverviewController>(container);
}

}  // namespace zedivi::clubs::discovery
