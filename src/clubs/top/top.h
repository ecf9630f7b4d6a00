#pragma once

#include <optional>
#include <vector>

#include "animbind/canvas_explain100_controller.h"
#include "animbind/club_top_animator_controller.h"
#include "animbind/clubs_main_animator.h"
#include "clubs/club_services.h"
#include "clubs/coat_of_arms/coat_of_arm_contracts.h"
#include "clubs/config/config_streams.h"
#include "clubs/discovery/club_information_contracts.h"
#include "clubs/my_club/contracts.h"
#include "clubs/records/discovery.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/text.h"
#include "engine/di/late.h"
#include "engine/rx/subject.h"
#include "foundation/components/component_disposable.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "lists/infinite_scroll.h"
#include "lists/row_events.h"
#include "lists/simple_list.h"
#include "ui/back_button.h"
#include "ui/kit.h"
#include "ui/theme.h"
#include "ui/widgets/timer.h"

// The clubs top: the ranking of the current period with the player's club pinned while its row is out of sight, the
// countdown to the period's end, which asks again, and the presentation shown over it while the server wants it.

namespace zedivi::clubs {

inline constexpr char kTopEndTimer[] = "Clubs/ClubsTop/LeftDesc/EndTimer";
inline constexpr char kTopPinnedRow[] = "Clubs/ClubsTop/ClubTopExposerPermanent";
inline constexpr char kTopRows[] = "Clubs/ClubsTop/ClubTopExposer";
inline constexpr char kTopPeriod[] = "Clubs/ClubsTop/LeftDesc/Periode";
inline constexpr char kTopPresentationRoot[] = "CanvasClubsTopPresentation/Root";
inline constexpr char kTopPresentationClose[] = "CanvasClubsTopPresentation/Bottom/Close";

struct ClubsTopConst {
  /// The remaining seconds of a ranking without an end.
  static constexpr int RemainingSecondsDefault = -1;
};

struct IClubsTopOpennedStream : virtual IObservable<Unit> {};
struct IClubsTopClosedStream : virtual IObservable<Unit> {};
/// Every answer; nothing for a call that failed.
struct IGetClubsTopAnswerStream : virtual IObservable<std::optional<GetClubsTopAnswer>> {};
struct IGetClubsTopSetter {
  virtual ~IGetClubsTopSetter() = default;
  virtual void SetGetClubsTopAnswer(const std::optional<GetClubsTopAnswer>& answer) = 0;
};
struct IWantToRequestClubsTopStream : virtual IObservable<Unit> {};
struct IWantToShowClubInfoFromClubsTop : virtual IObservable<int64_t> {};
struct IWantToOpenClubsTopPresentation : virtual IObservable<Unit> {};
struct IWantToCloseClubsTopPresentation : virtual IObservable<Unit> {};

/// One ranked club: its rank over a badge for the first three, its name, members, score and coat of arms, and a
/// highlight for the player's own club.
class ClubTopExposer final : public ComponentDisposable, public lists::IExposeTransform {
 public:
  void SetClubTopInfo(const ClubTopInfo& club);
  void SetMyClubId(int64_t id);
  void SetMaxMember(int count);
  void HandleClickOnClub();

  Ref<Text> textNameClub, textNbFriends, textPoints, textRank;
  Ref<Shape> imageBackRank, imageBackExposer;
  Ref<Image> imageCoatOfArm;
  Event<int64_t> ClickedOnClubs;
  /// The badges of the first three.
  static constexpr Color ColorsRank[] = {Color::Hex(0xD49300), Color::Hex(0x9E5EFE), Color::Hex(0x43700E)};

 private:
  void OnEnabled() override { AskCoatOfArm(); }
  void OnDisabled() override { ReleaseCoatOfArm(); }
  void OnDestroyed() override;
  void ShowTexts();
  void ShowHighlight();
  void AskCoatOfArm();
  void ReleaseCoatOfArm();

  std::optional<ClubTopInfo> currentClub_;
  int64_t myClubId_ = -1;
  int maxMember_ = 0;
  bool useCoa_ = false;
  Inject<ICoatOfArmImageLowRequestSetter> coatOfArmImageLowRequestSetter_;
  Inject<ICoatOfArmDecreaseClubMaterialLowUseSetter> coatOfArmDecreaseClubMaterialLowUseSetter_;
};

/// The ranking in the server's order, each moved view given the club of its place by `SetClubTopInfo`.
class ClubsTopListManager final : public lists::SimpleInfiniteScrollListBase<ClubTopExposer, ClubTopInfo> {
 public:
  void SetClubsTop(std::vector<ClubTopInfo> clubs) { PopulateData(std::move(clubs)); }

