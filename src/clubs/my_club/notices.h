#pragma once

#include <optional>
#include <type_traits>

#include "clubs/chat/chat_streams.h"
#include "clubs/chat/kind_streams.h"
#include "clubs/club_services.h"
#include "clubs/main_menu/main_menu.h"
#include "clubs/my_club/contracts.h"
#include "clubs/requests/request_counts.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "ui/back_button.h"
#include "ui/popups/popup_manager.h"

// The notices of the player's membership: each is consumed once the clubs screen is open, then discarded on the chat
// server, and shown when it is still news. A leaving notice is not shown while a join waits to be seen.

namespace zedivi::clubs {

/// The popup of each kind of notice, by its id.
template <class Notice>
struct NoticePopup;
template <>
struct NoticePopup<chat::UserKickedFromClub> {
  static constexpr char kId[] = "PopupClubUserKicked";
  static constexpr char kKey[] = "POPUP_CLUB_USER_KICKED";
};
template <>
struct NoticePopup<chat::UserKickedFromClubByAdmin> {
  static constexpr char kId[] = "PopupClubUserKickedByAdmin";
  static constexpr char kKey[] = "POPUP_CLUB_USER_KICKED_BY_ADMIN";
};
template <>
struct NoticePopup<chat::UserKickedFromClubByLicenceUpdate> {
  static constexpr char kId[] = "PopupClubUserKickedByLicenceUpdate";
  static constexpr char kKey[] = "POPUP_CLUB_USER_KICKED_BY_LICENCE_UPDATE";
};
template <>
struct NoticePopup<chat::ClubDisbanded> {
  static constexpr char kId[] = "PopupClubUserClubDisbanded";
  static constexpr char kKey[] = "POPUP_CLUB_USER_CLUB_DISBANDED";
};
template <>
struct NoticePopup<chat::ClubDisbandedByAdmin> {
  static constexpr char kId[] = "PopupClubUserClubDisbandedByAdmin";
  static constexpr char kKey[] = "POPUP_CLUB_USER_CLUB_DISBANDED_BY_ADMIN";
};
template <>
struct NoticePopup<chat::ClubJoinRequestAccepted> {
  static constexpr char kId[] = "PopupClubUserJoinRequestAccepted";
  static constexpr char kKey[] = "POPUP_CLUB_USER_JOIN_REQUEST_ACCEPTED";
};

/// The notices of a kind as they are consumed: while the clubs screen is open, at once or at its next opening. What
/// still waits when the scene ends is dropped.
template <class Notice>
class ConsumeNoticeStream final : public SubjectStream<Notice, IConsumeNoticeStream<Notice>> {
 public:
  /// Consumes the notice now if the clubs screen is open, else once it opens. Each waits on its own, and the
  /// notices that wait are consumed in the order in which they came, of whatever kind.
  void Gate(const Notice& notice);

