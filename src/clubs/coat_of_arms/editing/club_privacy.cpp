/*
 * Keeps the privacy switch in step with the club and sends the president's changes. The overview
 * sets the switch whenever it is on screen, and the role decides whether it takes taps. A tap
 * turns the switch at once and passes the wanted value to the service, whose answer goes to the
 * answer stream and brings up a popup unless it is a success.
 */
#include "clubs/coat_of_arms/editing/club_privacy.h"

#include "clubs/club_services.h"
#include "engine/canvas/canvas.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"

namespace zedivi::clubs::editing {
namespace {

constexpr float kReadOnlyAlpha = 0.45f;

}  // namespace

Observable<bool> EditClubIsPrivateIsEnabledStream::Describe() {
  return LateStream<bool>(
             *this,
             [](ui::RadioButtonAnimationScript& toggle) {
               // Turns the switch's own enabling and disabling into whether it is on screen, which
               // the default value stream below waits for.
               return rx::Merge(toggle.BecameEnabled().MapTo(true), toggle.BecameDisabled().MapTo(false));
             },
             *toggle_)
      .DistinctUntilChanged();
}

Observable<bool> ClubIsPrivateToggleButtonDefaultValueStream::Describe() {
  // Gives the club's value at each showing and at each overview that comes while the switch is
  // shown; when hidden, nothing passes. Equal values are let through on purpose: if a tap turned
  // the switch on and the call was refused, the next showing must send false again to turn it
  // back.
  return rx::CombineLatest(
             [](const IGetMyClubOverviewAnswer& overview, bool shown) { return std::pair(overview.IsPrivate, shown); },
             *overviews_, *shown_)
      .Filter([](const std::pair<bool, bool>& value) { return value.second; })
      .Map([](const std::pair<bool, bool>& value) { return value.first; });
}

void ClubIsPrivateToggleButtonDefaultValueController::InitializeController() {
  values_->Subscribe(*this, [this](bool isPrivate) {
    toggle_->Use(*this, [isPrivate](ui::RadioButtonAnimationScript& toggle) { toggle.SetState(isPrivate); });
  });
}

Observable<bool> ClubIsPrivateToggleButtonEnabledStream::Describe() {
  // The overview's content is not used, but no value comes before the first one. Any role other
  // than president gives false.
  return rx::CombineLatest([](const IGetMyClubOverviewAnswer&, Role role) { return role == Role::President; },
                           *overviews_, *roles_);
}

void ClubIsPrivateToggleButtonEnabledController::InitializeController() {
  enabled_->Subscribe(*this, [this](bool enabled) {
    button_->Use(*this, [enabled](ui::IBaseButton& button) { button.SetInteractable(enabled); });
    // A switch that takes no tap shows faded: the club's state, read and not changed.
    toggle_->Use(*this, [enabled](ui::RadioButtonAnimationScript& toggle) {
      // Alpha goes back to 1 when the right returns, for instance when a member becomes president
      // while the section is built.
      if (auto* group = toggle.GetNode().Get<CanvasGroup>()) group->SetAlpha(enabled ? 1.f : kReadOnlyAlpha);
    });
  });
}

Observable<bool> WantToSetClubPrivateStream::Describe() {
  return LateStream<bool>(
      *this,
      [](ui::RadioButtonAnimationScript& toggle) {
        // The switch is turned as the tap passes through, before the request has an answer. A
        // refusal does not turn it back here; the default value stream does that.
        return toggle.OnClickAsObservable().Do([&toggle](bool wanted) { toggle.SetState(wanted); });
      },
      *toggle_);
}

void SetClubPrivateRequestController::InitializeController() {
  wishes_->Subscribe(*this, [this](bool isPrivate) {
    service_->SetClubPrivate({*this,
                              [this](const std::optional<SetClubPrivateAnswer>& answer) {
                                // An empty answer is not passed on, so it brings no popup.
                                if (answer) answers_->SetClubPrivateAnswer(*answer);
                              }},
                             isPrivate);
  });
}

void SetClubIsPrivateErrorPopupController::InitializeController() {
  answers_->Subscribe(*this, [this](const SetClubPrivateAnswer& answer) {
    if (answer.Status == SetClubIsPrivateAnswerStatusCode::Success) return;
    auto& localization = LocalizationManager::Instance();
    // Uses the same keys as the description's errors, so the numbers of both status enums must
    // agree in meaning: status 3 reads "CLUB_EDITION_ERROR_CODE_3" in either case.
    popupConfig_->BottomText =
        localization.Get("CLUB_EDITION_ERROR_CODE_" + std::to_string(static_cast<int>(answer.Status)));
    popupConfig_->UpText0 = localization.Get("CLUB_EDITION_ERROR_TITLE");
    popupManager_->ShowPopup(*popupConfig_);
  });
}

}  // namespace zedivi::clubs::editing
