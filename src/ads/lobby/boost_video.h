#pragma once

#include <optional>
#include <string>

#include "ads/ad_lobby_records.h"
#include "ads/ad_services.h"
#include "ads/lobby/lobby_ad_streams.h"
#include "ads/lobby/lobby_contracts.h"
#include "ads/wrapper/wrapper_contracts.h"
#include "animbind/boost_video_popup_ac.h"
#include "engine/core/function.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "ui/buttons/base_buttons.h"
#include "ui/kit.h"
#include "ui/popups/popup_manager.h"
#include "ui/screen_host.h"
#include "ui/widgets/spinner.h"

// Before a game of an event with event scores, a video that boosts the game's score: the offer, the video, the claim
// of the reward, and at the end the room's confirmation.

namespace zedivi::inline engine {
class Text;
}

namespace zedivi::ads {

/// From the first event score of each room information; none counts as no bonus source.
struct BoostVideoConfigModel {
  BoostStatusEnum BoostStatus = BoostStatusEnum::NoBonusSourceAvailable;
  int BoostCount = 0;

  std::string ToString() const;
};

/// One room selection, as it stood when it was validated.
struct RoomCanBeBoostedStruct {
  bool UserCan = false;
  bool RoomCan = false;
  bool RewardedVideoReady = false;
  int BuyIn = 0;
};

/// The selections that the boost offers its video for.
bool OffersBoost(const RoomCanBeBoostedStruct& room);
/// The selections that the pre-roll decides: a free room, or a boostable one while the player has no boost.
bool TakenByPreroll(const RoomCanBeBoostedStruct& room);
/// The others, which go to the table at once: each selection takes exactly one of the three roads.
bool ConfirmedAtOnce(const RoomCanBeBoostedStruct& room);

struct IWantToGetUserRoomInfoStream : virtual IObservable<Unit> {};
struct IBoostVideoConfigStream : virtual IObservable<BoostVideoConfigModel> {
  virtual void SetAnswer(const BoostVideoConfigModel& model) = 0;
};
struct IUserCanBeBoostedController {
  virtual ~IUserCanBeBoostedController() = default;
  virtual bool UserCanBeBoosted() const = 0;
};
struct IUserCanBeBoostedStream : virtual IObservable<bool> {};
struct IRoomSelectedAndValidatedStream : virtual IObservable<protocol::GameRoomConfig5> {};
struct IRoomCanBeBoostedStream : virtual IObservable<RoomCanBeBoostedStruct> {};
struct IBtnYesClickedStream : virtual IObservable<Unit> {};
struct IBtnNotNowClickedStream : virtual IObservable<Unit> {};
struct IBtnContinueClickedStream : virtual IObservable<Unit> {};
struct IBoostAdRewardedStream : virtual IObservable<Unit> {};
struct IBoostAdSkippedStream : virtual IObservable<Unit> {};
struct IWantToGetEventScoreBoostRewardStream : virtual IObservable<Unit> {};
struct IGetBoostRewardStream : virtual IObservable<BoostRewardEnum> {
  /// No readable answer counts as an unknown error.
  virtual void SetAnswer(const std::optional<BoostRewardAnswer>& answer) = 0;
};
struct IBoostRewardSucceedStream : virtual IObservable<Unit> {};
struct IBoostRewardFailedStream : virtual IObservable<Unit> {};
struct IWantToDeclineBoostStream : virtual IObservable<Unit> {};
struct IDeclineUserBoostStream : virtual IObservable<bool> {
  virtual void SetAnswer(bool declineSucceeded) = 0;
};
struct IPopupBoostAdFailedClosedStream : virtual IObservable<Unit> {};
struct IPopupBoostAdFailedClosedSetter {
  virtual ~IPopupBoostAdFailedClosedSetter() = default;
  virtual void SetClosed() = 0;
};

class WantToGetUserRoomInfoStream final : public AbstractHotStream<Unit, IWantToGetUserRoomInfoStream> {
  Observable<Unit> Describe() override { return lobby_->OnBoostVideoConfigNeeded(); }
  Inject<IRoomChoice> lobby_;
};

class BoostVideoConfigStream final : public SubjectStream<BoostVideoConfigModel, IBoostVideoConfigStream> {
  void SetAnswer(const BoostVideoConfigModel& model) override { OnNext(model); }
};

class RoomSelectedAndValidatedStream final
    : public AbstractHotStream<protocol::GameRoomConfig5, IRoomSelectedAndValidatedStream> {
  Observable<protocol::GameRoomConfig5> Describe() override { return lobby_->OnRoomSelectedAndValidated(); }
  Inject<IRoomChoice> lobby_;
};

class RoomCanBeBoostedStream final : public AbstractHotStream<RoomCanBeBoostedStruct, IRoomCanBeBoostedStream> {
  Observable<RoomCanBeBoostedStruct> Describe() override;

