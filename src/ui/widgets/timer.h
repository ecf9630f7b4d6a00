#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "ui/theme.h"

namespace zedivi::inline engine {
class Text;
}

namespace zedivi::ui {

/// Shows the two largest units of the time left, once a second.
struct ITimerScript {
  virtual ~ITimerScript() = default;

  /// Counts down from the moment `start` on the widget's clock, in place of any running countdown.
  virtual void Initialize(Seconds timeInSeconds, Seconds start) = 0;
  /// Raised a second after zero is shown, and so again each time that a finished timer is enabled.
  virtual Event<>& TimerOverEvent() = 0;
};

/// What the two timers share.
class Countdown : public Component, public ITimerScript {
 public:
  static constexpr Seconds OneSecond{1};

  void Initialize(Seconds timeInSeconds, Seconds start) override;
  Event<>& TimerOverEvent() override { return timerOver_; }

  /// Otherwise whole days are added to the hours.
  bool DaysShown = true;
  /// The units side by side on the timer's node: each is made the first time that it shows, in its place among those
  /// made before it, as two of them show at a time.
  Ref<Node> DaysContainer, HoursContainer, MinutesContainer, SecondsContainer;
  /// The units' symbols, whose texts never change.
  std::vector<Ref<Text>> DaysSymbol, HoursSymbol, MinutesSymbol, SecondsSymbol;
  /// Every label of a unit gets its value.
  std::vector<Ref<Text>> DaysValue, HoursValue, MinutesValue, SecondsValue;
  theme::LabelStyle Style = theme::kButtonText;

 protected:
  virtual Seconds Now() const = 0;
  virtual Task<> WaitForNextDisplay() const = 0;
  void CancelTimer() { StopAllRoutines(); }

 private:
  void OnEnabled() override;
  Task<> Count();
  void Display(int64_t secondsLeft);
  void ShowUnit(int unit, bool shown, const std::string& value);
  static void SetTabText(const std::vector<Ref<Text>>& toSet, const std::string& text);

  Event<> timerOver_;
  Seconds remainingTime_{};
  Seconds startTime_{};
  bool init_ = false;
};

/// Reads the real-time clock, and refreshes in game time. It stops when its node is deactivated.
class TimerScript final : public Countdown {
  Seconds Now() const override { return RealTime(); }
  Task<> WaitForNextDisplay() const override;
};

/// Reads and refreshes in unscaled time. It also stops when it is disabled.
class TimerV3Script final : public Countdown {
  Seconds Now() const override { return UnscaledTime(); }
  Task<> WaitForNextDisplay() const override;
  void OnDisabled() override { CancelTimer(); }
};

/// Either timer as a centred line such as "3d 05h". It shows nothing until it is initialised.
template <class Timer>
Timer& BuildTimer(Node& parent, std::string name, const Placement& placement,
                  const theme::LabelStyle& style = theme::kButtonText);

}  // namespace zedivi::ui
