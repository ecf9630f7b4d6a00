#include "animbind/canvas_messages_center_controller.h"
#include "animbind/canvas_no_gift_button.h"
#include "animbind/gift_exposer_controller.h"
#include "animbind/gifts_panel_controller.h"
#include "animbind/message_center_menu_controller.h"
#include "engine/canvas/layout/line_layout.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"
#include "lists/list_view.h"
#include "social/friends/friend_invitations.h"
#include "social/friends/friend_suggestions.h"
#include "social/message_center/message_center.h"
#include "social/message_center/share_gift.h"
#include "ui/icons.h"
#include "ui/screen_host.h"
#include "ui/theme.h"
#include "ui/widgets/badge.h"

namespace zedivi::social {
namespace {

using namespace ui;

constexpr float kHeaderHeight = 96;
constexpr float kTabsHeight = 72;
constexpr float kTabWidth = 300;
constexpr float kUnderlineHeight = 6;
/// The strip's button is a full touch target, with the same room around it on every side.
constexpr float kStripInset = 8;
constexpr float kStripHeight = theme::kTouchTarget + 2 * kStripInset;
/// The gifts lie side by side, each a card of the strip's height with its gap around it.
constexpr float kRowWidth = 264;
/// Views enough for a strip of a 21:9 window, with one out of sight at each end.
constexpr int kRowViews = 7;
/// How fast the rows after a claimed one glide into its place, in units a second.
constexpr float kGlideSpeed = 2000;
constexpr float kCardGap = 8;
constexpr float kCardPadding = 16;
constexpr float kIconSide = 84;
constexpr float kGiverSide = 76;
constexpr float kActionWidth = 230;
/// White, so that the row's tint is its colour.
constexpr ShapeStyle kTintedRow{theme::kRowRadius, kWhite, theme::kGoldEdge, {}, theme::kCardShadow};
constexpr ShapeStyle kIconWell{theme::kRowRadius, kWhite};

Node& Glyph(Node& parent, std::string name, const char* glyph, const Placement& placement,
            Color color = theme::kIvory) {
  Node& node = parent.AddChild(std::move(name), placement);
  Icon(node, glyph, Stretch(), color);
  return node;
}

/// Bounces the chips by the row's graph each time that they show.
class ChipsBounce final : public Component {
 public:
  Ref<animbind::GiftExposerControllerReceiver> graph;

