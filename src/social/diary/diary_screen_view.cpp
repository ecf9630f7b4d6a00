/*
 * Builds the diary screen's node tree in code and wires it to its scripts. InstallDiary puts the
 * entry script on the host's root at once and registers a lazy panel, whose builder calls
 * BuildDiary and stores the result in the entry. BuildDiary lays out the header, the category
 * tabs, the list and its scroll bar, fills the fields of CanvasDiaryScript on the way, then
 * connects the animator's events to it. The list makes its rows through BuildNotificationRow, and
 * the rows share one sprite repository on the screen's node.
 */
#include "engine/canvas/layout/line_layout.h"
#include "engine/di/container.h"
#include "foundation/localization/localize.h"
#include "lists/list_view.h"
#include "social/diary/diary_screen.h"
#include "ui/icons.h"
#include "ui/screen_host.h"
#include "ui/theme.h"

namespace zedivi::social {
namespace {

using namespace ui;

constexpr float kHeaderHeight = 96;
constexpr float kTabsHeight = 72;
constexpr float kRowHeight = 148;
// 148 for the row and a gap of 10 make 158, a whole number, so the cast to int in the list's shape
// loses nothing.
constexpr float kRowPitch = kRowHeight + 10;
/// Two more than the tallest window shows.
constexpr int kRowViews = 6;
constexpr float kImageSide = 120;
// The image starts 14 in and ends at 134, so text that starts at 148 leaves another 14 between
// them.
constexpr float kTextLeft = kImageSide + 28;

DiaryNotificationExposer& BuildNotificationRow(Node& parent, users::SpriteDownloadedRepoScript& sprites) {
  Shape& back = Plate(parent, "Notification", theme::kRowShape, TopBand(kRowHeight));
  Node& row = back.GetNode();
  auto& exposer = row.Add<DiaryNotificationExposer>();
  row.Add<HitArea>();
  row.Add<Button>().onClick.Connect(exposer, &DiaryNotificationExposer::ClickedHandler);
  exposer.spriteDefault = LoadSprite("rewards/gift");
  exposer.imageNotification = Picture(row, "Image", "", MiddleLeft({14, 0}, {kImageSide, kImageSide}));
  // The insets run left, top, right, bottom: of the row's 148 the title takes 10 to 44, the
  // subtitle 44 to 74 and the body 76 to 138. The 70 kept free on the right clear the link icon,
  // which reaches 16 + 36 = 52 in from the edge.
  exposer.textTitle =
      Label(row, "Title", "",
            {{.font = Font::Black, .size = 24, .minSize = theme::kMinTextSize, .ellipsis = true}, theme::kIvory},
            Stretch({kTextLeft, 10, 70, kRowHeight - 44}), TextAlign::Left);
  exposer.textSubtitle =
      Label(row, "Subtitle", "",
            {{.font = Font::Bold, .size = 20, .minSize = theme::kMinTextSize, .ellipsis = true}, theme::kGold},
            Stretch({kTextLeft, 44, 70, kRowHeight - 74}), TextAlign::Left);
  exposer.textBlaBla =
      Label(row, "Body", "",
            {{.size = 18, .verticalAlign = VerticalAlign::Top, .wrap = true, .ellipsis = true}, theme::kMist},
            Stretch({kTextLeft, 76, 70, 10}), TextAlign::Left);
  exposer.newNotification = Decoration(row, "Unread", theme::kBadgeShape, TopRight({16, 16}, {20, 20})).GetNode();
  exposer.linkNotification = Icon(row, icons::kOpenLink, MiddleRight({16, 0}, {36, 36}), theme::kGold).GetNode();
  // The row asks for a picture and withdraws the request through signals, so the exposer needs no
  // reference to the repository.
  exposer.requestImage.Connect(sprites, &users::SpriteDownloadedRepoScript::RequestSprite);
  exposer.removeRequest.Connect(sprites, &users::SpriteDownloadedRepoScript::RemoveRequest);
  return exposer;
}

CanvasDiaryScript& BuildDiary(FullscreenPopupScript& fullscreen, DiaryEntryScript& entry) {
  Node& node = fullscreen.GetNode();
  Plate(node, "Backdrop", {.fill = theme::kFelt}, Stretch());
  auto& diary = node.Add<CanvasDiaryScript>();
  diary.entry = entry;
  diary.fullscreenPopupScript = fullscreen;
  auto& sprites = node.Add<users::SpriteDownloadedRepoScript>();

  Node& top = HeaderBand(node, kHeaderHeight);
  AddHeaderTitle(top, icons::kNotifications, Localize("DIARY_TITLE"), 420);
  diary.quitButton = IconButton(top, "Close", icons::kClose, MiddleRight({theme::kScreenMargin, 0}, kKnobSize));

  // The band starts 8 below the header, at 104, and ends at 176, which leaves 12 before the lists
  // at 96 + 72 + 20 = 188.
  Node& tabs =
      Row(node, "Categories", TopBand(kTabsHeight, kHeaderHeight + 8, theme::kScreenMargin + 8), theme::kSpace);
  // Each button is stored together with its category number, so the number need not match the
  // button's position in the row.
  const auto tab = [&](int category, std::string key) {
    auto& button = TextButton(tabs, fmt::format("Category{}", category), Localize(key), ButtonLook::Secondary,
                              Centered({220, kTabsHeight - 8}));
    // Four of them are wider than a 4:3 screen.
    button.GetNode().Add<LayoutElement>(LayoutWish{.preferred = 220, .min = 170});
    diary.categoryButtons.emplace_back(category, button);
  };
  // Category 0 is made apart from kCategories because its text key ends in a word, where the
  // others end in their number.
  tab(0, "DIARY_CATEGORY_ALL");
  for (const int category : CanvasDiaryScript::kCategories) tab(category, fmt::format("DIARY_CATEGORY_{}", category));

  Node& lists = node.AddChild("Notifications", Stretch({theme::kScreenMargin + 8, kHeaderHeight + kTabsHeight + 20,
                                                        theme::kScreenMargin + 8, theme::kScreenMargin}));
  // A few rows, more than the tallest window shows, moved from one end to the other as the list scrolls.
  const lists::ListShape shape{.vertical = true, .pitch = static_cast<int>(kRowPitch), .views = kRowViews};
  // The builder makes row views, whose number comes from kRowViews and not from how many
  // notifications there are, so the click is connected as a row is made, not as it is filled. The
  // inset of 14 leaves room for the scroll bar.
  const auto list = lists::AssembleList<DiaryNotificationListScroll, DiaryNotificationListManager>(
      lists, "List", Stretch({0, 0, 14, 0}), shape, [&diary, &sprites](Node& slot) -> DiaryNotificationExposer& {
        auto& row = BuildNotificationRow(slot, sprites);
        row.sendClickedNotification.Connect(diary, &CanvasDiaryScript::ClickedNotificationHandler);
        return row;
      });
  // A thin bar beside the list's right edge, there only while the list holds something.
  Node& track = Decoration(lists, "ScrollBar", {.radius = 3, .fill = theme::kDivider}, RightBand(6, 2, 6)).GetNode();
  auto& bar = track.Add<ScrollBar>();
  bar.handle = Decoration(track, "Handle", {.radius = 3, .fill = theme::kMist}, Stretch()).GetNode();
  // The scroll takes the bar's address, so the track has to live as long as the list; both hang
  // under the same node.
  list.frame.scroll.SetVerticalBar(&bar);
  diary.notificationManager = list.models;
  diary.noNotification = Label(lists, "NoNotification", Localize("DIARY_EMPTY"), theme::kBody, Stretch()).GetNode();
  // Starts hidden, so the text for an empty diary does not show before something turns it on.
  diary.noNotification->SetActive(false);

  auto [receiver, events] = animbind::AddAnimator<animbind::CanvasDiaryController>(node);
  diary.receiverCanvasDiary = receiver;
  // Connected to the exit of the transition state, so the handler runs after the transition and
  // not during it.
  events->OnBaseLayerNotificationInvisibleTransitionExit.Connect(diary, &CanvasDiaryScript::NotificationInvisibleEnter);
  // Entering this state lets the category filter change, and leaving it forbids that again.
  events->OnBaseLayerNotificationVisibleCanChangeFilterEnter.Connect(diary,
                                                                     [&diary] { diary.CanChangeCategoryFilter(true); });
  events->OnBaseLayerNotificationVisibleCanChangeFilterExit.Connect(diary,
                                                                    [&diary] { diary.CanChangeCategoryFilter(false); });
  events->OnBaseLayerCloseTransitionExit.Connect(diary, &CanvasDiaryScript::QuitDiaryComplete);

  // Bound after the fields above are filled, so whoever resolves the diary from this context gets
  // a complete one.
  node.Context().BindInstance(diary);
  return diary;
}

}  // namespace

// The entry can be resolved from the root context before the screen exists; entry.screen is set
// when the panel's builder runs. The builder keeps a reference to the entry, so the entry must
// outlive the panel.
DiaryEntryScript& InstallDiary(ScreenHost& host) {
  auto& entry = host.Root().Add<DiaryEntryScript>();
  host.Root().Context().BindInstance(entry);
  entry.panel = host.AddLazyPanel(
      {.name = "Diary"}, [&entry](FullscreenPopupScript& fullscreen) { entry.screen = BuildDiary(fullscreen, entry); });
  return entry;
}

}  // namespace zedivi::social
