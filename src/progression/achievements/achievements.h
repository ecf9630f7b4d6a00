#pragma once

#include <vector>

#include "animbind/achievement_popup_controller.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/panel_streams.h"
#include "foundation/streams/streams.h"
#include "progression/achievement_repository.h"
#include "ui/back_button.h"
#include "ui/buttons/base_buttons.h"
#include "ui/screen_host.h"
#include "ui/widgets/tabs.h"
#include "users/profile_requests.h"

// The achievements popup: the player's achievements in three tabs, classic, the tour's and the leagues'.

namespace zedivi::progression {

using Achievements = std::vector<users::GetUserAchievementsItem>;

struct AchievementConsts {
  static constexpr int CategoryClassic = 1;
  static constexpr int CategoryLeague = 2;
  static constexpr int CategoryZediviTour = 3;
  static constexpr int CategoryZediviTourMaster = 4;
  static constexpr int TabClassicPosition = 0;
  static constexpr int TabZediviTourPosition = 1;
  static constexpr int TabLeaguePosition = 2;
};

inline constexpr char kAchievementsRootId[] = "CanvasAchievements/Root";
inline constexpr char kAchievementsCloseId[] = "CanvasAchievements/Top/Close";
inline constexpr char kClassicTabId[] = "Achievements/TabButton/Classic";
inline constexpr char kZediviTourTabId[] = "Achievements/TabButton/ZediviTour";
inline constexpr char kLeagueTabId[] = "Achievements/TabButton/League";
inline constexpr char kAchievementsTriangleId[] = "CanvasAchievement/Tab/Triangle";
inline constexpr char kAchievementsPanelId[] = "CanvasAchievement/ScrollRect/Panel";

/// The lobby menu's wish to see the achievements.
struct IWantToGoToAchievementsStream : virtual IObservable<Unit> {};

/// One tab's header.
class AchievementTabExposer final : public Component {
 public:
  Graphic& IconImage() const { return *iconImage; }
  Text& TabText() const { return *tabText; }

  /// Tinted with the tab's colour.
  Ref<Graphic> iconImage;
  Ref<Text> tabText;
};

/// One achievement's row. Rows compare by their horizontal place, the leftmost first.
class GetUserAchievementsItemExposer final : public Component {
 public:
  int CompareTo(const GetUserAchievementsItemExposer& other) const;
  Node& RectTransform() const { return *rectTransform; }
  Text& MasterText() const { return *masterText; }
  Text& NameText() const { return *nameText; }
  Image& IconImage() const { return *iconImage; }
  Text& ProgressionText() const { return *progressionText; }
  Text& GoalText() const { return *goalText; }
  Graphic& BackgroundImage() const { return *backgroundImage; }

  Ref<Node> rectTransform;
  Ref<Text> masterText, nameText, progressionText, goalText;
  Ref<Image> iconImage;
  /// Tinted with the row's colour.
  Ref<Graphic> backgroundImage;
};

// A tab's clicks.
struct IWantToShowClassicAchievementsStream : virtual IObservable<Unit> {};
struct IWantToShowZediviTourAchievementsStream : virtual IObservable<Unit> {};
struct IWantToShowLeagueAchievementsStream : virtual IObservable<Unit> {};

template <class Interface, const char* Id>
class WantToShowAchievementsStream final : public AbstractBasicStream<Unit, Interface> {
  Observable<Unit> Describe() override { return button_->OnClickAsObservable(); }