 private:
  void OnEnabled() override {
    graph->ResetSet();
    graph->ShowChipsSet();
  }
};

/// A badge over the sender's place: the node that it is, its name, its icon and its colour.
struct Badge {
  Ref<Node> GiftsExposer::* node;
  const char* name;
  const char* icon;
  Color color = theme::kIvory;
};

const Badge& BadgeOf(GiftsExposer::RowNode node) {
  using Row = GiftsExposer;
  // The partners' rows are white.
  static const std::array<Badge, 8> kBadges{{{&Row::apple, "Device", icons::kDeviceAccount, theme::kInk},
                                             {&Row::google, "Games", icons::kGamesAccount, theme::kInk},
                                             {&Row::facebook, "Social", icons::kSocialAccount},
                                             {&Row::vavuReminder, "Reminder", icons::kNotifications},
                                             {&Row::multiPass, "Multipass", icons::kCards},
                                             {&Row::video, "Video", icons::kPlay},
                                             {&Row::wheelFree, "Wheel", icons::kRefresh, theme::kGold},
                                             {&Row::wheelPremium, "PremiumWheel", icons::kStar, theme::kGold}}};
  switch (node) {
    case Row::kApple: return kBadges[0];
    case Row::kGoogle: return kBadges[1];
    case Row::kFacebook: return kBadges[2];
    case Row::kReminder: return kBadges[3];
    case Row::kMultipass: return kBadges[4];
    case Row::kVideo: return kBadges[5];
    case Row::kWheelFree: return kBadges[6];
    default: return kBadges[7];
  }
}

/// What a gift row makes the first time that one of its gifts shows it.
void BuildRowNode(GiftsExposer& row, GiftsExposer::RowNode node) {
  switch (node) {
    case GiftsExposer::kVideoIcon: Icon(*row.iconVideo, icons::kVideo, Stretch(), theme::kGold); return;
    case GiftsExposer::kGain:
      // The chips won rise in the button's place.
      row.textNbChips = Label(*row.nbChips, "Amount", "", {{.font = Font::Black, .size = 32}, theme::kMint}, Stretch());
      return;
    case GiftsExposer::kCountdown:
      row.textTimer = Label(*row.timerContainer, "Next", "", theme::kCaption, TopBand(26));
      row.timer = BuildTimer<TimerScript>(*row.timerContainer, "Timer", BottomBand(36), theme::kButtonText);
      row.timer->TimerOverEvent().Connect(row, &GiftsExposer::EndTimerDailyGiftHandler);
      return;
    default: {
      const Badge& badge = BadgeOf(node);
      Node& made = row.badges->AddChild(badge.name, Stretch(10));
      Icon(made, badge.icon, Stretch(), badge.color);
      row.*badge.node = made;
    }
  }
}

GiftsExposer& BuildGiftRow(Node& slot) {
  Node& row = slot.AddChild("Gift", Stretch());
  auto& exposer = row.Add<GiftsExposer>();
  exposer.exposedTransform = slot;
  exposer.backgroundGift = Decoration(row, "Card", kTintedRow, Stretch(kCardGap));
  row.Add<HitArea>();
  row.Add<Button>().onClick.Connect(exposer, &GiftsExposer::GiftClickedHandler);
  constexpr float inset = kCardGap + kCardPadding;

  // What the gift is, and who or what it comes from, side by side at the top.
  constexpr float pair = (kIconSide + kGiverSide + theme::kSpaceSnug) / 2;
  Shape& well = Decoration(row, "Icon", kIconWell, TopCenter({kIconSide / 2 - pair, inset}, {kIconSide, kIconSide}));
  exposer.middleGift = well;
  Node& icons = well.GetNode();
  exposer.iconGift = Glyph(icons, "GiftIcon", icons::kGift, Stretch(14), theme::kGold);
  exposer.canvasGroupIconGift = exposer.iconGift->Add<CanvasGroup>();
  // What only some gifts show is made the first time that the row shows it: the film's icon, the badges over the
  // sender's place, the chips won and the countdown.
  exposer.buildRowNode = BuildRowNode;
  exposer.iconVideo = icons.AddChild("VideoIcon", Stretch(14));
  exposer.BuildWhenShown(GiftsExposer::kVideoIcon);
  exposer.canvasGroupIconVideo = exposer.iconVideo->Add<CanvasGroup>();
  exposer.iconChips = Picture(icons, "Chips", "chips/chip", Stretch(16)).GetNode();
  exposer.canvasGroupIconChips = exposer.iconChips->Add<CanvasGroup>();

  Node& from = row.AddChild(
      "From", TopCenter({pair - kGiverSide / 2, inset + (kIconSide - kGiverSide) / 2}, {kGiverSide, kGiverSide}));
  Node& giver = Decoration(from, "Giver", {kFullyRound, theme::kGoldFill}, Stretch()).GetNode();
  exposer.giver = giver;
  exposer.imageGiver = BuildUserAvatar(giver, Stretch(3));
  exposer.spriteVavu = LoadSprite("rewards/gift");
  // At most one badge shows at a time, over the sender's place.
  exposer.badges = from;
  for (const auto node :
       {GiftsExposer::kApple, GiftsExposer::kGoogle, GiftsExposer::kFacebook, GiftsExposer::kReminder,
        GiftsExposer::kMultipass, GiftsExposer::kVideo, GiftsExposer::kWheelFree, GiftsExposer::kWheelPremium}) {
    exposer.BuildWhenShown(node);
  }

  // Two lines of title at most, then the sender or what the gift says.
  constexpr float titleTop = inset + kIconSide + theme::kSpaceSnug, titleHeight = 64;
  exposer.textTitle =
      Label(row, "Title", "",
            {{.font = Font::Black, .size = 24, .wrap = true, .minSize = theme::kMinTextSize, .ellipsis = true},
             theme::kIvory},
            TopBand(titleHeight, titleTop, inset));
  theme::LabelStyle name = theme::kSmallName;
  name.text.wrap = true;
  exposer.textName = Label(row, "Name", "", name, TopBand(52, titleTop + titleHeight + 4, inset));

  Node& action = row.AddChild("Action", BottomCenter({0, inset}, {kRowWidth - 2 * inset, theme::kTouchTarget}));
  auto& claim = TextButton(action, "Claim", Localize("MC_CLAIM"), ButtonLook::Primary, Stretch());
  exposer.button = claim;
  exposer.btn = claim.GetNode();
  // Its tap is the row's, which squeezes it and plays the click.
  claim.button->onClick.Connect(exposer, &GiftsExposer::GiftClickedHandler);
  Node& amount = action.AddChild("Gain", BottomBand(44));
  exposer.nbChips = amount;
  exposer.transformNbChips = amount;
  exposer.canvasGroupNbChips = amount.Add<CanvasGroup>();
  exposer.BuildWhenShown(GiftsExposer::kGain);
  exposer.timerContainer = action.AddChild("Countdown", Stretch());
  exposer.BuildWhenShown(GiftsExposer::kCountdown);
  // The daily gift's timer, which a row drawn again hides.
  exposer.dailyGiftTimer = action.AddChild("DailyGiftTimer", Stretch());

  // The row's graph bounces the chips as a claim shows them; the row draws its kind and colours itself.
  const auto graph = animbind::AddAnimator<animbind::GiftExposerController>(row).receiver;
  exposer.iconChips->Add<ChipsBounce>().graph = graph;
  return exposer;
}

/// The strip under the list: the piggy bank, then the tab's one action.
void BuildPiggyBank(Node& parent, GiftsScript& gifts) {
  Node& strip = Plate(parent, "PiggyBank", theme::kRowShape, BottomBand(kStripHeight)).GetNode();
  auto& piggyBank = strip.Add<GiftsPiggyBankDesc>();
  piggyBank.giftsMain = gifts;
  gifts.piggyBank = piggyBank;
  piggyBank.popupPiggyBankFull = AddNotice(strip, "POPUP_PIGGY_BANK_FULL_TITLE", "");
  gifts.popupMultipassError = AddNotice(strip, "MC_MULTIPASS_POPUP_ERROR_TITLE", "");
  constexpr float actions = kActionWidth + 24;
  // On two lines where a 4:3 screen leaves it too little room for one.
  theme::LabelStyle remaining = theme::kName;
  remaining.text.wrap = true;
  piggyBank.nbGiftsToTake =
      Label(strip, "Remaining", "", remaining, Stretch({20, 0, actions + 340, 0}), TextAlign::Left);
  Node& track = Decoration(strip, "Track", {kFullyRound, theme::kPanelFill, theme::kGoldEdge},
                           MiddleRight({actions + 160, 0}, {160, 18}))
                    .GetNode();
  Node& bar = Decoration(track, "Bar", {kFullyRound, theme::kGoldFill}, Stretch()).GetNode();
  bar.SetPivot({0, 0.5f});
  piggyBank.progressBarTransform = bar;
  Node& next = strip.AddChild("Next", MiddleRight({actions, 0}, {140, 40}));
  piggyBank.timer = BuildTimer<TimerV3Script>(next, "Timer", Stretch(), theme::kButtonText);

  Node& panel = strip.AddChild("Actions", MiddleRight({kStripInset, 0}, {kActionWidth, theme::kTouchTarget}));
  auto& buttons = panel.Add<GiftsActionsScript>();
  buttons.buttonPanel = panel;
  buttons.acceptAllButton = TextButton(panel, "AcceptAll", Localize("MC_ACCEPT_ALL"), ButtonLook::Primary, Stretch());
  buttons.sendGiftsButton = TextButton(panel, "SendButton", Localize("MC_SEND_GIFTS"), ButtonLook::Primary, Stretch());
  // The button that stands where no gift is left to claim bounces at each press.
  auto bounce = animbind::AddAnimator<animbind::CanvasNoGiftButton>(buttons.sendGiftsButton->GetNode()).receiver;
  buttons.sendGiftsButton->Clicked().Connect(*bounce, [&bounce = *bounce] { bounce.ClickedSet(); });
  panel.SetActive(false);
  gifts.giftsActionsScript = buttons;
  gifts.acceptAllButton = buttons.acceptAllButton;
}

GiftsScript& BuildGiftsTab(Node& content) {
  Node& tab = content.AddChild("GiftsTab", Stretch());
  auto& gifts = tab.Add<GiftsScript>();
  Node& lists = tab.AddChild("Gifts", Stretch({0, 0, 0, kStripHeight + 12}));
  auto [listGraph, listMoments] = animbind::AddAnimator<animbind::GiftsPanelController>(lists);
  gifts.giftsAnimator = listGraph;
  listMoments->OnBaseLayerGiftsListHiddenEnter.Connect(gifts, &GiftsScript::ResetGiftsList);
  // A few views across, enough for the widest window, each given the gift of its place as the strip moves.
  const lists::ListShape shape{.vertical = false, .pitch = static_cast<int>(kRowWidth), .views = kRowViews};
  const auto strip = lists::AssembleList<GiftsDismissableList, GiftsManagerList, GiftsScrollScript>(
      lists, "List", Stretch(), shape, BuildGiftRow);
  auto& list = strip.models;
  auto& dismiss = strip.views;
  auto& scroll = static_cast<GiftsScrollScript&>(strip.frame.scroll);
  scroll.ScrollTransform = strip.frame.window;
  scroll.ItemTransform = dismiss.items.front()->ExposedTransform;
  list.rowsCounted.Connect(scroll, &GiftsScrollScript::UpdateNbItems);
  list.OnCollectionChanged.Connect(dismiss, &GiftsDismissableList::Refill);
  dismiss.OnPreDismissedAtPosition.Connect(
      list, [&list](GiftsExposer& row, int position) { list.PreDismiss(row, position + list.FirstIndex); });
  // Every row, for the lobby's stream of their taps.
  tab.Context().Resolve<Late<GiftsDismissableList>>(kGiftExposerId).Set(dismiss);
  dismiss.list = list;
  dismiss.animationSpeed = kGlideSpeed;
  // An empty tab says so.
  Node& empty = Label(lists, "NoGift", Localize("MC_NO_GIFT"), theme::kBody, Stretch()).GetNode();
  list.rowsCounted.Connect(empty, [&empty](int count) { empty.SetActive(count == 0); });
  gifts.managerGiftList = list;
  gifts.giftDismissList = dismiss;
  gifts.scrollRect = scroll;
  BuildPiggyBank(tab, gifts);
  auto& share = tab.Add<FacebookGiftManagerScript>();
  share.facebookGiftSuccessPopupConfig = AddNotice(tab, "", "POPUP_FACEBOOK_GIFT_SHARING_SUCCESS_DESC");
  share.facebookGiftErrorPopupConfig =
      AddNotice(tab, "POPUP_FACEBOOK_GIFT_SHARING_ERROR_TITLE", "POPUP_FACEBOOK_GIFT_SHARING_ERROR_DESC");
  gifts.facebookGiftManager = share;
  return gifts;
}

/// A tab's button, with its count on its corner.
KitButton& TabButton(Node& tabs, std::string name, const char* glyph, std::string_view key, Event<int>& count) {
  auto& button =
      TextButton(tabs, std::move(name), Localize(key), ButtonLook::Secondary, Centered({kTabWidth, kTabsHeight - 8}));
  AddLeadingIcon(button, glyph);
  auto& badge = BuildBadge(button.GetNode());
  count.Connect(badge, &BadgeScript::SetCount);
  return button;
}

CanvasMessagesCenterScript& BuildMessagesCenter(FullscreenPopupScript& fullscreen) {
  Node& node = fullscreen.GetNode();
  Plate(node, "Backdrop", {.fill = theme::kFelt}, Stretch());
  auto& center = node.Add<CanvasMessagesCenterScript>();
  center.fullscreenPopupScript = fullscreen;

  Node& top = HeaderBand(node, kHeaderHeight);
  const HeaderTitle title = AddHeaderTitle(top, icons::kGift, "", 420);
  center.titleIcon = title.icon;
  center.titleText = title.text;
  center.shopButton = HighlightIconButton(top, "Shop", icons::kShop, MiddleLeft({theme::kScreenMargin, 0}, kKnobSize));
  center.infoButton = IconButton(top, "Info", icons::kInfo,
                                 MiddleLeft({theme::kScreenMargin + kKnobSize.x + theme::kSpaceSnug, 0}, kKnobSize));
  center.quitButton = IconButton(top, "Close", icons::kClose, MiddleRight({theme::kScreenMargin, 0}, kKnobSize));
  center.friendInviteButton =
      IconButton(top, "Invite", icons::kAddFriend,
                 MiddleRight({theme::kScreenMargin + kKnobSize.x + theme::kSpaceSnug, 0}, kKnobSize));

  Node& tabs = Row(node, "Tabs", TopBand(kTabsHeight, kHeaderHeight + 8), theme::kSpace);
  center.giftsButton = TabButton(tabs, "GiftsButton", icons::kGift, "MC_TAB_GIFTS", center.sendNbGifts);
  center.friendsRequestsButton =
      TabButton(tabs, "RequestsButton", icons::kAddFriend, "MC_TAB_FRIEND_REQUESTS", center.sendNbFriendsRequest);
  // The gold line under the current tab, which the canvas's tabs move.
  Node& under = node.AddChild("TabsUnderline", TopCenter({0, kHeaderHeight + kTabsHeight + 2},
                                                         {2 * kTabWidth + theme::kSpace, kUnderlineHeight}));
  Node& line = Decoration(under, "Line", {kFullyRound, theme::kGoldFill}, Stretch({24, 0, 24, 0})).GetNode();
  auto [menuGraph, menuMoments] = animbind::AddAnimator<animbind::MessageCenterMenuController>(line);

  Node& content = node.AddChild("Content", Stretch({theme::kScreenMargin + 8, kHeaderHeight + kTabsHeight + 20,
                                                    theme::kScreenMargin + 8, theme::kScreenMargin}));
  auto& gifts = BuildGiftsTab(content);
  center.giftsScript = gifts;
  gifts.canvasMessagesCenter = center;
  center.sendGiftsButton = gifts.giftsActionsScript->sendGiftsButton;
  gifts.coinsDestination = center.shopButton->GetNode();
  center.giftsPanel = gifts.GetNode();
  auto& requests = BuildFriendInvitationsTab(content);
  requests.canvasMessagesCenter = center;
  center.friendInvitationsPanelScript = requests;
  center.friendsRequestsPanel = requests.GetNode();
  auto& suggestions = node.Add<FriendInvitationsSuggestionsScript>();
  requests.requestFriendsInvitationsSuggestions.Connect(suggestions,
                                                        &FriendInvitationsSuggestionsScript::GetSuggestions);
  requests.sendFriendInvitationSuggestion.Connect(suggestions,
                                                  &FriendInvitationsSuggestionsScript::SendFacebookInvitation);
  requests.declineFriendInvitationSuggestion.Connect(suggestions,
                                                     &FriendInvitationsSuggestionsScript::RemoveSuggestion);

  auto [graph, moments] = animbind::AddAnimator<animbind::CanvasMessagesCenterController>(node);
  center.messagesCenterReceiver = graph;
  moments->OnBaseLayerClosedTransitionExit.Connect(center, &CanvasMessagesCenterScript::ExitMessageCenterComplete);
  moments->OnBaseLayerGiftsEnter.Connect(*menuGraph, [&menu = *menuGraph] { menu.StateSet(1); });
  moments->OnBaseLayerFriendsRequestsEnter.Connect(*menuGraph, [&menu = *menuGraph] { menu.StateSet(2); });

  // The lobby's question for notifications, after the claims and answers that a push tells of.
  auto* permission = node.Context().TryResolve<IPushNotificationPermission>();
  gifts.giftPermissionCheck = permission;
  requests.friendInvitationsPermissionCheck = permission;

  node.Context().BindInstance(center);
  node.Context().BindInstance(*gifts.managerGiftList);
  return center;
}

}  // namespace

MessagesCenterEntryScript& InstallMessagesCenter(ScreenHost& host) {
  auto& entry = host.Root().Add<MessagesCenterEntryScript>();
  host.Root().Context().BindInstance(entry);
  // The gifts' rows, for the lobby's stream of their taps.
  host.Root().Context().Bind<Late<GiftsDismissableList>>().WithId(kGiftExposerId);
  entry.panel = host.AddLazyPanel({.name = "MessagesCenter"}, [&entry](FullscreenPopupScript& fullscreen) {
    auto& center = BuildMessagesCenter(fullscreen);
    entry.Attach(center);
  });
  return entry;
}

}  // namespace zedivi::social
