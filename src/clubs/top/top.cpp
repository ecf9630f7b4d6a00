/*
 * Runs the ranking of clubs, from the request to the rows on screen. Opening the section, or the
 * end of its timer, makes the request controller call the service, and the answer goes out on a
 * shared stream. The list controller combines that answer with the player's club and the
 * configured maximum of members, then fills the rows, the pinned row, the timer and the period.
 * Clicks on rows travel back as club ids and become requests for a club's information. Views
 * arrive late, so controllers reach most of them through Use.
 */
#include "clubs/top/top.h"

#include <algorithm>

#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"
#include "ui/theme.h"

namespace zedivi::clubs {

// The row.

void ClubTopExposer::SetClubTopInfo(const ClubTopInfo& club) {
  // The club it shows already keeps what it shows, until the maximum of members changes.
  if (currentClub_ && currentClub_->Id == club.Id) return;
  // Must come before the club is replaced, because the release names the old club's id. The new
  // image is asked for only after the change, for the same reason.
  ReleaseCoatOfArm();
  currentClub_ = club;
  ShowTexts();
  ShowHighlight();
  AskCoatOfArm();
}

// May come before or after the club: without a club ShowHighlight does nothing, and SetClubTopInfo
// calls it again.
void ClubTopExposer::SetMyClubId(int64_t id) {
  myClubId_ = id;
  ShowHighlight();
}

// Kept even when the row has no club yet, and used once SetClubTopInfo writes the texts.
void ClubTopExposer::SetMaxMember(int count) {
  maxMember_ = count;
  if (currentClub_) ShowTexts();
}

// Needs a club, as the optional is read without a check; both callers make sure of it.
void ClubTopExposer::ShowTexts() {
  const ClubTopInfo& club = *currentClub_;
  textNameClub->SetText(club.Name);
  textNbFriends->SetText(Localize("CLUB_TOP_CLUB_MEMBERS", {{"%NB_MEMBERS%", LocalizeNumber(club.MemberCount)},
                                                            {"%MAX_MEMBERS%", LocalizeNumber(maxMember_)}}));
  textPoints->SetText(Localize("CLUB_TOP_CLUB_SCORE", {{"%SCORE%", LocalizeNumber(static_cast<double>(club.Score))}}));
  textRank->SetText(LocalizeNumber(club.Rank));
  // Turns a rank into an index of ColorsRank: rank 1 gives 0, rank 3 gives 2, and rank 4 gives 3,
  // which hides the background. A rank of 0 or less is raised to index 0, so the index is never
  // negative.
  const int colour = std::max(club.Rank - 1, 0);
  imageBackRank->GetNode().SetActive(colour < 3);
  if (colour < 3) imageBackRank->SetFill(ColorsRank[colour]);
}

void ClubTopExposer::ShowHighlight() {
  if (currentClub_) imageBackExposer->GetNode().SetActive(myClubId_ == currentClub_->Id);
}

// useCoa_ records that this row holds one use of the image, so a second call before a release asks
// for nothing.
void ClubTopExposer::AskCoatOfArm() {
  if (!currentClub_ || useCoa_) return;
  coatOfArmImageLowRequestSetter_->SetImageRequest({*imageCoatOfArm, currentClub_->Id});
  useCoa_ = true;
}

// Gives back the use taken by AskCoatOfArm, once at most. Asking without releasing would leave the
// count of uses too high.
void ClubTopExposer::ReleaseCoatOfArm() {
  if (!currentClub_ || !useCoa_) return;
  coatOfArmDecreaseClubMaterialLowUseSetter_->SetDecreaseId(currentClub_->Id);
  useCoa_ = false;
}

// The release comes first, while the row's own state and setters are still in place.
void ClubTopExposer::OnDestroyed() {
  ReleaseCoatOfArm();
  ComponentDisposable::OnDestroyed();
}

void ClubTopExposer::HandleClickOnClub() {
  if (currentClub_ && ClickedOnClubs.HasListeners()) ClickedOnClubs.Invoke(currentClub_->Id);
}

// The streams.

Observable<Unit> ClubsTopOpennedStream::Describe() {
  return LateEvent(*this, *events_, &animbind::ClubsMainAnimatorDispatcher::OnSectionsLeaderboardOpenedEnter).Share();
}

Observable<Unit> ClubsTopClosedStream::Describe() {
  // Either exit counts as a closing, so a single closing may be reported twice; subscribers must
  // bear that or filter it.
  return LateEvent(*this, *events_, &animbind::ClubsMainAnimatorDispatcher::OnSectionsLeaderboardOpenedExit)
      .Merge(LateEvent(*this, *events_, &animbind::ClubsMainAnimatorDispatcher::OnTopMenuMenuTopOpenedExit))
      .Share();
}

Observable<Unit> WantToRequestClubsTopStream::Describe() {
  // The timer may arrive long after this stream is described. Its end is relayed through
  // timerOver_, so that openings already count before there is a timer.
  timer_->Use(*this, [this](ui::TimerV3Script& timer) {
    timer.TimerOverEvent().Connect(*this, [this] { timerOver_.OnNext(); });
  });
  return opened_->AsObservable().Merge(timerOver_.AsObservable());
}

Observable<int64_t> WantToShowClubInfoFromClubsTop::Describe() {
  // The pinned row and the rows of the list feed the same subject, so subscribers need not know
  // which one was clicked.
  clubTopMyClubExposer_->Use(*this, [this](ClubTopExposer& pinned) {
    pinned.ClickedOnClubs.Connect(*this, [this](int64_t club) { clicks_.OnNext(club); });
  });
  allClubTopExposer_->Use(*this, [this](IClubTopRows& rows) {
    lists::RowEvents(rows, &ClubTopExposer::ClickedOnClubs).Subscribe(*this, [this](int64_t club) {
      clicks_.OnNext(club);
    });
  });
  return clicks_.AsObservable().Share();
}

Observable<Unit> WantToOpenClubsTopPresentation::Describe() {
  // Only an opening can emit, using the latest flag at that moment. A flag that turns true while
  // the section is open waits for the next opening, and an opening before any flag is known emits
  // nothing.
  return opened_->WithLatestFrom(*shown_, [](Unit, bool shown) { return shown; })
      .Filter([](bool shown) { return shown; })
      .AsUnit()
      .Share();
}

// The controllers.

void ClubsTopRequestController::InitializeController() {
  // A failed call is passed on too, as an empty optional, and each subscriber decides what it
  // means.
  wishes_->Subscribe(*this, [this] {
    service_->GetClubsTop(
        {*this, [this](const std::optional<GetClubsTopAnswer>& answer) { answers_->SetGetClubsTopAnswer(answer); }});
  });
}

void ClubsTopListController::InitializeController() {
  allClubTopExposer_->Use(*this, [this](IClubTopRows& rows) {
    lists::ToEveryRow(rows, myClubIds_.AsObservable(), *this,
                      [](ClubTopExposer& row, int64_t myClubId) { row.SetMyClubId(myClubId); });
  });
  overviews_->Subscribe(*this, [this](const IGetMyClubOverviewAnswer& overview) {
    const int64_t myClubId = overview.Id;
    myClubIds_.OnNext(myClubId);
    // The id is captured by value, as the pinned row may arrive after this overview is gone.
    clubTopMyClubExposer_->Use(*this, [myClubId](ClubTopExposer& pinned) { pinned.SetMyClubId(myClubId); });
    // The ranking is shown with the latest overview: a new one replaces the former's following.
    following_ = answers_->Subscribe([this, myClubId](const std::optional<GetClubsTopAnswer>& answer) {
      // A failed call keeps what the section shows.
      if (answer) Show(*answer, myClubId);
    });
  });
  config_->Subscribe(*this, [this](const ClubsConfig& config) {
    const int max = config.MaxMemberCount;
    clubTopMyClubExposer_->Use(*this, [max](ClubTopExposer& pinned) { pinned.SetMaxMember(max); });
    maxMembers_.OnNext(max);
  });
  allClubTopExposer_->Use(*this, [this](IClubTopRows& rows) {
    lists::ToEveryRow(rows, maxMembers_.AsObservable(), *this,
                      [](ClubTopExposer& row, int max) { row.SetMaxMember(max); });
  });
  clicks_->Subscribe(*this, [this](int64_t club) { clubsInformationsRequestSetter_->SetClubIdRequest(club); });
}

void ClubsTopListController::Show(const GetClubsTopAnswer& answer, int64_t myClubId) {
  // An answer follows the section's opening: its views are there.
  list_->Use(*this, [clubs = answer.ClubsTop](ClubsTopListManager& list) { list.SetClubsTop(clubs); });
  // The player's club is looked for in the ranking itself. If it is not there, the pinned row
  // keeps its former content and the permanent exposer receives a club with the id -1.
  const auto mine = std::ranges::find(answer.ClubsTop, myClubId, &ClubTopInfo::Id);
  std::optional<ClubTopInfo> pinned;
  if (mine != answer.ClubsTop.end()) {
    pinned = *mine;
    clubTopMyClubExposer_->Use(*this, [club = *mine](ClubTopExposer& row) { row.SetClubTopInfo(club); });
  }
  // The nested calls wait for three views, the permanent exposer, the pinned row and the list, and
  // pass them on together once all are present.
  clubTopPermanentExposer_->Use(
      *this, [this, club = pinned.value_or(ClubTopInfo{.Id = -1})](ClubTopPermanentExposer& permanent) {
        clubTopMyClubExposer_->Use(*this, [this, &permanent, club](ClubTopExposer& row) {
          list_->Use(*this, [&permanent, &row, club](ClubsTopListManager& list) {
            permanent.ReceiveCurrentUserAndManager(row, list, club);
          });
        });
      });
  // The timer's container is shown only when the answer carries a remaining time other than the
  // default.
  timerContainer_->Use(*this, [shown = answer.RemainingSeconds != ClubsTopConst::RemainingSecondsDefault](Node& node) {
    node.SetActive(shown);
  });
  // Passes the time of reception along with the time left, as this may run some while after the
  // answer came.
  timer_->Use(*this, [left = answer.RemainingSeconds, received = answer.TimeReceived](ui::TimerV3Script& timer) {
    timer.Initialize(Seconds(left), Seconds(received));
  });
  periodeTopText_->Use(*this, [](Text& text) {
    text.SetText(
        Localize("CLUB_TOP_TITLE_DESC", {{"%PERIODE%", LocalizationManager::Instance().GetCurrentMonthYear()}}));
  });
}

void ClubsTopAnimatorControllerController::InitializeController() {
  using Receiver = animbind::ClubTopAnimatorControllerReceiver;
  // DistinctUntilChanged merges the two reports that one closing may give into a single order to
  // the animator.
  opened_->MapTo(true).Merge(closed_->MapTo(false)).DistinctUntilChanged().Subscribe(*this, [this](bool open) {
    receiver_->Use(*this, [open](Receiver& receiver) { receiver.OpenSet(open); });
  });
  // Any answer sets the list state, even a failed one, since its content is not read. A closing
  // resets it below, so the next opening waits for an answer again.
  answers_->Subscribe(*this, [this](const std::optional<GetClubsTopAnswer>&) {
    receiver_->Use(*this, [](Receiver& receiver) { receiver.ListSetTrue(); });
  });
  closed_->Subscribe(*this, [this] { receiver_->Use(*this, [](Receiver& receiver) { receiver.ListSetFalse(); }); });
}

// The root is switched on when the presentation is wanted, which enables the receiver and so
// starts the opening. A wish to close only tells the animator; the root is switched off when the
// closing state is left, so the animation can finish first.
void ClubsTopPresentationController::InitializeController() {
  wantToOpenClubsTopPresentation_->MapTo(true)
      .Merge(events_->OnBaseLayerClosingExit.Observe().MapTo(false))
      .DistinctUntilChanged()
      .Subscribe(*this, [this](bool shown) { explainTop100Root_->SetActive(shown); });
  receiver_->BecameEnabled()
      .MapTo(true)
      .Merge(wantToCloseExplainTop100_->MapTo(false))
      .DistinctUntilChanged()
      .Subscribe(*this, [this](bool open) { receiver_->OpenSet(open); });
  wantToCloseExplainTop100_->Subscribe(*this, [this] {
    validateTopPresentation_->ValidateTopPresentation(
        {*this, [this](const std::optional<ValidateTopPresentationAnswer>& answer) {
           // A successful validation turns the display off and a refused one turns it on. A failed
           // call leaves the setting as it was.
           if (answer) clubsConfigDisplayTopPresentationSetter_->SetDisplayTop100(!answer->Success);
         }});
  });
}

void ClubsTopInstallerSO::InstallBindings(Container& container) {
  // The section's views, given by its build.
  container.Bind<Late<ClubsTopListManager>>();
  container.Bind<Late<ui::TimerV3Script>>().WithId(kTopEndTimer);
  // Shares its id with the timer above but holds the container that is shown or hidden around it.
  // The pinned row's two slots below are told apart by type in the same way.
  container.Bind<Late<Node>>().WithId(kTopEndTimer);
  container.Bind<Late<ClubTopExposer>>().WithId(kTopPinnedRow);
  container.Bind<Late<ClubTopPermanentExposer>>().WithId(kTopPinnedRow);
  container.Bind<Late<IClubTopRows>>().WithId(kTopRows);
  container.Bind<Late<Text>>().WithId(kTopPeriod);
  container.Bind<Late<animbind::ClubTopAnimatorControllerReceiver>>();
  BindController<ClubsTopAnimatorControllerController>(container);
  BindController<ClubsTopListController>(container);
  BindController<ClubsTopRequestController>(container);
  BindStream<ClubsTopClosedStream>(container);
  BindStream<ClubsTopOpennedStream>(container);
  BindStream<GetClubsTopAnswerStream>(container);
  BindStream<WantToRequestClubsTopStream>(container);
  BindStream<WantToShowClubInfoFromClubsTop>(container);
}

}  // namespace zedivi::clubs
