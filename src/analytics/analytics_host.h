#pragma once

#include "engine/scene/component.h"

namespace zedivi::analytics {

/// The logger's foothold in the scene tree: it passes on pauses, and beats while the player is otherwise silent.
class AnalyticsHost final : public Component {
 public:
  /// The one that outlives scenes, made on first use.
  static AnalyticsHost& GetInstance();

  /// Puts the next heartbeat off.
  void ReportUserActivity() { time_ = RealTime(); }

  Seconds userActivityMinDuration{};
  Event<> OnUserActivityReport;
  Event<> OnActivated;
  Event<> OnDeactivated;
  Event<bool> OnPauseChanged;

 private:
  void OnUpdate() override;
  void OnEnabled() override { OnActivated.Invoke(); }
  void OnDisabled() override { OnDeactivated.Invoke(); }
  void OnPause(bool paused) override { OnPauseChanged.Invoke(paused); }

  Seconds time_ = Seconds::min();
};

}  // namespace zedivi::analytics
