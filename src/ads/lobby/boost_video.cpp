/*
 * Offers the player a rewarded video that boosts the event score before a room is confirmed. The
 * user's room info yields the boost status and count, which are combined with the selected room
 * and the readiness of a video. Depending on the result, the popup asks, or the room is confirmed
 * at once. Accepting leads through the video and the reward call to a success or an error popup,
 * while declining is reported to the server and then confirms the room. The controllers talk to
 * one another through injected streams.
 */
#include "ads/lobby/boost_video.h"

#include <fmt/format.h>

#include "ads/lobby/display_analytics.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/io/culture.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"

namespace zedivi::ads {
namespace {

const char* NameOf(BoostStatusEnum status) {
  switch (status) {
    case BoostStatusEnum::NoBonusSourceAvailable: return "NoBonusSourceAvailable";
    case BoostStatusEnum::BonusSourceAvailable: return "BonusSourceAvailable";
  }
  // Reached for a value outside the enum, which then prints as empty text.
  return "";
}

}  // namespace

std::string BoostVideoConfigModel::ToString() const {
  return fmt::format("[BoostVideoConfigModel boostStatus:{}, boostCount:{}]", NameOf(BoostStatus), BoostCount);
}

// Together with the two functions below this sorts the rooms: for a buy-in of 0 or of at least 1,
// exactly one of the three is true. Change one condition and the others must follow, or a room
// gets two reactions or none.
bool OffersBoost(const RoomCanBeBoostedStruct& room) {
  return room.UserCan && room.RoomCan && room.RewardedVideoReady && room.BuyIn >= 1;
}

// A buy-in of 0 lands here whatever the flags say. With a buy-in of 5 it takes a room that can be
// boosted and a user who cannot.
bool TakenByPreroll(const RoomCanBeBoostedStruct& room) { return room.BuyIn == 0 || (room.RoomCan && !room.UserCan); }

// With a buy-in of 5, this holds when the room cannot be boosted, or when both room and user can
// but no video is ready.
bool ConfirmedAtOnce(const RoomCanBeBoostedStruct& room) {
  return (!room.RoomCan || !room.RewardedVideoReady) && !TakenByPreroll(room);
}

// User state and video readiness are read at the moment a room arrives; a later change in either
// does not send the room again.
Observable<RoomCanBeBoostedStruct> RoomCanBeBoostedStream::Describe() {
  return rooms_->Map([this](const protocol::GameRoomConfig5& room) {
    return RoomCanBeBoostedStruct{userCanBeBoosted_->UserCanBeBoosted(), room.EventScoreBoostAvailable,
                                  rewardedReady_->IsRewardedVideoReady().Value(), room.BuyIn};
  });
}

// Joins two kinds of failure: a reward answer other than Success, and a video that ended in an
// error. The source is checked because the result type is shared with videos shown for other
// purposes.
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
                                 // Without an answer nothing is published, so listeners keep what
                                 // they had.
                                 if (!info) return;
                                 // No event score counts as no bonus source.
                                 BoostVideoConfigModel model;
                                 if (!info->EventScore.empty()) {
                                   // Just the first event score is used, even if the answer holds
                                   // several.
                                   model.BoostCount = info->EventScore.front().Bsc;
                                   model.BoostStatus = info->EventScore.front().Bs;
                                 }
                                 // The boost state goes out before the room info, so that
                                 // listeners of the latter can rely on it. Keep this order.
                                 config_->SetAnswer(model);
                                 roomInfo_->SetAnswer(*info);
                               }});
  });
}

void UserCanBeBoostedController::InitializeController() {
  config_->Subscribe(*this, [this](const BoostVideoConfigModel& model) {
    // Both conditions are needed: an available source with a count of 0 gives false.
    userCanBeBoosted_.SetAndNotify(model.BoostStatus == BoostStatusEnum::BonusSourceAvailable && model.BoostCount > 0);
  });
}

