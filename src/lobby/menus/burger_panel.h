#pragma once

#include <optional>
#include <string>

#include "animbind/burger_menu_controller.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "foundation/components/component_disposable.h"
#include "foundation/sound/sound_manager_script.h"
#include "progression/events.h"
#include "progression/grand_slam.h"
#include "progression/leaderboard.h"
#include "ui/back_button.h"
#include "ui/screen_host.h"
#include "ui/widgets/user_avatar.h"
#include "users/profile_requests.h"

namespace zedivi::lobby {

class CanvasLobbyMenuTopScript;

/// The menu behind the top bar's last button. It holds the rows that the lobby's screens add through the host.
class BurgerPanelScript final : public ComponentDisposable,
                                public ui::IMenuRows,
                                public ui::IBurgerMenu,
                                public Implements<progression::ILeaguesConfigReceiver> {
 public:
  bool Open() const override { return open_; }
  void ToggleMenu();
  /// Silently.
  void CloseMenu() override;
  /// The entries: each closes the menu, and most go on through the top menu.
  void ToPlayerProfile();
  void ToClub();
  void League();
  void ToZediviTourOrGrandSlam();
  void ContactSupport();
  /// The profile is asked for its options before the menu closes.
  void Options();
  void SetUserInfo(const std::string& playerName);
  void SetUserAvatar(const users::AvatarSpriteInfo& info) { profilAvatar->SetAvatarInfo(info); }
  /// The lobby's event and Grand Slam, which its competitions' entry shows.
  void ReceiveGameEventInformation(const progression::GameEventInformation& info);
  void ReceiveGrandSlamInformation(const std::shared_ptr<progression::GrandSlamInformation>& info);
  /// An event with an id runs.
  bool HasEvent() const {
    return gameEventInformation && gameEventInformation->Id != progression::GameEventInformation::UNKNOWN_EVENT_ID;
  }
  bool HasGrandSlam() const { return grandSlamInformation != nullptr; }
  /// The competitions' entry: hidden while there is neither, else named after the event, which wins, or the Grand
  /// Slam, with its pictogram.
  void SetEventOrGrandSlam();
  /// A season runs: its entry shows.
  void ReceiveLeaguesConfig(const progression::LeagueConfig& config) override;
  /// Below the support's row; those for the server among the entries hidden offline.
  ui::MenuRow AddRow(const ui::MenuRowEntry& entry) override;

  Ref<Text> appVersion, eventText, profilText;
  Ref<ui::UserAvatarExposer> profilAvatar;
  Ref<animbind::BurgerMenuControllerReceiver> animator, buttonAnimator;
  Ref<Button> toProfileButton, toClubButton, toGameEventOrSlamButton, toLeagueButton, toSupportButton, toOptionsButton;
  Ref<Node> gameEventIcon, grandSlamIcon;
  Ref<CanvasLobbyMenuTopScript> canvasLobbyMenuTopScript;
  /// Where the added rows go: with the entries hidden offline, or after them.
  Ref<Node> onlineRows, rows;

 private:
  void MyInitialize() override;

  Inject<users::IWantToShowPlayerProfileSetter> wantToShowPlayerProfileSetter_;
  InjectOptional<SoundManagerScript> soundManagerScript_;
  bool open_ = false;
  std::optional<progression::GameEventInformation> gameEventInformation;
  std::shared_ptr<progression::GrandSlamInformation> grandSlamInformation;
  std::optional<progression::LeagueConfig> leagueConfig_;
};

/// The burger button's badge.
struct BurgerMenuInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::lobby
