#pragma once

#include "foundation/sound/sound_manager_script.h"
#include "game/views/popup_views.h"
#include "ui/kit.h"

namespace zedivi::table {

/// How a round ended for the player's team.
class EndPopupScript final : public Component, public Implements<game::IRoundPopup> {
 public:
  enum class EndType { Score = 0, Chips = 1, Waiting = 2 };

  /// `score` is that of the team which won the round.
  void ShowRoundOver(bool inTakingTeam, bool won, bool capot, const std::string& teammate, int score);
  void ShowRoundOverWithDeclarations(bool inTakingTeam, bool won, bool capot, const std::string& teammate, int score,
                                     int declarationPoints, int roundPoints) override;
  /// The plain form of a game's end; the table uses `NewEndPopupScript` for that.
  void ShowGameOver(bool won, EndType type, int score1, int score2, int chips, int waitTime);
  void UpdateWaiting(int seconds);
  void StopCountDown() { StopAllRoutines(); }
  void SendChipsToTopMenu() const { EAnimChips.Invoke(); }
  void Hide() const override;
  void OnHideComplete() { GetNode().SetActive(false); }

  Ref<Image> backTop, icon;
  Ref<Text> txtTop, txtRound;
  Event<bool> EShow;
  Event<> EAnimChips;

 private:
  void ShowVerdict(const char* key, const char* banner, const char* picture, bool onGold);

  Inject<SoundManagerScript> soundManager_;
};

EndPopupScript& BuildRoundPopup(Node& parent);

}  // namespace zedivi::table
