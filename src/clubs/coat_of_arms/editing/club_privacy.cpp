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
  return rx::Merge(toggle_->BecameEnabled().MapTo(true), toggle_->BecameDisabled().MapTo(false)).DistinctUntilChanged();
}

Observable<bool> ClubIsPrivateToggleButtonDefaultValueStream::Describe() {
  return rx::CombineLatest(
             [](const IGetMyClubOverviewAnswer& overview, bool shown) { return std::pair(overview.IsPrivate, shown); },
             *overviews_, *shown_)
      .Filter([](const std::pair<bool, bool>& value) { return value.second; })
      .Map([](const std::pair<bool, bool>& value) { return value.first; });
}

void ClubIsPrivateToggleButtonDefaultValueController::InitializeController() {
  values_->Subscribe(*this, [this](bool isPrivate) { toggle_->SetState(isPrivate); });
}

Observable<bool> ClubIsPrivateToggleButtonEnabledStream::Describe() {
  return rx::CombineLatest([](const IGetMyClubOverviewAnswer&, Role role) { return role == Role::President; },
                           *overviews_, *roles_);
}

void ClubIsPrivateToggleButtonEnabledController::InitializeController() {
  enabled_->Subscribe(*this, [this](bool enabled) {
    button_->SetInteractable(enabled);
    // A switch that takes no tap shows faded: the club's state, read and not changed.
    if (auto* group = toggle_->GetNode().Get<CanvasGroup>()) group->SetAlpha(enabled ? 1.f : kReadOnlyAlpha);
  });
}

Observable<bool> WantToSetClubPrivateStream::Describe() {
  return toggle_->OnClickAsObservable().Do([this](bool wanted) { toggle_->SetState(wanted); });
}

void SetClubPrivateRequestController::InitializeController() {
  wishes_->Subscribe(*this, [this](bool isPrivate) {
    service_->SetClubPrivate({*this,
                              [this](const std::optional<SetClubPrivateAnswer>& answer) {
                                if (answer) answers_->SetClubPrivateAnswer(*answer);
                              }},
                             isPrivate);
  });
}

void SetClubIsPrivateErrorPopupController::InitializeController() {
  answers_->Subscribe(*this, [this](const SetClubPrivateAnswer& answer) {
    if (answer.Status == SetClubIsPrivateAnswerStatusCode::Success) return;
    auto& localization = LocalizationManager::Instance();
    popupConfig_->BottomText =
        localization.Get("CLUB_EDITION_ERROR_CODE_" + std::to_string(static_cast<int>(answer.Status)));
    popupConfig_->UpText0 = localization.Get("CLUB_EDITION_ERROR_TITLE");
    popupManager_->ShowPopup(*popupConfig_);
  });
}

void ClubPrivacyInstaller::InstallBindings(Container& container) { BindStream<SetClubPrivateAnswerStream>(container); }

void ClubPrivacySectionInstaller::InstallBindings(Container& container) {
  BindController<EditClubIsPrivateIsEnabledStream>(container);
  BindController<ClubIsPrivateToggleButtonDefaultValueStream>(container);
  BindController<ClubIsPrivateToggleButtonEnabledStream>(container);
  BindController<WantToSetClubPrivateStream>(container);
  BindController<ClubIsPrivateToggleButtonDefaultValueController>(container);
  BindController<ClubIsPrivateToggleButtonEnabledController>(container);
  BindController<SetClubPrivateRequestController>(container);
  BindController<SetClubIsPrivateErrorPopupController>(container);
}

}  // namespace zedivi::clubs::editing
