/*
 * Puts the whole clubs feature into the lobby in one pass over the host's context. The screen, the
 * shops, the success pages and the editor are installed first, then the bindings of each area
 * follow. The bindings start in the order written here, so moving a line changes which streams and
 * controllers are running when the next ones start.
 */
#include "clubs/install_clubs.h"

#include "clubs/chat/chat_streams.h"
#include "clubs/chat_section/chat_times.h"
#include "clubs/chat_section/chat_view.h"
#include "clubs/chat_section/sticky_news.h"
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
#include "clubs/launch/launch.h"
#include "clubs/members/members.h"
#include "clubs/requests/join_requests.h"
#include "clubs/requests/recruit_requests.h"
#include "clubs/shops/boosters_shop.h"
#include "clubs/shops/licence_shop.h"
#include "clubs/shops/shops_installer.h"
#include "clubs/shops/shops_view.h"
#include "clubs/top/top.h"
#include "foundation/streams/bindings.h"
#include "ui/chips_amount_animator.h"
#include "ui/screen_host.h"
#include "users/lobby_user_informations.h"

namespace zedivi::clubs {

void InstallClubs(ui::ScreenHost& host) {
  // Every installer below works on this one context, the root node's, which is how the areas find
  // each other's streams.
  Container& context = host.Root().Context();
  // The screen hands over its balance text, which is added to the chips labels. The labels are
  // resolved when the callback runs, not when it is made.
  const ClubsScreen screen =
      InstallClubsScreen(host, [&context](Text& balance) { context.Resolve<ui::IChipsLabels>().AddLabel(balance); });
  shops::BuildClubShops(host);
  // Over the clubs screen.
  creation::InstallClubCreationSuccessPages(host);
  editor::InstallCoatOfArmEditor(host);
  chat::MainChatInstaller::InstallBindings(context);
  chat::ChatConnectionInstaller::InstallBindings(context);
  // Each area's late views are bound before the installer that follows for it: sticky news and
  // chat here, then the journal, and the members further down. Keep that order when adding an
  // area.
  chat_section::BindStickyNewsLateViews(context);
  chat_section::BindChatLateViews(context);
  // Installers that come from an Add function are given the host's root node as well as the
  // context. The static ones need the context alone.
  chat_section::AddChatMenuInstallerSO(host.Root()).InstallBindings(context);
  journal::BindJournalLateViews(context);
  journal::JournalInstallerSO::InstallBindings(context);
  // The create and edit sections only bind views here, ahead of the coats of arms.
  creation::BindCreateClubSectionViews(context);
  editing::BindEditClubSectionViews(context);
  // The coats of arms, before the clubs that show them.
  CoatOfArmInstallerSO{}.InstallBindings(context);
  ClubsCoatOfArmSceneInstallerSO::InstallBindings(context);
  AddClubsInstallerSO(host.Root()).InstallBindings(context);
  AddJoinRequestsInstaller(host.Root()).InstallBindings(context);
  ClubsTopInstallerSO::InstallBindings(context);
  editor::AddClubsCoatOfArmEditorSO(host.Root()).InstallBindings(context);
  AddUserMessageInstaller(host.Root()).InstallBindings(context);
  BindMembersLateViews(context);
  // Comes after the coats of arms, the clubs and the user messages.
  AddClubsMembersInstallerSO(host.Root()).InstallBindings(context);
  discovery::AddUserClubJoinHistoryInstaller(host.Root()).InstallBindings(context);
  shops::AddClubsBoostersShopInstallerSO(host.Root()).InstallBindings(context);
  shops::AddClubsLicencePackShopInstallerSO(host.Root()).InstallBindings(context);
  shops::ClubsBoostersInfosInstallerSO::InstallBindings(context);
}

}  // namespace zedivi::clubs
