#include "engine/canvas/layout/layout.h"
#include "engine/di/container.h"
#include "foundation/localization/localize.h"
#include "progression/competition_strip.h"
#include "ui/icons.h"
#include "ui/theme.h"

namespace zedivi::progression {
namespace {

using namespace ui;

constexpr Vec2 kEntrySize{500, theme::kTouchTarget + 4};
constexpr float kEntryMinWidth = 320;

struct Entry {
  KitButton& button;
  Node& icon;
  Text& caption;
  TimerScript& timer;
  Text& result;
};

/// A tappable plate: a picture on the left, its caption over the time it has left.
Entry AddEntry(Node& strip, std::string name) {
  auto& button = TextButton(strip, std::move(name), "", ButtonLook::Secondary, Centered(kEntrySize));
  // On a screen narrower than the two plates, both give up some of their width.
  button.GetNode().Add<LayoutElement>(LayoutWish{.preferred = kEntrySize.x, .min = kEntryMinWidth});
  button.label->GetNode().SetActive(false);
  Node& face = button.GetNode();
  Node& icon = face.AddChild("Icon", MiddleLeft({10, 0}, {56, 56}));
  Node& texts = face.AddChild("Texts", Stretch({78, 4, 12, 4}));
  auto& caption =
      Label(texts, "Caption", "", {{.font = Font::Black, .size = 20, .minSize = 18, .ellipsis = true}, theme::kIvory},
            TopBand(30));
  auto& timer = BuildTimer<TimerScript>(texts, "Timer", BottomBand(30), theme::kCaption);
  auto& result = Label(texts, "Result", "", theme::kCaption, BottomBand(30));
  result.GetNode().SetActive(false);
  return {button, icon, caption, timer, result};
}

}  // namespace

InfoEventAndLeagueScript& BuildCompetitionStrip(Node& parent) {
  // As wide as the parent allows, the plates gathered in its middle.
  const Placement band{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {-2 * theme::kScreenMargin, kEntrySize.y}};
  Node& strip = Row(parent, "CompetitionStrip", band, theme::kSpace);
  auto& script = strip.Add<InfoEventAndLeagueScript>();
  script.canvasRect = parent;

  Entry event = AddEntry(strip, "Competition");
  script.eventInfoButton = event.button;
  script.eventNameText = event.caption;
  script.eventTimer = event.timer;
  script.resultEventText = event.result;
  script.eventIconImage = Icon(event.icon, icons::kTrophy, Stretch(4));
  script.grandSlamIconImage = Picture(event.icon, "GrandSlam", "rewards/shield_gold");
  event.button.Clicked().Connect(script, &InfoEventAndLeagueScript::GoToEventHandler);
  event.timer.TimerOverEvent().Connect(script, &InfoEventAndLeagueScript::EventTimeOver);
  event.button.GetNode().SetActive(false);

  Entry league = AddEntry(strip, "League");
  script.leagueInfoButton = league.button;
  script.leagueNameText = league.caption;
  script.leagueTimer = league.timer;
  script.resultLeagueText = league.result;
  script.leagueIcon = Picture(league.icon, "Badge", "");
  league.button.Clicked().Connect(script, &InfoEventAndLeagueScript::GoToLeagueHandler);
  league.timer.TimerOverEvent().Connect(script, &InfoEventAndLeagueScript::LeagueTimeOver);
  // The end of a pre-season starts the season's countdown, which a redraw reads.
  league.timer.TimerOverEvent().Connect(script, &InfoEventAndLeagueScript::TimerOver);
  league.button.GetNode().SetActive(false);

  parent.Context().BindInstance(script).As<ILeaguesConfigReceiver>();
  return script;
}

}  // namespace zedivi::progression
