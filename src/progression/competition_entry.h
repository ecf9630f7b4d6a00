#pragma once

#include <memory>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/component.h"
#include "progression/events.h"
#include "progression/grand_slam.h"

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::progression {

/// The burger menu's one row for the competitions: the running event's, or without one the Grand Slam's. It is hidden
/// while there is neither.
class EventOrGrandSlamEntryScript final : public Component {
 public:
  /// An event with no id runs not.
  void ReceiveGameEventInformation(const GameEventInformation& info);
  /// A Grand Slam runs while one of its variants does.
  void ReceiveGrandSlamInformation(const std::shared_ptr<GrandSlamInformation>& info);
  bool HasEvent() const { return event_; }
  bool HasGrandSlam() const { return grandSlam_; }

  /// The menu's wish to see the event's leaderboard, or the Grand Slam's.
  Event<> goToZediviTour, goToGrandSlam;
  Ref<Button> button;
  Ref<Text> label;
  /// The row's pictogram: the event's or the Grand Slam's, one at a time.
  Ref<Node> gameEventIcon, grandSlamIcon;

 private:
  void Update();

  bool event_ = false;
  bool grandSlam_ = false;
};

/// The row, added by the first feature that asks for it.
EventOrGrandSlamEntryScript& EventOrGrandSlamEntry(ui::ScreenHost& host);

}  // namespace zedivi::progression
