#pragma once

#include "animbind/game_mode_panel_controller.h"
#include "engine/async/task.h"
#include "foundation/sound/sound_manager_script.h"
#include "foundation/streams/lobby_contracts.h"
#include "lobby/rooms/game_mode.h"
#include "progression/competition_strip.h"

namespace zedivi::lobby {

/// The screen of the variants' tiles: it plays the choice, then hands over to the rooms.
class CanvasGameModelPanelScript final : public Component, public Implements<ILobbyGameChoice> {
 public:
  void OnGameModeShowSet();
  void ToGameRooms() const { ToGameRoomEvent.Invoke(); }
  void OnGameInvitationsAvailable(int nb);
  /// Every count is kept, so that a choice hidden when it came shows it again once enabled.
  void OnGameInvitationsCount(int count) override { OnGameInvitationsAvailable(count); }
  void OnOfflineZediviClicked() { animatorReceiver->OfflineZediviClickedSetTrue(); }
  void OnOfflineCoincheClicked() { animatorReceiver->OfflineCoincheClickedSetTrue(); }
  /// For the competitions' strip.
  void ReceiveGrandSlamInfo(const progression::GrandSlamInformation& info) {
    infoAndLeague->ReceiveGrandSlamInfo(info);
  }

  AbstractConfigAsset* Config = &MainConfig();
  Ref<Animator> GameModeAnimator;
  Ref<animbind::GameModePanelControllerReceiver> animatorReceiver;
  Ref<GameModeScript> GameMode;
  /// The screen's event, league and Grand Slam strip.
  Ref<progression::InfoEventAndLeagueScript> infoAndLeague;
  Event<> ToGameRoomEvent;
  /// For the scene; the panel itself never raises it.
  Event<> ToRestart;

 private:
  void OnEnabled() override;
  /// Plays the choice, then raises `callBackEvent`, which the panel holds.
  Task<> ToGameRoomAnimation(const Event<>* callBackEvent);

  InjectOptional<SoundManagerScript> soundManagerScript_;
  bool notificationAvailable_ = false;
};

struct GameModeView {
  Ref<CanvasGameModelPanelScript> panel;
  Ref<animbind::GameModePanelControllerDispatcher> events;
};

/// "GameMode": the logo over the tiles "ZediviTile", "CoincheTile" and "AllTrumpTile". Inactive at first.
GameModeView BuildGameModePanel(Node& parent, GameModeScript& gameMode);

}  // namespace zedivi::lobby
