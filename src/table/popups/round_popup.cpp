#include "table/popups/round_popup.h"

#include "animbind/end_popup_controller.h"
#include "engine/core/frame.h"
#include "engine/io/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/session/const.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

struct Verdict {
  const char* key;
  const char* banner;
  const char* icon;
};

Verdict VerdictOf(bool inTakingTeam, bool won, bool capot, int score) {
  if (!won) {
    return {capot ? "INGAME_END_ROUND_LOST_CAPOT" : "INGAME_END_ROUND_LOST", "rewards/banner_lost",
            "rewards/lost_cards"};
  }
  if (inTakingTeam && capot) return {"INGAME_END_ROUND_CAPOT", "rewards/banner_game_won", "rewards/crown"};
  const char* made = score >= Const::GreatRoundPointValue ? "INGAME_END_ROUND_GREAT_WON" : "INGAME_END_ROUND_WON";
  return {inTakingTeam ? made : "INGAME_END_ROUND_TAKE_THEM_DOWN", "rewards/banner_round_won", "rewards/star"};
}

}  // namespace

void EndPopupScript::ShowRoundOver(bool inTakingTeam, bool won, bool capot, const std::string& teammate, int score) {
  ShowRoundOverWithDeclarations(inTakingTeam, won, capot, teammate, score, 0, score);
}

void EndPopupScript::ShowRoundOverWithDeclarations(bool inTakingTeam, bool won, bool capot, const std::string& teammate,
                                                   int score, int declarationPoints, int roundPoints) {
  const Verdict verdict = VerdictOf(inTakingTeam, won, capot, score);
  ShowVerdict(verdict.key, verdict.banner, verdict.icon, won && inTakingTeam && capot);

  const char* plain = won ? "INGAME_END_ROUND_SCORE_WON" : "INGAME_END_ROUND_SCORE_LOST";
  const char* detailed =
      won ? "INGAME_END_ROUND_SCORE_WON_WITH_DECLARATIONS" : "INGAME_END_ROUND_SCORE_LOST_WITH_DECLARATIONS";
  txtRound->SetText(
      Localize(declarationPoints == 0 ? plain : detailed, {{"%SCORE%", LocalizeNumber(score)},
                                                           {"%ROUND_POINTS%", LocalizeNumber(roundPoints)},
                                                           {"%DECLARATION_POINTS%", LocalizeNumber(declarationPoints)},
                                                           {"%TEAMATE%", teammate}}));
}

void EndPopupScript::ShowGameOver(bool won, EndType type, int score1, int score2, int chips, int waitTime) {
  won ? ShowVerdict("INGAME_END_GAME_WON", "rewards/banner_game_won", "rewards/trophy", true)
      : ShowVerdict("INGAME_END_GAME_LOST", "rewards/banner_lost", "rewards/broken_heart", false);
  soundManager_->StopMainMusic();
  if (type == EndType::Waiting) return UpdateWaiting(waitTime);
  if (type == EndType::Chips)
    return txtRound->SetText(Localize("INGAME_END_GAME_CHIPS", {{"%CHIPS%", LocalizeNumber(chips)}}));
  soundManager_->PlaySound(won ? ESounds::MUSIC_WIN : ESounds::MUSIC_LOSE);
  txtRound->SetText(
      Localize("INGAME_END_GAME_SCORE", {{"%SCORE1%", LocalizeNumber(score1)}, {"%SCORE2%", LocalizeNumber(score2)}}));
}

void EndPopupScript::UpdateWaiting(int seconds) {
  const std::string text = LocalizationManager::Instance().Get("INGAME_END_GAME_WAITING", "time : %SECONDS%");
  txtRound->SetText(ReplaceAll(text, "%SECONDS%", std::to_string(seconds)));
  if (seconds > 0) After(Routines(), 1s, [this, seconds] { UpdateWaiting(seconds - 1); });
}

void EndPopupScript::ShowVerdict(const char* key, const char* banner, const char* picture, bool onGold) {
  GetNode().SetActive(true);
  StopCountDown();
  backTop->SetSprite(LoadSprite(banner));
  icon->SetSprite(LoadSprite(picture));
  txtTop->SetText(Localize(key));
  txtTop->SetColor(onGold ? theme::kOnGold : theme::kIvory);
  EShow.Invoke(true);
}

void EndPopupScript::Hide() const {
  if (GetNode().IsActiveSelf()) EShow.Invoke(false);
}

EndPopupScript& BuildRoundPopup(Node& parent) {
  Node& node = ui::Decoration(parent, "RoundPopup", theme::kPopupShape, Centered({0, -40}, {420, 170})).GetNode();
  node.SetActive(false);
  auto& popup = AddBound<EndPopupScript>(node);
  popup.icon = ui::Picture(node, "Icon", "", TopCenter({0, -124}, {128, 100}));
  popup.backTop = ui::Picture(node, "Banner", "", TopCenter({0, -32}, {480, 96}));
  popup.txtTop = ui::Label(popup.backTop->GetNode(), "Verdict", "", theme::kHeading, Centered({0, 10}, {360, 50}));
  popup.txtRound = ui::Label(node, "RoundScore", "", theme::kBody.Sized(24), Stretch({24, 58, 24, 14}));

  auto [receiver, events] = animbind::AddAnimator<animbind::EndPopupController>(node);
  receiver->animator->clock = Clock::Unscaled;
  popup.EAnimChips.Connect(*receiver, &animbind::EndPopupControllerReceiver::AnimateChipsSet);
  popup.EShow.Connect(popup, [receiver](bool shown) { receiver->ShowSet(shown); });
  events->OnBaseLayerHidingExit.Connect(popup, [&popup, receiver] {
    if (!receiver->ShowGet()) popup.OnHideComplete();
  });
  return popup;
}

}  // namespace zedivi::table
