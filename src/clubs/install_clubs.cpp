#include "app/lobby_parts.h"
#include "clubs/chat/chat_streams.h"
#include "clubs/chat_section/chat_view.h"
#include "clubs/clubs_installer.h"
#include "clubs/clubs_screen.h"
#include "clubs/coat_of_arms/coat_of_arm_installer.h"
#include "clubs/coat_of_arms/creation/club_creation.h"
#include "clubs/coat_of_arms/creation/success_pages.h"
#include "clubs/coat_of_arms/creation/success_pages_view.h"
#include "clubs/coat_of_arms/editing/club_editing.h"
#include "clubs/coat_of_arms/editing/club_privacy.h"
#include "clubs/coat_of_arms/editor/editor_controllers.h"
#include "clubs/coat_of_arms/editor/editor_view.h"
#include "clubs/config/config_controllers.h"
#include "clubs/discovery/club_information_contracts.h"
#include "clubs/discovery/join_history.h"
#include "clubs/discovery/search_requests.h"
#include "clubs/journal/journal_feed.h"
#include "clubs/launch/burger_badge.h"
#include "clubs/launch/launch.h"
#include "clubs/requests/join_requests.h"
#include "clubs/requests/recruit_requests.h"
#include "clubs/shops/boosters_shop.h"
#include "clubs/shops/licence_shop.h"
#include "clubs/shops/shops_installer.h"
#include "clubs/shops/shops_view.h"
#include "clubs/top/top.h"
#include "clubs/user_information_requests.h"
#include "foundation/streams/bindings.h"
#include "lobby/links/deeplink_manager.h"
#include "lobby/login_streams.h"
#include "lobby/menus/chips_amount_controller.h"
#include "lobby/start/lobby_streams.h"
#include "ui/widgets/spinner_top_most.h"
#include "users/lobby_user_informations.h"

