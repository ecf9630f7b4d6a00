#pragma once

#include <memory>
#include <vector>

#include "animbind/clubs_main_animator.h"
#include "animbind/my_club_animator.h"
#include "animbind/my_club_journal_controller.h"
#include "clubs/chat/chat_streams.h"
#include "clubs/chat/kind_streams.h"
#include "clubs/club_chat/unread_counts.h"
#include "clubs/journal/journal_kinds.h"
#include "clubs/my_club/contracts.h"
#include "clubs/my_club/tabs.h"
#include "engine/canvas/text.h"
#include "engine/di/container.h"
#include "engine/di/late.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "ui/widgets/timer.h"

// Around the journal's list: the entries' times, what the player has seen of them, the tab's badge, the read marker,
// the journal's animator flag and the summary of the club's boosters.

namespace zedivi::clubs::journal {

inline constexpr char kDiaryNotificationsRoot[] = "Clubs/MyClub/DiaryNotificationsRoot";
inline constexpr char kDiaryNotificationsCount[] = "Clubs/MyClub/DiaryNotificationsCount";
inline constexpr char kBoostersInfos[] = "Clubs/MyClub/Actions/Boosters/Infos";

using TimeList = std::shared_ptr<const std::vector<int64_t>>;

/// Every journal entry's time in arrival order; emptied, a frame later, when the player leaves the club.
struct IDiaryAllTimesStream : virtual IObservable<TimeList> {};
struct IDiaryLastTimeSeeStream : virtual IObservable<int64_t> {};

class DiaryAllTimesStream final : public AbstractHotStream<TimeList, IDiaryAllTimesStream> {
  Observable<TimeList> Describe() override;
  template <class Kind>
  using KindStream = Inject<chat::IKindStream<Kind>>;
  JournalKinds::Each<KindStream> kinds_;
  Inject<INoMoreInClubNotificationStream> left_;
  std::shared_ptr<std::vector<int64_t>> times_ = std::make_shared<std::vector<int64_t>>();
};

class DiaryLastTimeSeeStream final : public AbstractHotStream<int64_t, IDiaryLastTimeSeeStream> {
  Observable<int64_t> Describe() override;
  Inject<IDiaryAllTimesStream> times_;
  Inject<Late<animbind::MyClubAnimatorDispatcher>> panel_;
  Inject<Late<animbind::ClubsMainAnimatorDispatcher>> screen_;
};

/// The entries after the reference time, counted once for every subscriber; each subscriber gets 0 first.
class DiaryNbUnreadStream final : public AbstractBasicStream<int, IDiaryNbUnreadStream> {
  Observable<int> Describe() override;
  Inject<IDiaryAllTimesStream> times_;
  Inject<chat::ILastDiaryChatMessageTimestampStream> stored_;
  Inject<IDiaryLastTimeSeeStream> seen_;
};

class ClubsJournalBadgeController final : public AbstractController {
  void InitializeController() override;
  Inject<IDiaryNbUnreadStream> unread_;
  Inject<IDiaryLastTimeSeeStream> seen_;
  Inject<chat::IUpdatePreferencesSetter> preferences_;
  Inject<Late<Node>> root_{kDiaryNotificationsRoot};
  Inject<Late<Text>> count_{kDiaryNotificationsCount};
};

class ClubsJournalAnimatorControllerController final : public AbstractController {
  void InitializeController() override;
  Inject<Late<animbind::MyClubJournalControllerReceiver>> receiver_;
  Inject<Late<animbind::MyClubAnimatorDispatcher>> panel_;
  Inject<Late<animbind::ClubsMainAnimatorDispatcher>> screen_;
  SectionPanelSwitch shown_;
};

/// The multiplier as the summary shows it: up to two decimals, zeros hidden.
std::string MultiplierText(float multiplier);

class ClubsJournalBoostersController final : public AbstractController {
 public:
  static constexpr char KeyNbBooster[] = "CLUB_JOURNAL_NB_BOOSTER";
  static constexpr char KeyNoBooster[] = "CLUB_JOURNAL_NO_BOOSTER";
  static constexpr char KeyReplaceBooster[] = "%NB_BOOSTER%";

 private:
  void InitializeController() override;
  Inject<IMyClubOverviewBoosterShortestTimeLeftStream> first_;
  Inject<IMyClubBoosterCumulativeMultiplierStream> multiplier_;
  Inject<Late<Text>> label_{kBoostersInfos};
  Inject<Late<ui::TimerScript>> timer_{kBoostersInfos};
  Inject<Late<Node>> timerRoot_{kBoostersInfos};
};

/// The journal from the lobby's start: its entries, their times, what the player has seen, the unread count, and the
/// section's badge, animator flag and boosters' summary, which reach the section once the screen is built.
struct JournalInstallerSO {
  static void InstallBindings(Container& context);
};

/// The journal section's own, in the clubs screen's context: its list reads the entries that came before it.
struct JournalSectionInstaller {
  static void InstallBindings(Container& context);
};

/// The section's views that the journal's controllers use, bound in the scene for the screen's build to set.
void BindJournalLateViews(Container& scene);

}  // namespace zedivi::clubs::journal
