/*
 * Announces how a round or a game ended. Each result takes the same path: `Reset` activates the
 * node and clears what an earlier result left, `ShowTop` dresses the banner, one line below it is
 * filled, and `EShow` hands over to the animator. Hiding takes two steps: `Hide` raises `EShow`
 * with false, and the node goes inactive only when the animator leaves its hiding state. The
 * builder supplies the sprites, colours and references that the component's methods rely on.
 */
#include "table/popups/round_popup.h"

#include "animbind/end_popup_controller.h"
#include "engine/core/frame.h"
#include "engine/io/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/session/const.h"
#include "table/view_support.h"

namespace zedivi::table {
// Copies the references as they stand now, so the builder must have set these fields before this
// runs. `txtWaiting` is not listed because it sits under `mainObjectWaiting` and disappears with
// it.
void EndPopupScript::OnCreated() {
  icons_ = {iconRoundWinCapot, iconGameWin, iconGameLost, iconRoundWin, iconRoundLost};
  texts_ = {txtTop->GetNode(),       txtTopCapot->GetNode(), txtRound->GetNode(),
            txtGameScore->GetNode(), txtChipsWin->GetNode(), mainObjectWaiting};
}

// Passing 0 declaration points selects the plain score line. A score of 100 is forwarded as score
// 100, declarations 0 and round points 100.
void EndPopupScript::ShowRoundOver(bool inTakingTeam, bool won, bool capot, const std::string& teammate, int score) {
  ShowRoundOverWithDeclarations(inTakingTeam, won, capot, teammate, score, 0, score);
}

void EndPopupScript::ShowRoundOverWithDeclarations(bool inTakingTeam, bool won, bool capot, const std::string& teammate,
                                                   int score, int declarationPoints, int roundPoints) {
  Reset();
  // The order of the tests matters. A lost round is settled first, whichever team took; a won one
  // is then checked for the taking team, so `capot` changes the verdict of a win only when the
  // player's team took.
  if (!won) {
    ShowTop(*txtTop, capot ? "INGAME_END_ROUND_LOST_CAPOT" : "INGAME_END_ROUND_LOST", backSpriteLost, arrowColorLost,
            *iconRoundLost);
  } else if (!inTakingTeam) {
    ShowTop(*txtTop, "INGAME_END_ROUND_TAKE_THEM_DOWN", backSpriteRoundWon, arrowColorRoundWon, *iconRoundWin);
  } else if (capot) {
    // The only round verdict on the gold banner, and the only use of `txtTopCapot`.
    ShowTop(*txtTopCapot, "INGAME_END_ROUND_CAPOT", backSpriteGameWon, arrowColorGameWon, *iconRoundWinCapot);
  } else {
    // The limit is inclusive: a score equal to `GreatRoundPointValue` already counts as great.
    ShowTop(*txtTop, score >= Const::GreatRoundPointValue ? "INGAME_END_ROUND_GREAT_WON" : "INGAME_END_ROUND_WON",
            backSpriteRoundWon, arrowColorRoundWon, *iconRoundWin);
  }

  // Two choices give four texts: `won` picks the pair, and any declaration points other than 0
  // pick the detailed one. With score 120, declarations 20 and round points 100, a win uses the
  // text with declarations.
  const char* plain = won ? "INGAME_END_ROUND_SCORE_WON" : "INGAME_END_ROUND_SCORE_LOST";
  const char* detailed =
      won ? "INGAME_END_ROUND_SCORE_WON_WITH_DECLARATIONS" : "INGAME_END_ROUND_SCORE_LOST_WITH_DECLARATIONS";
  ui::Show(*txtRound, true);
  txtRound->SetText(
      Localize(declarationPoints == 0 ? plain : detailed, {{"%SCORE%", LocalizeNumber(score)},
                                                           {"%ROUND_POINTS%", LocalizeNumber(roundPoints)},
                                                           {"%DECLARATION_POINTS%", LocalizeNumber(declarationPoints)},
                                                           {"%TEAMATE%", teammate}}));
  // Raised last, so that the animation starts with the banner and the line already filled.
  EShow.Invoke(true);
}

// `type` decides which numbers are read: `waitTime` for Waiting, `chips` for Chips, and the two
// scores otherwise. The others are ignored.
void EndPopupScript::ShowGameOver(bool won, EndType type, int score1, int score2, int chips, int waitTime) {
  Reset();
  won ? ShowTop(*txtTop, "INGAME_END_GAME_WON", backSpriteGameWon, arrowColorGameWon, *iconGameWin)
      : ShowTop(*txtTop, "INGAME_END_GAME_LOST", backSpriteLost, arrowColorLost, *iconGameLost);
  // The main music stops for every type, but only the score form plays a winning or losing piece
  // in its place.
  soundManager_->StopMainMusic();
  if (type == EndType::Waiting) {
    mainObjectWaiting->SetActive(true);
    UpdateWaiting(waitTime);
  } else if (type == EndType::Chips) {
    ui::Show(*txtChipsWin, true);
    txtChipsWin->SetText(Localize("INGAME_END_GAME_CHIPS", {{"%CHIPS%", LocalizeNumber(chips)}}));
  } else {
    soundManager_->PlaySound(won ? ESounds::MUSIC_WIN : ESounds::MUSIC_LOSE);
    ui::Show(*txtGameScore, true);
    txtGameScore->SetText(Localize("INGAME_END_GAME_SCORE",
                                   {{"%SCORE1%", LocalizeNumber(score1)}, {"%SCORE2%", LocalizeNumber(score2)}}));
  }
  EShow.Invoke(true);
}

// Writes the number, then books itself one second later with one less. Starting from 2 it shows 2,
// 1 and 0, and at 0 nothing more is booked. Keeping the wait in `countdown_` is what lets
// `StopCountDown` end it.
void EndPopupScript::UpdateWaiting(int seconds) {
  const std::string text = LocalizationManager::Instance().Get("INGAME_END_GAME_WAITING", "time : %SECONDS%");
  txtWaiting->SetText(ReplaceAll(text, "%SECONDS%", std::to_string(seconds)));
  if (seconds > 0) countdown_ = After(1s, [this, seconds] { UpdateWaiting(seconds - 1); });
}

void EndPopupScript::Reset() {
  GetNode().SetActive(true);
  for (const auto& node : icons_) node->SetActive(false);
  for (const auto& node : texts_) node->SetActive(false);
  // The popup itself stays active here, so `OnDisabled` does not end an earlier countdown; it has
  // to be stopped explicitly.
  StopCountDown();
}

// Only lights things up, so it relies on `Reset` having cleared the previous icon and verdict. The
// text colour is set on each call because `txtTop` serves the gold banner as well as the others.
void EndPopupScript::ShowTop(Text& text, const char* key, const Sprite& background, Color arrowColor, Node& shownIcon) {
  backTop->SetSprite(background);
  midBotArrow->SetColor(arrowColor);
  ui::Show(text, true);
  text.SetText(Localize(key));
  // Dark on the gold banner.
  text.SetColor(background == backSpriteGameWon ? theme::kOnGold : theme::kIvory);
  shownIcon.SetActive(true);
}

// A popup that is already inactive gets no event. An active one stays active until its animation
// ends in `OnHideComplete`.
void EndPopupScript::Hide() const {
  if (GetNode().IsActiveSelf()) EShow.Invoke(false);
}

EndPopupScript& BuildRoundPopup(Node& parent) {
  Node& node = ui::Decoration(parent, "RoundPopup", theme::kPopupShape, Centered({0, -40}, {420, 170})).GetNode();
  node.SetActive(false);
  auto& popup = AddBound<EndPopupScript>(node);
  popup.backSpriteRoundWon = LoadSprite("rewards/banner_round_won");
  popup.backSpriteLost = LoadSprite("rewards/banner_lost");
  popup.backSpriteGameWon = LoadSprite("rewards/banner_game_won");
  popup.arrowColorRoundWon = theme::kUs;
  popup.arrowColorLost = theme::kThem;
  popup.arrowColorGameWon = theme::kGold;

  popup.midBotArrow = ui::Picture(node, "Arrow", "table/arrow", BottomCenter({0, -18}, {48, 20}));
  popup.icon = node.AddChild("Icon", TopCenter({0, -124}, {128, 100}));
  // Each entry ties a field's address to a node name and a picture, so a new icon needs an entry
  // here and a place in `icons_`, or `Reset` will not hide it.
  for (const auto& [field, name, picture] : {std::tuple{&popup.iconRoundWinCapot, "RoundWinCapot", "rewards/crown"},
                                             {&popup.iconGameWin, "GameWin", "rewards/trophy"},
                                             {&popup.iconGameLost, "GameLost", "rewards/broken_heart"},
                                             {&popup.iconRoundWin, "RoundWin", "rewards/star"},
                                             {&popup.iconRoundLost, "RoundLost", "rewards/lost_cards"}}) {
    *field = ui::Picture(*popup.icon, name, picture).GetNode();
  }
  popup.backTop = ui::Picture(node, "Banner", "", TopCenter({0, -32}, {480, 96}));
  Node& banner = popup.backTop->GetNode();
  popup.txtTop = ui::Label(banner, "Verdict", "", theme::kHeading, Centered({0, 10}, {360, 50}));
  popup.txtTopCapot = ui::Label(banner, "Capot", "", theme::kHeading, Centered({0, 10}, {360, 50}));
  // The three result lines and the wait share this one placement, so two of them shown together
  // would overlap.
  const Placement below = Stretch({24, 58, 24, 14});
  const theme::LabelStyle line = theme::kBody.Sized(24);
  popup.txtRound = ui::Label(node, "RoundScore", "", line, below);
  popup.txtGameScore = ui::Label(node, "GameScore", "", line, below);
  popup.txtChipsWin = ui::Label(node, "ChipsWon", "", line.In(theme::kGold), below);
  popup.mainObjectWaiting = node.AddChild("Waiting", below);
  popup.txtWaiting = ui::Label(*popup.mainObjectWaiting, "Text", "", line, Stretch());

  auto [receiver, events] = animbind::AddAnimator<animbind::EndPopupController>(node);
  receiver->animator->clock = Clock::Unscaled;
  popup.EAnimChips.Connect(*receiver, &animbind::EndPopupControllerReceiver::AnimateChipsSet);
  popup.EShow.Connect(popup, [receiver](bool shown) { receiver->ShowSet(shown); });
  // The popup may be shown again while it is still hiding. The flag is then true when the state
  // exits, and the node must stay active.
  events->OnBaseLayerHidingExit.Connect(popup, [&popup, receiver] {
    if (!receiver->ShowGet()) popup.OnHideComplete();
  });
  return popup;
}

}  // namespace zedivi::table
