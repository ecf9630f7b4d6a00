#pragma once

#include <optional>
#include <string>

#include "clubs/chat/kind_streams.h"
#include "clubs/chat_section/chat_times.h"
#include "clubs/club_services.h"
#include "clubs/config/config_streams.h"
#include "clubs/my_club/contracts.h"
#include "engine/async/task.h"
#include "engine/canvas/text.h"
#include "engine/di/late.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "ui/buttons/base_buttons.h"
#include "ui/popups/popup_config.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/input_field.h"

// The sticky news over the chat: shown as the club's messages last said, written and removed by the president and the
// assistants through web calls whose answers are not read.

namespace zedivi::clubs::chat_section {

inline constexpr char kStickyNews[] = "Clubs/MyClub/Chat/StickyNews";
inline constexpr char kFakeStickyNews[] = "Clubs/MyClub/Chat/FakeStickyNews";
inline constexpr char kStickyNewsSubmitButton[] = "Clubs/MyClub/Chat/StickyNewsSubmitButton";
inline constexpr char kStickyNewsSubmitButtonSeparator[] = "Clubs/MyClub/Chat/StickyNewsSubmitButtonSeparator";
inline constexpr char kStickyNewsDeleteButton[] = "Clubs/MyClub/Chat/StickyNewsDeleteButton";
inline constexpr char kPopupDeleteStickyNewsConfirmation[] = "PopupDeleteStickyNewsConfirmation";

struct IWantToShowDeleteStickyNewsConfirmationPopupStream : virtual IObservable<Unit> {};
struct IUserAcceptedOnDeleteStickyConfirmationPopupStream : virtual IObservable<Unit> {};
struct IWantToDeleteStickyNewsStream : virtual IObservable<Unit> {};

/// The sticky news as the club's messages last said: its text, or none once it is deleted or the player has left.
struct IStickyNewsShownStream : virtual IObservable<std::optional<std::string>> {};
class StickyNewsShownStream final
    : public AbstractReplayLastStream<std::optional<std::string>, IStickyNewsShownStream> {
  Observable<std::optional<std::string>> Describe() override;
  Inject<chat::IStickyNewsUpdatedStream> updated_;
  Inject<chat::IStickyNewsDeletedStream> deleted_;
  Inject<INoMoreInClubNotificationStream> left_;
};

class StickyNewsBubbleController final : public AbstractController {
  void InitializeController() override;
  Inject<IStickyNewsShownStream> shown_;
  Inject<Node> bubble_{kStickyNews};
  Inject<Node> fake_{kFakeStickyNews};
  Inject<Text> label_{kStickyNews};
};

/// The edit controls, and the field they validate, for the president and the assistants only.
class StickyNewsButtonsVisibilityController final : public AbstractController {
  void InitializeController() override;
  Inject<IMyClubMyRoleStream> role_;
  Inject<Node> submit_{kStickyNewsSubmitButton};
  Inject<Node> separator_{kStickyNewsSubmitButtonSeparator};
  Inject<Node> delete_{kStickyNewsDeleteButton};
  Inject<ui::InputFieldManager> field_{kStickyNewsSubmitInputFieldManager};
};

/// The text to send for a validated one: cut to the maximum without splitting a pair, empty when under the minimum.
std::string StickyNewsToSend(std::string_view text, int minimum, int maximum);

class StickyNewsSubmitSenderController final : public AbstractController {
  void InitializeController() override;
  Inject<ui::InputFieldManager> field_{kStickyNewsSubmitInputFieldManager};
  Inject<IMaximumStickyNewsLengthProperty> maximum_;
  Inject<IMinimumStickyNewsLengthProperty> minimum_;
  Inject<IUpdateStickyNewsService> service_;
};

class WantToShowDeleteStickyNewsConfirmationPopupStream final
    : public AbstractHotStream<Unit, IWantToShowDeleteStickyNewsConfirmationPopupStream> {
  Observable<Unit> Describe() override;
  /// Built with the screen: its clicks come from then on.
  Inject<Late<ui::IBaseButton>> button_{kStickyNewsDeleteButton};
};

/// Asks the confirmation at each wish, once at a time, and raises the answer.
class WantToShowDeleteStickyNewsConfirmationPopupController final : public AbstractController {
 public:
  Event<bool> BoolEvent;

 private:
  void InitializeController() override;
  Task<> Ask(CancellationToken token);
  bool asking_ = false;
  Inject<IWantToShowDeleteStickyNewsConfirmationPopupStream> wishes_;
  Inject<ui::IPopupManager> popups_;
  Inject<ui::PopupModalConfig> popup_{kPopupDeleteStickyNewsConfirmation};
};

class UserAcceptedOnDeleteStickyConfirmationPopupStream final
    : public AbstractBasicStream<Unit, IUserAcceptedOnDeleteStickyConfirmationPopupStream> {
  Observable<Unit> Describe() override {
    return controller_->BoolEvent.Observe().Filter([](bool yes) { return yes; }).AsUnit();
  }
  Inject<WantToShowDeleteStickyNewsConfirmationPopupController> controller_;
};

class WantToDeleteStickyNewStream final : public AbstractHotStream<Unit, IWantToDeleteStickyNewsStream> {
  Observable<Unit> Describe() override { return accepted_->AsObservable(); }
  Inject<IUserAcceptedOnDeleteStickyConfirmationPopupStream> accepted_;
};

class StickyNewsDeleteSenderController final : public AbstractController {
  void InitializeController() override;
  Inject<IWantToDeleteStickyNewsStream> wishes_;
  Inject<IDeleteStickyNewsService> service_;
};

/// The delete button that the confirmation's wishes come from, bound in the scene for the screen's build to set.
void BindStickyNewsLateViews(Container& scene);

}  // namespace zedivi::clubs::chat_section
