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
  ReleaseCoatOfArm();
  currentClub_ = club;
  ShowTexts();
  ShowHighlight();
  AskCoatOfArm();
}

void ClubTopExposer::SetMyClubId(int64_t id) {
  myClubId_ = id;
  ShowHighlight();
}

void ClubTopExposer::SetMaxMember(int count) {
  maxMember_ = count;
  if (currentClub_) ShowTexts();
}

void ClubTopExposer::ShowTexts() {
  const ClubTopInfo& club = *currentClub_;
  textNameClub->SetText(club.Name);
  textNbFriends->SetText(Localize("CLUB_TOP_CLUB_MEMBERS", {{"%NB_MEMBERS%", LocalizeNumber(club.MemberCount)},
                                                            {"%MAX_MEMBERS%", LocalizeNumber(maxMember_)}}));
  textPoints->SetText(Localize("CLUB_TOP_CLUB_SCORE", {{"%SCORE%", LocalizeNumber(static_cast<double>(club.Score))}}));
  textRank->SetText(LocalizeNumber(club.Rank));
  const int colour = std::max(club.Rank - 1, 0);
  imageBackRank->GetNode().SetActive(colour < 3);
  if (colour < 3) imageBackRank->SetFill(ColorsRank[colour]);
}

void ClubTopExposer::ShowHighlight() {
  if (currentClub_) imageBackExposer->GetNode().SetActive(myClubId_ == currentClub_->Id);
}

void ClubTopExposer::AskCoatOfArm() {
  if (!currentClub_ || useCoa_) return;
  coatOfArmImageLowRequestSetter_->SetImageRequest({*imageCoatOfArm, currentClub_->Id});
  useCoa_ = true;
}

void ClubTopExposer::ReleaseCoatOfArm() {
  if (!currentClub_ || !useCoa_) return;
  coatOfArmDecreaseClubMaterialLowUseSetter_->SetDecreaseId(currentClub_->Id);
  useCoa_ = false;
}

void ClubTopExposer::OnDestroyed() {
  ReleaseCoatOfArm();
  ComponentDisposable::OnDestroyed();
}

void ClubTopExposer::HandleClickOnClub() {
  if (currentClub_ && ClickedOnClubs.HasListeners()) ClickedOnClubs.Invoke(currentClub_->Id);
}

// The streams.

Observable<int64_t> WantToShowClubInfoFromClubsTop::Describe() {
  return clubTopMyClubExposer_->ClickedOnClubs.Observe()
      .Merge(lists::RowEvents(*allClubTopExposer_, &ClubTopExposer::ClickedOnClubs))
      .Share();
}

Observable<Unit> WantToOpenClubsTopPresentation::Describe() {
  return opened_->WithLatestFrom(*shown_, [](Unit, bool shown) { return shown; })
      .Filter([](bool shown) { return shown; })
      .AsUnit()
      .Share();
}

// The controllers.

void ClubsTopRequestController::InitializeController() {
  wishes_->Subscribe(*this, [this] {
    service_->GetClubsTop(
        {*this, [this](const std::optional<GetClubsTopAnswer>& answer) { answers_->SetGetClubsTopAnswer(answer); }});
  });
}

void ClubsTopListController::InitializeController() {
  lists::ToEveryRow(*allClubTopExposer_,
                    overviews_->Map([](const IGetMyClubOverviewAnswer& overview) { return overview.Id; }), *this,
                    [](ClubTopExposer& row, int64_t myClubId) { row.SetMyClubId(myClubId); });
  overviews_->Subscribe(*this, [this](const IGetMyClubOverviewAnswer& overview) {
    const int64_t myClubId = overview.Id;
    clubTopMyClubExposer_->SetMyClubId(myClubId);
    // The ranking is shown with the latest overview: a new one replaces the former's following.
    following_ = answers_->Subscribe([this, myClubId](const std::optional<GetClubsTopAnswer>& answer) {
      // A failed call keeps what the section shows.
      if (answer) Show(*answer, myClubId);
    });
  });
  config_->Subscribe(*this,
                     [this](const ClubsConfig& config) { clubTopMyClubExposer_->SetMaxMember(config.MaxMemberCount); });
  lists::ToEveryRow(*allClubTopExposer_, config_->Map([](const ClubsConfig& config) { return config.MaxMemberCount; }),
                    *this, [](ClubTopExposer& row, int max) { row.SetMaxMember(max); });
  clicks_->Subscribe(*this, [this](int64_t club) { clubsInformationsRequestSetter_->SetClubIdRequest(club); });
}

void ClubsTopListController::Show(const GetClubsTopAnswer& answer, int64_t myClubId) {
  list_->SetClubsTop(answer.ClubsTop);
  const auto mine = std::ranges::find(answer.ClubsTop, myClubId, &ClubTopInfo::Id);
  std::optional<ClubTopInfo> pinned;
  if (mine != answer.ClubsTop.end()) {
    pinned = *mine;
    clubTopMyClubExposer_->SetClubTopInfo(*mine);
  }
  clubTopPermanentExposer_->ReceiveCurrentUserAndManager(*clubTopMyClubExposer_, *list_,
                                                         pinned.value_or(ClubTopInfo{.Id = -1}));
  timerContainer_->SetActive(answer.RemainingSeconds != ClubsTopConst::RemainingSecondsDefault);
  timer_->Initialize(Seconds(answer.RemainingSeconds), Seconds(answer.TimeReceived));
  periodeTopText_->SetText(
      Localize("CLUB_TOP_TITLE_DESC", {{"%PERIODE%", LocalizationManager::Instance().GetCurrentMonthYear()}}));
}

void ClubsTopAnimatorControllerController::InitializeController() {
  opened_->MapTo(true).Merge(closed_->MapTo(false)).DistinctUntilChanged().Subscribe(*this, [this](bool open) {
    receiver_->OpenSet(open);
  });
  answers_->Subscribe(*this, [this](const std::optional<GetClubsTopAnswer>&) { receiver_->ListSetTrue(); });
  closed_->Subscribe(*this, [this] { receiver_->ListSetFalse(); });
}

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
           if (answer) clubsConfigDisplayTopPresentationSetter_->SetDisplayTop100(!answer->Success);
         }});
  });
}

void ClubsTopInstallerSO::InstallBindings(Container& container) {
  AddOutlet<IWantToRequestClubsTopStream>(container);
  AddOutlet<IGetClubsTopAnswerStream>(container);
}

void ClubsTopSectionInstaller::InstallBindings(Container& container) {
  BindController<ClubsTopAnimatorControllerController>(container);
  BindController<ClubsTopListController>(container);
  BindController<ClubsTopRequestController>(container);
  BindController<ClubsTopPresentationController>(container);
  BindStream<ClubsTopClosedStream>(container);
  BindStream<ClubsTopOpennedStream>(container);
  BindStream<GetClubsTopAnswerStream>(container);
  FeedOutlet<IGetClubsTopAnswerStream>(container);
  BindStream<WantToRequestClubsTopStream>(container);
  FeedOutlet<IWantToRequestClubsTopStream>(container);
  BindStream<WantToShowClubInfoFromClubsTop>(container);
  BindStream<WantToOpenClubsTopPresentation>(container);
  BindStream<WantToCloseClubsTopPresentation>(container);
}

}  // namespace zedivi::clubs
