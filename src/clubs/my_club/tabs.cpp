#include "clubs/my_club/tabs.h"

namespace zedivi::clubs {
namespace {

Observable<bool> When(Event<>& event, bool value) { return event.Observe().MapTo(value); }

}  // namespace

void SetOnceEnabled(Lifetime& owner, Component& view, const Observable<bool>& values, Function<void(bool)> set) {
  values.CombineLatest(view.BecameEnabled(), [](bool value, Unit) { return value; }).Subscribe(owner, std::move(set));
}

Observable<bool> CanChangeSectionStream::Describe() {
  auto& panel = *dispatcher_;
  return rx::Merge(When(panel.OnSectionsChatOpenedEnter, true), When(panel.OnSectionsEditClubOpenedEnter, true),
                   When(panel.OnSectionsMembersOpenedEnter, true), When(panel.OnSectionsActionOpenedEnter, true),
                   When(panel.OnSectionsChatOpenedExit, false), When(panel.OnSectionsEditClubOpenedExit, false),
                   When(panel.OnSectionsMembersOpenedExit, false), When(panel.OnSectionsActionOpenedExit, false),
                   screen_->AsObservable())
      .DistinctUntilChanged();
}

void MyClubSectionsController::InitializeController() {
  const auto apply = [this](ClubsMainSection section) {
    if (section == ClubsMainSection::Search || section == ClubsMainSection::Top) return;
    receiver_->MenuItemSet(static_cast<int>(section));
  };
  // A section, once the view has been enabled: again at each enabling and each opening of the club's part.
  sections_
      ->CombineLatest(receiver_->BecameEnabled().Merge(screen_->OnSectionsMyClubOpeningEnter.Observe()),
                      [](ClubsMainSection section, Unit) { return section; })
      .Subscribe(*this, apply);
}

template <class Receiver>
void MyClubOpenedController<Receiver>::InitializeController() {
  auto& screen = *screen_;
  const Observable<bool> opened = overviews_->SwitchMap([&screen](const IGetMyClubOverviewAnswer& answer) {
    if (answer.Status != MyClubOverviewAnswer::Success) return rx::Return(false);
    return rx::Merge(When(screen.OnSectionsMyClubOpenedEnter, true), When(screen.OnSectionsMyClubOpeningEnter, true),
                     When(screen.OnSectionsMyClubOpenedExit, false), When(screen.OnTopMenuMenuTopOpenedExit, false))
        .StartWith(true)
        .DistinctUntilChanged();
  });
  SetOnceEnabled(*this, *receiver_, opened.Share(1), [this](bool value) { receiver_->OpenedSet(value); });
}

template class MyClubOpenedController<animbind::MyClubAnimatorReceiver>;
template class MyClubOpenedController<animbind::MyClubHeaderACReceiver>;

void SectionPanelSwitch::Follow(Lifetime& owner, Component& view, Event<>& opening, Event<>& opened,
                                Event<>& openedExit, animbind::ClubsMainAnimatorDispatcher& screen,
                                Function<void(bool)> set) {
  set_ = std::move(set);
  opening.Connect(owner, [this] { Section(true); });
  opened.Connect(owner, [this] { Section(true); });
  openedExit.Connect(owner, [this] { Section(false); });
  screen.OnSectionsMyClubOpeningEnter.Connect(owner, [this] {
    if (section_) Publish(*section_);
  });
  screen.OnSectionsMyClubOpenedExit.Connect(owner, [this] { Publish(false); });
  // Being active already at the start is no enabling.
  view.BecameEnabled().Subscribe(owner, [this](Unit) {
    enabled_ = true;
    if (latest_) set_(*latest_);
  });
}

void SectionPanelSwitch::Section(bool shown) {
  section_ = shown;
  Publish(shown);
}

void SectionPanelSwitch::Publish(bool shown) {
  if (std::exchange(latest_, shown) == shown) return;
  if (enabled_) set_(shown);
}

void ClubMembersAnimatorControllerController::InitializeController() {
  // The section's graph and the screen's are built together: the members view follows them from then on.
  receiver_->Use(*this, [this](animbind::MembersClubAnimatorReceiver& receiver) {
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
