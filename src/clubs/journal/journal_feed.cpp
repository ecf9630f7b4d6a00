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
  auto& panel = *panel_;
  auto& screen = *screen_;
  // The feed replays nothing: the latest list is kept here, as the openings need it. The scene keeps the list that
  // came before the section was built, which this hears first.
  const auto latest = std::make_shared<std::optional<TimeList>>();
  const Observable<TimeList> times = times_->AsObservable().Do([latest](const TimeList& list) { *latest = list; });
  const Observable<Unit> closings =
      panel.OnSectionsActionOpenedExit.Observe().Merge(screen.OnSectionsMyClubOpenedExit.Observe());
  const Observable<int64_t> seen =
      panel.OnSectionsActionOpenedEnter.Observe().SwitchMap([latest, times, closings](Unit) -> Observable<int64_t> {
        if (!latest->has_value()) return rx::Empty<int64_t>();
        return times.StartWith(**latest)
            .TakeUntil(closings)
            .Filter([](const TimeList& list) { return !list->empty(); })
            .Map([](const TimeList& list) { return std::ranges::max(*list); });
      });
  // The list is listened to from the start, so that the first opening finds the latest one.
  return times.Filter([](const TimeList&) { return false; }).Map([](const TimeList&) { return int64_t{}; }).Merge(seen);
}

Observable<int> DiaryNbUnreadStream::Describe() {
  const Observable<int64_t> reference = stored_->AsObservable().Merge(*seen_);
  return times_
      ->CombineLatest(reference, [](const TimeList& times,
                                    int64_t reference) { return chat_section::UnreadAfter(*times, reference); })
      .Share()
      .StartWith(0);
}

void ClubsJournalBadgeController::InitializeController() {
  unread_->Subscribe(*this, [this](int count) {
    root_->SetActive(count > 0);
    count_->SetText(count > 99 ? "99" : LocalizeNumber(count));
  });
  seen_->Subscribe(*this, [this](int64_t time) {
    preferences_->UpdatePreferences({{chat::kLastDiaryChatMessageTimestamp, std::to_string(time)}});
  });
}

void ClubsJournalAnimatorControllerController::InitializeController() {
  auto& panel = *panel_;
  shown_.Follow(*this, *receiver_, panel.OnSectionsActionOpeningEnter, panel.OnSectionsActionOpenedEnter,
                panel.OnSectionsActionOpenedExit, *screen_, [this](bool shown) { receiver_->activeSet(shown); });
}

std::string MultiplierText(float multiplier) {
  return LocalizationManager::Instance().GetNumberStringFormat(std::round(multiplier * 100) / 100, 2, true);
}

void ClubsJournalBoostersController::InitializeController() {
  first_->Subscribe(*this, [this](const BoosterPtr& booster) {
    timerRoot_->SetActive(booster != nullptr);
    if (booster) timer_->Initialize(Seconds(booster->RemainingSeconds()), Seconds(booster->TimeReceived()));
  });
  multiplier_->Subscribe(*this, [this](float multiplier) {
    label_->SetText(multiplier > 1 ? Localize(KeyNbBooster, {{KeyReplaceBooster, MultiplierText(multiplier)}})
                                   : Localize(KeyNoBooster));
  });
}

void JournalInstallerSO::InstallBindings(Container& context) {
  BindStream<DiaryAllTimesStream>(context);
  AddOutlet<IDiaryLastTimeSeeStream>(context);
  BindStream<DiaryNbUnreadStream>(context);
  BindStream<DiaryBubbleExposerStream>(context);
  BindStream<JournalEntryStream>(context);
  BindStream<JournalEmptiedStream>(context);
  KeepAll<IJournalEntryStream, IJournalEmptiedStream>(context);
  KeepLatest<IDiaryNbUnreadStream>(context);
  KeepLatest<IDiaryAllTimesStream>(context);
}

void JournalSectionInstaller::InstallBindings(Container& context) {
  ReadAll<IJournalEntryStream, IJournalEmptiedStream>(context);
  ReadLatest<IDiaryNbUnreadStream>(context);
  ReadLatest<IDiaryAllTimesStream>(context);
  BindStream<DiaryLastTimeSeeStream>(context);
  FeedOutlet<IDiaryLastTimeSeeStream>(context);
  BindController<ClubsJournalAnimatorControllerController>(context);
  BindController<ClubsJournalBoostersController>(context);
  BindController<ClubsJournalBadgeController>(context);
}

}  // namespace zedivi::clubs::journal
