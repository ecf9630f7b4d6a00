#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animbind/canvas_diary_controller.h"
#include "engine/canvas/canvas.h"
#include "foundation/components/component_disposable.h"
#include "foundation/config/config_asset.h"
#include "lists/item_async_list.h"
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
class DiaryNotificationExposer final : public ComponentDisposable {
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

class DiaryNotificationListManager final
    : public lists::ItemAsyncList<DiaryNotificationExposer, DiaryNotificationPtr, lists::NoConfig, lists::NoConfig> {
 public:
  void SetNotifications(std::vector<DiaryNotificationPtr> models) { RepopulateList(std::move(models)); }

 private:
  void PrepareRepopulateListConfig(const lists::NoConfig&, const std::vector<DiaryNotificationPtr>&) override {}
  void CallUpdateViewFunction(Holder& view, CancellationToken token) override {
    StartUpdate(view.ItemIndex, *view.Exposer, {}, token);
  }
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
  void OnDiary(const web::Answer<Diary>& answer);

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
