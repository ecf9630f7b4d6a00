/*
 * Turns the journal's message streams into a list of entry times, derives from it the latest time
 * seen and the unread count, and drives the badge, the stored read marker, the animator flag and
 * the boosters' summary. Times flow from DiaryAllTimesStream into both DiaryLastTimeSeeStream and
 * DiaryNbUnreadStream, and the seen time feeds the count in turn. The times travel as a pointer to
 * one list that keeps changing, so a receiver reads its present content, not a snapshot. The
 * bindings come in three groups: the lobby's context, the section's context and the scene's late
 * views.
 */
#include "clubs/journal/journal_feed.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "clubs/chat_section/chat_times.h"
#include "clubs/journal/journal_list.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"

namespace zedivi::clubs::journal {
namespace {

/// An entry's time to append, or nothing to empty the list.
using Step = std::optional<int64_t>;

}  // namespace

// Additions and emptying are merged into one stream of steps, so times_ changes in one place and
// in the order that the steps arrive.
Observable<TimeList> DiaryAllTimesStream::Describe() {
  std::vector<Observable<Step>> steps;
  std::apply(
      [&steps](auto&... streams) {
        (steps.push_back(
             (*streams).Filter([](const auto& entry) { return IsJournalEntry(entry); }).Map([](const auto& entry) {
               return Step(EntryTime(entry));
             })),
         ...);
      },
      kinds_);
  // A frame later, so that whatever the departure empties first has been told.
  steps.push_back(left_->DelayFrames(1).MapTo(Step()));
  // The mapping changes times_ itself: a step of 500 on {300} gives {300, 500}, and an empty step
  // clears it. It has to run once for each step, since a second run would append the same time
  // twice.
  return rx::Merge(steps).Map([this](const Step& step) -> TimeList {
    if (step) {
      times_->push_back(*step);
    } else {
      times_->clear();
    }
    return times_;
  });
}

Observable<int64_t> DiaryLastTimeSeeStream::Describe() {
  using animbind::ClubsMainAnimatorDispatcher;
  using animbind::MyClubAnimatorDispatcher;
  // The feed replays nothing: the latest list is kept here, from the lobby's start, as the openings need it.
  const auto latest = std::make_shared<std::optional<TimeList>>();
  const Observable<TimeList> times = times_->AsObservable().Do([latest](const TimeList& list) { *latest = list; });
  // Leaving the section or the screen ends the viewing; entries that arrive afterwards must not
  // count as seen.
  const Observable<Unit> closings =
      LateEvent(*this, *panel_, &MyClubAnimatorDispatcher::OnSectionsActionOpenedExit)
          .Merge(LateEvent(*this, *screen_, &ClubsMainAnimatorDispatcher::OnSectionsMyClubOpenedExit));
  const Observable<int64_t> seen = LateEvent(*this, *panel_, &MyClubAnimatorDispatcher::OnSectionsActionOpenedEnter)
                                       .SwitchMap([latest, times, closings](Unit) -> Observable<int64_t> {
                                         // Before the first list there is nothing to read, so such
                                         // an opening reports no time.
                                         if (!latest->has_value()) return rx::Empty<int64_t>();
                                         // The kept list gives a time at the opening, and each
                                         // list that follows gives another until a closing.
                                         // Arrival order need not be time order, hence the
                                         // maximum: {300, 500, 400} gives 500. Empty lists are
                                         // dropped first, because max needs at least one element.
                                         return times.StartWith(**latest)
                                             .TakeUntil(closings)
                                             .Filter([](const TimeList& list) { return !list->empty(); })
                                             .Map([](const TimeList& list) { return std::ranges::max(*list); });
                                       });
  // The list is listened to from the start, so that the first opening finds the latest one.
  return times.Filter([](const TimeList&) { return false; }).Map([](const TimeList&) { return int64_t{}; }).Merge(seen);
}

Observable<int> DiaryNbUnreadStream::Describe() {
  // The reference is whichever of the stored marker and the seen time came last; the two are not
  // compared.
  const Observable<int64_t> reference = stored_->AsObservable().Merge(*seen_);
  // Nothing is counted until both a list and a reference have arrived. StartWith stands after
  // Share so that a late subscriber gets its own 0 too.
  return times_
      ->CombineLatest(reference, [](const TimeList& times,
                                    int64_t reference) { return chat_section::UnreadAfter(*times, reference); })
      .Share()
      .StartWith(0);
}

void ClubsJournalBadgeController::InitializeController() {
  unread_->Subscribe(*this, [this](int count) {
    root_->Use(*this, [count](Node& root) { root.SetActive(count > 0); });
    // The label stops at 99: a count of 100 shows 99 as well.
    count_->Use(*this, [text = count > 99 ? "99" : LocalizeNumber(count)](Text& label) { label.SetText(text); });
  });
  // The unread count listens to the seen time directly, so the badge does not wait for this write.
  seen_->Subscribe(*this, [this](int64_t time) {
    preferences_->UpdatePreferences({{chat::kLastDiaryChatMessageTimestamp, std::to_string(time)}});
  });
}

void ClubsJournalAnimatorControllerController::InitializeController() {
  // The section's graph and the screen's are built together: the flag follows them from then on.
  receiver_->Use(*this, [this](animbind::MyClubJournalControllerReceiver& receiver) {
    // The three views are awaited one inside the other because Follow needs them all at once.
    panel_->Use(*this, [this, &receiver](animbind::MyClubAnimatorDispatcher& panel) {
      screen_->Use(*this, [this, &receiver, &panel](animbind::ClubsMainAnimatorDispatcher& screen) {
        shown_.Follow(*this, receiver, panel.OnSectionsActionOpeningEnter, panel.OnSectionsActionOpenedEnter,
                      panel.OnSectionsActionOpenedExit, screen, [&receiver](bool shown) { receiver.activeSet(shown); });
      });
    });
  });
}

// Rounding to hundredths comes before formatting: 1.256 becomes 125.6, then 126, then 1.26.
std::string MultiplierText(float multiplier) {
  return LocalizationManager::Instance().GetNumberStringFormat(std::round(multiplier * 100) / 100, 2, true);
}

void ClubsJournalBoostersController::InitializeController() {
  first_->Subscribe(*this, [this](const BoosterPtr& booster) {
    // Without a booster the root is hidden and the timer is left as it was.
    timerRoot_->Use(*this, [shown = booster != nullptr](Node& root) { root.SetActive(shown); });
    if (booster) {
      timer_->Use(*this, [booster](ui::TimerScript& timer) {
        timer.Initialize(Seconds(booster->RemainingSeconds()), Seconds(booster->TimeReceived()));
      });
    }
  });
  multiplier_->Subscribe(*this, [this](float multiplier) {
    // A multiplier of 1 or less reads as no booster; 1.25 is put into the text in place of the
    // placeholder.
    label_->Use(*this,
                [text = multiplier > 1 ? Localize(KeyNbBooster, {{KeyReplaceBooster, MultiplierText(multiplier)}})
                                       : Localize(KeyNoBooster)](Text& label) { label.SetText(text); });
  });
}

void JournalInstallerSO::InstallBindings(Container& context) {
  BindController<ClubsJournalAnimatorControllerController>(context);
  BindController<ClubsJournalBoostersController>(context);
  BindController<ClubsJournalBadgeController>(context);
  BindStream<DiaryBubbleExposerStream>(context);
  BindStream<DiaryAllTimesStream>(context);
  BindStream<DiaryNbUnreadStream>(context);
  BindStream<DiaryLastTimeSeeStream>(context);
  BindStream<JournalEntryStream>(context);
  BindStream<JournalEmptiedStream>(context);
  // These are the two streams that JournalSectionInstaller reads, so both type lists have to
  // change together.
  KeepAll<IJournalEntryStream, IJournalEmptiedStream>(context);
}

void JournalSectionInstaller::InstallBindings(Container& context) {
  ReadAll<IJournalEntryStream, IJournalEmptiedStream>(context);
}

void BindJournalLateViews(Container& scene) {
  scene.Bind<Late<Node>>().WithId(kDiaryNotificationsRoot);
  scene.Bind<Late<Text>>().WithId(kDiaryNotificationsCount);
  // One id serves three bindings here, told apart by their type: the text, the timer and the node.
  scene.Bind<Late<Text>>().WithId(kBoostersInfos);
  scene.Bind<Late<ui::TimerScript>>().WithId(kBoostersInfos);
  scene.Bind<Late<Node>>().WithId(kBoostersInfos);
}

}  // namespace zedivi::clubs::journal
