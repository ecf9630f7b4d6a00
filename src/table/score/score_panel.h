#pragma once

#include <array>

#include "animbind/score_panel_controller.h"
#include "engine/anim/state_behaviour.h"
#include "engine/anim/tween.h"
#include "engine/async/task.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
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
  /// The two texts, read back.
  game::TeamScores GetScore() const;
  void Cleanse();

  std::array<Ref<Text>, 2> texts;
  Ref<Node> hBar;
};

/// The latest rounds, the oldest at the top.
class ScoreListScript final : public Component {
 public:
  void Cleanse();
  void AddScore(const game::TeamScores& score);

  std::vector<Ref<ScoreRowScript>> rows;

 private:
  size_t nextIndex_ = 0;
};

/// One figure of the jackpot.
class JackpotDigitScript final : public Component {
 public:
  Ref<Text> text;
};

/// Whether the panel is shown; whether it is reduced.
using VisibleEvent = Event<bool>;
using ReduceEvent = Event<bool>;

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
  void AddRoundScore(const game::TeamScores& score) override;
  void SetCurrentPlayerTeam(int teamId) override;
  void RefreshTeamName(int slot, std::string text) const { TeamTextList.at(slot)->SetText(std::move(text)); }
  const game::TeamScores& GetTotalScores() const { return total_; }

  void ShowJackpot(bool visible) const override { jackPotContainer->SetActive(visible); }
  /// One figure in each digit, the units first; the chip stands before the highest.
  void SetJackpot(int value) override;
  /// Each frame the jackpot goes part of the way left from what it shows, so it moves fast at first, and it stands at
  /// the amount once the count's time is up.
  void InterpoJackpotTo(int amount) override;
  void CancelInterpoJackpot() { counting_.Renew(); }

  void SetReduced(bool value);
  void UIReduceExpandHandler() { SetReduced(!anim->ReducedGet()); }
  /// The rounds' list is open.
  bool Expanded() const { return anim && !anim->ReducedGet(); }
  /// Over the table, or back in its place: it trades its place among its siblings with the one in front.
  void GoInFront(bool value);

  /// The panel, and the place in front that it trades with it.
  Ref<Node> GoTransform, HomeTransform;
  std::array<Ref<Text>, 2> TeamTextList, TeamTotal;
  Ref<ScoreListScript> ScoreList;
  Ref<Node> jackPotContainer;
  /// The units first.
  std::vector<Ref<JackpotDigitScript>> JackpotDigits;
  Ref<Node> jackpotIcon;
  Ref<animbind::ScorePanelControllerReceiver> anim;
  std::string lockeyUs = "INGAME_SCORE_US";
  std::string lockeyThem = "INGAME_SCORE_THEM";
  VisibleEvent Shown;
  ReduceEvent Reduced;

 private:
  void ShowTotals();
  Task<> CountJackpotTo(int amount, CancellationToken token);

  game::TeamScores total_{};
  int max_ = 0;
  net::MessageHold hold_;
  int chipsAmount_ = 0;
  Lifetime counting_;
};

/// Sends the panel back to its place as its animator reaches the state that it is added to.
class ScoreBehaviorScript final : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const StateInfo&, int) override;
  bool WantsUpdates() const override { return false; }
};

ScorePanelScript& BuildScorePanel(Node& parent);
/// Its place in front, over everything else that the parent holds: added last.
void AddScoreFront(ScorePanelScript& panel, Node& parent);

/// A player's stake, which flies to the jackpot.
class BetScript final : public Component {
 public:
  Ref<::zedivi::Image> Image;
  Ref<::zedivi::Text> Text;
  /// The plate under the amount.
  Ref<Shape> TextBack;
  /// Where it rests, and where a reset puts it back.
  Ref<Node> DefaultLayer;
  Vec2 DefaultPosition;
};

/// Flies the players' stakes to the jackpot.
class SendBetsToJackpotScript final : public Component, public Implements<game::IBetsToJackpot> {
 public:
  void RunTask() override;
  /// Stops a flight, and puts the stakes back by their players.
  void Reset() override;
  void CancelRun() { run_.Renew(); }
  /// The launch's signal, shortly before they land.
  void CancelJackpot() { launch_.Renew(); }

  /// Rests where it is now.
  void AddBet(BetScript& bet);

  Ref<Node> target;
  Seconds AnimationTime{0.5};
  /// Shortly before they land.
  Event<> ELaunchJackpot;
  Event<> EComplete;

 private:
  void OnTweenComplete();

  std::vector<Ref<BetScript>> bets_;
  Lifetime run_, launch_;
};

}  // namespace zedivi::table
