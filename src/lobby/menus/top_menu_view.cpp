/*
 * Builds the top bar and the burger menu, and ties them to each other and to the screen host. The
 * burger menu comes first, because the bar, its burger button and the host all refer to it. The
 * bar is built inactive and its script's fields are filled in along the way; the script connects
 * most of its buttons itself when it initializes. At the end the menu is bound in the host's root
 * context, where the streams for the shop and the achievements find it, and the parts that callers
 * need are returned in one view.
 */
#include "engine/canvas/layout/line_layout.h"
#include "engine/di/container.h"
#include "foundation/config/setting_keys.h"
#include "foundation/streams/bindings.h"
#include "lobby/menus/achievements_wish.h"
#include "lobby/menus/chips_amount_controller.h"
#include "lobby/menus/menu_rows.h"
#include "lobby/menus/shop_wish.h"
#include "lobby/menus/top_menu.h"
#include "shop/chips/buy_product.h"
#include "shop/incentive/shop_incentive.h"
#include "ui/icons.h"
#include "ui/widgets/language_option.h"
#include "ui/widgets/timer.h"
#include "users/profile_requests.h"

namespace zedivi::lobby {
namespace {

using namespace ui;
using namespace animbind;

constexpr float kBarMargin = 36;
/// The bar's background goes on under a notch.
constexpr float kOverhang = 200;

/// Hides the name where the buttons leave it too little room for a few letters (a 4:3 screen with every button), rather
/// than showing a column of ellipses. The portrait beside it still opens the profile, which shows the name.
UserAvatarExposer& BuildPortrait(Node& parent, float margin, float side) {
  Node& ring = Decoration(parent, "Portrait", {kFullyRound, theme::kGoldFill, {}, {}, theme::kCardShadow},
                          MiddleLeft({margin, 0}, {side, side}))
                   .GetNode();
  // The inset of 3 leaves the gold of the ring visible around the avatar. The ring is the avatar's
  // parent, which `BuildTopMenu` relies on to make the portrait tappable.
  return BuildUserAvatar(ring, Stretch(3));
}

void BuildBurgerMenu(Node& parent, TopMenuView& view) {
  Node& root = parent.AddChild("BurgerMenu");
  auto& burger = root.Add<BurgerPanelScript>();
  root.Context().BindInstance(burger);
  // This script has no animator receiver here, as `BurgerPanelScript` does the folding. Only its
  // switches and its quit event are used, so `SetExpanded` and `Expanded` must not be called on
  // it.
  auto& settings = root.Add<HomePanelScript>();
  const DropMenu drop = BuildDropMenu(root);
  drop.outside.onClick.Connect(burger, &BurgerPanelScript::CloseMenu);
  Node& column = drop.column;

  Node& player = column.AddChild("Player", Centered(kKnobSize));
  burger.profilAvatar = BuildPortrait(player, 8, 48);
  // The portrait spans 8 to 56 (8 + 48), and the name starts at 64, in line with the labels of the
  // other rows.
  burger.profilText = Label(player, "Label", "", theme::kName, Stretch({64, 0, 12, 0}), TextAlign::Left);
  AddMenuDivider(column);
  AddSoundSwitches(column, settings);
  Button& languageRow = AddMenuEntry(column, "LanguageRow", icons::kLanguage, "OPTIONS_LANGUAGE");
  auto& language = BuildLanguageOption(languageRow.GetNode(), MiddleRight({12, 0}, {124, 52}));
  // The whole row asks for the switch, not just the control at its right.
  languageRow.onClick.Connect(language, &LanguageOptionScript::AskToSwitch);
  AddMenuDivider(column);

  // The entries that need the server have a column of their own, so that hiding this one node
  // takes them all away. Its height follows its content, and the size given here is only a start.
  Node& online = column.AddChild("Online", Centered(kKnobSize));
  online.Add<ColumnLayout>(LineStyle{.stretch = true});
  online.Add<SizeToContent>(ContentFit::Height);
  burger.toSupportButton = AddMenuEntry(online, "Support", icons::kHelp, "BURGER_MENU_SUPPORT");
  burger.onlineRows = online;
  // Starts empty and is handed to the burger script. Rows added to it appear between "Support" and
  // "Quit".
  Node& rows = column.AddChild("Rows", Centered(kKnobSize));
  rows.Add<ColumnLayout>(LineStyle{.stretch = true});
  rows.Add<SizeToContent>(ContentFit::Height);
  burger.rows = rows;

  Button& quit = AddMenuEntry(column, "Quit", icons::kExit, "BURGER_MENU_QUIT");
  // One tap does both: it folds the menu and raises the script's `QuitClicked`.
  quit.onClick.Connect(burger, &BurgerPanelScript::CloseMenu);
  quit.onClick.Connect(settings, &HomePanelScript::QuitClickedHandler);
  burger.appVersion = Label(column, "Version", "", theme::kCaption, Centered({100, 28}));

  // The receiver drives the fold and goes to the burger script; the dispatcher goes out through
  // the view for those who follow the animation.
  auto [receiver, events] = AddAnimator<BurgerMenuController>(root);
  burger.animator = receiver;
  view.burger = burger;
  view.burgerEvents = events;
  view.settings = settings;
  view.onlineEntries = online;
}

Node& BuildChipsCounter(Node& row, CanvasLobbyMenuTopScript& menu) {
  Node& counter = Decoration(row, "Chips", theme::kCounterShape, Centered({170, 54})).GetNode();
  counter.Add<RowLayout>(LineStyle{.spacing = theme::kSpaceSnug, .padding = {.left = 9, .right = 2}});
  // The counter is as wide as its chip, amount and "+" together. Since the amount fits its own
  // text too, a longer number widens the whole counter and leaves less room for the player's name.
  counter.Add<SizeToContent>(ContentFit::Width);
  Picture(counter, "Chip", "chips/chip", Centered({38, 38}));
  auto& amount = Label(counter, "Amount", "", {{.font = Font::Black, .size = 26}, theme::kIvory}, Centered({80, 40}));
  amount.GetNode().Add<SizeToContent>(ContentFit::Width);
  // Bound by id, so that what writes the amount can find the label without knowing the bar.
  row.Context().BindInstance(amount).WithId(kChipsLabels);
  // The gold "+" buys more.
  auto& more = IconButton(counter, "More", icons::kAdd, Centered({50, 50}));
  more.SetLook(ButtonLook::Primary);
  // Takes the same way as the shop button, so both raise `goToShop`.
  more.Clicked().Connect(menu, &CanvasLobbyMenuTopScript::GoToShop);
  return counter;
}

/// The special offer's button, with the time that it has left under it. Hidden until there is an offer.
void BuildShopIncentiveButton(Node& row, CanvasLobbyMenuTopScript& menu) {
  // The glyph is empty because a picture fills the face.
  auto& offer = IconButton(row, "Offer", "", Centered(kKnobSize));
  Picture(offer.face->GetNode(), "Picture", "shop/offer_1", Stretch(2));
  Node& time = Decoration(offer.GetNode(), "Time", {kFullyRound, theme::kRubyFill, {1.5f, theme::kIvory}},
                          BottomCenter({0, -14}, {96, 26}))
                   .GetNode();
  menu.shopIncentiveTimer =
      BuildTimer<TimerV3Script>(time, "Timer", Stretch(), {{.font = Font::Black, .size = 18}, theme::kIvory});
  menu.shopIncentiveButton = offer;
  // `MyInitialize` shows it again when the stream reports a time left above 0.
  offer.GetNode().SetActive(false);
}

void BuildBurgerButton(Node& row, BurgerPanelScript& burger) {
  auto& button = IconButton(row, "Burger", "", Centered(kKnobSize));
  Node& face = button.face->GetNode();
  // The two labels lie on each other in the face, under an animator of the same kind as the menu's
  // own. Its receiver goes to the burger script, apart from the one that moves the panel.
  Label(face, "Bars", icons::kMenu, theme::kIcon);
  Label(face, "Cross", icons::kClose, theme::kIcon);
  burger.buttonAnimator = AddAnimator<BurgerMenuController>(face).receiver;
  button.button->onClick.Connect(burger, &BurgerPanelScript::ToggleMenu);
  // What waits in the clubs.
  auto& badge = BuildBadge(button.GetNode());
  // The badge's node and its label share one id; their types tell them apart.
  row.Context().BindInstance(badge.GetNode()).WithId(ui::kBurgerMenuBadge);
  row.Context().BindInstance(*badge.label).WithId(ui::kBurgerMenuBadge);
}

}  // namespace

TopMenuView BuildTopMenu(Node& parent, ScreenHost& host) {
  TopMenuView view;
  // Must come before the bar, which takes `view.burger` for its script and its button.
  BuildBurgerMenu(parent, view);
  auto& burger = *view.burger;
  host.menu = burger;
  // Lets the back key fold the menu.
  host.backKey->burgerMenu = burger;

  Node& bar = parent.AddChild("TopMenu", TopBand(theme::kTopBarHeight));
  // Inactive until `NavigationScript::ShowMenuTop` activates it, so the subscription to
  // `BecameEnabled` below is in place before the bar is first enabled.
  bar.SetActive(false);
  Node& back = Plate(bar, "Background", {.fill = theme::kPanelFill, .shadow = theme::kPanelShadow},
                     Stretch({-kOverhang, -16, -kOverhang, 0}))
                   .GetNode();
  Decoration(back, "Edge", {.fill = theme::kGold.WithAlpha(0.55f)}, BottomBand(1.5f));

  auto& menu = bar.Add<CanvasLobbyMenuTopScript>();
  menu.playerAvatar = BuildPortrait(bar, kBarMargin, 66);
  menu.burgerPanelScript = view.burger;
  // The two scripts know each other: the bar passes the player's name and portrait on, and the
  // burger menu can reach the bar's actions.
  view.burger->canvasLobbyMenuTopScript = menu;

  // The portrait ends at 102 (36 + 66) and the row starts at 118 (36 + 82), which leaves 16
  // between them.
  Node& row = bar.AddChild("Buttons", Stretch({.left = kBarMargin + 82, .right = kBarMargin}));
  menu.buttons = row;
  row.Add<RowLayout>(LineStyle{.spacing = theme::kSpace, .align = {1, 0.5f}});
  // The name takes the room that the buttons leave, on two lines, smaller or shortened rather than running under
  // them.
  menu.playerName =
      Label(row, "PlayerName", "",
            {{.font = Font::Black, .size = 24, .wrap = true, .minSize = 18, .ellipsis = true, .lineSpacing = 0.9f},
             theme::kIvory},
            MiddleLeft({}, {320, 60}), TextAlign::Left);
  // With no wish of its own, the name gets just what is left over. In a row of 700 where buttons
  // and gaps take 500 it has 200; where they take 650 it has 50, less than the 64 that
  // `NameNeedsRoom` asks for, and is hidden.
  menu.playerName->GetNode().Add<LayoutElement>(LayoutWish{.preferred = 0, .min = 0, .flexible = 1});
  menu.playerName->GetNode().Add<NameNeedsRoom>(*menu.playerName);
  BuildShopIncentiveButton(row, menu);
  Node& chips = BuildChipsCounter(row, menu);
  auto& shopButton = IconButton(row, "Shop", icons::kShop, Centered(kKnobSize));
  menu.shopButton = shopButton;
  menu.shopButtonContainer = shopButton.GetNode();
  row.Context().BindInstance(shopButton.GetNode()).WithId(shop::kShopButtonContainerId);
  // The news, whose count is the unread ones; the features' buttons go after them.
  auto& diary = IconButton(row, "News", icons::kNotifications, Centered(kKnobSize));
  menu.diaryButton = diary;
  menu.diaryRedPastille = BuildBadge(diary.GetNode());
  menu.diaryUnreadNumber = menu.diaryRedPastille->label;
  // The row lays its children out in the order of building. `AddButton` puts the features' buttons
  // right before this one, so `giftButton` must be set before any is added.
  auto& gift = IconButton(row, "Gift", icons::kGift, Centered(kKnobSize));
  menu.giftsNotification = BuildBadge(gift.GetNode());
  menu.giftsNumber = menu.giftsNotification->label;
  menu.giftButton = gift;
  auto& home = IconButton(row, "Home", icons::kHome, Centered(kKnobSize));
  menu.openHome = home;
  BuildBurgerButton(row, *view.burger);
  // Read at each enabling, so a change of mode shows when the bar is next enabled. "Home" and
  // "Burger" are left out and stay offline too, and the offer follows its own stream. The
  // references are to the nodes themselves, not to locals of this function; `onlineEntries` is in
  // the burger menu and is switched along with the bar's buttons.
  menu.BecameEnabled().Subscribe(menu, [&menu, &chips, &shopButton, &diary, &gift, entries = view.onlineEntries] {
    for (Node* node : {&chips, &shopButton.GetNode(), &diary.GetNode(), &gift.GetNode(), entries.Get()})
      node->SetActive(menu.config->GetBoolean(kOnlineModeKey));
  });

  view.menu = menu;
  host.topBar = menu;
  // The achievements and the shop hear of the menu's wish to see them through their own stream.
  Container& context = host.Root().Context();
  // The two streams below are given the menu through its interfaces, such as `IGoToShopEvent`, so
  // it is bound in the same context as they are.
  context.BindInstance(menu).WithoutSelf();
  BindStream<WantToGoToAchievementsStream>(context);
  BindStream<WantToGoToShopStream>(context);
  // Either portrait of the player opens their own profile.
  const auto tappable = [](Node& node) -> Button& {
    node.Add<HitArea>();
    return node.Add<Button>();
  };
  // The button goes on the ring, the avatar's parent. It has to be there before the menu
  // initializes, as `MyInitialize` adds a listener to it.
  menu.openProfile = tappable(*menu.playerAvatar->GetNode().Parent());
  // One parent further up than in the bar: from the avatar to the ring to the "Player" row, so
  // that a tap on the name counts as well.
  burger.toProfileButton = tappable(*burger.profilAvatar->GetNode().Parent()->Parent());
  view.homeButton = home.GetNode();
  view.bar = AddAnimator<MenuTopPanelController>(bar);
  return view;
}

}  // namespace zedivi::lobby
