#include "animbind/league_menu_button_controller.h"
#include "engine/canvas/layout/layout.h"
#include "engine/di/container.h"
#include "foundation/localization/localize.h"
#include "progression/competition_strip.h"
#include "ui/icons.h"
#include "ui/theme.h"

namespace zedivi::progression {
namespace {

using namespace ui;

constexpr float kEntryMinWidth = 320;
constexpr Vec2 kEntrySize{kEntryMinWidth, theme::kTouchTarget + 8};
constexpr float kChevronWidth = 32;

struct Entry {
  KitButton& button;
  Node& icon;
  Text& caption;
  TimerScript& timer;
  Text& result;
};

/// A tappable bar on the panels' colour: a picture on the left, its caption in gold over the time it has left, and a
/// chevron on the right.
Entry AddEntry(Node& strip, std::string name) {
  auto& button = TextButton(strip, std::move(name), "", ButtonLook::Secondary, Centered(kEntrySize));
  // The entries share the strip's whole width.
  button.GetNode().Add<LayoutElement>(LayoutWish{.preferred = kEntryMinWidth, .min = kEntryMinWidth, .flexible = 1});
  button.label->GetNode().SetActive(false);
  // A flat bar in place of the raised face: the whole entry sinks a little when pressed.
  button.face->GetNode().SetActive(false);
  Node& face = button.GetNode();
  Decoration(face, "Bar", theme::kPanelShape, Stretch());
  Node& icon = face.AddChild("Icon", MiddleLeft({12, 0}, {52, 52}));
  Node& texts = face.AddChild("Texts", Stretch({76, 4, kChevronWidth + 12, 4}));
  auto& caption =
      Label(texts, "Caption", "", {{.font = Font::Black, .size = 22, .minSize = 18, .ellipsis = true}, theme::kGold},
            TopBand(32), TextAlign::Left);
  Node& time = texts.AddChild("Time", BottomBand(30));
  Icon(time, icons::kTimer, MiddleLeft({0, 0}, {26, 26}), theme::kMist);
  auto& timer = BuildTimer<TimerScript>(time, "Timer", Stretch({32, 0, 0, 0}), theme::kCaption.In(theme::kIvory));
  timer.GetNode().Get<RowLayout>()->SetStyle({.spacing = theme::kSpaceSmall, .align = {0, 0.5f}});
  auto& result = Label(time, "Result", "", theme::kCaption.In(theme::kIvory), Stretch({32, 0, 0, 0}), TextAlign::Left);
  result.GetNode().SetActive(false);
  Icon(face, icons::kNext, MiddleRight({8, 0}, {kChevronWidth, 40}), theme::kGold);
  return {button, icon, caption, timer, result};
}

}  // namespace

InfoEventAndLeagueScript& BuildCompetitionStrip(Node& parent) {
  // Across the whole parent, which lays it out in its column, within the screen's margins.
  Node& strip = Row(parent, "CompetitionStrip", Centered(kEntrySize), theme::kSpace);
  strip.Get<RowLayout>()->SetStyle(
      {.spacing = theme::kSpace, .padding = {.left = theme::kScreenMargin, .right = theme::kScreenMargin}});
  strip.Add<LayoutElement>(LayoutWish{.flexible = 1}, LayoutWish{.preferred = kEntrySize.y});
  auto& script = strip.Add<InfoEventAndLeagueScript>();
  script.canvasRect = parent;

  Entry event = AddEntry(strip, "Competition");
  script.eventInfoButton = event.button;
  script.eventNameText = event.caption;
  script.eventTimer = event.timer;
  script.resultEventText = event.result;
  script.eventIconImage = Icon(event.icon, icons::kTrophy, Stretch(4));
  script.grandSlamIconImage = Picture(event.icon, "GrandSlam", "rewards/shield_gold");
  // The script plays the click once the tap has done its work.
  event.button.button->onClick.Connect(script, &InfoEventAndLeagueScript::GoToEventHandler);
  event.timer.TimerOverEvent().Connect(script, &InfoEventAndLeagueScript::EventTimeOver);
  event.button.GetNode().SetActive(false);

  Entry league = AddEntry(strip, "League");
  script.leagueInfoButton = league.button;
  script.leagueNameText = league.caption;
  script.leagueTimer = league.timer;
  script.resultLeagueText = league.result;
  script.leagueIcon = Picture(league.icon, "Badge", "");
  league.button.button->onClick.Connect(script, &InfoEventAndLeagueScript::GoToLeagueHandler);
  // The leagues' button bounces at each click.
  const auto bounce = animbind::AddAnimator<animbind::LeagueMenuButtonController>(league.button.GetNode()).receiver;
  league.button.button->onClick.Connect(league.button, [bounce] { bounce->ClickedSet(); });
  league.timer.TimerOverEvent().Connect(script, &InfoEventAndLeagueScript::LeagueTimeOver);
  // The end of a pre-season starts the season's countdown, which a redraw reads.
  league.timer.TimerOverEvent().Connect(script, &InfoEventAndLeagueScript::TimerOver);
  league.button.GetNode().SetActive(false);

  parent.Context().BindInstance(script).As<ILeaguesConfigReceiver>();
  return script;
}

}  // namespace zedivi::progression
