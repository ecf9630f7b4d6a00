/*
 * Builds the gift screen's nodes and wires them to the scripts that run it. Installing adds only a
 * light entry script and a lazy panel, and the panel's builder makes the header, the recipients'
 * list, the letter bar and the bottom bar when it is first opened. A tap on a recipient travels
 * from its row to its column and on to the screen, while the screen's own events are passed out
 * through the entry. Which optional events are connected is settled at the moment of building,
 * since the screen behaves differently when they have no listener.
 */
#include <algorithm>

#include "engine/di/container.h"
#include "foundation/localization/localize.h"
#include "lists/list_view.h"
#include "social/friends/friends_letters.h"
#include "social/send_gifts/send_gifts.h"
#include "ui/icons.h"
#include "ui/screen_host.h"
#include "ui/theme.h"
#include "users/profile_services.h"

namespace zedivi::social {
namespace {

using namespace ui;

constexpr float kHeaderHeight = 96;
constexpr float kBarHeight = 84;
/// Three recipients one above the other make a column; the columns stand side by side.
constexpr float kColumnWidth = 340;
// The screen cuts the recipients into groups of the same size, so the two numbers have to change
// together.
constexpr int kColumnRows = 3;
constexpr float kAvatarSide = 64;
constexpr float kAvatarLeft = 16;
/// Past the widest frame, which overhangs the avatar on every side, and a gap.
constexpr float kNameLeft = kAvatarLeft + kAvatarSide * (1 + theme::kAvatarFrameScale) / 2 + theme::kSpaceSmall;
constexpr float kLettersHeight = 44;

GiftUserExposer& BuildRecipient(Node& column, int index) {
  // Shares the column's height from the top down: index 0 spans 2/3 to 1, index 1 spans 1/3 to
  // 2/3, and index 2 spans 0 to 1/3.
  const float from = 1 - static_cast<float>(index + 1) / kColumnRows, to = 1 - static_cast<float>(index) / kColumnRows;
  Shape& back = Plate(column, "Recipient", theme::kRowShape, Region({0, from}, {1, to}, {6, 4, 6, 4}));
  Node& cell = back.GetNode();
  auto& row = cell.Add<GiftUserExposer>();
  row.ExposedTransform = cell;
  cell.Add<HitArea>();
  // The press carries the row itself, so the listener can read whichever recipient the row shows
  // at that moment.
  cell.Add<Button>().onClick.Connect(row, [&row] { row.clicked.Invoke(row); });
  Node& avatar = cell.AddChild("Avatar", MiddleLeft({kAvatarLeft, 0}, {kAvatarSide, kAvatarSide}));
  row.Avatar = BuildUserAvatar(avatar, Stretch());
  row.StatusIcon = Icon(avatar, icons::kOnline, BottomRight({-6, -6}, {26, 26}), theme::kMint).GetNode();
  row.StatusIcon->SetActive(false);
  // A narrow column leaves a long name two lines rather than a cut one, and no more than two.
  row.Name = Label(cell, "Name", "",
                   {{.font = Font::Bold,
                     .size = 22,
                     .wrap = true,
                     .minSize = theme::kMinTextSize,
                     .ellipsis = true,
                     .lineSpacing = 0.95f},
                    theme::kIvory},
                   Stretch({kNameLeft, 12, 60, 12}), TextAlign::Left);
  // The two marks lie in the same place, and SetSelected shows one and hides the other.
  row.Checked = Icon(cell, icons::kChecked, MiddleRight({16, 0}, {40, 40}), theme::kGold).GetNode();
  row.Unchecked = Icon(cell, icons::kUnchecked, MiddleRight({16, 0}, {40, 40}), theme::kMist).GetNode();
  return row;
}

GiftUserGroupExposer& BuildRecipientColumn(Node& slot) {
  Node& column = slot.AddChild("Column", Stretch());
  auto& group = column.Add<GiftUserGroupExposer>();
  for (int index = 0; index < kColumnRows; ++index) {
    auto& row = BuildRecipient(column, index);
    row.clicked.Connect(group, &GiftUserGroupExposer::HandleGiftUserExposerClicked);
    // The order of adding matters: SetGroup gives recipient 0 to the first row, which was built at
    // the top.
    group.GiftUserExposerList.push_back(row);
  }
  return group;
}

/// The first letter of the first recipient of the column at the window's start.
std::string LetterOfFirstColumn(const DismissSendGiftListManager& models, const DismissSendGiftListDismiss& views) {
  // Besides having no letter to show, an empty list would give the clamp below an upper limit of
  // -1, under its lower limit of 0.
  if (models.Count() == 0) return {};
  // The content moves to the left as the list scrolls, so its x is negated: at x = -750 the window
  // is 750 in, and 750 / 340 gives column 2. The clamp covers the elastic overshoot at both ends.
  const float scrolled = -models.scrollRect->content->AnchoredPosition().x;
  const int first = std::clamp(static_cast<int>(scrolled / kColumnWidth), 0, models.Count() - 1);
  for (const auto& column : views.GetItems()) {
    // The views change places as the list scrolls, so a view's position in the list does not tell
    // its column; the view is found by the recipients it shows.
    if (!column->Active() || !std::ranges::equal(column->ExposedGiftUserGroup(), *models.Items[first])) continue;
    const auto& row = column->GiftUserExposerList.front();
    // Takes the text drawn in the row, so a name that arrives later changes the letter as well.
    return row->Active() && row->ExposedGiftUser() ? FirstLetter(row->Name->GetText()) : std::string();
  }
  return {};
}

SendGiftsScript& BuildSendGifts(FullscreenPopupScript& fullscreen) {
  Node& node = fullscreen.GetNode();
  Plate(node, "Backdrop", {.fill = theme::kFelt}, Stretch());
  auto& screen = node.Add<SendGiftsScript>();
  screen.fullscreenPopupScript = fullscreen;

  Node& top = HeaderBand(node, kHeaderHeight);
  AddHeaderTitle(top, icons::kGift, Localize("MC_SEND_GIFTS_TITLE"), 520);
  screen.baseButtonScale = IconButton(top, "Close", icons::kClose, MiddleRight({theme::kScreenMargin, 0}, kKnobSize));

  // Keeps 96 + 44 + 24 = 164 clear at the top and 84 + 24 = 108 at the bottom. The letter bar
  // starts at 108 and ends at 152, which leaves 12 above the list. The variable does not get in
  // the way of the namespace lists, because a name before :: is looked up only among namespaces
  // and types.
  Node& lists = node.AddChild("Recipients", Stretch({theme::kScreenMargin + 8, kHeaderHeight + kLettersHeight + 24,
                                                     theme::kScreenMargin + 8, kBarHeight + 24}));
  // As many column views as the window shows, and two more, built as the list first shows.
  const lists::ListShape shape{.vertical = false, .pitch = static_cast<int>(kColumnWidth), .fitted = true};
  const auto strip = lists::AssembleList<DismissSendGiftListDismiss, DismissSendGiftListManager>(
      lists, "List", Stretch(), shape, [&screen](Node& slot) -> GiftUserGroupExposer& {
        auto& column = BuildRecipientColumn(slot);
        // Connected as each view is built, and it holds for whatever recipients the view is given
        // later.
        column.giftUserExposerClicked.Connect(screen, &SendGiftsScript::HandleUserClicked);
        return column;
      });
  auto& list = strip.models;
  auto& columns = strip.views;
  // The content is as wide as the columns: the ends hold it.
  strip.frame.scroll.movement = ScrollMovement::Elastic;
  // A new list shows from its first column.
  list.OnCollectionChanged.Connect(list, [&list, &columns, &scroll = strip.frame.scroll] {
    // Runs from the manager's ResetItems, after the views have been put back in their first order,
    // so the collection starts again with those views.
    list.InitializeCollection(columns.items);
    scroll.content->SetAnchoredPosition({});
    // Without this, the speed left from an earlier swipe would carry the new list away from its
    // start.
    scroll.StopMovement();
  });
  screen.SendGiftListManager = list;
  screen.SendGiftListDismiss = columns;
  screen.SendGiftList = strip.frame.window;
  // The letter of the first recipient in sight.
  auto& letters = BuildFriendsLetterBar(node, TopBand(kLettersHeight, kHeaderHeight + 12, theme::kScreenMargin + 8));
  FollowFirstRowInSight(letters, [&list, &columns] { return LetterOfFirstColumn(list, columns); });
  // Hidden whenever the screen opens or shows a list; nothing in the screen shows them.
  screen.NoFriendContainer = lists.AddChild("NoFriend", Stretch());
  screen.NoFacebookContainer = lists.AddChild("NoFacebook", Stretch());
  screen.NoGiftUserMessage =
      Label(lists, "NoGiftUser", Localize("MC_SEND_GIFTS_NO_FRIEND"), theme::kBody, Stretch()).GetNode();

  Node& bar =
      Plate(node, "Bar", theme::kRowShape, BottomBand(kBarHeight, theme::kScreenMargin, theme::kScreenMargin + 8))
          .GetNode();
  screen.MenuAnimator = animbind::AddAnimator<animbind::SendGiftsMenuController>(bar).receiver;
  auto& selectAll = TextButton(bar, "SelectAll", Localize("MC_SEND_GIFTS_SELECT_ALL"), ButtonLook::Secondary,
                               MiddleLeft({12, 0}, {300, theme::kTouchTarget}));
  screen.baseSelectAll = selectAll;
  // Both icons share one place, and RefreshSelectAll shows exactly one: the ticked one unless some
  // recipient is left out.
  screen.SelectAllSelectedIcon =
      Icon(selectAll.GetNode(), icons::kChecked, MiddleLeft({14, 0}, {36, 36}), theme::kGold).GetNode();
  screen.SelectAllUnselectedIcon =
      Icon(selectAll.GetNode(), icons::kUnchecked, MiddleLeft({14, 0}, {36, 36}), theme::kMist).GetNode();
  auto& send = TextButton(bar, "Send", Localize("MC_SEND_GIFTS_SEND"), ButtonLook::Primary,
                          MiddleRight({12, 0}, {300, theme::kTouchTarget}));
  auto& sendIcon = AddLeadingIcon(send, icons::kGift);
  auto& menu = send.GetNode().Add<SendGiftsMenuScript>();
  menu.SendGiftsButton = send;
  menu.SendGiftsIcon = sendIcon;
  menu.SendGiftsText = send.label;
  // With one pictogram for both states, only the colour and the button's own look tell that nobody
  // is selected.
  menu.SendGiftsActiveSprite = menu.SendGiftsInactiveSprite = icons::kGift;
  menu.NoFriendIconSprite = icons::kAddFriend;
  menu.NoFacebookIconSprite = icons::kSocialAccount;
  // The button's own inks, on gold and disabled.
  menu.SendGiftsActiveColor = theme::kOnGold;
  menu.SendGiftsInactiveColor = theme::kMuted;
  menu.SendGiftTextKey = "MC_SEND_GIFTS_SEND";
  menu.NoFriendTextKey = "MC_SEND_GIFTS_INVITE";
  menu.NoFacebookTextKey = "MC_SEND_GIFTS_CONNECT";
  screen.Menu = menu;
  screen.baseButtonSend = send;

  auto [graph, moments] = animbind::AddAnimator<animbind::SendGiftsCanvasController>(node);
  screen.animatorSendGiftsReceiver = graph;
  // The second half of closing: CloseSendGiftsRequest only starts the movement, and this
  // deactivates the screen once the transition has been left.
  moments->OnBaseLayerCloseTransitionExit.Connect(screen, &SendGiftsScript::CloseComplete);

  // The users' cache learns who is behind the ids.
  screen.GetUidsWithFbIds.Connect(screen, [&node](std::vector<std::string> ids, web::WebCallback<> done) {
    // The service is looked up at each request, not while the screen is being built.
    node.Context().Resolve<users::IFacebookIdsService>().GetUsersIdsWithFbIds(ids, std::move(done));
  });
  node.Context().BindInstance(screen);
  return screen;
}

}  // namespace

SendGiftsEntryScript& InstallSendGifts(ScreenHost& host) {
  auto& entry = host.Root().Add<SendGiftsEntryScript>();
  // The message center opens it.
  host.Root().Context().BindInstance(entry);
  entry.panel = host.AddLazyPanel({.name = "SendGifts"}, [&entry](FullscreenPopupScript& fullscreen) {
    SendGiftsScript& screen = BuildSendGifts(fullscreen);
    // From here on the entry's Init goes to the screen, and an answer to the entry's own earlier
    // request is ignored.
    entry.screen = screen;
    screen.SendGiftsPossible.Connect(entry, [&entry](bool possible) { entry.SendGiftsPossible.Invoke(possible); });
    screen.CheckIOSPushNotification.Connect(entry, [&entry] { entry.CheckIOSPushNotification.Invoke(); });
    // Connected only if somebody listens, because the connection itself counts as a listener: with
    // nobody behind it the screen would wait for an answer instead of fetching the list at once. A
    // listener has to be attached before the first opening.
    if (entry.checkFriendsPermission.HasListeners()) {
      screen.checkFriendsPermission.Connect(
          entry, [&entry](const Function<void(bool)>& answer) { entry.checkFriendsPermission.Invoke(answer); });
    }
    // The same condition for the invitation: an unconditional connection would make the screen
    // offer a button whose press reaches nobody.
    if (entry.WantMoreFriend.HasListeners()) {
      screen.WantMoreFriend.Connect(entry, [&entry] { entry.WantMoreFriend.Invoke(); });
    }
  });
  return entry;
}

}  // namespace zedivi::social
