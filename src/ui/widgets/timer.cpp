/*
 * Counts a time down and shows it in two units. Initialize stores the span and its start and
 * launches Count, which works out the seconds left from the clock, hands them to Display, waits,
 * and raises the timer-over event at the end. Display chooses the units, and ShowUnit makes, shows
 * and fills them. The subclasses supply the clock and the wait.
 */
#include "ui/widgets/timer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/async/waits.h"
#include "ui/kit.h"

namespace zedivi::ui {
namespace {

// ShowUnit indexes these five arrays with one number, from 0 for days to 3 for seconds, so their
// orders must agree.
constexpr std::array<const char*, 4> kUnitNames{"Days", "Hours", "Minutes", "Seconds"};
constexpr std::array<const char*, 4> kUnitSymbols{"TIMER_SYMBOL_DAYS", "TIMER_SYMBOL_HOURS", "TIMER_SYMBOL_MINUTES",
                                                  "TIMER_SYMBOL_SECONDS"};
constexpr std::array<Ref<Node> Countdown::*, 4> kContainers{&Countdown::DaysContainer, &Countdown::HoursContainer,
                                                            &Countdown::MinutesContainer, &Countdown::SecondsContainer};
constexpr std::array<std::vector<Ref<Text>> Countdown::*, 4> kValues{
    &Countdown::DaysValue, &Countdown::HoursValue, &Countdown::MinutesValue, &Countdown::SecondsValue};
constexpr std::array<std::vector<Ref<Text>> Countdown::*, 4> kSymbols{
    &Countdown::DaysSymbol, &Countdown::HoursSymbol, &Countdown::MinutesSymbol, &Countdown::SecondsSymbol};

}  // namespace

void Countdown::Initialize(Seconds timeInSeconds, Seconds start) {
  remainingTime_ = timeInSeconds;
  startTime_ = start;
  init_ = true;
  // The old routine has to stop first, or two would write to the same labels. On an inactive timer
  // the values are just kept, and OnEnabled starts the count.
  CancelTimer();
  if (IsActiveAndEnabled()) StartRoutine(Count());
}

void Countdown::OnEnabled() {
  // The original start is passed on, so time spent disabled counts as elapsed.
  if (init_) Initialize(remainingTime_, startTime_);
}

Task<> Countdown::Count() {
  // Without this margin, the clock's rounding would show some seconds twice.
  constexpr Seconds kRounding = 1us;
  for (bool hasTimeLeft = true; hasTimeLeft;) {
    // Worked out afresh from the clock, so late wake-ups do not add up. Rounding up keeps a second
    // on show until it has fully passed: 89.6 left gives 90, while 89.0000004 gives 89 thanks to
    // the margin.
    const int64_t left =
        std::chrono::ceil<std::chrono::seconds>(remainingTime_ - (Now() - startTime_) - kRounding).count();
    hasTimeLeft = left > 0;
    // A finished timer that is enabled again can have less than zero left, which shows as zero.
    Display(std::max<int64_t>(left, 0));
    co_await WaitForNextDisplay();
  }
  timerOver_.Invoke();
}

// For 97200 seconds, which is 27 hours, wholeDays is 1 and the row shows 1 day and 03 hours; with
// DaysShown off it shows 27 hours and 00 minutes. Under an hour, minutes and seconds show.
void Countdown::Display(int64_t secondsLeft) {
  const int64_t wholeDays = DaysShown ? secondsLeft / 86400 : 0;
  const bool anHourOrMore = secondsLeft >= 3600;
  ShowUnit(0, wholeDays > 0, std::to_string(wholeDays));
  ShowUnit(1, anHourOrMore, fmt::format("{:02}", secondsLeft / 3600 - 24 * wholeDays));
  ShowUnit(2, wholeDays == 0, fmt::format("{:02}", secondsLeft % 3600 / 60));
  ShowUnit(3, !anHourOrMore, fmt::format("{:02}", secondsLeft % 60));
}

void Countdown::ShowUnit(int unit, bool shown, const std::string& value) {
  const auto index = static_cast<size_t>(unit);
  Ref<Node>& container = this->*kContainers[index];
  if (!container) {
    if (!shown) return;
    Instantiate([&] {
      const Placement cell = Centered({0, Style.text.size * 1.4f});
      Node& group = Row(GetNode(), kUnitNames[index], cell, 2);
      group.Add<SizeToContent>(ContentFit::Width);
      auto& label = Label(group, "Value", "", Style, cell);
      auto& symbol = Label(group, "Symbol", Localize(kUnitSymbols[index]), {Style.text, theme::kMist}, cell);
      symbol.SetFont(Font::Regular);
      for (Text* each : {&label, &symbol}) each->GetNode().Add<SizeToContent>(ContentFit::Width);
      // After the units before it that are made.
      group.SetSiblingIndex(static_cast<int>(std::count_if(kContainers.begin(), kContainers.begin() + unit,
                                                           [&](auto made) { return static_cast<bool>(this->*made); })));
      container = group;
      (this->*kValues[index]).emplace_back(label);
      (this->*kSymbols[index]).emplace_back(symbol);
    });
  }
  container->SetActive(shown);
  if (shown) SetTabText(this->*kValues[index], value);
}

void Countdown::SetTabText(const std::vector<Ref<Text>>& toSet, const std::string& text) {
  for (const Ref<Text>& label : toSet) label->SetText(text);
}

Task<> TimerScript::WaitForNextDisplay() const { return Delay(OneSecond); }

Task<> TimerV3Script::WaitForNextDisplay() const { return DelayUnscaled(OneSecond); }

template <class Timer>
Timer& BuildTimer(Node& parent, std::string name, const Placement& placement, const theme::LabelStyle& style) {
  Node& row = Row(parent, std::move(name), placement, theme::kSpaceSmall);
  auto& timer = row.Add<Timer>();
  timer.Style = style;
  return timer;
}

// The template's body is in this source file, so a further timer type needs its own instantiation
// here before other sources can link to it.
template TimerScript& BuildTimer(Node&, std::string, const Placement&, const theme::LabelStyle&);
template TimerV3Script& BuildTimer(Node&, std::string, const Placement&, const theme::LabelStyle&);

}  // namespace zedivi::ui