  Inject<IRoomSelectedAndValidatedStream> rooms_;
  Inject<IUserCanBeBoostedController> userCanBeBoosted_;
  Inject<wrapper::IAdIsRewardedVideoReadyController> rewardedReady_;
};

class WantToShowBoostVideoAdStream final : public AbstractBasicStream<Unit, IWantToShowBoostVideoAdStream> {
  Observable<Unit> Describe() override { return *yes_; }
  Inject<IBtnYesClickedStream> yes_;
};

/// The boost's rewarded results of one kind.
template <class Interface, wrapper::AdRewardedResultType Kind>
class BoostResultStream final : public AbstractBasicStream<Unit, Interface> {
  Observable<Unit> Describe() override {
    return results_
        ->Filter([](const wrapper::AdRewardedResult<RewardedAdSourceType>& result) {
          return result.ResultType == Kind && result.SourceInfo == RewardedAdSourceType::Boost;
        })
        .AsUnit();
  }
  Inject<wrapper::IAdRewardedResultStream<RewardedAdSourceType>> results_;
};
using BoostAdRewardedStream = BoostResultStream<IBoostAdRewardedStream, wrapper::AdRewardedResultType::Completed>;
using BoostAdClosedNotRewardedStream = BoostResultStream<IBoostAdSkippedStream, wrapper::AdRewardedResultType::Skipped>;

class WantToGetEventScoreBoostRewardStream final
    : public AbstractBasicStream<Unit, IWantToGetEventScoreBoostRewardStream> {
  Observable<Unit> Describe() override { return *rewarded_; }
  Inject<IBoostAdRewardedStream> rewarded_;
};

class GetBoostRewardStream final : public SubjectStream<BoostRewardEnum, IGetBoostRewardStream> {
  void SetAnswer(const std::optional<BoostRewardAnswer>& answer) override {
    OnNext(answer ? answer->S : BoostRewardEnum::UnknownError);
  }
};

class BoostRewardSucceedStream final : public AbstractBasicStream<Unit, IBoostRewardSucceedStream> {
  Observable<Unit> Describe() override {
    return rewards_->Filter([](BoostRewardEnum code) { return code == BoostRewardEnum::Success; }).AsUnit();
  }
  Inject<IGetBoostRewardStream> rewards_;
};

class BoostRewardFailedStream final : public AbstractBasicStream<Unit, IBoostRewardFailedStream> {
  Observable<Unit> Describe() override;

  Inject<IGetBoostRewardStream> rewards_;
  Inject<wrapper::IAdRewardedResultStream<RewardedAdSourceType>> results_;
};

class WantToDeclineBoostStream final : public AbstractBasicStream<Unit, IWantToDeclineBoostStream> {
  Observable<Unit> Describe() override { return *notNow_; }
  Inject<IBtnNotNowClickedStream> notNow_;
};

class DeclineUserBoostStream final : public SubjectStream<bool, IDeclineUserBoostStream> {
  void SetAnswer(bool declineSucceeded) override { OnNext(declineSucceeded); }
};

class PopupBoostAdFailedClosedStream final
    : public SubjectStream<Unit, IPopupBoostAdFailedClosedStream, IPopupBoostAdFailedClosedSetter> {
  void SetClosed() override { OnNext(Unit()); }
};

class CallGetUserRoomInfoController final : public AbstractController {
  void InitializeController() override;

