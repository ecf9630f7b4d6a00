/*
 * Fills the lobby's container with what another club's information needs: first empty Late slots,
 * then streams, then controllers. The slots let the controllers be bound while the canvas is still
 * unbuilt. When BuildCanvas runs, it resolves each slot by the same type and id and sets the view
 * in it, so the two lists must change together.
 */
#include "clubs/discovery/discovery_installer.h"

#include "clubs/discovery/club_information.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"

namespace zedivi::clubs::discovery {

void ClubInformationInstaller::InstallBindings(Container& container) {
  // The canvas's views, given by its build.
  container.Bind<Late<Node>>().WithId(kInfoCanvas);
  // Bound without an id, as the view resolves them without one: the type alone finds each.
  container.Bind<Late<animbind::ClubsInformationsMainControllerReceiver>>();
  container.Bind<Late<animbind::ClubsInformationsMainControllerDispatcher>>();
  container.Bind<LateAll<ClubsInformationsMembersGroupExposer>>().WithId(kInfoMemberGroup);
  container.Bind<LateAll<ClubsInformationsMembersItemExposer>>().WithId(kInfoMemberItem);
  container.Bind<Late<ClubsInformationsManagerList>>().WithId(kInfoMemberList);
  container.Bind<Late<members::ClubsInformationsList>>().WithId(kInfoMemberList);
  container.Bind<Late<ScrollView>>().WithId(kInfoMemberList);
  // These labels are all Late<Text>, so the id alone tells them apart. A new label needs an id of
  // its own here and a matching Set in the view.
  container.Bind<Late<Text>>().WithId(kInfoMembers);
  container.Bind<Late<Text>>().WithId(kInfoFriends);
  container.Bind<Late<Text>>().WithId(kInfoName);
  container.Bind<Late<Text>>().WithId(kInfoClubId);
  container.Bind<Late<Text>>().WithId(kInfoDescription);
  container.Bind<Late<Image>>().WithId(kInfoCoatOfArm);
  container.Bind<Late<ui::IBaseButton>>().WithId(kInfoClose);
  container.Bind<Late<ui::FullscreenPopupScript>>().WithId(kInfoFullscreen);
  container.Bind<Late<ui::IBaseButton>>().WithId(kInfoSubscribe);
  container.Bind<Late<Text>>().WithId(kInfoSubscribeText);
  BindStream<ClubsOverviewStream>(container);
  BindStream<ClubsOverviewCoatOfArmStream>(container);
  BindStream<ClubsListOverviewStream>(container);
  BindStream<ClubsInformationRequestUserInfo>(container);
  BindStream<ClubsInformationsCacheStream>(container);
  BindStream<ClubsInformationsRequestStream>(container);
  BindStream<ClubsInformationsWebrequestStream>(container);
  BindStream<ClubsInformationsFromRequestStream>(container);
  BindStream<ClubsInformationsFetchFailedStream>(container);
  BindStream<ClubsInformationsRequestCloseStream>(container);
  BindStream<ClubsInformationsClosedStream>(container);
  // Classes start in the order of these lines, so the controllers stand after the streams.
  BindController<ClubsInformationsController>(container);
  BindController<ClubsInformationsTextController>(container);
  BindController<ClubsInformationsCoatOfArmController>(container);
  BindController<ClubsOverviewCoatOfArmController>(container);
  BindController<ClubsInformationsSubscribeButtonController>(container);
  BindController<ClubsUpdateInfoFromMyOverviewController>(container);
}

}  // namespace zedivi::clubs::discovery
