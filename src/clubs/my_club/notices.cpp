/*
 * Takes each membership notice from its arrival to the popups and to the discard on the chat
 * server. A presenter hears the arrival, settles whether it may be shown and hands it to its
 * kind's gate, which emits it once the clubs screen is open. That emission reaches the discard
 * stream in either case, and the presenter, which passes it on or drops it.
 */
#include "clubs/my_club/notices.h"

#include <utility>

namespace zedivi::clubs {

Observable<Unit> NoMoreInClubNotificationStream::Describe() {
  return rx::Merge(quit_
                       ->Filter([](const MembersActionsAnswerQuitClub& answer) {
                         return answer.Status == MembersActionsQuitClubStatus::Success;
                       })
                       .AsUnit(),
                   disbanded_
                       ->Filter([](const MembersActionsAnswerDeleteClub& answer) {
                         return answer.Status == MembersActionsDeleteClubStatus::Success;
                       })
                       .AsUnit(),
                   kicked_->AsUnit(), kickedByAdmin_->AsUnit(), kickedByLicence_->AsUnit(), disbandedNotice_->AsUnit(),
                   disbandedByAdmin_->AsUnit());
}

Observable<bool> ShouldPresentNoMoreInClubStream::Describe() {
  auto& consumed = *consumedJoins_;
  auto& noMore = *noMoreInClub_;
  return rx::Return(true).DelayFrames(1).Merge(joins_->SwitchMap([&consumed, &noMore](const auto&) {
    // Turns false at the join and true one frame after it is consumed or undone. Thanks to that
    // frame, a kick that undoes the join still finds false when its own presenter decides, and is
    // not shown.
    return noMore.AsObservable().Merge(consumed.AsUnit()).First().DelayFrames(1).MapTo(true).StartWith(false);
  }));
}

template <class Notice>
void ConsumeNoticeStream<Notice>::Gate(const Notice& notice) {
  const ui::LazyPanel& screen = canvasClubRootTransform_->panel;
  if (screen.IsBuilt() && screen.Built().IsActiveAndEnabled()) return this->OnNext(notice);
  // The lambda keeps its own copy of the notice, and First ends the wait after one opening, so the
  // notice is emitted once.
  clubsScreenEnabledStream_->First().Subscribe(*this, [this, notice] { this->OnNext(notice); });
}

template <class Notice>
void PresentedNoticeStream<Notice>::InitializeController() {
  shouldPresentNoMoreInClubStream_->Subscribe(*this, [this](bool flag) { flag_ = flag; });
  if constexpr (kJoin) {
    noMoreInClubNotificationStream_->Subscribe(*this, [this] { joinWaits_ = false; });
  }
  arrivals_->Subscribe(*this, [this](const Notice& notice) {
    // Whether it is to be shown is decided before it may be consumed, at once when the screen is open.
    if constexpr (kJoin) {
      joinWaits_ = true;
    } else if (flag_) {
      // The mark belongs to the kind, not to the notice: if one kick arrives at true and a second
      // at false, neither is shown at the opening.
      present_ = *flag_;
    }
    consumeStream_->Gate(notice);
  });
  consumeStream_->Subscribe(*this, [this](const Notice& notice) { Present(notice); });
}

template <class Notice>
void PresentedNoticeStream<Notice>::Present(const Notice& notice) {
  bool shown = present_;
  if constexpr (kJoin) {
    // The first consumption spends the mark: of two joins that waited together, one is shown.
    shown = std::exchange(joinWaits_, false);
  }
  if (shown) this->OnNext(notice);
}

// The template bodies are in this source, so a new kind of notice needs its line in both lists to
// link.
template class ConsumeNoticeStream<chat::UserKickedFromClub>;
template class ConsumeNoticeStream<chat::UserKickedFromClubByAdmin>;
template class ConsumeNoticeStream<chat::UserKickedFromClubByLicenceUpdate>;
template class ConsumeNoticeStream<chat::ClubDisbanded>;
template class ConsumeNoticeStream<chat::ClubDisbandedByAdmin>;
template class ConsumeNoticeStream<chat::ClubJoinRequestAccepted>;
template class PresentedNoticeStream<chat::UserKickedFromClub>;
template class PresentedNoticeStream<chat::UserKickedFromClubByAdmin>;
template class PresentedNoticeStream<chat::UserKickedFromClubByLicenceUpdate>;
template class PresentedNoticeStream<chat::ClubDisbanded>;
template class PresentedNoticeStream<chat::ClubDisbandedByAdmin>;
template class PresentedNoticeStream<chat::ClubJoinRequestAccepted>;

namespace {

template <class Notice>
Observable<chat::DiscardablePtr> Discardable(const IObservable<Notice>& notices) {
  return notices.Map([](const Notice& notice) -> chat::DiscardablePtr { return std::make_shared<Notice>(notice); });
}

}  // namespace

// Fed by consumed notices, shown or not; a list of recruit requests gives one discard per request,
// an empty list none.
Observable<chat::DiscardablePtr> DiscardUserMessageToSendStream::Describe() {
  return rx::Merge(Discardable(*joins_), Discardable(*disbandedByAdmin_), Discardable(*disbanded_),
                   Discardable(*kickedByAdmin_), Discardable(*kickedByLicence_), Discardable(*kicked_),
                   Discardable(recruits_->FlatMap(
                       [](const std::vector<chat::IClubRecruitRequest>& used) { return rx::From(used); })));
}

// Listens to the shown notices, so one consumed without being shown acknowledges nothing.
void ClubAcknowledgeNewStatusController::InitializeController() {
  rx::Merge(joins_->AsUnit(), disbandedByAdmin_->AsUnit(), disbanded_->AsUnit(), kicked_->AsUnit(),
            kickedByAdmin_->AsUnit(), kickedByLicence_->AsUnit())
      .Subscribe(*this, [this] { service_->AcknowledgeNewStatus({}); });
}

}  // namespace zedivi::clubs
