#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/button.h"
#include "ui/back_button.h"

// Where the screens of a scene register, each once and from its own folder. A screen tells the host what the scene
// needs to know of it, and nothing in the scene's shared files changes for it:
//
//   Screen AddScreen(canvas)        one of the screens that the navigation shows one at a time, hidden at the start;
//                                   keep the handle, and `Show()` it
//   Screen AddLazyScreen(canvas, build)
//                                   the same screen, whose nodes `build` makes the first time that it shows
//   FullscreenPopupScript& AddPanel({name, allowBanner})
//                                   a full-size panel over the screens, which the back key closes while it is open
//   LazyPanel AddLazyPanel({name, allowBanner}, build)
//                                   the same panel, whose nodes `build` makes the first time that it is asked for
//   MenuRow AddMenuRow({name, glyph, labelKey, shown, badge})
//                                   a row of the scene's menu, which closes the menu before its own listeners run;
//                                   the menu's own entries (`kClubsRow`, ...) take the menu's handlers instead
//   KitButton& AddTopBarButton({name, glyph, shown})
//                                   a button of the scene's top bar, after the bar's own news and before its gifts,
//                                   home and menu
//   ShowTopBar(shown)               shows or hides the scene's top bar
//   topBar->GiftsClicked(), topBar->SetGiftsNumber(n)
//                                   the top bar's own gifts button, and the count on it
//   topBar->DiaryClicked(), topBar->ReceiveNumberDiaryNotif(n)
//                                   the top bar's own news button, and the count of unread news on it
//   Event<std::string>& Link(word)  the screen that the links' router opens under `word` (a link "/shop" opens
//                                   "shop"); listeners get what the router hands on
//
// and, bound in the scene's context for the features' own streams and controllers to inject:
//
//   the top-most spinner            `ui::kSpinnerTopMost`
//   the chips counter               `ui::IChipsAmountAnimator` and `ui::IChipsLabels` (`ui/chips_amount_animator.h`)
//   the menu button's badge         its node and its label under `ui::kBurgerMenuBadge`
//   the screens' area               its node under `ui::kScreensArea`
//   what the start and the sign-in tell
//                                   `IInitLobbyAnswerStream` and `ILoginOverStream`
//                                   (`foundation/streams/lobby_contracts.h`)
//
// For example, in a feature's folder:
//
//   void InstallFriends(ui::ScreenHost& host) {
//     auto& view = BuildFriends(host.Root());
//     const ui::Screen screen = host.AddScreen(view.GetNode());
//     const ui::MenuRow row = host.AddMenuRow({.name = "Friends", .glyph = ui::icons::kFriends, .labelKey =
//     "BURGER_MENU_FRIENDS", .badge = true}); row.button.onClick.Connect(view, [screen] { screen.Show(); });
//     ...
//   }

namespace zedivi::ui {

class BadgeScript;
class KitButton;
class ScreenHost;

/// The node that holds the scene's screens, inside the safe zone, bound under this id: its name.
inline constexpr char kScreensArea[] = "SafeArea";

/// The node and the label of the count on the button that opens the scene's menu, each bound under this id.
inline constexpr char kBurgerMenuBadge[] = "BurgerMenuBadge";

/// A screen that the host switches to, as the screen's own folder keeps it. An empty one stands for no screen.
class Screen {
 public:
  Screen() = default;

  /// Switches to it, as every screen operation of the navigation does.
  void Show() const;
  /// Whether it is the navigation's current screen.
  bool IsShown() const;
  /// Its node, there from the scene's start, empty until a screen added late is built.
  const Ref<Node>& Canvas() const { return canvas_; }
  /// Builds a screen added late, once: its components are injected and woken before this returns. Switching to it
  /// builds it first.
  void Build() const;
  bool IsBuilt() const { return !late_ || !late_->build; }

 private:
  friend class ScreenHost;
  /// Shared by the copies of a screen added late, until it is built.
  struct Late {
    Function<void(Node&)> build;
  };
  Screen(ScreenHost& host, Node& canvas, std::shared_ptr<Late> late = {});

  Ref<ScreenHost> host_;
  Ref<Node> canvas_;
  std::shared_ptr<Late> late_;
};

/// Switches a scene's screens, one at a time: the lobby's navigation.
class IScreenSwitch {
 public:
  /// An empty screen leaves none shown.
  virtual void SwitchTo(const Ref<Node>& screen) = 0;
  virtual bool IsCurrent(const Ref<Node>& screen) const = 0;
  /// Shows or hides the scene's top bar, once the frame is over.
  virtual void ShowTopBar(bool shown) = 0;

 protected:
  ~IScreenSwitch() = default;
};

/// When a row of the menu shows.
enum class RowShown { Always, Online, Offline };

/// The rows whose taps the menu handles itself: it closes, and goes on to what the row names.
inline constexpr char kClubsRow[] = "Clubs", kLeaguesRow[] = "Leagues", kEventOrGrandSlamRow[] = "EventOrGrandSlam",
                      kOptionsRow[] = "Options";

struct MenuRowEntry {
  /// The row's node.
  std::string name;
  /// From `ui/icons.h`.
  const char* glyph = "";
  std::string_view labelKey;
  RowShown shown = RowShown::Always;
  /// A count on the row's pictogram, hidden at 0.
  bool badge = false;
};

struct MenuRow {
  Button& button;
  /// Empty unless the entry asked for one.
  Ref<BadgeScript> badge;
};

/// Holds the rows of a scene's menu: the lobby's burger menu. The rows go in the order that they were added.
class IMenuRows {
 public:
  virtual MenuRow AddRow(const MenuRowEntry& entry) = 0;

