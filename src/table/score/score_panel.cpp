#include "table/score/score_panel.h"

#include <charconv>
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/async/waits.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "foundation/localization/localization_manager.h"
#include "table/bidding/contract_history.h"
#include "table/view_support.h"
#include "ui/icons.h"

namespace zedivi::table {
namespace {

constexpr int kRoundRows = 7;
constexpr float kRowHeight = 28;
constexpr float kHeaderHeight = 78;
constexpr float kLaunchShare = 0.8f;
constexpr float kReducedWidth = 236;
/// Enough for the four stakes of the dearest room.
constexpr int kJackpotDigits = 6;
constexpr float kDigitWidth = 12;
/// Where the chip goes when every digit shows: just before the highest, as it goes to the place of the first unused.
constexpr float kIconBeforeAllDigits = -6;

Placement TeamColumn(int team, float top, float height) {
  return At({0, 1}, {kReducedWidth * (0.25f + 0.5f * team), -top}, {kReducedWidth / 2 - 12, height}, {0.5f, 1});
}

ScoreListScript& BuildScoreList(Node& parent) {
  Node& node = parent.AddChild("Rounds", Stretch({0, kHeaderHeight, 0, 36}));
  node.Add<RectMask>();
  auto& list = node.Add<ScoreListScript>();
  for (int i = 0; i < kRoundRows; ++i) {
    Node& line = node.AddChild("Round", TopBand(kRowHeight, 4 + i * kRowHeight));
    auto& row = line.Add<ScoreRowScript>();
    row.hBar = ui::Decoration(line, "Line", {.fill = theme::kDivider}, BottomBand(1, 0, 16)).GetNode();
    for (int team = 0; team < 2; ++team) {
      row.texts[team] = ui::Label(line, "Points", "", theme::kSmallName, TeamColumn(team, 0, kRowHeight));
    }
    list.rows.push_back(row);
  }
  return list;
}

/// The digits from right to left, units first, each placed by its right edge; the chip's place is that of the first
/// digit unused. Each figure's text is wider than its digit's step, so that none is cut where the pixels are few.
void BuildJackpot(Node& parent, ScorePanelScript& panel) {
  constexpr theme::LabelStyle kStyle = theme::kSmallName.In(theme::kGold);
  constexpr float kFigureWidth = kDigitWidth + 12;
  // From a digit's place to the chip's right edge, the gap between the chip and the highest figure included.
  constexpr float kChipOffset = kFigureWidth / 2 + kDigitWidth / 2 + theme::kSpaceSmall - kDigitWidth;
  // The middle of an amount of three or four figures with its chip lies in the middle of the panel.
  Node& node = parent.AddChild("Jackpot", At({0.5f, 0}, {0, 19}, {48, 30}));
  const auto place = [&](float x, Vec2 size) { return At({0, 0.5f}, {x, 0}, size, {1, 0.5f}); };
  // So that the chip's place before the highest of all is `kIconBeforeAllDigits`.
  const float highest = kIconBeforeAllDigits + kDigitWidth;
  for (int digit = 0; digit < kJackpotDigits; ++digit) {
    const float x = highest + (kJackpotDigits - 1 - digit) * kDigitWidth;
    Text& figure = ui::Label(node, "Digit", "", kStyle, place(x, {kFigureWidth, 30}));
    auto& script = figure.GetNode().Add<JackpotDigitScript>();
    script.text = figure;
    panel.JackpotDigits.push_back(script);
  }
  const float side = kStyle.text.size * 1.15f;
  panel.jackpotIcon = node.AddChild("Chip", place(kIconBeforeAllDigits, {side + kChipOffset, side}));
  ui::Picture(*panel.jackpotIcon, "Picture", "chips/chip", Stretch({0, 0, kChipOffset, 0}));
  panel.jackPotContainer = node;
}

}  // namespace

void ScoreRowScript::SetScore(const game::TeamScores& values) {
  if (hBar) hBar->SetActive(true);
  for (size_t team = 0; team < texts.size(); ++team) texts[team]->SetText(std::to_string(values[team]));
}

game::TeamScores ScoreRowScript::GetScore() const {
  game::TeamScores values{};
  for (size_t team = 0; team < texts.size(); ++team) {
    const std::string& text = texts[team]->GetText();
    std::from_chars(text.data(), text.data() + text.size(), values[team]);
  }
  return values;
}

void ScoreRowScript::Cleanse() {
  if (hBar) hBar->SetActive(false);
  for (const auto& text : texts) text->SetText("");
}

void ScoreListScript::Cleanse() {
  nextIndex_ = 0;
  for (const auto& row : rows) row->Cleanse();
}

void ScoreListScript::AddScore(const game::TeamScores& score) {
  if (nextIndex_ >= rows.size()) {
    for (size_t i = 1; i < rows.size(); ++i) rows[i - 1]->SetScore(rows[i]->GetScore());
  }
  rows[std::min(nextIndex_++, rows.size() - 1)]->SetScore(score);
}

void ScorePanelScript::Show() {
  // One that is shown already plays no animation, so nothing would release the hold.
  if (GetNode().IsActiveSelf() && anim->ShownGet()) return;
  hold_.Take();
  // One that is on its way out starts afresh.
  GetNode().SetActive(false);
  GetNode().SetActive(true);
  Shown.Invoke(true);
}

void ScorePanelScript::Clean() {
  total_ = {};
  ShowTotals();
  ScoreList->Cleanse();
}

void ScorePanelScript::SetMax(int pMax) {
  max_ = pMax;
  ShowTotals();
}

void ScorePanelScript::AddRoundScore(const game::TeamScores& score) {
  ScoreList->AddScore(score);
  for (size_t team = 0; team < total_.size(); ++team) total_[team] += score[team];
  ShowTotals();
}

void ScorePanelScript::ShowTotals() {
  for (size_t team = 0; team < total_.size(); ++team) {
    TeamTotal[team]->SetText(fmt::format("{}/{}", total_[team], max_));
  }
}

void ScorePanelScript::SetCurrentPlayerTeam(int teamId) {
  for (int team = 0; team < 2; ++team) {
    RefreshTeamName(team, Localize(team == teamId ? lockeyUs : lockeyThem));
    TeamTextList[team]->SetColor(team == teamId ? theme::kUs : theme::kThem);
  }
}

void ScorePanelScript::SetJackpot(int value) {
  chipsAmount_ = value;
  const std::string figures = std::to_string(value);
  const size_t used = std::min(figures.size(), JackpotDigits.size());
  for (size_t digit = 0; digit < JackpotDigits.size(); ++digit) {
    JackpotDigits[digit]->GetNode().SetActive(digit < used);
    if (digit < used) JackpotDigits[digit]->text->SetText(figures.substr(figures.size() - 1 - digit, 1));
  }
  const float x =
      used < JackpotDigits.size() ? JackpotDigits[used]->GetNode().AnchoredPosition().x : kIconBeforeAllDigits;
  jackpotIcon->SetAnchoredPosition({x, jackpotIcon->AnchoredPosition().y});
}

void ScorePanelScript::InterpoJackpotTo(int amount) {
  CancelInterpoJackpot();
  CountJackpotTo(amount, counting_.Token()).Forget(counting_);
}

Task<> ScorePanelScript::CountJackpotTo(int amount, CancellationToken token) {
  // Measured on the clock, so that the first frame after a rest takes no more than its own share.
  const Seconds start = GameTime();
  for (Seconds elapsed{}; elapsed < ChipsAnimationTime; elapsed = GameTime() - start) {
    co_await NextFrame(token);
    const double progress = std::min((GameTime() - start) / ChipsAnimationTime, 1.0);
    const int next = static_cast<int>(std::ceil(std::lerp(1.0 * chipsAmount_, 1.0 * amount, progress)));
    if (next != chipsAmount_) SetJackpot(next);
  }
  SetJackpot(amount);
}

void ScorePanelScript::SetReduced(bool value) {
  if (!value) GoInFront(true);
  Reduced.Invoke(value);
}

void ScorePanelScript::GoInFront(bool value) {
  if (HomeTransform && GoTransform) {
    const int go = GoTransform->SiblingIndex(), home = HomeTransform->SiblingIndex();
    const int front = std::max(go, home), back = std::min(go, home);
    // Moving one shifts those between; moving the other back shifts them again to where they were.
    Node& first = value ? *GoTransform : *HomeTransform;
    Node& second = value ? *HomeTransform : *GoTransform;
    first.SetSiblingIndex(front);
    second.SetSiblingIndex(back);
  }
}

void ScoreBehaviorScript::OnStateEnter(Animator& animator, const StateInfo&, int) {
  if (auto* panel = animator.GetNode().Get<ScorePanelScript>()) panel->GoInFront(false);
}

ScorePanelScript& BuildScorePanel(Node& parent) {
  Node& node = ui::Plate(parent, "Score", theme::kPanelShape, TopLeft({16, 14}, {236, 114})).GetNode();
  node.SetActive(false);
  node.Add<Canvas>();
  auto& panel = AddBound<ScorePanelScript>(node);
  node.Add<Button>().onClick.Connect(panel, &ScorePanelScript::UIReduceExpandHandler);
  panel.GoTransform = node;

  for (int team = 0; team < 2; ++team) {
    panel.TeamTextList[team] = ui::Label(node, "Team", "", theme::kSmallName, TeamColumn(team, 8, 26));
    panel.TeamTotal[team] =
        ui::Label(node, fmt::format("Total{}", team), "", theme::kHeading, TeamColumn(team, 32, 42));
  }
  ui::Decoration(node, "Divider", {.fill = theme::kDivider}, TopLeft({kReducedWidth / 2, 14}, {1, 54}));
  ui::Decoration(node, "Line", {.fill = theme::kDivider}, TopBand(1, kHeaderHeight, 16));
  panel.ScoreList = BuildScoreList(node);
  BuildJackpot(node, panel);
  ui::Label(node, "Arrow", ui::icons::kExpand, theme::kSmallIcon.In(theme::kMist), At({1, 0}, {-26, 19}, {30, 30}));
  panel.Clean();

  auto [receiver, events] = animbind::AddAnimator<animbind::ScorePanelController>(node);
  panel.anim = receiver;
  panel.Shown.Connect(panel, [receiver](bool shown) { receiver->ShownSet(shown); });
  panel.Reduced.Connect(panel, [receiver](bool reduced) { receiver->ReducedSet(reduced); });
  receiver->animator->AddBehaviour<ScoreBehaviorScript>("Reduced");
  events->OnBaseLayerShowingExit.Connect(panel, &ScorePanelScript::OnShowComplete);
  events->OnBaseLayerHidingExit.Connect(panel, [&panel, receiver] {
    if (!receiver->ShownGet()) panel.OnHideComplete();
  });
  return panel;
}

void AddScoreFront(ScorePanelScript& panel, Node& parent) { panel.HomeTransform = parent.AddChild("ScoreFront"); }

void SendBetsToJackpotScript::AddBet(BetScript& bet) {
  if (!bet.DefaultLayer) bet.DefaultLayer = bet.GetNode().Parent();
  bet.DefaultPosition = bet.GetNode().AnchoredPosition();
  bets_.push_back(bet);
}

void SendBetsToJackpotScript::RunTask() {
  CancelJackpot();
  CancelRun();
  After(launch_, AnimationTime * kLaunchShare, [this] { ELaunchJackpot.Invoke(); });
  for (const auto& bet : bets_) {
    TweenWorldPosition(run_, bet->GetNode(), target->WorldPosition(), AnimationTime).SetEase(Ease::OutQuad);
  }
  After(run_, AnimationTime, [this] { OnTweenComplete(); });
}

void SendBetsToJackpotScript::OnTweenComplete() {
  for (const auto& bet : bets_) {
    bet->GetNode().SetActive(false);
    LogDebug(">>From tween , bet active = false");
  }
  EComplete.Invoke();
}

void SendBetsToJackpotScript::Reset() {
  CancelRun();
  for (const auto& bet : bets_) {
    if (bet->DefaultLayer) bet->GetNode().SetParent(*bet->DefaultLayer);
    if (bet->DefaultPosition != Vec2{}) bet->GetNode().SetAnchoredPosition(bet->DefaultPosition);
  }
}

}  // namespace zedivi::table
