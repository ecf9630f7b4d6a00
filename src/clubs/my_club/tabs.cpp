/*
 * Turns the events of two animators, the chosen section and the overview answers into values for
 * the animators of the player's club. The stream-based controllers describe a stream and let
 * SetOnceEnabled, or a combination of the same kind, hold its latest value until the view is
 * enabled. The members view goes through SectionPanelSwitch instead, which keeps the same kind of
 * state in fields and filters repeats itself. In both ways a value that arrives early is
 * remembered, not written, and an enabling writes the latest again.
 */
#include "clubs/my_club/tabs.h"

#include "foundation/streams/panel_streams.h"

namespace zedivi::clubs {
void SetOnceEnabled(Lifetime& owner, Component& view, const Observable<bool>& values, Function<void(bool)> set) {
  // CombineLatest gives nothing until both sides have spoken, so values that come before the first
  // enabling collapse into the last one: true, then false, then an enabling writes only false.
  // Later values pass at once, because the enabling side keeps its last Unit.
  values.CombineLatest(view.BecameEnabled(), [](bool value, Unit) { return value; }).Subscribe(owner, std::move(set));
}

Observable<bool> CanChangeSectionStream::Describe() {
  using animbind::MyClubAnimatorDispatcher;
  const auto when = [this](Event<> MyClubAnimatorDispatcher::* event, bool value) {
    return LateEvent(*this, *dispatcher_, event).MapTo(value);
  };
  // The sources are merged, not combined with a logical "and": whichever spoke last decides. A
  // tab's enter gives true even if the screen's stream last said false, and the next false from
  // either side ends that.
  return rx::Merge(std::vector<Observable<bool>>{when(&MyClubAnimatorDispatcher::OnSectionsChatOpenedEnter, true),
                                                 when(&MyClubAnimatorDispatcher::OnSectionsEditClubOpenedEnter, true),
                                                 when(&MyClubAnimatorDispatcher::OnSectionsMembersOpenedEnter, true),
                                                 when(&MyClubAnimatorDispatcher::OnSectionsActionOpenedEnter, true),
                                                 when(&MyClubAnimatorDispatcher::OnSectionsChatOpenedExit, false),
                                                 when(&MyClubAnimatorDispatcher::OnSectionsEditClubOpenedExit, false),
                                                 when(&MyClubAnimatorDispatcher::OnSectionsMembersOpenedExit, false),
                                                 when(&MyClubAnimatorDispatcher::OnSectionsActionOpenedExit, false),
                                                 screen_->AsObservable()})
      .DistinctUntilChanged();
}

void MyClubSectionsController::InitializeController() {
  const auto apply = [this](ClubsMainSection section) {
    // These two sections leave the menu item as it was.
    if (section == ClubsMainSection::Search || section == ClubsMainSection::Top) return;
    // The enum's number itself goes to the animator, so renumbering ClubsMainSection would select
    // other menu items.
    receiver_->Get()->MenuItemSet(static_cast<int>(section));
  };
  // A section, once the view has been enabled: again at each enabling and each opening of the club's part.
  const Observable<Unit> enabled = LateStream<Unit>(
      *this, [](animbind::MyClubAnimatorReceiver& receiver) { return receiver.BecameEnabled(); }, *receiver_);
  // Both a section and a trigger must have come before anything is written. After that a new
  // section passes at once, and each trigger repeats the current one.
  sections_
      ->CombineLatest(enabled.Merge(LateEvent(*this, *screen_,
                                              &animbind::ClubsMainAnimatorDispatcher::OnSectionsMyClubOpeningEnter)),
                      [](ClubsMainSection section, Unit) { return section; })
      .Subscribe(*this, apply);
}

template <class Receiver>
void MyClubOpenedController<Receiver>::InitializeController() {
  using animbind::ClubsMainAnimatorDispatcher;
  const auto when = [this](Event<> ClubsMainAnimatorDispatcher::* event, bool value) {
    return LateEvent(*this, *screen_, event).MapTo(value);
  };
  const Observable<bool> screen = rx::Merge(when(&ClubsMainAnimatorDispatcher::OnSectionsMyClubOpenedEnter, true),
                                            when(&ClubsMainAnimatorDispatcher::OnSectionsMyClubOpeningEnter, true),
                                            when(&ClubsMainAnimatorDispatcher::OnSectionsMyClubOpenedExit, false),
                                            when(&ClubsMainAnimatorDispatcher::OnTopMenuMenuTopOpenedExit, false))
                                      .Share();
  // Each overview replaces the inner stream of the one before. As SwitchMap alone subscribes to
  // the screen's events, those that come before the first overview are lost.
  const Observable<bool> opened = overviews_
                                      ->SwitchMap([screen](const IGetMyClubOverviewAnswer& answer) {
                                        // A failed answer also stops following the screen: the
                                        // value stays false until another overview succeeds.
                                        if (answer.Status != MyClubOverviewAnswer::Success) return rx::Return(false);
                                        // A successful answer counts as open at once, without
                                        // waiting for an animator event. With the opening, opened
                                        // and exit events after it, the stream gives true, then
                                        // false, as the two repeated trues are dropped.
                                        return screen.StartWith(true).DistinctUntilChanged();
                                      })
                                      .Share(1);
  // Followed from the lobby's start, so that the view, once built, gets the latest.
  opened.Subscribe(*this, [](bool) {});
  receiver_->Use(*this, [this, opened](Receiver& receiver) {
    SetOnceEnabled(*this, receiver, opened, [&receiver](bool value) { receiver.OpenedSet(value); });
  });
}

// The template's body is in this source file, so each receiver type needs its instantiation here,
// or other files that use it fail to link.
template class MyClubOpenedController<animbind::MyClubAnimatorReceiver>;
template class MyClubOpenedController<animbind::MyClubHeaderACReceiver>;

// The handlers capture this switch, so it must outlive the owner's connections and stay at its
// address.
void SectionPanelSwitch::Follow(Lifetime& owner, Component& view, Event<>& opening, Event<>& opened,
                                Event<>& openedExit, animbind::ClubsMainAnimatorDispatcher& screen,
                                Function<void(bool)> set) {
  set_ = std::move(set);
  opening.Connect(owner, [this] { Section(true); });
  opened.Connect(owner, [this] { Section(true); });
  openedExit.Connect(owner, [this] { Section(false); });
  // The section's own state is kept apart from what was last published. If the section rests open
  // while the screen leaves, latest_ turns false but section_ stays true, so the next opening
  // publishes true again. Before the section's first event there is nothing to repeat.
  screen.OnSectionsMyClubOpeningEnter.Connect(owner, [this] {
    if (section_) Publish(*section_);
  });
  screen.OnSectionsMyClubOpenedExit.Connect(owner, [this] { Publish(false); });
  // Being active already at the start is no enabling.
  view.BecameEnabled().Subscribe(owner, [this](Unit) {
    // The flag stays set from the first enabling on, so later values are written directly by
    // Publish.
    enabled_ = true;
    if (latest_) set_(*latest_);
  });
}

void SectionPanelSwitch::Section(bool shown) {
  section_ = shown;
  Publish(shown);
}

void SectionPanelSwitch::Publish(bool shown) {
  // The value is recorded even while writing is held back, so that the first enabling finds it. An
  // empty optional equals neither true nor false, so the first value passes even when it is false.
  if (std::exchange(latest_, shown) == shown) return;
  if (enabled_) set_(shown);
}

void ClubMembersAnimatorControllerController::InitializeController() {
  // The section's graph and the screen's are built together: the members view follows them from then on.
  receiver_->Use(*this, [this](animbind::MembersClubAnimatorReceiver& receiver) {
    // The calls are nested because Follow needs references to all three objects at once.
    panel_->Use(*this, [this, &receiver](animbind::MyClubAnimatorDispatcher& panel) {
      screen_->Use(*this, [this, &receiver, &panel](animbind::ClubsMainAnimatorDispatcher& screen) {
        shown_.Follow(*this, receiver, panel.OnSectionsMembersOpeningEnter, panel.OnSectionsMembersOpenedEnter,
                      panel.OnSectionsMembersOpenedExit, screen,
                      [&receiver](bool shown) { receiver.ActivatedSet(shown); });
      });
    });
  });
}

}  // namespace zedivi::clubs
