#pragma once

#include "clubs/club_services.h"
#include "clubs/coat_of_arms/club_answer_streams.h"
#include "clubs/my_club/contracts.h"
#include "clubs/my_club/overview.h"
#include "engine/di/late.h"
#include "foundation/streams/controller.h"
#include "ui/buttons/base_buttons.h"
#include "ui/buttons/radio_button.h"
#include "ui/popups/popup_manager.h"

// Making the own club private or public: a toggle in the edit section that the president alone may switch. Its
// streams and controllers run from the lobby's start, and reach the toggle once the clubs screen is built.

namespace zedivi::clubs::editing {

inline constexpr char kClubIsPrivateToggleButton[] = "Clubs/EditClub/ClubIsPrivateToggleButton";

/// Whether the toggle is shown, at each change.
struct IEditClubIsPrivateIsEnabledStream : virtual IObservable<bool> {};
/// The club's state, for the toggle to show.
struct IClubIsPrivateToggleButtonDefaultValueStream : virtual IObservable<bool> {};
/// Whether the player may switch it.
struct IClubIsPrivateToggleButtonEnabledStream : virtual IObservable<bool> {};
/// The states that the president asks for.
struct IWantToSetClubPrivateStream : virtual IObservable<bool> {};

class EditClubIsPrivateIsEnabledStream final : public AbstractHotStream<bool, IEditClubIsPrivateIsEnabledStream> {
  Observable<bool> Describe() override;

  Inject<Late<ui::RadioButtonAnimationScript>> toggle_{kClubIsPrivateToggleButton};
};

/// Each successful overview's state while the toggle is shown, and the latest one each time it is shown again.
class ClubIsPrivateToggleButtonDefaultValueStream final
    : public AbstractHotStream<bool, IClubIsPrivateToggleButtonDefaultValueStream> {
  Observable<bool> Describe() override;

  Inject<IMyClubOverviewSuccessStream> overviews_;
  Inject<IEditClubIsPrivateIsEnabledStream> shown_;
};

class ClubIsPrivateToggleButtonDefaultValueController final : public AbstractController {
  void InitializeController() override;

  Inject<IClubIsPrivateToggleButtonDefaultValueStream> values_;
  Inject<Late<ui::RadioButtonAnimationScript>> toggle_{kClubIsPrivateToggleButton};
};

/// The president may switch it, whatever the description's rights.
class ClubIsPrivateToggleButtonEnabledStream final
    : public AbstractHotStream<bool, IClubIsPrivateToggleButtonEnabledStream> {
  Observable<bool> Describe() override;

  Inject<IMyClubOverviewSuccessStream> overviews_;
  Inject<IMyClubMyRoleStream> roles_;
};

class ClubIsPrivateToggleButtonEnabledController final : public AbstractController {
  void InitializeController() override;

  Inject<IClubIsPrivateToggleButtonEnabledStream> enabled_;
  Inject<Late<ui::IBaseButton>> button_{kClubIsPrivateToggleButton};
  Inject<Late<ui::RadioButtonAnimationScript>> toggle_{kClubIsPrivateToggleButton};
};

/// Each tap slides the toggle to the state asked for, and asks for it: every tap is sent, so that a tap after an
/// error asks again rather than showing a state that the club does not have.
class WantToSetClubPrivateStream final : public AbstractHotStream<bool, IWantToSetClubPrivateStream> {
  Observable<bool> Describe() override;

  Inject<Late<ui::RadioButtonAnimationScript>> toggle_{kClubIsPrivateToggleButton};
};

class SetClubPrivateRequestController final : public AbstractController {
  void InitializeController() override;

  Inject<IWantToSetClubPrivateStream> wishes_;
  Inject<ISetClubPrivateService> service_;
  Inject<ISetClubPrivateAnswerSetter> answers_;
};

class SetClubIsPrivateErrorPopupController final : public AbstractController {
  void InitializeController() override;

  Inject<ISetClubPrivateAnswerStream> answers_;
  Inject<ui::IPopupManager> popupManager_;
  Inject<ui::PopupConfig> popupConfig_;
};

}  // namespace zedivi::clubs::editing
