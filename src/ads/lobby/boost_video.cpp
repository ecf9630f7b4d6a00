#include "ads/lobby/boost_video.h"

#include <fmt/format.h>

#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/io/culture.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"

namespace zedivi::ads {
namespace {

/// What the reward calls send as the network of the video: the mediation never says which one served it.
constexpr char kLastNetwork[] = "Unknown";

const char* NameOf(BoostStatusEnum status) {
  switch (status) {
    case BoostStatusEnum::NoBonusSourceAvailable: return "NoBonusSourceAvailable";
    case BoostStatusEnum::BonusSourceAvailable: return "BonusSourceAvailable";
  }
  return "";
}

}  // namespace

std::string BoostVideoConfigModel::ToString() const {
  return fmt::format("[BoostVideoConfigModel boostStatus:{}, boostCount:{}]", NameOf(BoostStatus), BoostCount);
}

bool OffersBoost(const RoomCanBeBoostedStruct& room) {
  return room.UserCan && room.RoomCan && room.RewardedVideoReady && room.BuyIn >= 1;
}

bool TakenByPreroll(const RoomCanBeBoostedStruct& room) { return room.BuyIn == 0 || (room.RoomCan && !room.UserCan); }

bool ConfirmedAtOnce(const RoomCanBeBoostedStruct& room) {
  return (!room.RoomCan || !room.RewardedVideoReady) && !TakenByPreroll(room);
}

Observable<RoomCanBeBoostedStruct> RoomCanBeBoostedStream::Describe() {
  return rooms_->Map([this](const protocol::GameRoomConfig5& room) {
    return RoomCanBeBoostedStruct{userCanBeBoosted_->UserCanBeBoosted(), room.EventScoreBoostAvailable,
                                  rewardedReady_->IsRewardedVideoReady().Value(), room.BuyIn};
  });
}

Observable<Unit> BoostRewardFailedStream::Describe() {
  return rewards_->Filter([](BoostRewardEnum code) { return code != BoostRewardEnum::Success; })
      .AsUnit()
      .Merge(results_
                 ->Filter([](const wrapper::AdRewardedResult<RewardedAdSourceType>& result) {
                   return result.ResultType == wrapper::AdRewardedResultType::Error &&
                          result.SourceInfo == RewardedAdSourceType::Boost;
                 })
                 .AsUnit());
}

void CallGetUserRoomInfoController::InitializeController() {
  wishes_->Subscribe(*this, [this](Unit) {
    service_->GetUserRoomInfo({*this, [this](const std::optional<UserRoomInfo>& info) {
                                 if (!info) return;
                                 // No event score counts as no bonus source.
                                 BoostVideoConfigModel model;
                                 if (!info->EventScore.empty()) {
                                   model.BoostCount = info->EventScore.front().Bsc;
                                   model.BoostStatus = info->EventScore.front().Bs;
                                 }
                                 config_->SetAnswer(model);
                                 roomInfo_->SetAnswer(*info);
                               }});
  });
}

void UserCanBeBoostedController::InitializeController() {
  config_->Subscribe(*this, [this](const BoostVideoConfigModel& model) {
    userCanBeBoosted_.SetAndNotify(model.BoostStatus == BoostStatusEnum::BonusSourceAvailable && model.BoostCount > 0);
  });
}

void BoostVideoPopupController::InitializeController() {
  notNowText_->SetText(Localize("BOOST_VIDEO_ASK_BTN_NOT_NOW"));
  yesText_->SetText(Localize("BOOST_VIDEO_ASK_BTN_YES"));
  continueText_->SetText(Localize("BOOST_VIDEO_ASK_BTN_CONTINUE"));
  config_->Subscribe(*this, [this](const BoostVideoConfigModel& model) { latestConfig_ = model; });
  rooms_->Filter([](const RoomCanBeBoostedStruct& room) { return OffersBoost(room); })
      .Subscribe(*this, [this](const RoomCanBeBoostedStruct&) {
        if (latestConfig_) Show(true, latestConfig_->BoostCount);
      });
  yesClicks_->Subscribe(*this, [this](Unit) {
    Hide();
    spinner_->ShowSpinner(true);
  });
  succeeded_->Subscribe(*this, [this](Unit) {
    spinner_->ShowSpinner(false);
    Show(false, -1);
  });
  continueClicks_->Subscribe(*this, [this](Unit) {
    Hide();
    lobbyLogicScript_->CallConfirmRoom();
  });
  notNowClicks_->Subscribe(*this, [this](Unit) {
    notNow_->SetInteractable(false);
    yes_->SetInteractable(false);
    spinner_->ShowSpinner(true);
  });
  declined_->Subscribe(*this, [this](bool succeeded) {
    spinner_->ShowSpinner(false);
    Hide();
    lobbyLogicScript_->CallConfirmRoom();
    if (!succeeded) LogError("DeclineEventScoreBonus WS failed");
  });
  dispatcher_->OnBaseLayerHidingExit.Connect(*this, [this] { HidingOver(); });
}

void BoostVideoPopupController::Show(bool asking, int boostCount) {
  showing_ = true;
  title_->SetText(Localize(asking ? "BOOST_VIDEO_ASK_TITLE" : "BOOST_VIDEO_DONE_TITLE"));
  description_->SetText(Localize(asking ? "BOOST_VIDEO_ASK_DESC" : "BOOST_VIDEO_DONE_DESC"));
  yes_->SetActive(asking);
  notNow_->SetActive(asking);
  continue_->SetActive(!asking);
  for (auto* button : {&*yes_, &*notNow_, &*continue_}) button->SetInteractable(true);
  subDescription_->SetText(asking ? FormatComposite(Localize("BOOST_VIDEO_SUBDESC"), boostCount) : std::string());
  receiver_->GetNode().SetActive(true);
  receiver_->ShowSet();
}

void BoostVideoPopupController::Hide() {
  showing_ = false;
  // A second tap while it hides does nothing.
  for (auto* button : {&*yes_, &*notNow_, &*continue_}) button->SetInteractable(false);
  receiver_->HideSet();
}

void BoostVideoPopupController::HidingOver() {
  if (!showing_) receiver_->GetNode().SetActive(false);
}

void BoostVideoNotAvailableController::InitializeController() {
  rooms_->Filter([](const RoomCanBeBoostedStruct& room) { return ConfirmedAtOnce(room); })
      .Subscribe(*this, [this](const RoomCanBeBoostedStruct&) { lobbyLogicScript_->CallConfirmRoom(); });
}

void CallGetEventScoreBoostRewardController::InitializeController() {
  wishes_->ObserveOnMain().Subscribe(*this, [this](Unit) {
    service_->GetEventScoreBoostReward(
        {*this, [this](const std::optional<BoostRewardAnswer>& answer) { answers_->SetAnswer(answer); }}, kLastNetwork);
  });
}

void ShowErrorPopupController::InitializeController() {
  failed_->Subscribe(*this, [this](Unit) { ShowPopup(); });
}

void ShowErrorPopupController::ShowPopup() {
  spinner_->ShowSpinner(false);
  popup_->AddOnCloseFunction(*this, [] {}, true);
  popups_->ShowPopup(*popup_);
}

void BoostAdClosedNotRewardedController::InitializeController() {
  skipped_->Subscribe(*this, [this](Unit) { ShowPopup(); });
}

void BoostAdClosedNotRewardedController::ShowPopup() {
  spinner_->ShowSpinner(false);
  popup_->AddOnCloseFunction(*this, [this] { closed_->SetClosed(); }, true);
  popups_->ShowPopup(*popup_);
}

void CallDeclineEventScoreBonusController::InitializeController() {
  wishes_->Subscribe(*this, [this](Unit) {
    service_->DeclineEventScoreBonus({*this, [this](const std::optional<web::WebserviceStatusAnswer>& answer) {
                                        answers_->SetAnswer(answer && answer->Status == "true");
                                      }});
  });
}

void BoostVideoInstaller::InstallBindings(Container& container) {
  BindController<BoostVideoPopupController>(container);
  BindController<BoostVideoNotAvailableController>(container);
  BindController<CallGetUserRoomInfoController>(container);
  BindController<ShowErrorPopupController>(container);
  BindController<CallGetEventScoreBoostRewardController>(container);
  BindController<BoostAdClosedNotRewardedController>(container);
  BindController<CallDeclineEventScoreBonusController>(container);
  BindController<UserCanBeBoostedController>(container);
  BindStream<UserRoomInfoStream>(container);
  BindStream<BoostVideoConfigStream>(container);
  BindStream<RoomCanBeBoostedStream>(container);
  BindStream<WantToGetUserRoomInfoStream>(container);
  BindStream<RoomSelectedAndValidatedStream>(container);
  BindStream<BtnContinueClickedStream>(container);
  BindStream<BtnNotNowClickedStream>(container);
  BindStream<BtnYesClickedStream>(container);
  BindStream<WantToGetEventScoreBoostRewardStream>(container);
  BindStream<GetBoostRewardStream>(container);
  BindStream<BoostRewardSucceedStream>(container);
  BindStream<BoostRewardFailedStream>(container);
  BindStream<WantToShowBoostVideoAdStream>(container);
  BindStream<BoostAdRewardedStream>(container);
  BindStream<BoostAdClosedNotRewardedStream>(container);
  BindStream<DeclineUserBoostStream>(container);
  BindStream<WantToDeclineBoostStream>(container);
  BindStream<PopupBoostAdFailedClosedStream>(container);
}

}  // namespace zedivi::ads