 protected:
  void SetExposerData(ClubTopExposer& row, const ClubTopInfo& club) override { row.SetClubTopInfo(club); }
};
/// The views of the ranking, which it moves from one end to the other as the list scrolls; the views made so far.
class ClubsTopListScroll final : public lists::AInfiniteScrollScript<ClubTopExposer>,
                                 public lists::MadeRows<ClubTopExposer> {
 public:
  void SetIgnoreRepositionning(bool ignore) { ignoreRepositionning = ignore; }

  /// While true, the views stay where they are.
  bool ignoreRepositionning = false;

 protected:
  bool IgnoreRepositionningTest(int) const override { return ignoreRepositionning; }
};
/// What the ranking's list raises on its rows: a row, the rows in sight, a row with its index.
using ClubTopExposerEvent = lists::RowEvent<ClubTopExposer>;
using ClubTopExposersEvent = lists::RowsEvent<ClubTopExposer>;
using ClubTopExposerIndexEvent = lists::RowIndexEvent<ClubTopExposer>;
using ClubTopPermanentExposer = lists::PermanentExposerScript<ClubTopExposer, ClubTopInfo>;

/// The rows of the ranking, those made so far and to come, bound under `kTopRows`.
using IClubTopRows = lists::IListRows<ClubTopExposer>;

// The streams.

class ClubsTopOpennedStream final : public AbstractBasicStream<Unit, IClubsTopOpennedStream> {
  Observable<Unit> Describe() override;
  Inject<Late<animbind::ClubsMainAnimatorDispatcher>> events_;
};

class ClubsTopClosedStream final : public AbstractBasicStream<Unit, IClubsTopClosedStream> {
  Observable<Unit> Describe() override;
  Inject<Late<animbind::ClubsMainAnimatorDispatcher>> events_;
};

class GetClubsTopAnswerStream final
    : public SubjectStream<std::optional<GetClubsTopAnswer>, IGetClubsTopAnswerStream, IGetClubsTopSetter> {
 public:
  void SetGetClubsTopAnswer(const std::optional<GetClubsTopAnswer>& answer) override { OnNext(answer); }
};

class WantToRequestClubsTopStream final : public AbstractHotStream<Unit, IWantToRequestClubsTopStream> {
  Observable<Unit> Describe() override;
  Subject<Unit> timerOver_;
  Inject<IClubsTopOpennedStream> opened_;
  Inject<Late<ui::TimerV3Script>> timer_{kTopEndTimer};
};

/// The rows are taken once the section is built.
class WantToShowClubInfoFromClubsTop final : public AbstractBasicStream<int64_t, IWantToShowClubInfoFromClubsTop> {
  Observable<int64_t> Describe() override;
  Subject<int64_t> clicks_;
  Inject<Late<ClubTopExposer>> clubTopMyClubExposer_{kTopPinnedRow};
  Inject<Late<IClubTopRows>> allClubTopExposer_{kTopRows};
};

class WantToOpenClubsTopPresentation final : public AbstractBasicStream<Unit, IWantToOpenClubsTopPresentation> {
  Observable<Unit> Describe() override;
  Inject<IClubsTopOpennedStream> opened_;
  Inject<IClubsConfigDisplayTopresentationStream> shown_;
};

class WantToCloseClubsTopPresentation final : public AbstractHotStream<Unit, IWantToCloseClubsTopPresentation> {
  Observable<Unit> Describe() override {
    return buttonCloseTopPresentation_->OnClickAsObservable().Merge(
        fullscreen_->onCloseFullscreenPopup.Observe().AsUnit());
  }
  Inject<ui::IBaseButton> buttonCloseTopPresentation_{kTopPresentationClose};
  Inject<ui::FullscreenPopupScript> fullscreen_{kTopPresentationRoot};
};

// The controllers.

class ClubsTopRequestController final : public AbstractController {
  void InitializeController() override;
  Inject<IWantToRequestClubsTopStream> wishes_;
  Inject<IClubsTopService> service_;
  Inject<IGetClubsTopSetter> answers_;
};

class ClubsTopListController final : public AbstractController {
 public:
  void Dispose() override {
    following_ = {};
    AbstractController::Dispose();
  }

 private:
  void InitializeController() override;
  void Show(const GetClubsTopAnswer& answer, int64_t myClubId);

  Subscription following_;
  /// The latest club id and maximum of members, for the rows made once the section is built.
  ReplaySubject<int64_t> myClubIds_;
  ReplaySubject<int> maxMembers_;
  Inject<Late<ClubsTopListManager>> list_;
  Inject<IGetClubsTopAnswerStream> answers_;
  Inject<Late<ui::TimerV3Script>> timer_{kTopEndTimer};
  Inject<Late<Node>> timerContainer_{kTopEndTimer};
  Inject<Late<ClubTopExposer>> clubTopMyClubExposer_{kTopPinnedRow};
  Inject<Late<ClubTopPermanentExposer>> clubTopPermanentExposer_{kTopPinnedRow};
  Inject<Late<IClubTopRows>> allClubTopExposer_{kTopRows};
  Inject<Late<Text>> periodeTopText_{kTopPeriod};
  Inject<IClubsInformationsRequestSetter> clubsInformationsRequestSetter_;
  Inject<IMyClubOverViewStream> overviews_;
  Inject<IWantToShowClubInfoFromClubsTop> clicks_;
  Inject<IClubsConfigStream> config_;
};

class ClubsTopAnimatorControllerController final : public AbstractController {
  void InitializeController() override;
  Inject<Late<animbind::ClubTopAnimatorControllerReceiver>> receiver_;
  Inject<IClubsTopOpennedStream> opened_;
  Inject<IClubsTopClosedStream> closed_;
  Inject<IGetClubsTopAnswerStream> answers_;
};

class ClubsTopPresentationController final : public AbstractController {
  void InitializeController() override;
  Inject<Node> explainTop100Root_{kTopPresentationRoot};
  Inject<animbind::CanvasExplain100ControllerDispatcher> events_;
  Inject<animbind::CanvasExplain100ControllerReceiver> receiver_;
  Inject<IValidateTopPresentation> validateTopPresentation_;
  Inject<IWantToOpenClubsTopPresentation> wantToOpenClubsTopPresentation_;
  Inject<IWantToCloseClubsTopPresentation> wantToCloseExplainTop100_;
  Inject<IClubsConfigDisplayTopPresentationSetter> clubsConfigDisplayTopPresentationSetter_;
};

/// The ranking's streams and controllers, in the lobby's context from its start; what they use of the section, which
/// the clubs screen builds at its first opening, reaches them once built.
struct ClubsTopInstallerSO {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::clubs
