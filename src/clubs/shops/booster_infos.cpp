/*
 * Shows the boosters that are running and keeps them current. A click on the journal's button
 * builds the canvas and comes out of the open stream as true; the controller then activates the
 * root and tells the animator, and the root goes off again when the closing animation ends. Data
 * take a separate path: the controller stores the latest value of each stream and draws it once
 * the list is there, whichever of the two comes first.
 */
#include "clubs/shops/booster_infos.h"

#include "clubs/shops/booster_purchase.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/panel_streams.h"

namespace zedivi::clubs::shops {

// The booster must not be null, as it is read at once. Views are reused while scrolling, so name,
// colour and timer are all set anew at each call.
void BoostersInfosExposer::SetBooster(BoosterPtr booster) {
  currentBooster = std::move(booster);
  const bool collective = currentBooster->Type() == Booster::Collective;
  textBoosterName->SetText(Localize(collective ? "CLUB_BOOSTER_INFOS_COLLECTIVE" : "CLUB_BOOSTER_INFOS_PERSONAL",
                                    {{"%PERCENTAGE%", LocalizeNumber(currentBooster->BonusPercentage())}}));
  textBoosterName->SetColor(collective ? ColorCollective : ColorPersonal);
  // The seconds left were true when the data came, which may be well before this row is shown, so
  // the time of reception goes along with them.
  timerEndBooster->Initialize(Seconds(currentBooster->RemainingSeconds()), Seconds(currentBooster->TimeReceived()));
}

Observable<bool> CanvasBoosterInfosOpenStream::Describe() {
  const auto clicks = [](ui::IBaseButton& button) { return button.OnClickAsObservable(); };
  const Observable<Unit> journal = LateStream<Unit>(*this, clicks, *open_);
  // Each new list of boosters replaces the inner stream. An empty list leaves nothing to listen
  // to, so with lists of 2, 0 and 1 boosters the clicks count during the first and the third only.
  // Clicks before the first list are ignored.
  const Observable<bool> opens = activeBoosters_
                                     ->SwitchMap([journal](const std::vector<BoosterPtr>& active) -> Observable<Unit> {
                                       return active.empty() ? rx::Empty<Unit>() : journal;
                                     })
                                     .Do([this](Unit) { canvas_->panel.Built(); })
                                     .MapTo(true);
  // The close button and the popup's own closing both count as a close.
  return rx::Merge(opens, LateStream<Unit>(*this, clicks, *close_).MapTo(false),
                   LateEvent(*this, *fullscreen_, &ui::FullscreenPopupScript::onCloseFullscreenPopup).MapTo(false))
      .Share();
}

void CanvasBoostersInfosController::ShowActive() {
  // The list is set last of the canvas's objects, so testing it alone vouches for the other
  // holders used here and in the two methods below.
  if (!active_ || !list_->IsSet()) return;
  const std::vector<BoosterPtr>& active = *active_;
  reminder_->Get()->SetText(
      Localize(active.empty() ? "CLUB_BOOSTER_INFOS_TOP_REMINDER_NOTHING" : "CLUB_BOOSTER_INFOS_TOP_REMINDER"));
  timeInfos_->Get()->SetActive(!active.empty());
  // An empty list is passed on too, so that the rows of ended boosters go away.
  list_->Get()->SetBoostersInfos(active);
}

void CanvasBoostersInfosController::ShowMultiplier() {
  if (!multiplierValue_ || !list_->IsSet()) return;
  const float multiplier = *multiplierValue_;
  const std::string shown = MultiplierText(multiplier);
  timeText_->Get()->SetText(Localize(
      "CLUB_BOOSTER_INFOS_TOP_MULTIPLIER",
      {{"%CUMULATIVE_MULTIPLIER%", shown},
       {"%CUMULATIVE_PERCENTAGE%", LocalizeNumber(BoosterHelper::BonusPercentageFromMultiplier(multiplier))}}));
  badge_->Get()->SetText("X" + shown);
}

void CanvasBoostersInfosController::ShowShortest() {
  if (!shortestBooster_ || !list_->IsSet()) return;
  timer_->Get()->Initialize(Seconds(shortestBooster_->RemainingSeconds()), Seconds(shortestBooster_->TimeReceived()));
}

void CanvasBoostersInfosController::InitializeController() {
  using Dispatcher = animbind::CanvasBoosterInfosControllerDispatcher;
  // An opening builds the canvas before it is heard; a close comes only from a built canvas.
  open_->Subscribe(*this, [this](bool open) {
    // The root is activated before the animator hears of the opening. On a close it stays active,
    // so that the closing animation can play; the handler below turns it off at its end.
    if (open) root_->Get()->SetActive(true);
    receiver_->Get()->OpenSet(open);
  });
  LateEvent(*this, *dispatcher_, &Dispatcher::OnBaseLayerClosingExit).Subscribe(*this, [this] {
    if (Node* root = root_->Get()) root->SetActive(false);
  });
  activeBoosters_->Subscribe(*this, [this](const std::vector<BoosterPtr>& active) {
    active_ = active;
    ShowActive();
  });
  multiplier_->Subscribe(*this, [this](float multiplier) {
    multiplierValue_ = multiplier;
    ShowMultiplier();
  });
  shortest_->Subscribe(*this, [this](const BoosterPtr& booster) {
    // Without a shortest booster the last one is kept; ShowActive hides the time part when none
    // runs.
    if (!booster) return;
    shortestBooster_ = booster;
    ShowShortest();
  });
  // Draws whatever was stored before the canvas existed; values that come later draw themselves
  // through the subscriptions above.
  list_->Use(*this, [this](ClubsBoosterInfosListManager&) {
    ShowActive();
    ShowMultiplier();
    ShowShortest();
  });
}

}  // namespace zedivi::clubs::shops
