#include "ui/widgets/timer.h"

#include <fmt/format.h>

#include "engine/async/waits.h"
#include "ui/kit.h"

namespace zedivi::ui {
namespace {

void ShowUnit(Node& container, const std::vector<Ref<Text>>& labels, bool shown, const std::string& value) {
  container.SetActive(shown);
  if (!shown) return;
  for (const auto& label : labels) label->SetText(value);
}

Node& BuildUnit(Node& row, const char* name, const char* symbolKey, std::vector<Ref<Text>>& values,
                const theme::LabelStyle& style) {
  const Placement cell = Centered({0, style.text.size * 1.4f});
  Node& group = Row(row, name, cell, 2);
  group.Add<SizeToContent>(ContentFit::Width);
  auto& value = Label(group, "Value", "", style, cell);
  auto& symbol = Label(group, "Symbol", Localize(symbolKey), {style.text, theme::kMist}, cell);
  symbol.SetFont(Font::Regular);
  for (Text* label : {&value, &symbol}) label->GetNode().Add<SizeToContent>(ContentFit::Width);
  group.SetActive(false);
  values = {value};
  return group;
}

}  // namespace

void Countdown::Initialize(Seconds timeInSeconds, Seconds start) {
  remainingTime_ = timeInSeconds;
  startTime_ = start;
  init_ = true;
  CancelTimer();
  if (IsActiveAndEnabled()) StartRoutine(Count());
}

void Countdown::OnEnabled() {
  if (init_) Initialize(remainingTime_, startTime_);
}

Task<> Countdown::Count() {
  // Without this margin, the clock's rounding would show some seconds twice.
  constexpr Seconds kRounding = 1us;
  for (int64_t left = 1; left > 0;) {
    left = std::chrono::ceil<std::chrono::seconds>(remainingTime_ - (Now() - startTime_) - kRounding).count();
    Display(std::max<int64_t>(left, 0));
    co_await WaitForNextDisplay();
  }
  timerOver_.Invoke();
}

void Countdown::Display(int64_t secondsLeft) const {
  const int64_t wholeDays = DaysShown ? secondsLeft / 86400 : 0;
  const bool anHourOrMore = secondsLeft >= 3600;
  ShowUnit(*DaysContainer, DaysValue, wholeDays > 0, std::to_string(wholeDays));
  ShowUnit(*HoursContainer, HoursValue, anHourOrMore, fmt::format("{:02}", secondsLeft / 3600 - 24 * wholeDays));
  ShowUnit(*MinutesContainer, MinutesValue, wholeDays == 0, fmt::format("{:02}", secondsLeft % 3600 / 60));
  ShowUnit(*SecondsContainer, SecondsValue, !anHourOrMore, fmt::format("{:02}", secondsLeft % 60));
}

Task<> TimerScript::WaitForNextDisplay() const { return Delay(OneSecond); }

Task<> TimerV3Script::WaitForNextDisplay() const { return DelayUnscaled(OneSecond); }

template <class Timer>
Timer& BuildTimer(Node& parent, std::string name, const Placement& placement, const theme::LabelStyle& style) {
  Node& row = Row(parent, std::move(name), placement, theme::kSpaceSmall);
  auto& timer = row.Add<Timer>();
  timer.DaysContainer = BuildUnit(row, "Days", "TIMER_SYMBOL_DAYS", timer.DaysValue, style);
  timer.HoursContainer = BuildUnit(row, "Hours", "TIMER_SYMBOL_HOURS", timer.HoursValue, style);
  timer.MinutesContainer = BuildUnit(row, "Minutes", "TIMER_SYMBOL_MINUTES", timer.MinutesValue, style);
  timer.SecondsContainer = BuildUnit(row, "Seconds", "TIMER_SYMBOL_SECONDS", timer.SecondsValue, style);
  return timer;
}

template TimerScript& BuildTimer(Node&, std::string, const Placement&, const theme::LabelStyle&);
template TimerV3Script& BuildTimer(Node&, std::string, const Placement&, const theme::LabelStyle&);

}  // namespace zedivi::ui
