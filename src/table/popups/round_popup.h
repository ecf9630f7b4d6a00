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
  void ShowRoundOver(bool inTakingTeam, bool won, bool capot, const std::string& teammate, int score) override;
  void ShowRoundOverWithDeclarations(bool inTakingTeam, bool won, bool capot, const std::string& teammate, int score,
                                     int declarationPoints, int roundPoints) override;
  /// The plain form of a game's end; the table uses `NewEndPopupScript` for that.
  void ShowGameOver(bool won, EndType type, int score1, int score2, int chips, int waitTime);
  void UpdateWaiting(int seconds);
  void StopCountDown() { countdown_.Dispose(); }
  void SendChipsToTopMenu() const { EAnimChips.Invoke(); }
  void Hide() const override;
  void OnHideComplete() { GetNode().SetActive(false); }

  /// The banner, and the pointer under the popup in the colour of the result.
  Ref<Image> backTop, midBotArrow;
  /// Their parent, which the chips' flight bumps.
  Ref<Node> icon;
  Ref<Node> iconRoundWinCapot, iconGameWin, iconGameLost, iconRoundWin, iconRoundLost;
  /// The verdict on the banner, the capot's verdict on the gold one.
  Ref<Text> txtTop, txtTopCapot;
  /// Under the banner, one at a time.
  Ref<Text> txtRound, txtGameScore, txtChipsWin, txtWaiting;
  Ref<Node> mainObjectWaiting;
  Sprite backSpriteRoundWon, backSpriteLost, backSpriteGameWon;
  Color arrowColorRoundWon, arrowColorLost, arrowColorGameWon;
  Event<bool> EShow;
  Event<> EAnimChips;

 private:
  void OnCreated() override;
  void OnDisabled() override { StopCountDown(); }
  /// Activates the popup and hides every icon and line, the waiting one with its countdown.
  void Reset();
  void ShowTop(Text& text, const char* key, const Sprite& background, Color arrowColor, Node& shownIcon);

  Inject<SoundManagerScript> soundManager_;
  std::vector<Ref<Node>> icons_, texts_;
  /// The wait for the next second of the countdown, while one runs.
  Subscription countdown_;
};

EndPopupScript& BuildRoundPopup(Node& parent);

}  // namespace zedivi::table
