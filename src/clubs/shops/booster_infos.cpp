#include "clubs/shops/booster_infos.h"

#include "clubs/shops/booster_purchase.h"
#include "foundation/localization/localize.h"

namespace zedivi::clubs::shops {

void BoostersInfosExposer::SetBooster(BoosterPtr booster) {
  currentBooster = std::move(booster);
  const bool collective = currentBooster->Type() == Booster::Collective;
  textBoosterName->SetText(Localize(collective ? "CLUB_BOOSTER_INFOS_COLLECTIVE" : "CLUB_BOOSTER_INFOS_PERSONAL",
                                    {{"%PERCENTAGE%", LocalizeNumber(currentBooster->BonusPercentage())}}));
  textBoosterName->SetColor(collective ? ColorCollective : ColorPersonal);
  timerEndBooster->Initialize(Seconds(currentBooster->RemainingSeconds()), Seconds(currentBooster->TimeReceived()));
}

Observable<Unit> BoosterInfosOpenClickStream::Describe() {
  return activeBoosters_
      ->SwitchMap([this](const std::vector<BoosterPtr>& active) -> Observable<Unit> {
        return active.empty() ? rx::Empty<Unit>() : open_->OnClickAsObservable();
      })
      .Do([this](Unit) { canvas_->panel.Built(); });
}

Observable<bool> CanvasBoosterInfosOpenStream::Describe() {
  return rx::Merge(clicks_->MapTo(true), close_->OnClickAsObservable().MapTo(false),
                   fullscreen_->onCloseFullscreenPopup.Observe().MapTo(false))
      .Share();
}

void CanvasBoostersInfosController::InitializeController() {
  open_->Subscribe(*this, [this](bool open) {
    if (open) root_->SetActive(true);
    receiver_->OpenSet(open);
  });
  dispatcher_->OnBaseLayerClosingExit.Observe().Subscribe(*this, [this] { root_->SetActive(false); });
  activeBoosters_->Subscribe(*this, [this](const std::vector<BoosterPtr>& active) {
    reminder_->SetText(
        Localize(active.empty() ? "CLUB_BOOSTER_INFOS_TOP_REMINDER_NOTHING" : "CLUB_BOOSTER_INFOS_TOP_REMINDER"));
    timeInfos_->SetActive(!active.empty());
    list_->SetBoostersInfos(active);
  });
  multiplier_->Subscribe(*this, [this](float multiplier) {
    const std::string shown = MultiplierText(multiplier);
    timeText_->SetText(Localize(
        "CLUB_BOOSTER_INFOS_TOP_MULTIPLIER",
        {{"%CUMULATIVE_MULTIPLIER%", shown},
         {"%CUMULATIVE_PERCENTAGE%", LocalizeNumber(BoosterHelper::BonusPercentageFromMultiplier(multiplier))}}));
    badge_->SetText("X" + shown);
  });
  shortest_->Subscribe(*this, [this](const BoosterPtr& booster) {
    if (booster) timer_->Initialize(Seconds(booster->RemainingSeconds()), Seconds(booster->TimeReceived()));
  });
}

}  // namespace zedivi::clubs::shops
