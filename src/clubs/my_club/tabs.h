#pragma once

#include <optional>

#include "animbind/clubs_main_animator.h"
#include "animbind/members_club_animator.h"
#include "animbind/my_club_animator.h"
#include "animbind/my_club_header_ac.h"
#include "clubs/main_menu/main_menu.h"
#include "clubs/my_club/contracts.h"
#include "engine/di/late.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"

// The tabs of the player's club: a tap opens its section only while the sections rest, and the club's panel, its
// header and the members view follow the screen's animator.

namespace zedivi::clubs {

using WantToOpenChatStream = main_menu::ButtonClickStream<IWantToOpenChatStream, main_menu::kChatButton>;
using WantToOpenEditClubStream = main_menu::ButtonClickStream<IWantToOpenEditClubStream, main_menu::kEditClubsButton>;
using WantToOpenMembersStream = main_menu::ButtonClickStream<IWantToOpenMembersStream, main_menu::kMembersButton>;
using WantToOpenActionStream = main_menu::ButtonClickStream<IWantToOpenActionStream, main_menu::kActionsButton>;

template <class Interface, class Wish>
class OpenTabStream final : public AbstractHotStream<Unit, Interface> {
  Observable<Unit> Describe() override {
    return canChange_->SwitchMap([this](bool can) { return can ? wishes_->AsObservable() : rx::Empty<Unit>(); });
  }
  Inject<ICanChangeSectionStream> canChange_;
  Inject<Wish> wishes_;
};
using OpenChatStream = OpenTabStream<IOpenChatStream, IWantToOpenChatStream>;
using OpenEditClubStream = OpenTabStream<IOpenEditClubStream, IWantToOpenEditClubStream>;
using OpenMembersStream = OpenTabStream<IOpenMembersStream, IWantToOpenMembersStream>;
using OpenActionStream = OpenTabStream<IOpenActionStream, IWantToOpenActionStream>;

/// True while one of the club's tabs rests open, and whatever the screen says.
class CanChangeSectionStream final : public AbstractHotStream<bool, ICanChangeSectionStream> {
  Observable<bool> Describe() override;
  Inject<Late<animbind::MyClubAnimatorDispatcher>> dispatcher_;
  Inject<main_menu::ICanChangeSectionStream> screen_;
};

/// Writes each value once the view has been enabled, and the latest again at each enabling.
void SetOnceEnabled(Lifetime& owner, Component& view, const Observable<bool>& values, Function<void(bool)> set);

/// Whether a panel of the club's part shows: true as its section opens and rests open, false as it leaves; the latest
/// again as the club's part opens, and false as that part leaves its opened state. A value is written once the view
/// has been enabled, a repeat is not, and the latest is written again at each enabling.
class SectionPanelSwitch {
 public:
  void Follow(Lifetime& owner, Component& view, Event<>& opening, Event<>& opened, Event<>& openedExit,
              animbind::ClubsMainAnimatorDispatcher& screen, Function<void(bool)> set);

 private:
  void Section(bool shown);
  void Publish(bool shown);

  std::optional<bool> section_, latest_;
  bool enabled_ = false;
  Function<void(bool)> set_;
};

class MyClubSectionsController final : public AbstractController {
  void InitializeController() override;
  Inject<Late<animbind::MyClubAnimatorReceiver>> receiver_;
  Inject<Late<animbind::ClubsMainAnimatorDispatcher>> screen_;
  Inject<main_menu::ISectionChangeStream> sections_;
};

/// Whether the club's panel, or its header, is open: after each overview, and as the screen opens and closes.
template <class Receiver>
class MyClubOpenedController final : public AbstractController {
  void InitializeController() override;
  Inject<IMyClubOverViewStream> overviews_;
  Inject<Late<animbind::ClubsMainAnimatorDispatcher>> screen_;
  Inject<Late<Receiver>> receiver_;
};
using MyClubAnimatorControllerController = MyClubOpenedController<animbind::MyClubAnimatorReceiver>;
using MyClubHeaderACController = MyClubOpenedController<animbind::MyClubHeaderACReceiver>;

class ClubMembersAnimatorControllerController final : public AbstractController {
  void InitializeController() override;
  Inject<Late<animbind::MembersClubAnimatorReceiver>> receiver_;
  Inject<Late<animbind::MyClubAnimatorDispatcher>> panel_;
  Inject<Late<animbind::ClubsMainAnimatorDispatcher>> screen_;
  SectionPanelSwitch shown_;
};

}  // namespace zedivi::clubs
