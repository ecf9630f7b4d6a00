/*
 * Fetches the diary, shows it by category in a list of reused rows and reports what was read.
 * `DiaryEntryScript` owns the feed, and `CanvasDiaryScript` filters it and passes the lines to the
 * list manager, which binds them to rows. The lines are shared pointers, so a read marked on the
 * screen also changes the entry's feed, from which the badge is counted. A list in sight fades out
 * before its content is swapped, and the ids of the lines read are gathered until the closing
 * sends them.
 */
#include "social/diary/diary_screen.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "foundation/config/setting_keys.h"
#include "social/gift_services.h"
#include "ui/back_button.h"
#include "web/reading.h"

namespace zedivi::social {

// Needs a notification that is not null. The old one is let go first, while its image address is
// still known.
void DiaryNotificationExposer::SetNotification(DiaryNotificationPtr notification) {
  LetGo();
  notification_ = std::move(notification);
  notification_->UpdateView.Connect(subscription_, [this] { Refresh(); });
  Refresh();
}

void DiaryNotificationExposer::ClickedHandler() {
  if (notification_) sendClickedNotification.Invoke(notification_);
}

void DiaryNotificationExposer::ReceiveImage(const Sprite& sprite) { imageNotification->SetSprite(sprite); }

void DiaryNotificationExposer::OnDisabled() {
  LetGo();
  // Left true, the flag would make every later `Refresh` return at once, and the row would not be
  // filled again if its routine ended with the disabling.
  refreshPending_ = false;
}

void DiaryNotificationExposer::OnDestroyed() {
  LetGo();
  ComponentDisposable::OnDestroyed();
}

void DiaryNotificationExposer::LetGo() {
  if (!notification_) return;
  // The request is withdrawn by its lifetime and address, so this comes before `images_` is
  // renewed and the notification dropped. The renewals then cut off late images and updates meant
  // for the old notification.
  removeRequest.Invoke(users::SpriteCallback{Ref<Lifetime>(images_), {}}, notification_->ImageUrl);
  images_.Renew();
  subscription_.Renew();
  notification_.reset();
}

void DiaryNotificationExposer::Refresh() {
  // Several changes in one frame give one refresh.
  if (std::exchange(refreshPending_, true)) return;
  StartRoutine(RefreshAtEndOfFrame());
}

Task<> DiaryNotificationExposer::RefreshAtEndOfFrame() {
  co_await EndOfFrame();
  refreshPending_ = false;
  // The row may have been let go during the wait. If it was bound to A and then to B in one frame,
  // the single refresh shows B.
  if (!notification_) co_return;
  const Diary::Notification& shown = *notification_;
  // Clears the picture of the row's previous notification, which would otherwise stay until the
  // new one arrives, or for good when there is none.
  imageNotification->SetSprite(spriteDefault);
  if (!shown.ImageUrl.empty()) {
    requestImage.Invoke(
        users::SpriteCallback{Ref<Lifetime>(images_), [this](const Sprite& sprite) { ReceiveImage(sprite); }},
        shown.ImageUrl);
  }
  textTitle->SetText(shown.Title);
  textSubtitle->SetText(shown.SubTitle);
  textBlaBla->SetText(shown.Description);
  newNotification->SetActive(!shown.IsRead());
  linkNotification->SetActive(!shown.Link.empty());
}

void DiaryNotificationListManager::SetNotifications(std::vector<DiaryNotificationPtr> models) {
  Items = std::move(models);
  const bool any = !Items.empty();
  scrollRect->vertical = any;
  if (ScrollBar* bar = scrollRect->VerticalBar()) bar->GetNode().SetActive(any);
  // Before the scroll has handed over its rows, the models are only stored; the first
  // `InitializeCollection` finds them in `Items`.
  if (visibleItems) InitializeCollection(*visibleItems);
}

void DiaryNotificationListManager::AllowScroll(bool allow) { scrollRect->vertical = allow && !Items.empty(); }

// Keeps a pointer to the caller's vector, which must therefore outlive its use here. Scrolling may
// turn rows A, B, C into B, C, A; a later call restores A, B, C and gives each its first position.
void DiaryNotificationListManager::InitializeCollection(Rows& rows) {
  if (!visibleItems) {
    visibleItems = &rows;
    correctOrderItems = rows;
    for (const auto& row : rows) positionInit.push_back(row->ExposedTransform->LocalPosition());
  } else {
    rows = correctOrderItems;
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->ExposedTransform->SetLocalPosition(positionInit[i]);
  }
  // With rows of 100, a `decalY` of 20 and five notifications, the content is 520 high.
  panel->SetSize({panel->Size().x, static_cast<float>(decalY + heightElem * Count())});
  scrollRect->StopMovement();
  scrollRect->SetVerticalPosition(1);
  Base::InitializeCollection(rows);
}

void DiaryNotificationListManager::ApplyConversion(DiaryNotificationExposer& row, int realItemIndex) {
  Base::ApplyConversion(row, realItemIndex);
  Node& place = *row.ExposedTransform;
  // Spare rows are hidden: three notifications in eight rows leave five inactive.
  if (!HasModel(realItemIndex)) return place.SetActive(false);
  // Activated before it is bound, as binding starts a routine on the row.
  if (!place.IsActiveSelf()) place.SetActive(true);
  row.SetNotification(Items[realItemIndex]);
}

int CanvasDiaryScript::UnreadCount(const Diary& diary) {
  return static_cast<int>(std::ranges::count_if(diary.Lines, [](const auto& line) { return !line->IsRead(); }));
}

std::vector<DiaryNotificationPtr> CanvasDiaryScript::Filtered(const Diary& diary, int category) {
  std::vector<DiaryNotificationPtr> shown;
  std::ranges::copy_if(diary.Lines, std::back_inserter(shown),
                       [category](const auto& line) { return category == 0 || line->CategroryId == category; });
  return shown;
}

void DiaryEntryScript::RequestDiary() {
  // The offline test comes first, so a refused call does not set `fetching_` and block a later
  // one.
  if (!config->GetBoolean(kOnlineModeKey) || std::exchange(fetching_, true)) return;
  webservice_->GetDiary({*this, &DiaryEntryScript::OnDiary});
}

void DiaryEntryScript::CountUnread() {
  if (currentDiary_) updateNbUnreadNotification.Invoke(CanvasDiaryScript::UnreadCount(*currentDiary_));
}

void DiaryEntryScript::OnDiary(const web::HttpExchange& request) {
  const auto answer = web::ReadAnswer<Diary>(request);
  // Cleared before the answer is judged, so a failed fetch can be tried again.
  fetching_ = false;
  if (answer.error == web::AnswerError::Unreadable) LogError("Diary answer could not be read: {0}", answer.why);
  std::unique_ptr<Diary> diary;
  if (answer.record) diary = std::make_unique<Diary>(*answer.record);
  const bool shown = screen && screen->IsActiveAndEnabled();
  if (!diary) {
    // The spinner that the opening showed goes with the screen; the next opening asks again.
    showSpinner.Invoke(false);
    if (shown) screen->RequestQuitDiary();
    return;
  }
  // A read marked here stays, whatever the feed says.
  if (currentDiary_) {
    for (const auto& line : diary->Lines) {
      // Reads are sent only when the screen closes, so a new feed may still call a line unread.
      // Lines are matched by id, before the old feed is replaced.
      const auto kept = std::ranges::find(currentDiary_->Lines, line->Id, &Diary::Notification::Id);
      if (kept != currentDiary_->Lines.end() && (*kept)->IsRead()) line->SetIsRead(true);
    }
  }
  currentDiary_ = std::move(diary);
  // Sorted before the screen takes it, since `Filtered` keeps the order it finds.
  std::ranges::sort(currentDiary_->Lines, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
  CountUnread();
  if (shown) screen->InitDiary();
}

void CanvasDiaryScript::MyInitialize() {
  quitButton->Clicked().Connect(Disposable, [this] { RequestQuitDiary(); });
  fullscreenPopupScript->onCloseFullscreenPopup.Connect(Disposable, [this] { RequestQuitDiary(); });
  for (const auto& [category, button] : categoryButtons) {
    button->Clicked().Connect(Disposable, [this, category] { SetCategoryFilter(category); });
  }
}

// News already held is shown at once, without a new fetch; otherwise the spinner stays until the
// answer calls `InitDiary` or closes the screen.
void CanvasDiaryScript::OnEnabled() {
  const bool known = entry->Current() != nullptr;
  entry->showSpinner.Invoke(!known);
  canChangeFilter_ = true;
  if (known) {
    InitDiary();
  } else {
    entry->RequestDiary();
  }
  receiverCanvasDiary->OpenSet(true);
}

void CanvasDiaryScript::OnDisabled() { entry->showSpinner.Invoke(false); }

void CanvasDiaryScript::InitDiary() {
  // No category is -1, so the call below passes the test for an unchanged filter even when "all"
  // was already chosen.
  currentFilter_ = -1;
  canChangeFilter_ = true;
  SetCategoryFilter(0);
  entry->showSpinner.Invoke(false);
}

void CanvasDiaryScript::SetCategoryFilter(int category) {
  if (!canChangeFilter_ || category == currentFilter_ || !entry->Current()) return;
  currentFilter_ = category;
  ShowFilter();
  // A list in sight fades out first; the graph calls back once it is hidden.
  if (receiverCanvasDiary->NotificationGet()) {
    receiverCanvasDiary->NotificationSet(false);
  } else {
    // A list already hidden has no fade to wait for, so the step that the graph would call is
    // taken directly.
    NotificationInvisibleEnter();
  }
}

void CanvasDiaryScript::ShowFilter() {
  for (const auto& [category, button] : categoryButtons) {
    button->SetInteractable(category != currentFilter_);
    button->SetSelected(category == currentFilter_);
  }
}

void CanvasDiaryScript::NotificationInvisibleEnter() {
  const Diary* diary = entry->Current();
  if (!diary) return;
  // Runs while the list is hidden, so the player does not see the rows change; the last line fades
  // it back in.
  std::vector<DiaryNotificationPtr> shown = Filtered(*diary, currentFilter_);
  noNotification->SetActive(shown.empty());
  notificationManager->SetNotifications(std::move(shown));
  receiverCanvasDiary->NotificationSet(true);
}

void CanvasDiaryScript::ClickedNotificationHandler(const DiaryNotificationPtr& notification) {
  if (!notification->IsRead()) {
    notification->SetIsRead(true);
    // Reached only by an unread line, so tapping it again does not add its id twice.
    hasBeenRead_.push_back(notification->Id);
    entry->CountUnread();
  }
  if (notification->Link.empty()) return;
  // Copied before the closing starts, because `notification` may refer to the row's own pointer,
  // which is reset when the row is let go.
  const std::string link = notification->Link;
  RequestQuitDiary();
  entry->sendInsideLink.Invoke(link);
}

void CanvasDiaryScript::RequestQuitDiary() {
  // Nothing is sent when nothing was read. The exchange empties the list as it is sent, so a
  // second request to quit does not report the same ids.
  if (!hasBeenRead_.empty()) {
    webservice_->SetDiaryAsRead({*this,
                                 [](const web::HttpExchange& request) {
                                   if (request.IsSuccess()) LogDebug("Answer id read: {0}", request.Text());
                                 }},
                                std::exchange(hasBeenRead_, {}));
  }
  // The graph ends the closing with `QuitDiaryComplete`.
  receiverCanvasDiary->OpenSet(false);
}

}  // namespace zedivi::social