 protected:
  ~IMenuRows() = default;
};

struct TopBarEntry {
  /// The button's node.
  std::string name;
  /// From `ui/icons.h`.
  const char* glyph = "";
  /// `Online` and `Offline` are applied each time that the bar is enabled; `Always` leaves the button as its feature
  /// sets it.
  RowShown shown = RowShown::Always;
};

/// Holds the buttons of a scene's top bar: the lobby's top menu. The features' buttons go in the order that they were
/// added, after the shop's and before the bar's own gifts, home and menu buttons.
class ITopBar {
 public:
  virtual KitButton& AddButton(const TopBarEntry& entry) = 0;
  /// The taps on the bar's own gifts button.
  virtual Event<>& GiftsClicked() = 0;
  /// The count on the gifts button, hidden unless above 0.
  virtual void SetGiftsNumber(int n) = 0;
  /// The taps on the bar's own news button.
  virtual Event<>& DiaryClicked() = 0;
  /// The count of unread news on the news button, hidden unless above 0.
  virtual void ReceiveNumberDiaryNotif(int n) = 0;
  /// The bar's wishes to see the player's friends.
  virtual Event<>& FriendClicked() = 0;

 protected:
  ~ITopBar() = default;
};

struct PanelEntry {
  std::string name;
  /// Whether the banner may show while the panel is the top one.
  bool allowBanner = false;
};

/// A full-size panel that is built the first time that it is asked for, in a context of its own: what its builder
/// binds there is seen by its own nodes and by the services bound with them, not by the scene's. Its empty node holds
/// its place among the panels from the start, so that it is drawn where it was added. Copies share it.
class LazyPanel {
 public:
  LazyPanel() = default;

  bool IsBuilt() const { return state_ && state_->panel; }
  /// The node that holds its place, empty until it is built: what the scene looks at to tell whether it shows.
  Node& GetNode() const { return *state_->node; }
  /// Builds it, once: its components are injected and woken before this returns. It stays inactive.
  FullscreenPopupScript& Built() const;
  /// Builds it if need be, then activates it.
  void Open() const;

 private:
  friend class ScreenHost;
  struct State {
    Ref<Node> node;
    PanelEntry entry;
    Function<void(FullscreenPopupScript&)> build;
    Ref<FullscreenPopupScript> panel;
  };
  explicit LazyPanel(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

/// One in each scene, on its root and bound in its context. The scene gives it its navigation and its menu, where it
/// has them.
class ScreenHost final : public Component {
 public:
  Node& Root() { return GetNode(); }

  Screen AddScreen(Node& canvas);
  /// A screen whose canvas, empty and hidden, waits for its first showing: `build` then fills it, in a context of its
  /// own on the canvas, which sees the scene's bindings while the scene's never see its. What must hear the scene from
  /// its start stays in the scene, and reaches the screen once it is built.
  Screen AddLazyScreen(Node& canvas, Function<void(Node&)> build);
  /// An inactive child of the root, drawn over the screens. Its owner listens to `onCloseFullscreenPopup` and closes
  /// it: the back key's request, with the panel on top.
  FullscreenPopupScript& AddPanel(const PanelEntry& entry);
  /// A panel whose nodes wait for its first opening. Nothing that must listen from the scene's start may live in
  /// it, and nothing outside it may inject what `build` binds.
  LazyPanel AddLazyPanel(PanelEntry entry, Function<void(FullscreenPopupScript&)> build);
  /// Something else that its owner builds at its first use, such as a popup, whose nodes `build` makes at once.
  void AddLateBuild(Function<void()> build) { lateBuilds_.push_back(std::move(build)); }
  /// Throws in a scene without a menu.
  MenuRow AddMenuRow(const MenuRowEntry& entry) { return menu->AddRow(entry); }
  /// Throws in a scene without a top bar.
  KitButton& AddTopBarButton(const TopBarEntry& entry) { return topBar->AddButton(entry); }
  /// Throws in a scene without navigation.
  void ShowTopBar(bool shown) { navigation->ShowTopBar(shown); }
  /// The screen that the links' router opens under `word`, for the feature that shows it to listen to, with what the
  /// router hands on. A word is one feature's.
  Event<std::string>& Link(const std::string& word) { return links_[word]; }
  /// Raises the link's event and says true, or says false when no feature listens to the word.
  bool OpenLink(const std::string& word, const std::string& rest) const;

  /// Deactivates the screens that start hidden, in the order that they were added.
  void HideScreens() const;
  /// Builds every screen, panel and other thing added late, in the order that they were added, as a scene that built
  /// them at its start would have them. What a screen shows and sends must not depend on when it was built: tests
  /// compare the two.
  void BuildEveryLate() const;

  Ref<AndroidBackButtonManagerScript> backKey;
  Ref<IScreenSwitch> navigation;
  Ref<IMenuRows> menu;
  Ref<ITopBar> topBar;

 private:
  std::map<std::string, Event<std::string>, std::less<>> links_;
  std::vector<Ref<Node>> screens_;
  std::vector<Screen> lateScreens_;
  std::vector<LazyPanel> latePanels_;
  std::vector<Function<void()>> lateBuilds_;
};

/// The scene's host and its back key, each bound in the root's context. The scene wires
/// `backKey->quitPopup->BackConfirmed`.
ScreenHost& BuildScreenHost(Node& root, PopupManager& popups, std::string quitQuestionKey);

}  // namespace zedivi::ui
