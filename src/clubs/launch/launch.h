#pragma once

#include <optional>

#include "animbind/canvas_club_launch_controller.h"
#include "clubs/club_chat/unread_counts.h"
#include "clubs/config/config_streams.h"
#include "clubs/requests/request_counts.h"
#include "engine/canvas/text.h"
#include "engine/di/late.h"
#include "foundation/components/component_disposable.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "ui/back_button.h"
#include "ui/kit.h"
#include "ui/screen_host.h"

// The ways into the clubs: the burger menu's entry and the links, the launch panel while the clubs are locked, and the
// count of what waits for the player there.

namespace zedivi::clubs {

inline constexpr char kClubsBadge[] = "ClubsBadge";
inline constexpr char kClubBadgeBigText[] = "ClubBadge/BigText";
/// The launch panel's node.
inline constexpr char kClubsRootLaunchTransform[] = "Clubs/ClubsRootLaunchTransform";

/// Where a wish to go to the clubs came from.
struct WantToGoToClubFromMenu {};
struct WantToGoToClubFromAgenda {};

struct IWantToGoToClubFromMenuStream : virtual IObservable<WantToGoToClubFromMenu> {};
struct IWantToGoToClubFromAgendaStream : virtual IObservable<WantToGoToClubFromAgenda> {};
struct IWantToGoToClubFromAgendaSetter {
  virtual ~IWantToGoToClubFromAgendaSetter() = default;
  /// A link's wish to go to the clubs.
  virtual void SetGoToClubs() = 0;
};
/// Every wish to go to the clubs, whatever its origin.
struct IWantToGoToClubsStream : virtual IObservable<Unit> {};

/// Fills the launch panel from the configuration.
struct IClubsConfigInitialized {
  virtual ~IClubsConfigInitialized() = default;
  virtual void Init(const ClubsConfig& config) = 0;
};

struct IClubBadgeValueStream : virtual IObservable<int> {};

class WantToGoToClubFromAgendaStream final
    : public SubjectStream<WantToGoToClubFromAgenda, IWantToGoToClubFromAgendaStream, IWantToGoToClubFromAgendaSetter> {
 public:
  void SetGoToClubs() override { OnNext({}); }
};

/// At the table a link to the clubs is heard and ignored.
class InGameFakeWantToGoToClubFromAgenda final : public Implements<IWantToGoToClubFromAgendaSetter> {
 public:
  void SetGoToClubs() override {}
};

class WantToGoToClubsStream final : public AbstractHotStream<Unit, IWantToGoToClubsStream> {
  Observable<Unit> Describe() override { return menu_->AsUnit().Merge(agenda_->AsUnit()); }
  Inject<IWantToGoToClubFromMenuStream> menu_;
  Inject<IWantToGoToClubFromAgendaStream> agenda_;
};

/// 1 while the clubs are locked, and each count waiting.
class ClubBadgeValueStream final : public AbstractHotStream<int, IClubBadgeValueStream> {
  Observable<int> Describe() override;
  Inject<IClubsUnlockStream> unlocked_;
  Inject<INbJoinRequestWaitingStream> joinRequests_;
  Inject<IDiaryNbUnreadStream> journal_;
  Inject<IChatNbUnreadStream> chat_;
  Inject<INbWaitingRecruitRequestStream> recruit_;
};

/// The badge text: up to 99, then "99".
std::string ClubsBadgeText(int total);

class ShowClubsBadgeController final : public AbstractController {
  void InitializeController() override;
  Inject<IClubBadgeValueStream> values_;
  InjectAll<Node> badges_{kClubsBadge};
  InjectAll<Text> numbers_{kClubsBadge};
  Inject<Text> bigText_{kClubBadgeBigText};
};

/// While the clubs are locked, the wishes to go to them show the launch panel, which is given each configuration.
class ShowClubsLaunchController final : public AbstractController {
  void InitializeController() override;
  Inject<IClubsConfigStream> config_;
  Inject<IClubsUnlockStream> unlocked_;
  Inject<IWantToGoToClubsStream> goToClubs_;
  /// Built at its first showing.
  Inject<ui::LazyPanel> launchPanel_{kClubsRootLaunchTransform};
  /// The panel's script, once the panel is built.
  Inject<Late<IClubsConfigInitialized>> configInitialized_{kClubsRootLaunchTransform};
  /// What the panel is given at its build: the latest configuration.
  std::optional<ClubsConfig> latest_;
};

/// The launch panel: the games played against those needed, and the unlock once there are enough. Its unlock
/// requests are what it publishes.
class CanvasClubLaunchScript final : public ComponentDisposable,
                                     public IClubsConfigInitialized,
                                     public Implements<IClubsUnlockerStream> {
 public:
  static constexpr char KeyNbClubs[] = "CLUB_LAUNCH_TITLE_DOWN";
  static constexpr char KeyLockDesc[] = "CLUB_LAUNCH_LOCK_DESC";
  static constexpr char KeyUnlockDesc[] = "CLUB_LAUNCH_UNLOCK_DESC";

  void Init(const ClubsConfig& config) override;
  void RequestExit() { animatorReceiver->OpenSet(false); }
  void RequestUnlockClubs();
  rx_detail::Source Untyped() const override { return clubUnlocker_.Untyped(); }

  Ref<animbind::CanvasClubLaunchControllerReceiver> animatorReceiver;
  Ref<Text> textTitleNbClubs, textUnlockDesc, textNbGames;
  Ref<Node> progressBar;
  Ref<ui::KitButton> buttonExit, unlockButton;

 private:
  void MyInitialize() override;
  /// Its unlock requests end with it: their subscribers are let go.
  void OnDestroyed() override;
  void OnEnabled() override;
  bool Enough() const { return nbGamesCurrent_ >= nbGamesNeeded_; }

  int nbClubsCreated_ = 0;
  int nbGamesNeeded_ = 0;
  int nbGamesCurrent_ = 0;
  Subject<> clubUnlocker_;
  Inject<IClubsUnlockStream> unlocked_;
};

}  // namespace zedivi::clubs
