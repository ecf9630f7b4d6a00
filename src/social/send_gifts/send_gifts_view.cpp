#include "foundation/localization/localize.h"
#include "lists/recycling_list.h"
#include "social/friends/friends_letters.h"
#include "social/send_gifts/send_gifts.h"
#include "ui/icons.h"
#include "ui/screen_host.h"
#include "ui/theme.h"

namespace zedivi::social {
namespace {

using namespace ui;

constexpr float kHeaderHeight = 96;
constexpr float kBarHeight = 84;
constexpr float kLineHeight = 96;
constexpr float kAvatarSide = 64;
constexpr float kAvatarLeft = 16;
/// Past the widest frame, which overhangs the avatar on every side, and a gap.
constexpr float kNameLeft = kAvatarLeft + kAvatarSide * (1 + theme::kAvatarFrameScale) / 2 + theme::kSpaceSmall;
constexpr float kLettersHeight = 44;

Node& BuildRecipient(Node& line, int index) {
  const float from = static_cast<float>(index) / 3, to = static_cast<float>(index + 1) / 3;
  Shape& back = Plate(line, "Recipient", theme::kRowShape, Region({from, 0}, {to, 1}, {6, 0, 6, 0}));
  Node& cell = back.GetNode();
  auto& row = cell.Add<GiftUserExposer>();
  cell.Add<HitArea>();
  cell.Add<Button>().onClick.Connect(row, [&row] { row.clicked.Invoke(row); });
  Node& avatar = cell.AddChild("Avatar", MiddleLeft({kAvatarLeft, 0}, {kAvatarSide, kAvatarSide}));
  row.Avatar = BuildUserAvatar(avatar, Stretch());
  // A third of a narrow screen leaves a long name two lines rather than a cut one, and no more than two.
  row.Name = Label(cell, "Name", "",
                   {{.font = Font::Bold,
                     .size = 22,
                     .wrap = true,
                     .minSize = theme::kMinTextSize,
                     .ellipsis = true,
                     .lineSpacing = 0.95f},
                    theme::kIvory},
                   Stretch({kNameLeft, 20, 60, 20}), TextAlign::Left);
  row.Checked = Icon(cell, icons::kChecked, MiddleRight({16, 0}, {40, 40}), theme::kGold).GetNode();
  row.Unchecked = Icon(cell, icons::kUnchecked, MiddleRight({16, 0}, {40, 40}), theme::kMist).GetNode();
  return cell;
}

Node& BuildRecipientLine(Node& parent) {
  Node& line = parent.AddChild("Line", TopBand(kLineHeight));
  auto& group = line.Add<GiftUserGroupExposer>();
  for (int index = 0; index < 3; ++index) {
    auto& row = *BuildRecipient(line, index).Get<GiftUserExposer>();
    row.clicked.Connect(group, [&group](GiftUserExposer& clicked) { group.giftUserExposerClicked.Invoke(clicked); });
    group.GiftUserExposerList.push_back(row);
  }
  return line;
}

lists::UpdateItemViewFromItemModelAsyncFunc<GiftUserGroupExposer, std::vector<GiftUserPtr>, lists::NoConfig>
FillLine() {
  return [](int, Ref<GiftUserGroupExposer> line, std::vector<GiftUserPtr> group, lists::NoConfig,
            CancellationToken) -> Task<> {
    line->SetGroup(std::move(group));
    co_return;
  };
}

SendGiftsScript& BuildSendGifts(FullscreenPopupScript& fullscreen) {
  Node& node = fullscreen.GetNode();
  Plate(node, "Backdrop", {.fill = theme::kFelt}, Stretch());
  auto& screen = node.Add<SendGiftsScript>();
  screen.fullscreenPopupScript = fullscreen;

  Node& top = HeaderBand(node, kHeaderHeight);
  AddHeaderTitle(top, icons::kGift, Localize("MC_SEND_GIFTS_TITLE"), 520);
  screen.baseButtonScale = IconButton(top, "Close", icons::kClose, MiddleRight({theme::kScreenMargin, 0}, kKnobSize));

  Node& lists = node.AddChild("Recipients", Stretch({theme::kScreenMargin + 8, kHeaderHeight + kLettersHeight + 24,
                                                     theme::kScreenMargin + 8, kBarHeight + 24}));
  auto& list = lists::AddListWindow(lists, "List", Stretch()).Add<DismissSendGiftListManager>();
  lists::BindRows<DismissSendGiftListManager>(lists.AddContext(), FillLine(), [&screen](Node& parent) -> Node& {
    Node& line = BuildRecipientLine(parent);
    line.Get<GiftUserGroupExposer>()->giftUserExposerClicked.Connect(screen, &SendGiftsScript::HandleUserClicked);
    return line;
  });
  list.rowHeight = kLineHeight;
  screen.SendGiftListManager = list;
  screen.SendGiftList = list.GetNode();
  // The letter of the first recipient in sight.
  auto& letters = BuildFriendsLetterBar(node, TopBand(kLettersHeight, kHeaderHeight + 12, theme::kScreenMargin + 8));
  FollowFirstRowInSight(letters, list, [](lists::ViewHolder& view) {
    const auto& line = *static_cast<lists::ItemViewExposerHolder<GiftUserGroupExposer>&>(view).Exposer;
    const auto& first = line.GiftUserExposerList.front();
    if (!first->Active() || !first->ExposedGiftUser()) return std::string();
    return FirstLetter(first->Name->GetText());
  });
  screen.NoGiftUserMessage =
      Label(lists, "NoGiftUser", Localize("MC_SEND_GIFTS_NO_FRIEND"), theme::kBody, Stretch()).GetNode();

  Node& bar =
      Plate(node, "Bar", theme::kRowShape, BottomBand(kBarHeight, theme::kScreenMargin, theme::kScreenMargin + 8))
          .GetNode();
  auto& selectAll = TextButton(bar, "SelectAll", Localize("MC_SEND_GIFTS_SELECT_ALL"), ButtonLook::Secondary,
                               MiddleLeft({12, 0}, {300, theme::kTouchTarget}));
  screen.baseSelectAll = selectAll;
  screen.SelectAllSelectedIcon =
      Icon(selectAll.GetNode(), icons::kChecked, MiddleLeft({14, 0}, {36, 36}), theme::kGold).GetNode();
  screen.SelectAllUnselectedIcon =
      Icon(selectAll.GetNode(), icons::kUnchecked, MiddleLeft({14, 0}, {36, 36}), theme::kMist).GetNode();
  auto& send = TextButton(bar, "Send", Localize("MC_SEND_GIFTS_SEND"), ButtonLook::Primary,
                          MiddleRight({12, 0}, {300, theme::kTouchTarget}));
  AddLeadingIcon(send, icons::kGift);
  auto& menu = send.GetNode().Add<SendGiftsMenuScript>();
  menu.SendGiftsButton = send;
  menu.SendGiftTextKey = "MC_SEND_GIFTS_SEND";
  menu.NoFriendTextKey = "MC_SEND_GIFTS_INVITE";
  menu.NoFacebookTextKey = "MC_SEND_GIFTS_CONNECT";
  screen.Menu = menu;
  screen.baseButtonSend = send;

  auto [graph, moments] = animbind::AddAnimator<animbind::SendGiftsCanvasController>(node);
  screen.animatorSendGiftsReceiver = graph;
  moments->OnBaseLayerCloseTransitionExit.Connect(screen, &SendGiftsScript::CloseComplete);

  node.Context().BindInstance(screen);
  return screen;
}

}  // namespace

SendGiftsEntryScript& InstallSendGifts(ScreenHost& host) {
  auto& entry = host.Root().Add<SendGiftsEntryScript>();
  entry.panel = host.AddLazyPanel({.name = "SendGifts"}, [&entry](FullscreenPopupScript& fullscreen) {
    SendGiftsScript& screen = BuildSendGifts(fullscreen);
    entry.screen = screen;
    screen.SendGiftsPossible.Connect(entry, [&entry](bool possible) { entry.SendGiftsPossible.Invoke(possible); });
    screen.CheckIOSPushNotification.Connect(entry, [&entry] { entry.CheckIOSPushNotification.Invoke(); });
    if (entry.checkFriendsPermission.HasListeners()) {
      screen.checkFriendsPermission.Connect(
          entry, [&entry](const Function<void(bool)>& answer) { entry.checkFriendsPermission.Invoke(answer); });
    }
    if (entry.WantMoreFriend.HasListeners()) {
      screen.WantMoreFriend.Connect(entry, [&entry] { entry.WantMoreFriend.Invoke(); });
    }
  });
  return entry;
}

}  // namespace zedivi::social
