#pragma once

#include <optional>
#include <vector>

#include "animbind/canvas_booster_infos_controller.h"
#include "clubs/my_club/contracts.h"
#include "clubs/shops/boosters_shop.h"
#include "clubs/shops/contracts.h"
#include "engine/canvas/text.h"
#include "engine/di/late.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "lists/infinite_scroll.h"
#include "lists/simple_list.h"
#include "ui/back_button.h"
#include "ui/buttons/base_buttons.h"
#include "ui/screen_host.h"
#include "ui/widgets/timer.h"

// The boosters running for the player: the reminder of their multiplier and of the first to end, and their rows.

namespace zedivi::clubs::shops {

inline constexpr char kInfosClose[] = "ClubsBooster/Top/ButtonClose";
inline constexpr char kInfosFullScreen[] = "ClubsBooster/FullScript";
inline constexpr char kInfosRoot[] = "ClubsBooster/Root";
inline constexpr char kInfosReminderDesc[] = "ClubBooster/Reminder/Desc";
inline constexpr char kInfosTimeInfos[] = "ClubsBooster/Reminder/TimeInfos";
inline constexpr char kInfosMultiplier[] = "ClubsBooster/Reminder/Multiplier";

/// One running booster: its kind and bonus in the kind's colour, and its time left.
class BoostersInfosExposer final : public Component, public lists::IExposeTransform {
 public:
  static constexpr Color ColorCollective = Color::Hex(0x00D6D1);
  static constexpr Color ColorPersonal = Color::Hex(0x6CCF00);

  void SetBooster(BoosterPtr booster);

  Ref<Text> textBoosterName;
  Ref<ui::TimerScript> timerEndBooster;
  BoosterPtr currentBooster;
};

/// The running boosters' views, which it moves from one end to the other as the list scrolls.
class ClubsBoosterInfosListScroll final : public lists::AInfiniteScrollScript<BoostersInfosExposer> {
 public:
  void SetIgnoreRepositionning(bool ignore) { ignoreRepositionning = ignore; }

  /// While true, the views stay where they are.
  bool ignoreRepositionning = false;

 protected:
  bool IgnoreRepositionningTest(int) const override { return ignoreRepositionning; }
};

/// The running boosters, each moved view given the booster of its place by `SetBooster`.
class ClubsBoosterInfosListManager final
    : public lists::SimpleInfiniteScrollListBase<BoostersInfosExposer, BoosterPtr> {
 public:
  void SetBoostersInfos(std::vector<BoosterPtr> boosters) { PopulateData(std::move(boosters)); }

 protected:
  void SetExposerData(BoostersInfosExposer& exposer, const BoosterPtr& booster) override {
    exposer.SetBooster(booster);
  }
};
/// What the list raises on its rows: a row, the rows in sight, a row with its index.
using ClubsBoosterExposerEvent = lists::RowEvent<BoostersInfosExposer>;
using ClubsBoosterExposersEvent = lists::RowsEvent<BoostersInfosExposer>;
using ClubsBoosterExposerIndexEvent = lists::RowIndexEvent<BoostersInfosExposer>;

/// The canvas, built at its first opening.
struct BoosterInfosCanvas {
  ui::LazyPanel panel;
};

/// True at each opening click while a booster runs, false at each close. The journal's click builds the canvas before
/// it is heard, so that the canvas is there to open.
class CanvasBoosterInfosOpenStream final : public AbstractBasicStream<bool, ICanvasBoosterInfosOpenStream> {
  Observable<bool> Describe() override;

  Inject<BoosterInfosCanvas> canvas_;
  Inject<IMyClubOverviewActiveBoostersStream> activeBoosters_;
  // The clubs screen's and the canvas's, once built.
  Inject<Late<ui::IBaseButton>> open_{kJournalCurrentBooster};
  Inject<Late<ui::IBaseButton>> close_{kInfosClose};
  Inject<Late<ui::FullscreenPopupScript>> fullscreen_{kInfosFullScreen};
};

/// Opens and closes the canvas, and keeps its reminder and its rows up to date, also while it is closed: what came
/// before the canvas was built is shown at its build.
class CanvasBoostersInfosController final : public AbstractController {
  void InitializeController() override;
  void ShowActive();
  void ShowMultiplier();
  void ShowShortest();

  Inject<ICanvasBoosterInfosOpenStream> open_;
  Inject<IMyClubOverviewActiveBoostersStream> activeBoosters_;
  Inject<IMyClubOverviewBoosterShortestTimeLeftStream> shortest_;
  Inject<IMyClubBoosterCumulativeMultiplierStream> multiplier_;
  // The canvas's, once built; the list comes last, once its objects are awake.
  Inject<Late<Node>> root_{kInfosRoot};
  Inject<Late<Text>> reminder_{kInfosReminderDesc};
  Inject<Late<Node>> timeInfos_{kInfosTimeInfos};
  Inject<Late<Text>> timeText_{kInfosTimeInfos};
  Inject<Late<ui::TimerScript>> timer_{kInfosTimeInfos};
  Inject<Late<Text>> badge_{kInfosMultiplier};
  Inject<Late<animbind::CanvasBoosterInfosControllerReceiver>> receiver_;
  Inject<Late<animbind::CanvasBoosterInfosControllerDispatcher>> dispatcher_;
  Inject<Late<ClubsBoosterInfosListManager>> list_;
  /// The latest of each stream.
  std::optional<std::vector<BoosterPtr>> active_;
  std::optional<float> multiplierValue_;
  BoosterPtr shortestBooster_;
};

}  // namespace zedivi::clubs::shops
