#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animbind/canvas_diary_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll/scroll_view.h"
#include "foundation/components/component_disposable.h"
#include "foundation/config/config_asset.h"
#include "lists/collection_managers.h"
#include "social/records/diary.h"
#include "ui/kit.h"
#include "ui/screen_host.h"
#include "users/avatars/sprite_repositories.h"
#include "web/web_callback.h"

// The diary: the operators' news, by category, each marked read once the player has tapped it.

namespace zedivi::social {

struct IDiaryService;
using DiaryNotificationPtr = std::shared_ptr<Diary::Notification>;

/// One notification of the list, bound again to whichever the list gives it.
class DiaryNotificationExposer final : public ComponentDisposable, public lists::IExposeTransform {
 public:
  void SetNotification(DiaryNotificationPtr notification);
  void ClickedHandler();
  void ReceiveImage(const Sprite& sprite);

  Sprite spriteDefault;
  Ref<Image> imageNotification;
  Ref<Text> textTitle, textSubtitle, textBlaBla;
  Ref<Node> newNotification, linkNotification;
  Diary::DiaryNotificationEvent sendClickedNotification;
  users::ActionSpriteStringEvent requestImage, removeRequest;

 private:
  void OnDisabled() override;
  void OnDestroyed() override;
  void LetGo();
  void Refresh();
  Task<> RefreshAtEndOfFrame();

  DiaryNotificationPtr notification_;
  Lifetime subscription_;
  Lifetime images_;
  bool refreshPending_ = false;
};

using DiaryNotificationExposerEvent = lists::RowEvent<DiaryNotificationExposer>;
using DiaryNotificationExposerArrayEvent = lists::RowsEvent<DiaryNotificationExposer>;

/// A few rows that move from one end of the diary's list to the other as it scrolls.
class DiaryNotificationListScroll final : public lists::AInfiniteScrollScript<DiaryNotificationExposer> {};

/// Gives each row of the diary's list the notification of its place, and sizes the content to them all.
class DiaryNotificationListManager final
    : public lists::AFiniteScrollCollectionManagerScript<DiaryNotificationExposer, DiaryNotificationPtr> {
  using Base = lists::AFiniteScrollCollectionManagerScript<DiaryNotificationExposer, DiaryNotificationPtr>;

 public:
  using Rows = std::vector<Ref<DiaryNotificationExposer>>;

  /// The list scrolls, and shows its bar, only while it holds a notification.
  void SetNotifications(std::vector<DiaryNotificationPtr> models);
  void AllowScroll(bool allow);
  /// The first time, keeps the rows, their order and their places; later, puts them back so, and starts from the top.
  void InitializeCollection(Rows& rows) override;

  /// The scrolled content.
  Ref<Node> panel;
  Ref<ScrollView> scrollRect;
  /// The height of one row, and what the content adds to the rows'.
  int heightElem = 0;
  int decalY = 0;
  /// The scroll's own rows, which it reorders, their first order and each one's first place.
  Rows* visibleItems = nullptr;
  Rows correctOrderItems;
  std::vector<Vec2> positionInit;

 protected:
  void ApplyConversion(DiaryNotificationExposer& row, int realItemIndex) override;
};

class CanvasDiaryScript;

/// The diary's face in the lobby from its start, bound there: it fetches the news and counts the unread ones for the
/// top menu's badge, and keeps them for the screen, which is built at its first opening.
class DiaryEntryScript final : public ComponentDisposable {
 public:
  /// Fetches the news, unless one fetch is under way; offline, nothing.
  void RequestDiary();
  /// Opens the screen, building it at its first opening.
  void Open() const { panel.Open(); }
  /// The news last read, none before the first answer.
  const Diary* Current() const { return currentDiary_.get(); }
  /// Tells the badge how many of the news are unread.
  void CountUnread();

  AbstractConfigAsset* config = &MainConfig();
  ui::LazyPanel panel;
  /// Set as the screen is built.
  Ref<CanvasDiaryScript> screen;
  Event<bool> showSpinner;
  Event<int> updateNbUnreadNotification;
  Event<std::string> sendInsideLink;

 private:
  void OnDiary(const web::HttpExchange& request);

  Inject<IDiaryService> webservice_;
  std::unique_ptr<Diary> currentDiary_;
  bool fetching_ = false;
};

/// The diary's screen: the feed that its entry keeps, its category controls, and the reads reported as it closes.
class CanvasDiaryScript final : public ComponentDisposable {
 public:
  /// The categories that the controls offer, after "all" (0).
  static constexpr int kCategories[] = {1, 2, 3};

  static int UnreadCount(const Diary& diary);
  /// The notifications of one category, or of all (0), in the feed's order.
  static std::vector<DiaryNotificationPtr> Filtered(const Diary& diary, int category);

  void SetCategoryFilter(int category);
  void ClickedNotificationHandler(const DiaryNotificationPtr& notification);
  void RequestQuitDiary();
  void NotificationInvisibleEnter();
  void CanChangeCategoryFilter(bool can) { canChangeFilter_ = can; }
  void QuitDiaryComplete() { GetNode().SetActive(false); }
  /// Shows the entry's news from the start of the list, with all the categories.
  void InitDiary();

  Ref<DiaryEntryScript> entry;
  Ref<DiaryNotificationListManager> notificationManager;
  /// Said in place of the list when the category holds nothing.
  Ref<Node> noNotification;
  /// The list's fade: it hides while the category changes.
  /// The graph: `Open` for the screen, `Notification` for its list.
  Ref<animbind::CanvasDiaryControllerReceiver> receiverCanvasDiary;
  Ref<ui::KitButton> quitButton;
  std::vector<std::pair<int, Ref<ui::KitButton>>> categoryButtons;
  Ref<ui::FullscreenPopupScript> fullscreenPopupScript;

 private:
  void MyInitialize() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void ShowFilter();

  Inject<IDiaryService> webservice_;
  int currentFilter_ = -1;
  bool canChangeFilter_ = false;
  std::vector<std::string> hasBeenRead_;
};

/// Adds "Diary", a full-size panel of the host built at its first opening, and binds its entry in the host's scene.
DiaryEntryScript& InstallDiary(ui::ScreenHost& host);

}  // namespace zedivi::social
