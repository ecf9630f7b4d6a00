#pragma once

#include "animbind/clubs_main_animator.h"
#include "clubs/coat_of_arms/coat_of_arm_contracts.h"
#include "clubs/config/config_streams.h"
#include "clubs/launch/launch.h"
#include "clubs/main_menu/sections.h"
#include "clubs/my_club/contracts.h"
#include "clubs/shops/contracts.h"
#include "engine/canvas/text.h"
#include "engine/di/late.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/panel_streams.h"
#include "foundation/streams/streams.h"
#include "ui/back_button.h"
#include "ui/buttons/base_buttons.h"
#include "ui/kit.h"
#include "ui/screen_host.h"
#include "ui/widgets/tabs.h"

// The clubs screen: opening and closing it, its tabs and which section it shows, and its top menu.

namespace zedivi::clubs {
struct IWantToGoToClubsStream;
}

namespace zedivi::clubs::main_menu {

inline constexpr char kRootTransform[] = "Clubs/RootTransform";
inline constexpr char kRootFullScreenPopup[] = "Clubs/RootTransform/FullScreenPopup";
inline constexpr char kCloseButton[] = "Clubs/CloseButton";
inline constexpr char kSearchButton[] = "Clubs/SearchButton";
inline constexpr char kLeaderboardButton[] = "Clubs/LeaderboardButton";
inline constexpr char kChatButton[] = "Clubs/ChatButton";
inline constexpr char kEditClubsButton[] = "Clubs/EditClubsButton";
inline constexpr char kMembersButton[] = "Clubs/MembersButton";
inline constexpr char kActionsButton[] = "Clubs/ActionsButton";
inline constexpr char kTriangleManager[] = "Clubs/Header/TriangleManager";
inline constexpr char kTopTitle[] = "Clubs/TopTitle";
inline constexpr char kTopScore[] = "Clubs/TopScore";
inline constexpr char kNoClub[] = "Clubs/MyClub/NoClub";
/// The edit tab's word and picture: it creates a club for a player without one.
inline constexpr char kBlasonAndName[] = "Clubs/MyClub/BlasonAndName";

/// A button's clicks, once the screen is built.
template <class Interface, const char* Id>
class ButtonClickStream final : public AbstractHotStream<Unit, Interface> {
  Observable<Unit> Describe() override {
    return LateStream<Unit>(*this, [](ui::IBaseButton& button) { return button.OnClickAsObservable(); }, *button_);
  }
  Inject<Late<ui::IBaseButton>> button_{Id};
};
using WantToOpenSearchStream = ButtonClickStream<IWantToOpenSearchStream, kSearchButton>;
using WantToOpenLeaderboardStream = ButtonClickStream<IWantToOpenLeaderboardStream, kLeaderboardButton>;

class WantToOpenMyClubStream final : public AbstractHotStream<ClubsMainSection, IWantToOpenMyClubStream> {
  Observable<ClubsMainSection> Describe() override;
  Inject<IOpenChatStream> chat_;
  Inject<IOpenEditClubStream> editClub_;
  Inject<IOpenMembersStream> members_;
  Inject<IOpenActionStream> actions_;
};

class CanChangeSectionStream final : public AbstractHotStream<bool, ICanChangeSectionStream> {
  Observable<bool> Describe() override;
  Inject<Late<animbind::ClubsMainAnimatorDispatcher>> dispatcher_;
};

/// Passes the wishes of `Wish` only while a section may change.
template <class T, class Interface, class Wish>
class AcceptedWishStream final : public AbstractHotStream<T, Interface> {
  Observable<T> Describe() override {
    return canChange_->SwitchMap([this](bool can) { return can ? wishes_->AsObservable() : rx::Empty<T>(); });
  }
  Inject<ICanChangeSectionStream> canChange_;
  Inject<Wish> wishes_;
};
using OpenSearchStream = AcceptedWishStream<Unit, IOpenSearchStream, IWantToOpenSearchStream>;
using OpenLeaderBoardStream = AcceptedWishStream<Unit, IOpenLeaderBoardStream, IWantToOpenLeaderboardStream>;
using OpenMyClubStream = AcceptedWishStream<ClubsMainSection, IOpenMyClubStream, IWantToOpenMyClubStream>;

class SectionChangeStream final : public AbstractHotStream<ClubsMainSection, ISectionChangeStream> {
  Observable<ClubsMainSection> Describe() override;
  Inject<IOpenMyClubStream> myClub_;
  Inject<IMyClubOverViewStream> overviews_;
  Inject<IOpenSearchStream> search_;
  Inject<IOpenLeaderBoardStream> leaderboard_;
};

class SectionChangeAndInAClubClubStream final
    : public AbstractBasicStream<std::pair<ClubsMainSection, bool>, ISectionChangeAndInAClubClubStream> {
  Observable<std::pair<ClubsMainSection, bool>> Describe() override;
  Inject<ISectionChangeStream> sections_;
  Inject<IMyClubOverViewStream> overviews_;
};

/// Writes the section into the screen's animator, again at each showing.
class MainSectionsController final : public AbstractController {
  void InitializeController() override;
  Inject<ISectionChangeStream> sections_;
  Inject<Late<animbind::ClubsMainAnimatorReceiver>> receiver_;
};

/// The tabs in the order of the sections: the current one is gold, as the selected tab of every screen.
class SectionTabs final : public Component {
 public:
  struct Tab {
    Ref<ui::KitButton> button;
    Ref<Text> icon;
  };
  void Select(ClubsMainSection section);