  Inject<ui::BaseButtonScale> button_{Id};
};
using WantToShowClassicAchievementsStream =
    WantToShowAchievementsStream<IWantToShowClassicAchievementsStream, kClassicTabId>;
using WantToShowZediviTourAchievementsStream =
    WantToShowAchievementsStream<IWantToShowZediviTourAchievementsStream, kZediviTourTabId>;
using WantToShowLeagueAchievementsStream =
    WantToShowAchievementsStream<IWantToShowLeagueAchievementsStream, kLeagueTabId>;

// A tab's rows, at each click on it, from the latest answer; the classic tab also at each answer.
struct IShowClassicAchievementsTabStream : virtual IObservable<Achievements> {};
struct IShowZediviTourAchievementsTabStream : virtual IObservable<Achievements> {};
struct IShowLeagueAchievementsTabStream : virtual IObservable<Achievements> {};

class ShowClassicAchievementsTabStream final
    : public AbstractBasicStream<Achievements, IShowClassicAchievementsTabStream> {
 public:
  static Achievements FilterAchievements(const Achievements& items);

 private:
  Observable<Achievements> Describe() override;

  Inject<IWantToShowClassicAchievementsStream> wantToShowClassicAchievementsStream_;
  Inject<users::IGetUserAchievementsAnswerStream> getUserAchievementsAnswerStream_;
};

class ShowZediviTourAchievementsTabStream final
    : public AbstractBasicStream<Achievements, IShowZediviTourAchievementsTabStream> {
 public:
  static Achievements FilterAchievements(const Achievements& items);

 private:
  Observable<Achievements> Describe() override;

  Inject<IWantToShowZediviTourAchievementsStream> wantToShowZediviTourAchievementsStream_;
  Inject<users::IGetUserAchievementsAnswerStream> getUserAchievementsAnswerStream_;
};

class ShowLeagueAchievementsTabStream final
    : public AbstractBasicStream<Achievements, IShowLeagueAchievementsTabStream> {
 public:
  static Achievements FilterAchievements(const Achievements& items);

 private:
  Observable<Achievements> Describe() override;

  Inject<IWantToShowLeagueAchievementsStream> wantToShowLeagueAchievementsStream_;
  Inject<users::IGetUserAchievementsAnswerStream> getUserAchievementsAnswerStream_;
};

/// What the three tabs' streams share.
class AchievementTabsStreams {
 protected:
  Inject<IShowClassicAchievementsTabStream> showClassicAchievementsTabStream_;
  Inject<IShowZediviTourAchievementsTabStream> showZediviTourAchievementsTabStream_;
  Inject<IShowLeagueAchievementsTabStream> showLeagueAchievementsTabStream_;
};

struct IAchievementsTabDataStream : virtual IObservable<Achievements> {};
struct IEnableAchievementTabStream : virtual IObservable<Ref<AchievementTabExposer>> {};
struct IDisableAchievementTabsStream : virtual IObservable<std::vector<Ref<AchievementTabExposer>>> {};
struct ISelectAchievementTabTriangleStream : virtual IObservable<int> {};

class AchievementsTabDataStream final : public AbstractBasicStream<Achievements, IAchievementsTabDataStream>,
                                        AchievementTabsStreams {
  Observable<Achievements> Describe() override;
};

/// What the tabs' headers share.
class AchievementTabHeaders : protected AchievementTabsStreams {
 protected:
  Inject<AchievementTabExposer> classicAchievementTabExposer_{kClassicTabId};
  Inject<AchievementTabExposer> zediviTourAchievementTabExposer_{kZediviTourTabId};
  Inject<AchievementTabExposer> leagueAchievementTabExposer_{kLeagueTabId};
};

class EnableAchievementTabStream final
    : public AbstractBasicStream<Ref<AchievementTabExposer>, IEnableAchievementTabStream>,
      AchievementTabHeaders {
  Observable<Ref<AchievementTabExposer>> Describe() override;
};

class DisableAchievementTabsStream final
    : public AbstractBasicStream<std::vector<Ref<AchievementTabExposer>>, IDisableAchievementTabsStream>,
      AchievementTabHeaders {
 public:
  std::vector<Ref<AchievementTabExposer>> GetClassicSiblingExposers();
  std::vector<Ref<AchievementTabExposer>> GetZediviTourSiblingExposers();
  std::vector<Ref<AchievementTabExposer>> GetLeagueSiblingExposers();

 private:
  Observable<std::vector<Ref<AchievementTabExposer>>> Describe() override;
};

class SelectAchievementTabTriangleStream final : public AbstractBasicStream<int, ISelectAchievementTabTriangleStream>,
                                                 AchievementTabsStreams {
  Observable<int> Describe() override;
};

class EnableAchievementTabController final : public AbstractController {
  void InitializeController() override;
  void EnableExposer(AchievementTabExposer& exposer);

  Inject<AchievementRepositoryScript> achievementRepository_;
  Inject<IEnableAchievementTabStream> enableAchievementTabStream_;
};

class DisableAchievementTabController final : public AbstractController {
  void InitializeController() override;
  void DisableExposers(const std::vector<Ref<AchievementTabExposer>>& exposers);

  Inject<AchievementRepositoryScript> achievementRepository_;
  Inject<IDisableAchievementTabsStream> disableAchievementTabsStream_;
};

class AchievementTabTriangleController final : public AbstractController {
 public:
  void MoveTriangle(int position) { triangleManager_->GoToPos(position); }

 private:
  void InitializeController() override;

  Inject<ui::TriangleManager> triangleManager_{kAchievementsTriangleId};
  Inject<ISelectAchievementTabTriangleStream> selectAchievementTabTriangleStream_;
};

/// Each tab starts at its first row.
class AchievementScrollRectPanelController final : public AbstractController {
 public:
  /// Back to the first row, across.
  void ResetScrollPosition();

 private:
  void InitializeController() override;