  Inject<IWantToGetUserRoomInfoStream> wishes_;
  Inject<IGetUserRoomInfoService> service_;
  Inject<IBoostVideoConfigStream> config_;
  Inject<IUserRoomInfoStream> roomInfo_;
};

class UserCanBeBoostedController final : public AbstractController,
                                         public Implements<IUserCanBeBoostedController, IUserCanBeBoostedStream> {
 public:
  bool UserCanBeBoosted() const override { return userCanBeBoosted_.Value(); }
  rx_detail::Source Untyped() const override { return userCanBeBoosted_.Untyped(); }

 private:
  void InitializeController() override;

  Inject<IBoostVideoConfigStream> config_;
  Property<bool> userCanBeBoosted_{false};
};

// The offer's widgets, as the popup's own context names them.
inline constexpr char kBoostVideoTitleTxt[] = "BoostVideo/TitleTxt";
inline constexpr char kBoostVideoDescTxt[] = "BoostVideo/DescTxt";
inline constexpr char kBoostVideoSubDescTxt[] = "BoostVideo/SubDescTxt";
inline constexpr char kBoostVideoBtnNotNowTxt[] = "BoostVideo/BtnNotNowTxt";
inline constexpr char kBoostVideoBtnYesTxt[] = "BoostVideo/BtnYesTxt";
inline constexpr char kBoostVideoBtnContinueTxt[] = "BoostVideo/BtnContinueTxt";
inline constexpr char kBoostVideoBtnNotNow[] = "BoostVideo/BtnNotNow";
inline constexpr char kBoostVideoBtnYes[] = "BoostVideo/BtnYes";
inline constexpr char kBoostVideoBtnContinue[] = "BoostVideo/BtnContinue";

/// The offer's popup, as built: its texts and buttons, and its graph.
class BoostVideoPopupView final : public Component {
 public:
  Inject<Text> title{kBoostVideoTitleTxt};
  Inject<Text> description{kBoostVideoDescTxt};
  Inject<Text> subDescription{kBoostVideoSubDescTxt};
  Inject<Text> notNowText{kBoostVideoBtnNotNowTxt};
  Inject<Text> yesText{kBoostVideoBtnYesTxt};
  Inject<Text> continueText{kBoostVideoBtnContinueTxt};
  Inject<ui::KitButton> notNow{kBoostVideoBtnNotNow};
  Inject<ui::KitButton> yes{kBoostVideoBtnYes};
  Inject<ui::KitButton> continueButton{kBoostVideoBtnContinue};
  Ref<animbind::BoostVideoPopupACReceiver> receiver;
  Ref<animbind::BoostVideoPopupACDispatcher> dispatcher;
};

/// The offer's popup on its empty node, from the scene's start; its controller builds its nodes as it starts.
class BoostVideoPopupSlot final : public Component {
 public:
  /// Builds it, once, in a context of its own that binds its widgets: its components are injected and woken before
  /// this returns. It stays inactive.
  const BoostVideoPopupView& Built();
  bool IsBuilt() const { return view_.has_value(); }
  /// The popup once built; also to a subscriber that comes later.
  Observable<Ref<BoostVideoPopupView>> Views() const { return views_.AsObservable(); }

  Function<BoostVideoPopupView&(Node&)> build;

 private:
  std::optional<Ref<BoostVideoPopupView>> view_;
  ReplaySubject<Ref<BoostVideoPopupView>> views_;
};

/// The clicks of the offer's button that the popup's context binds under `Id`, from the scene's start: none before
/// the popup is built.
template <class Interface, const char* Id>
class ButtonClickedStream final : public AbstractHotStream<Unit, Interface> {
  Observable<Unit> Describe() override {
    return slot_->Views().SwitchMap([](const Ref<BoostVideoPopupView>& view) {
      return view->GetNode().Context().template Resolve<ui::KitButton>(Id).OnClickAsObservable();
    });
  }
  Inject<BoostVideoPopupSlot> slot_;
};
using BtnYesClickedStream = ButtonClickedStream<IBtnYesClickedStream, kBoostVideoBtnYes>;
using BtnNotNowClickedStream = ButtonClickedStream<IBtnNotNowClickedStream, kBoostVideoBtnNotNow>;
using BtnContinueClickedStream = ButtonClickedStream<IBtnContinueClickedStream, kBoostVideoBtnContinue>;

/// The offer and the done popup.
class BoostVideoPopupController final : public AbstractController {
 public:
  void Show(bool asking, int boostCount);
  void Hide();