 private:
  /// The clubs screen's root, which is open while it is active; it exists once the screen is built.
  Inject<main_menu::ClubsScreenPanel> canvasClubRootTransform_;
  Inject<main_menu::IClubsScreenEnabledStream> clubsScreenEnabledStream_;
};

class NoMoreInClubNotificationStream final : public AbstractHotStream<Unit, INoMoreInClubNotificationStream> {
  Observable<Unit> Describe() override;
  Inject<IClubsMembersActionQuitClubAnswerStream> quit_;
  Inject<IClubsMembersActionDisbandClubAnswerStream> disbanded_;
  Inject<chat::IUserKickedFromClubNotificationStream> kicked_;
  Inject<chat::IUserKickedFromClubByAdminNotificationStream> kickedByAdmin_;
  Inject<chat::IUserKickedFromClubByLicenceUpdateNotificationStream> kickedByLicence_;
  Inject<chat::IClubDisbandedNotificationStream> disbandedNotice_;
  Inject<chat::IClubDisbandedByAdminNotificationStream> disbandedByAdmin_;
};

/// Whether a leaving notice may be shown: not from a join's arrival until that join has been seen or undone.
class ShouldPresentNoMoreInClubStream final : public AbstractHotStream<bool, IShouldPresentNoMoreInClubStream> {
  Observable<bool> Describe() override;
  Inject<chat::IClubJoinRequestAcceptedStream> joins_;
  Inject<IConsumeClubJoinRequestAcceptedStream> consumedJoins_;
  Inject<INoMoreInClubNotificationStream> noMoreInClub_;
};

/// The notices of a kind that are shown, each at its consumption. It takes each arrival of its kind: it decides first
/// whether the kind's consumptions are to be shown, then hands the notice to the consume stream's gate.
template <class Notice>
class PresentedNoticeStream final : public AbstractController,
                                    public Subject<Notice>,
                                    public Implements<IPresentedToUserStream<Notice>> {
 public:
  rx_detail::Source Untyped() const final { return Subject<Notice>::Untyped(); }

 private:
  static constexpr bool kJoin = std::is_same_v<Notice, chat::ClubJoinRequestAccepted>;

  void InitializeController() override;
  void Present(const Notice& notice);

  /// The presentation flag's latest value; none before its first.
  std::optional<bool> flag_;
  /// Whether the consumptions of this leaving kind are shown, as the latest arrival decided.
  bool present_ = false;
  /// A join that waits for its consumption, to be shown.
  bool joinWaits_ = false;
  Inject<chat::IKindStream<Notice>> arrivals_;
  Inject<IShouldPresentNoMoreInClubStream> shouldPresentNoMoreInClubStream_;
  Inject<INoMoreInClubNotificationStream> noMoreInClubNotificationStream_;
  Inject<ConsumeNoticeStream<Notice>> consumeStream_;
};

/// The notices to discard on the chat server: every consumed one.
class DiscardUserMessageToSendStream final
    : public AbstractHotStream<chat::DiscardablePtr, chat::IClientDiscardUserMessageToSendStream> {
  Observable<chat::DiscardablePtr> Describe() override;
  Inject<IConsumeUserKickedFromClubStream> kicked_;
  Inject<IConsumeUserKickedFromClubByAdminStream> kickedByAdmin_;
  Inject<IConsumeUserKickedFromClubByLicenceStream> kickedByLicence_;
  Inject<IConsumeClubDisbandedStream> disbanded_;
  Inject<IConsumeClubDisbandedByAdminStream> disbandedByAdmin_;
  Inject<IConsumeClubJoinRequestAcceptedStream> joins_;
  Inject<IConsumeRecruitRequestStream> recruits_;
};

template <class Notice>
class NoticePopupController final : public AbstractController {
  void InitializeController() override {
    notices_->Subscribe(*this, [this](const Notice&) { popupManager_->ShowPopup(*popupConfig_); });
  }
  Inject<IPresentedToUserStream<Notice>> notices_;
  Inject<ui::PopupConfig> popupConfig_{NoticePopup<Notice>::kId};
  Inject<ui::IPopupManager> popupManager_;
};

using ConsumeUserKickedFromClubStream = ConsumeNoticeStream<chat::UserKickedFromClub>;
using ConsumeUserKickedFromClubByAdminStream = ConsumeNoticeStream<chat::UserKickedFromClubByAdmin>;
using ConsumeUserKickedFromClubByLicenceStream = ConsumeNoticeStream<chat::UserKickedFromClubByLicenceUpdate>;
using ConsumeClubDisbandedStream = ConsumeNoticeStream<chat::ClubDisbanded>;
using ConsumeClubDisbandedByAdminStream = ConsumeNoticeStream<chat::ClubDisbandedByAdmin>;
using ConsumeClubJoinRequestAcceptedStream = ConsumeNoticeStream<chat::ClubJoinRequestAccepted>;
using PresentedToUserUserKickedFromClubStream = PresentedNoticeStream<chat::UserKickedFromClub>;
using PresentedToUserUserKickedFromClubByAdminStream = PresentedNoticeStream<chat::UserKickedFromClubByAdmin>;
using PresentedToUserUserKickedFromClubByLicenceUpdateStream =
    PresentedNoticeStream<chat::UserKickedFromClubByLicenceUpdate>;
using PresentedToUserClubDisbandedStream = PresentedNoticeStream<chat::ClubDisbanded>;
using PresentedToUserClubDisbandedByAdminStream = PresentedNoticeStream<chat::ClubDisbandedByAdmin>;
using PresentedToUserClubJoinRequestAcceptedStream = PresentedNoticeStream<chat::ClubJoinRequestAccepted>;
using UserKickedFromClubPopupController = NoticePopupController<chat::UserKickedFromClub>;
using UserKickedFromClubByAdminPopupController = NoticePopupController<chat::UserKickedFromClubByAdmin>;
using UserKickedFromClubByLicenceUpdatePopupController = NoticePopupController<chat::UserKickedFromClubByLicenceUpdate>;
using UserClubDisbandedPopupController = NoticePopupController<chat::ClubDisbanded>;
using UserClubDisbandedByAdminPopupController = NoticePopupController<chat::ClubDisbandedByAdmin>;
using ClubJoinRequestAcceptedPopupController = NoticePopupController<chat::ClubJoinRequestAccepted>;

class ClubAcknowledgeNewStatusController final : public AbstractController {
  void InitializeController() override;
  Inject<IPresentedToUserUserKickedFromClubStream> kicked_;
  Inject<IPresentedToUserUserKickedFromClubByAdminStream> kickedByAdmin_;
  Inject<IPresentedToUserUserKickedFromClubByLicenceUpdateStream> kickedByLicence_;
  Inject<IPresentedToUserClubDisbandedStream> disbanded_;
  Inject<IPresentedToUserClubDisbandedByAdminStream> disbandedByAdmin_;
  Inject<IPresentedToUserClubJoinRequestAcceptedStream> joins_;
  Inject<IAcknowledgeNewStatusService> service_;
};

}  // namespace zedivi::clubs