  Inject<IEnableAchievementTabStream> enableAchievementTabStream_;
  Inject<Node> panelTransform_{kAchievementsPanelId};
};

/// Fills the rows with a tab's achievements, in the order of their category then their own. The rows are a fixed set,
/// as many as any tab can hold; a tab shows its first ones, from the leftmost row.
class LoadAchievementPopupDataController final : public AbstractController {
 public:
  /// The rows, from the leftmost.
  void SortExposers();
  void PopulateData(Achievements model);
  /// Fills row `index` with an achievement, and shows it.
  void UpdateExposer(int index, GetUserAchievementsItemExposer& exposer, const users::GetUserAchievementsItem& data);
  /// Hides a row that shows no achievement of the tab.
  void DisableExposer(GetUserAchievementsItemExposer& exposer);

 private:
  void InitializeController() override;

  Inject<AchievementRepositoryScript> achievementRepository_;
  /// The rows.
  InjectAll<GetUserAchievementsItemExposer> exposers_;
  Inject<IAchievementsTabDataStream> achievementsTabDataStream_;
  std::vector<Ref<GetUserAchievementsItemExposer>> rows_;
};

struct IAchievementPopupOpenStream : virtual IObservable<Unit> {};
struct IAchievementPopupCloseStream : virtual IObservable<Unit> {};
struct IAchievementPopupAnimationCompleteStream : virtual IObservable<Unit> {};

class AchievementPopupOpenStream final : public AbstractBasicStream<Unit, IAchievementPopupOpenStream> {
  Observable<Unit> Describe() override { return popupRoot_->BecameEnabled(); }

  Inject<ui::FullscreenPopupScript> popupRoot_{kAchievementsRootId};
};

class AchievementPopupCloseStream final : public AbstractBasicStream<Unit, IAchievementPopupCloseStream> {
  Observable<Unit> Describe() override;

  Inject<ui::BaseButtonScale> closeButton_{kAchievementsCloseId};
  Inject<ui::FullscreenPopupScript> fullscreenPopupScript_{kAchievementsRootId};
};

/// After each close, the next end of the hide animation; a newer close replaces a wait still pending.
class AchievementPopupAnimationCompleteStream final
    : public AbstractBasicStream<Unit, IAchievementPopupAnimationCompleteStream> {
  Observable<Unit> Describe() override;

  Inject<animbind::AchievementPopupControllerDispatcher> achievementPopupControllerDispatcher_;
  Inject<IAchievementPopupCloseStream> achievementPopupCloseStream_;
};

class ShowAchievementPopupController final : public AbstractController {
 public:
  void ShowPopup();
  void ShowRoot();
  void RequestDataSource();
  void RunShowAnimation();

 private:
  void InitializeController() override;

  Inject<ui::FullscreenPopupScript> popupRoot_{kAchievementsRootId};
  Inject<IWantToGoToAchievementsStream> wantToGoToAchievementsStream_;
  Inject<users::IRequestUserAchievementsSetter> requestUserAchievementsSetter_;
  Inject<animbind::AchievementPopupControllerReceiver> achievementPopupControllerReceiver_;
  Inject<IAchievementPopupOpenStream> achievementPopupOpenStream_;
};

class HideAchievementPopupController final : public AbstractController {
 public:
  void StartHideAnimation();
  void HidePopup();
  void HideRoot();
  /// The next opening shows no rows until its own answer.
  void HideExposers();

 private:
  void InitializeController() override;

  Inject<ui::FullscreenPopupScript> popupRoot_{kAchievementsRootId};
  InjectAll<GetUserAchievementsItemExposer> exposers_;
  Inject<animbind::AchievementPopupControllerReceiver> achievementPopupControllerReceiver_;
  Inject<IAchievementPopupCloseStream> achievementPopupCloseStream_;
  Inject<IAchievementPopupAnimationCompleteStream> achievementPopupAnimationCompleteStream_;
};

/// The popup's controllers and streams, in the popup's own context beside its views, which are bound there under
/// their ids.
struct AchievementsInstaller {
  static void InstallBindings(Container& container);
};

/// The popup as the scene holds it, built at the first wish to see it.
struct AchievementsPopup {
  ui::LazyPanel panel;
};

/// Builds the popup at the first wish, once the scene has kept it: the popup's own controller then hears that wish
/// and opens it.
class AchievementsPopupBuilder final : public AbstractController {
  void InitializeController() override;

  Inject<LatestKeeper<IWantToGoToAchievementsStream, Unit>> keptWishes_;
  Inject<AchievementsPopup> popup_;
};

/// Adds the popup to `host` as a full-size panel built at the first item of the scene's
/// `IWantToGoToAchievementsStream`, which the lobby binds for its top menu.
void InstallAchievementsPopup(ui::ScreenHost& host);

}  // namespace zedivi::progression