  std::vector<Tab> tabs;
};

/// The current tab, gold with the marker under it, and the club's own tabs shown only to a member.
class ArrowMenuController final : public AbstractController {
  void InitializeController() override;
  Inject<ISectionChangeStream> sections_;
  Inject<IMyClubOverViewStream> overviews_;
  Inject<Late<ui::TriangleManager>> marker_{kTriangleManager};
  Inject<Late<SectionTabs>> tabs_;
  Inject<Late<ui::IBaseButton>> chat_{kChatButton};
  Inject<Late<ui::IBaseButton>> members_{kMembersButton};
  Inject<Late<ui::IBaseButton>> actions_{kActionsButton};
  Inject<Late<animbind::ClubsMainAnimatorReceiver>> receiver_;
};

/// The club's name and score, or the panel for a player without a club.
class TopMenuTitleAndIconController final : public AbstractController {
  void InitializeController() override;
  Inject<IMyClubOverViewStream> overviews_;
  Inject<Late<Node>> noClub_{kNoClub};
  Inject<Late<Node>> blasonAndName_{kBlasonAndName};
  Inject<Late<Text>> title_{kTopTitle};
  Inject<Late<Text>> score_{kTopScore};
};

/// The clubs screen, built at its first opening.
struct ClubsScreenPanel {
  ui::LazyPanel panel;
};

/// The wishes to go to the clubs while they are open to the player, and the launch panel's first closing after an
/// unlock. The screen is built before a wish reaches anyone, so that its own controllers hear the wish that opens it.
class WantToOpenClubsCanvasStream final : public AbstractHotStream<Unit, IWantToOpenClubsCanvasStream> {
  Observable<Unit> Describe() override;
  Inject<IClubsUnlockStream> unlocked_;
  Inject<IWantToGoToClubsStream> goToClubs_;
  Inject<Late<Node>> launchPanel_{kClubsRootLaunchTransform};
  Inject<ClubsScreenPanel> screen_;
};

class ClubsScreenEnabledStream final : public AbstractBasicStream<Unit, IClubsScreenEnabledStream> {
  Observable<Unit> Describe() override { return fullscreen_->BecameEnabled(); }
  Inject<ui::FullscreenPopupScript> fullscreen_{kRootFullScreenPopup};
};

/// Each opening of the player's club on the screen.
class MyClubSectionOpeningStream final : public AbstractBasicStream<Unit, IMyClubSectionOpeningStream> {
  Observable<Unit> Describe() override { return dispatcher_->OnSectionsMyClubOpeningEnter.Observe(); }
  Inject<animbind::ClubsMainAnimatorDispatcher> dispatcher_;
};

/// The close button, the back key, and the purchases that lack chips (the shop takes over).
class WantToCloseClubsCanvasStream final : public AbstractHotStream<Unit, IWantToCloseClubsCanvasStream> {
  Observable<Unit> Describe() override;
  Inject<Late<ui::IBaseButton>> close_{kCloseButton};
  Inject<Late<ui::FullscreenPopupScript>> fullscreen_{kRootFullScreenPopup};
  Inject<IBuyBoosterChipsAnswerStream> buyBoosterChips_;
  Inject<IBuyLicencePackAnswerStream> buyLicencePack_;
  Inject<ICreateClubAnswerStream> createClub_;
};

/// Activates the screen to open it; deactivates it once its top menu and its sections have both closed.
class ClubsRootObjectController final : public AbstractController {
  void InitializeController() override;
  Inject<IWantToOpenClubsCanvasStream> open_;
  Inject<IWantToCloseClubsCanvasStream> close_;
  Inject<Late<Node>> root_{kRootTransform};
  Inject<Late<animbind::ClubsMainAnimatorReceiver>> receiver_;
  Inject<Late<animbind::ClubsMainAnimatorDispatcher>> dispatcher_;
};

}  // namespace zedivi::clubs::main_menu