const BoostVideoPopupView& BoostVideoPopupSlot::Built() {
  if (!view_) {
    // Taken before the builder runs, as the popup is built once.
    const Function<BoostVideoPopupView&(Node&)> builder = std::move(build);
    build = {};
    view_ = Instantiate([&]() -> BoostVideoPopupView& {
      GetNode().AddContext();
      return builder(GetNode());
    });
    // Announced after view_ is set, so a listener that calls Built gets this popup instead of
    // starting a second build.
    views_.OnNext(*view_);
  }
  return **view_;
}

// The exit handler is connected in the call that builds the popup, which keeps it to one
// connection however often this runs. The first build therefore has to come through here and not
// straight from the slot.
const BoostVideoPopupView& BoostVideoPopupController::View() {
  if (slot_->IsBuilt()) return slot_->Built();
  const BoostVideoPopupView& view = slot_->Built();
  view.dispatcher->OnBaseLayerHidingExit.Connect(*this, [this] { HidingOver(); });
  return view;
}

void BoostVideoPopupController::InitializeController() {
  const BoostVideoPopupView& view = View();
  view.notNowText->SetText(Localize("BOOST_VIDEO_ASK_BTN_NOT_NOW"));
  view.yesText->SetText(Localize("BOOST_VIDEO_ASK_BTN_YES"));
  view.continueText->SetText(Localize("BOOST_VIDEO_ASK_BTN_CONTINUE"));
  // Kept because the room carries no boost count; until a config has arrived, no offer is shown.
  config_->Subscribe(*this, [this](const BoostVideoConfigModel& model) { latestConfig_ = model; });
  rooms_->Filter([](const RoomCanBeBoostedStruct& room) { return OffersBoost(room); })
      .Subscribe(*this, [this](const RoomCanBeBoostedStruct&) {
        if (latestConfig_) Show(true, latestConfig_->BoostCount);
      });
  // The spinner stays on while the video and the reward call run. It is turned off by the success
  // handler below or by one of the two popup controllers for an error or a skipped video.
  yesClicks_->Subscribe(*this, [this](Unit) {
    Hide();
    spinner_->ShowSpinner(true);
  });
  succeeded_->Subscribe(*this, [this](Unit) {
    spinner_->ShowSpinner(false);
    // The count is not used when the popup is not asking, so -1 is just a filler.
    Show(false, -1);
  });
  continueClicks_->Subscribe(*this, [this](Unit) {
    Hide();
    lobbyLogicScript_->CallConfirmRoom();
  });
  // The popup stays open but locked until the server has answered the decline; the handler below
  // then hides it.
  notNowClicks_->Subscribe(*this, [this](Unit) {
    const BoostVideoPopupView& view = View();
    view.notNow->SetInteractable(false);
    view.yes->SetInteractable(false);
    spinner_->ShowSpinner(true);
  });
  // The room is confirmed whether or not the decline succeeded, so a failed call does not hold the
  // player back.
  declined_->Subscribe(*this, [this](bool succeeded) {
    spinner_->ShowSpinner(false);
    Hide();
    lobbyLogicScript_->CallConfirmRoom();
    if (!succeeded) LogError("DeclineEventScoreBonus WS failed");
  });
}

// One popup serves both states: asking shows yes and not now with the videos left, done shows the
// continue button and an empty sub-description.
void BoostVideoPopupController::Show(bool asking, int boostCount) {
  const BoostVideoPopupView& view = View();
  showing_ = true;
  view.title->SetText(Localize(asking ? "BOOST_VIDEO_ASK_TITLE" : "BOOST_VIDEO_DONE_TITLE"));
  view.description->SetText(Localize(asking ? "BOOST_VIDEO_ASK_DESC" : "BOOST_VIDEO_DONE_DESC"));
  view.yes->SetActive(asking);
  view.notNow->SetActive(asking);
  view.continueButton->SetActive(!asking);
  // Hide and the not now handler lock the buttons, so they are unlocked on each show.
  for (auto* button : {&*view.yes, &*view.notNow, &*view.continueButton}) button->SetInteractable(true);
  // The count replaces {0}: with a boostCount of 3, the text given here reads "Reste : 3
  // vidéo(s)".
  view.subDescription->SetText(
      asking ? FormatComposite(LocalizationManager::Instance().Get("BOOST_VIDEO_SUBDESC",
                                                                   "*Reste : {0} vidéo(s) pour aujourd'hui*"),
                               boostCount)
             : std::string());
  // HidingOver may have switched the node off, so it is activated before the show starts.
  view.receiver->GetNode().SetActive(true);
  view.receiver->ShowSet();
}