 private:
  void InitializeController() override;
  void HidingOver();
  /// The popup, built as the controller starts and wired then.
  const BoostVideoPopupView& View();

  Inject<BoostVideoPopupSlot> slot_;
  Inject<IRoomChoice> lobbyLogicScript_;
  Inject<ui::SpinnerScript> spinner_{ui::kSpinnerTopMost};
  Inject<IRoomCanBeBoostedStream> rooms_;
  Inject<IBoostVideoConfigStream> config_;
  Inject<IBtnYesClickedStream> yesClicks_;
  Inject<IBtnNotNowClickedStream> notNowClicks_;
  Inject<IBtnContinueClickedStream> continueClicks_;
  Inject<IBoostRewardSucceedStream> succeeded_;
  Inject<IDeclineUserBoostStream> declined_;
  std::optional<BoostVideoConfigModel> latestConfig_;
  bool showing_ = false;
};

/// Confirms at once a room that neither the offer nor the pre-roll takes.
class BoostVideoNotAvailableController final : public AbstractController {
  void InitializeController() override;

  Inject<IRoomCanBeBoostedStream> rooms_;
  Inject<IRoomChoice> lobbyLogicScript_;
};

class CallGetEventScoreBoostRewardController final : public AbstractController {
  void InitializeController() override;

  Inject<IWantToGetEventScoreBoostRewardStream> wishes_;
  Inject<IGetBoostRewardService> service_;
  Inject<IGetBoostRewardStream> answers_;
};

inline constexpr char kPopupConfigBoostVideoFailed[] = "PopupConfigBoostVideoFailed";
inline constexpr char kPopupConfigAdSkipped[] = "PopupConfigAdSkipped";

class ShowErrorPopupController final : public AbstractController {
 public:
  void ShowPopup();
  /// The player stays in the lobby, with the room not confirmed.
  void PopupCloseHandler(ui::PopupConfig& closed);

 private:
  void InitializeController() override;

  Inject<IBoostRewardFailedStream> failed_;
  Inject<ui::IPopupManager> popups_;
  Inject<ui::PopupConfig> popup_{kPopupConfigBoostVideoFailed};
  Inject<ui::SpinnerScript> spinner_{ui::kSpinnerTopMost};
};

class BoostAdClosedNotRewardedController final : public AbstractController {
 public:
  void ShowPopup();
  /// Tells that the popup has gone, which lets the pre-roll go on.
  void PopupCloseHandler(ui::PopupConfig& closed);

 private:
  void InitializeController() override;

  Inject<IBoostAdSkippedStream> skipped_;
  Inject<ui::IPopupManager> popups_;
  Inject<ui::PopupConfig> popup_{kPopupConfigAdSkipped};
  Inject<ui::SpinnerScript> spinner_{ui::kSpinnerTopMost};
  Inject<IPopupBoostAdFailedClosedSetter> closed_;
};

class CallDeclineEventScoreBonusController final : public AbstractController {
  void InitializeController() override;

  Inject<IWantToDeclineBoostStream> wishes_;
  Inject<IDeclineEventScoreBonusService> service_;
  Inject<IDeclineUserBoostStream> answers_;
};

struct BoostVideoInstaller {
  static void InstallBindings(Container& container);
};

/// The two popups of the boost, under their ids.
struct BoostVideoInstallerSO {
  static void InstallBindings(Container& container, ui::PopupConfig& popupConfigBoostVideoFailed,
                              ui::PopupConfig& popupConfigAdSkipped);
};

}  // namespace zedivi::ads
