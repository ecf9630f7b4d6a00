/*
 * Runs the burger menu: its open state, its entries and the rows that other screens add to it.
 * `AddRow` builds a row and, for the menu's own entries, stores the button in a member, which
 * `MyInitialize` later connects to its handler. An entry's handler toggles the menu shut and
 * passes the request to the top menu or, for the options, to the profile's setter. News of
 * leagues, events and the Grand Slam may come before or after their rows exist, so it is stored
 * first and applied to whatever is there.
 */
#include "lobby/menus/burger_panel.h"

#include <algorithm>
#include <utility>

#include "clubs/launch/burger_badge.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/version.h"
#include "foundation/streams/bindings.h"
#include "lobby/menus/menu_rows.h"
#include "lobby/menus/top_menu.h"
#include "shell/application_scripts.h"
#include "ui/kit.h"
#include "ui/widgets/badge.h"

namespace zedivi::lobby {

void BurgerPanelScript::MyInitialize() {
  appVersion->SetText(Localize("BURGER_MENU_APP_VERSION", {{"%APP_VERSION%", ApplicationVersion()}}));
  // The league's configuration may have come before this point, so the entry follows what is
  // stored instead of starting hidden.
  if (toLeagueButton) toLeagueButton->GetNode().SetActive(leagueConfig_.has_value());
  // The table holds the addresses of the members, and an entry whose button was never set is
  // skipped. One of the menu's own rows must therefore be added before this runs, or its button
  // stays without a handler.
  const std::pair<Ref<Button>*, void (BurgerPanelScript::*)()> entries[] = {
      {&toProfileButton, &BurgerPanelScript::ToPlayerProfile},
      {&toClubButton, &BurgerPanelScript::ToClub},
      {&toLeagueButton, &BurgerPanelScript::League},
      {&toGameEventOrSlamButton, &BurgerPanelScript::ToZediviTourOrGrandSlam},
      {&toSupportButton, &BurgerPanelScript::ContactSupport},
      {&toOptionsButton, &BurgerPanelScript::Options}};
  for (const auto& [button, handler] : entries) {
    if (*button) (*button)->onClick.AddListener(*this, handler);
  }
}

// Flips the state, so the entries' handlers count on the menu being open when they call it. The
// click sounds on opening only.
void BurgerPanelScript::ToggleMenu() {
  open_ = !open_;
  animator->OpenSet(open_);
  buttonAnimator->OpenSet(open_);
  if (open_ && soundManagerScript_) soundManagerScript_->PlaySound(ESounds::FX_CLICK);
}

void BurgerPanelScript::CloseMenu() {
  open_ = false;
  // May be called on a closed menu, since it sets the state and does not flip it. A graph whose
  // node is inactive is left alone.
  for (const auto& graph : {animator, buttonAnimator}) {
    if (graph->GetNode().IsActiveInHierarchy()) graph->OpenSet(false);
  }
}

void BurgerPanelScript::ReceiveLeaguesConfig(const progression::LeagueConfig& config) {
  leagueConfig_ = config;
  if (toLeagueButton) toLeagueButton->GetNode().SetActive(true);
}

void BurgerPanelScript::ToPlayerProfile() {
  ToggleMenu();
  canvasLobbyMenuTopScript->ShowProfile();
}

void BurgerPanelScript::ToClub() {
  ToggleMenu();
  canvasLobbyMenuTopScript->GoToClubs();
}

void BurgerPanelScript::League() {
  ToggleMenu();
  canvasLobbyMenuTopScript->GoToGeneralLeague();
}

void BurgerPanelScript::ToZediviTourOrGrandSlam() {
  ToggleMenu();
  // The event wins over the Grand Slam.
  if (HasEvent()) return canvasLobbyMenuTopScript->GoToZediviTour();
  // With neither an event nor a Grand Slam, the entry just closes the menu.
  if (HasGrandSlam()) canvasLobbyMenuTopScript->GoToGrandSlam();
}

void BurgerPanelScript::ContactSupport() {
  ToggleMenu();
  canvasLobbyMenuTopScript->OpenHelpShift();
}

void BurgerPanelScript::Options() {
  wantToShowPlayerProfileSetter_->ShowSpecificScreen(users::ProfileScreenRequest::Options);
  ToggleMenu();
}

ui::MenuRow BurgerPanelScript::AddRow(const ui::MenuRowEntry& entry) {
  const bool online = entry.shown == ui::RowShown::Online;
  const MenuEntry row = BuildMenuEntry(online ? *onlineRows : *rows, entry.name, entry.glyph, entry.labelKey);
  if (entry.shown == ui::RowShown::Offline)
    row.button.GetNode().Add<shell::DeActivateOnConfigParameterScript>(kOnlineModeKey);
  // The menu's own entries, which the clubs, the leagues, the competitions and the profile add, take their handlers
  // as it starts; any other row only closes it.
  const std::pair<const char*, Ref<Button>*> own[] = {{ui::kClubsRow, &toClubButton},
                                                      {ui::kLeaguesRow, &toLeagueButton},
                                                      {ui::kEventOrGrandSlamRow, &toGameEventOrSlamButton},
                                                      {ui::kOptionsRow, &toOptionsButton}};
  // The projection turns each name into a `std::string`, so names are compared by their text and
  // not by address.
  const auto* mine = std::ranges::find(own, entry.name, [](const auto& pair) { return std::string(pair.first); });
  if (mine != std::end(own)) {
    *mine->second = row.button;
    if (entry.name == ui::kEventOrGrandSlamRow) {
      eventText = row.button.GetNode().Find("Label")->Get<Text>();
      // The Grand Slam's shield, in the place of the event's trophy.
      gameEventIcon = row.icon.GetNode();
      // The shield takes the trophy's placement, so `SetEventOrGrandSlam` can swap the two by
      // activating one and hiding the other.
      grandSlamIcon =
          ui::Picture(row.button.GetNode(), "GrandSlam", "rewards/shield_gold", row.icon.GetNode().GetPlacement())
              .GetNode();
      // Applies information that came before this row was built. The text and both icons must be
      // set by now, as the call writes to them.
      SetEventOrGrandSlam();
    }
  } else {
    row.button.onClick.Connect(*this, &BurgerPanelScript::CloseMenu);
  }
  // Stays null for an entry without a badge, and goes back to the caller that way.
  Ref<ui::BadgeScript> badge;
  if (entry.badge) badge = ui::BuildBadge(row.icon.GetNode());
  return {row.button, badge};
}

void BurgerPanelScript::SetUserInfo(const std::string& playerName) {
  // "Ann" gives the localized label followed by " (Ann)"; an empty name leaves the label alone,
  // without brackets.
  profilText->SetText(Localize("BURGER_MENU_PROFIL") + (playerName.empty() ? "" : " (" + playerName + ")"));
}

void BurgerMenuInstaller::InstallBindings(Container& container) {
  BindController<clubs::ShowBurgerMenuBadgeController>(container);
}

void BurgerPanelScript::ReceiveGameEventInformation(const progression::GameEventInformation& info) {
  gameEventInformation = info;
  SetEventOrGrandSlam();
}

void BurgerPanelScript::ReceiveGrandSlamInformation(const std::shared_ptr<progression::GrandSlamInformation>& info) {
  grandSlamInformation = info;
  SetEventOrGrandSlam();
}

void BurgerPanelScript::SetEventOrGrandSlam() {
  // Until `AddRow` has built the entry there is nothing to write to; the information waits in its
  // members.
  if (!toGameEventOrSlamButton) return;
  const bool event = HasEvent();
  toGameEventOrSlamButton->GetNode().SetActive(event || HasGrandSlam());
  if (!event && !HasGrandSlam()) return;
  eventText->SetText(Localize(event ? "BURGER_MENU_ZEDIVI_TOUR" : "BURGER_MENU_GRAND_SLAM"));
  gameEventIcon->SetActive(event);
  grandSlamIcon->SetActive(!event);
}

}  // namespace zedivi::lobby