namespace zedivi::app {
namespace {

/// The clubs' part of each lobby's first answer.
class ClubInitLobbyAnswerStream final
    : public AbstractBasicStream<clubs::ClubInitLobbyAnswerSection, clubs::chat::IClubInitLobbyAnswerStream> {
  Observable<clubs::ClubInitLobbyAnswerSection> Describe() override {
    return answers_->Map(
        [](const lobby::InitLobby& answer) { return clubs::ClubInitLobbyAnswerSection{answer.c, answer.msip}; });
  }
  Inject<lobby::IInitLobbyAnswerStream> answers_;
};

class ClubsSignInOverStream final : public AbstractBasicStream<Unit, clubs::IClubsSignInOverStream> {
  Observable<Unit> Describe() override { return over_->AsObservable(); }
  Inject<lobby::ILoginOverStream> over_;
};

}  // namespace

void AddClubs(LobbyParts& parts) {
  Container& context = parts.root.Context();
  const clubs::ClubsScreen screen = clubs::InstallClubsScreen(
      *parts.host, [&context](Text& balance) { context.Resolve<lobby::ChipsAmountController>().AddLabel(balance); });
  clubs::shops::BuildClubShops(*parts.host);
  // Over the clubs screen.
  clubs::creation::InstallClubCreationSuccessPages(*parts.host);
  clubs::editor::InstallCoatOfArmEditor(*parts.host);
  BindStream<ClubInitLobbyAnswerStream>(context);
  BindStream<ClubsSignInOverStream>(context);
  clubs::chat::MainChatInstaller::InstallBindings(context);
  clubs::chat::ChatConnectionInstaller::InstallBindings(context);
  clubs::chat_section::ChatMenuInstallerSO::InstallBindings(context);
  clubs::journal::JournalInstallerSO::InstallBindings(context);
  // The coats of arms, before the clubs that show them.
  clubs::CoatOfArmInstallerSO::InstallBindings(context);
  clubs::ClubsCoatOfArmSceneInstallerSO::InstallBindings(context);
  clubs::ClubsInstallerSO::InstallBindings(context);
  clubs::creation::ClubCreationInstaller::InstallBindings(context);
  clubs::creation::ClubCreationSuccessInstaller::InstallBindings(context);
  clubs::editing::ClubEditingInstaller::InstallBindings(context);
  clubs::editing::ClubPrivacyInstaller::InstallBindings(context);
  clubs::editor::ClubsCoatOfArmEditorSO::InstallBindings(context);
  clubs::UserMessageInstaller::InstallBindings(context);
  clubs::ClubsMembersInstallerSO::InstallBindings(context);
  clubs::discovery::UserClubJoinHistoryInstaller::InstallBindings(context);
  clubs::shops::ClubsBoostersShopInstallerSO::InstallBindings(context);
  clubs::shops::ClubsLicencePackShopInstallerSO::InstallBindings(context);
  clubs::shops::ClubsBoostersInfosInstallerSO::InstallBindings(context);
  // The names and pictures that the club screens ask for.
  BindStream<clubs::ClubsUserInformationRequestsStream>(context);
  users::UserInformationsLobbyInstaller::InstallBindings(context);
  BindController<clubs::ShowBurgerMenuBadgeController>(context);

  using ui::BindSpinnerSource;
  using ui::kHideSpinnerSource;
  using ui::kShowSpinnerSource;
  BindSpinnerSource<clubs::IClubsWantToUpdateConfigStream, kShowSpinnerSource>(context);
  BindSpinnerSource<clubs::IClubsWantToUnlockStream, kShowSpinnerSource>(context);
  BindSpinnerSource<clubs::IClubsMembersRequestStream, kShowSpinnerSource>(context);
  BindSpinnerSource<clubs::IClubsUnlockStream, kHideSpinnerSource>(context);
  BindSpinnerSource<clubs::IClubsConfigFetchFailedStream, kHideSpinnerSource>(context);
  BindSpinnerSource<clubs::IClubsMembersFetchEndedStream, kHideSpinnerSource>(context);
  BindSpinnerSource<clubs::creation::IWantToCreateClubStream, kShowSpinnerSource>(context);
  BindSpinnerSource<clubs::ICreateClubAnswerStream, kHideSpinnerSource>(context);
  // Other clubs.
  BindSpinnerSource<clubs::IClubsInformationsWebrequestStream, kShowSpinnerSource>(context);
  BindSpinnerSource<clubs::IClubsInformationsStream, kHideSpinnerSource>(context);
  BindSpinnerSource<clubs::IClubsInformationsFetchFailedStream, kHideSpinnerSource>(context);
  BindSpinnerSource<clubs::discovery::ISearchWebRequestSend, kShowSpinnerSource>(context);
  BindSpinnerSource<clubs::discovery::ISearchClubResultStream, kHideSpinnerSource>(context);
  BindSpinnerSource<clubs::discovery::IGetUserClubJoinHistoryRequestStream, kShowSpinnerSource>(context);
  BindSpinnerSource<clubs::discovery::IGetUserClubJoinHistoryRequestAnswerStream, kHideSpinnerSource>(context);
  // Each decision on a join request waits for its answer, or its failure.
  BindSpinnerSource<clubs::IJoinRequestAnswerStream, kShowSpinnerSource>(context);
  BindSpinnerSource<clubs::IValidateJoinRequestAnswerStream, kHideSpinnerSource>(context);
  // Each answer to an invitation waits for its verdict, or its failure.
  BindSpinnerSource<clubs::IRecruitRequestUserAnswerStream, kShowSpinnerSource>(context);
  BindSpinnerSource<clubs::IRecruitRequestVerdictStream, kHideSpinnerSource>(context);
  // Each request of the clubs top waits for its answer, or its failure.
  BindSpinnerSource<clubs::IWantToRequestClubsTopStream, kShowSpinnerSource>(context);
  BindSpinnerSource<clubs::IGetClubsTopAnswerStream, kHideSpinnerSource>(context);
  // The club shops wait for their catalogues.
  BindSpinnerSource<clubs::IWantToOpenBoostersShopStream, kShowSpinnerSource>(context);
  BindSpinnerSource<clubs::IAllBoostersListInfoReceivedStream, kHideSpinnerSource>(context);
  BindSpinnerSource<clubs::shops::IBoostersListFailedStream, kHideSpinnerSource>(context);
  BindSpinnerSource<clubs::IWantToOpenLicencePackShopStream, kShowSpinnerSource>(context);
  BindSpinnerSource<clubs::IAllLicencePackListInfoReceivedStream, kHideSpinnerSource>(context);
  BindSpinnerSource<clubs::shops::ILicencePackListFailedStream, kHideSpinnerSource>(context);
  BindSpinnerSource<clubs::editor::IClubsCoatOfArmEditorRequestSaveCoatOfArmStream, kShowSpinnerSource>(context);
  BindSpinnerSource<clubs::editor::IClubsCoatOfArmEditorSaveAnswerStream, kHideSpinnerSource>(context);

  screen.entry->onClick.Connect(*screen.entry,
                                [&context] { context.Resolve<clubs::WantToGoToClubFromMenuStream>().GoToClubs(); });
  parts.host->Link("club").Connect(
      *screen.entry, [&context] { context.Resolve<clubs::IWantToGoToClubFromAgendaSetter>().SetGoToClubs(); });
}

}  // namespace zedivi::app