// Starts the hiding and returns; the node is switched off later, in HidingOver.
void BoostVideoPopupController::Hide() {
  const BoostVideoPopupView& view = View();
  showing_ = false;
  // A second tap while it hides does nothing.
  for (auto* button : {&*view.yes, &*view.notNow, &*view.continueButton}) button->SetInteractable(false);
  view.receiver->HideSet();
}

// If the popup is shown again while the previous hide is still ending, showing_ is true by then
// and the node stays active. Without the test, the late exit would switch off the new popup.
void BoostVideoPopupController::HidingOver() {
  if (!showing_) View().receiver->GetNode().SetActive(false);
}

void BoostVideoNotAvailableController::InitializeController() {
  rooms_->Filter([](const RoomCanBeBoostedStruct& room) { return ConfirmedAtOnce(room); })
      .Subscribe(*this, [this](const RoomCanBeBoostedStruct&) { lobbyLogicScript_->CallConfirmRoom(); });
}

// The wish is handled on the main thread. The call also reports the network of the last rewarded
// video, and an empty answer is passed on as it is, so listeners have to handle it.
void CallGetEventScoreBoostRewardController::InitializeController() {
  wishes_->ObserveOnMain().Subscribe(*this, [this](Unit) {
    service_->GetEventScoreBoostReward(
        {*this, [this](const std::optional<BoostRewardAnswer>& answer) { answers_->SetAnswer(answer); }},
        AdvertisementDisplayEventHelper::GetLastNetwork(AdvertisementDisplayTypeEnum::RewardedVideo));
  });
}

void ShowErrorPopupController::InitializeController() {
  failed_->Subscribe(*this, [this](Unit) { ShowPopup(); });
}

// The spinner was left on when the player accepted the video, so it goes off before the popup
// appears. The close handler is added before the popup is shown.
void ShowErrorPopupController::ShowPopup() {
  spinner_->ShowSpinner(false);
  popup_->AddOnCloseFunction(*this, &ShowErrorPopupController::PopupCloseHandler, true);
  popups_->ShowPopup(*popup_);
}

void ShowErrorPopupController::PopupCloseHandler(ui::PopupConfig& /*closed*/) {}

void BoostAdClosedNotRewardedController::InitializeController() {
  skipped_->Subscribe(*this, [this](Unit) { ShowPopup(); });
}

void BoostAdClosedNotRewardedController::ShowPopup() {
  spinner_->ShowSpinner(false);
  popup_->AddOnCloseFunction(*this, &BoostAdClosedNotRewardedController::PopupCloseHandler, true);
  popups_->ShowPopup(*popup_);
}

// Announces the closing through a stream, so that the next step can wait until the player has read
// the message.
void BoostAdClosedNotRewardedController::PopupCloseHandler(ui::PopupConfig& /*closed*/) { closed_->SetClosed(); }

void CallDeclineEventScoreBonusController::InitializeController() {
  wishes_->Subscribe(*this, [this](Unit) {
    service_->DeclineEventScoreBonus({*this, [this](const std::optional<web::WebserviceStatusAnswer>& answer) {
                                        // Success needs an answer whose Status is exactly "true";
                                        // a missing answer or other text counts as failure.
                                        answers_->SetAnswer(answer && answer->Status == "true");
                                      }});
  });
}

// Controllers and streams are registered through separate helpers. A new one needs its line here
// before others can resolve it through this container.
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

// Both instances have the same type, so the ids are what keeps them apart; whoever injects one
// must ask with the matching id.
void BoostVideoInstallerSO::InstallBindings(Container& container, ui::PopupConfig& popupConfigBoostVideoFailed,
                                            ui::PopupConfig& popupConfigAdSkipped) {
  container.BindInstance(popupConfigBoostVideoFailed).WithId(kPopupConfigBoostVideoFailed);
  container.BindInstance(popupConfigAdSkipped).WithId(kPopupConfigAdSkipped);
}

}  // namespace zedivi::ads
