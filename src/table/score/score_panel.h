#pragma once

#include <array>

#include "animbind/score_panel_controller.h"
#include "engine/anim/tween.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/node.h"
#include "game/views/score_views.h"
#include "net/message_hold.h"
#include "table/repositories.h"

namespace zedivi::table {

class ScoreRowScript final : public Component {
 public:
  /// Shows the bar and the two teams' points.
  void SetScore(const game::TeamScores& values);
  /// The points, and what is known of the deal. `usTeam` is the player's team.
  void SetRound(const game::RoundRecord& round, int usTeam);
  const game::RoundRecord& GetRound() const { return round_; }
  void Cleanse();

  std::array<Ref<Text>, 2> texts;
  /// The takers, the contract and whether it was made.
  Ref<Text> takers, contract, doubled, verdict;
  Ref<Image> trump;
  Ref<Node> hBar;

 private:
  Inject<ICardColorRepo> colorRepo_;
  game::RoundRecord round_{};
};

/// The latest rounds, the oldest at the top.
class ScoreListScript final : public Component {
 public:
  void Cleanse();
  void AddScore(const game::RoundRecord& round);

  std::vector<Ref<ScoreRowScript>> rows;
  int usTeam = 0;
  /// Says so while the list is empty.
  Ref<Text> noRound;

 private:
  size_t nextIndex_ = 0;
};

/// One figure of the jackpot.
class JackpotDigitScript final : public Component {
 public:
  Ref<Text> text;
};

class ScorePanelScript final : public Component, public Implements<game::IScorePanel> {
 public:
  static constexpr Seconds ChipsAnimationTime{1.5};

  /// Holds the messages until `OnShowComplete`.
  void Show() override;
  void OnShowComplete() { hold_.Release(); }
  void Hide() const override { Shown.Invoke(false); }
  void OnHideComplete() { GetNode().SetActive(false); }

  void Clean() override;
  void SetMax(int pMax) override;
  void AddRoundScore(const game::RoundRecord& round) override;
  void SetCurrentPlayerTeam(int teamId) override;
  void RefreshTeamName(int slot, std::string text) const { TeamTextList.at(slot)->SetText(std::move(text)); }
  const game::TeamScores& GetTotalScores() const { return total_; }

  void ShowJackpot(bool visible) const override { jackPotContainer->SetActive(visible); }
  /// One figure in each digit, the units first; the chip stands before the highest.
  void SetJackpot(int value) override;
  void InterpoJackpotTo(int amount) override;
  void CancelInterpoJackpot() { counting_.Renew(); }

  void SetReduced(bool value);
  void UIReduceExpandHandler() { SetReduced(!anim->ReducedGet()); }
  /// The rounds' list is open, in front of the veiled table.
  bool Expanded() const { return veil && veil->IsActiveSelf(); }
  /// Over the seats' panels, with the table veiled behind it, or back under them. A tap on the veil reduces it.
  void GoInFront(bool value);

  std::array<Ref<Text>, 2> TeamTextList, TeamTotal;
  Ref<ScoreListScript> ScoreList;
  Ref<Node> jackPotContainer;
  /// The units first.
  std::vector<Ref<JackpotDigitScript>> JackpotDigits;
  Ref<Node> jackpotIcon;
  Ref<animbind::ScorePanelControllerReceiver> anim;
  Ref<Node> veil;
  std::string lockeyUs = "INGAME_SCORE_US";
  std::string lockeyThem = "INGAME_SCORE_THEM";
  Event<bool> Shown, Reduced;

 private:
  void ShowTotals();

  game::TeamScores total_{};
  int max_ = 0;
  net::MessageHold hold_;
  int chipsAmount_ = 0;
  Lifetime counting_;
};

ScorePanelScript& BuildScorePanel(Node& parent);

/// Counts from `from` to the target: fast at first, and there at the end of the time, whatever the frame rate.
Tween CountChips(Lifetime& owner, int from, int target, Seconds time, Function<void(int)> show);

/// Flies the players' stakes to the jackpot.
class SendBetsToJackpotScript final : public Component, public Implements<game::IBetsToJackpot> {
 public:
  void RunTask() override;
  /// Stops a flight, and puts the stakes back by their players.
  void Reset() override;
  void CancelRun() { run_.Renew(); }
  /// The launch's signal, shortly before they land.
  void CancelJackpot() { launch_.Renew(); }

  void AddBet(Node& bet);

  Ref<Node> target;
  Seconds AnimationTime{0.5};
  /// Shortly before they land.
  Event<> ELaunchJackpot;
  Event<> EComplete;

 private:
  struct BetScript {
    Ref<Node> node;
    Vec2 DefaultPosition;
  };

  void OnTweenComplete();

  std::vector<BetScript> bets_;
  Lifetime run_, launch_;
};

}  // namespace zedivi::table
