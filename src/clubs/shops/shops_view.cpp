/*
 * Builds the canvases of the boosters shop, the licence-pack shop and the boosters information,
 * and hands their views to controllers that started earlier. BuildClubShops only registers three
 * lazy panels; a canvas builder runs when its panel is first opened. Each builder lays out its
 * nodes, then resolves the Late slots bound by the installers and sets them. The two shops share
 * BuildShopFrame for the panel and AddShopList for the scrolling products. The slots must be bound
 * before the first opening, because the builders look them up rather than create them.
 */
#include "clubs/shops/shops_view.h"

#include "animbind/boosters_shop_product.h"
#include "animbind/canvas_booster_infos_controller.h"
#include "animbind/canvas_boosters_shop_controller.h"
#include "animbind/canvas_licence_pack_shop_controller.h"
#include "animbind/licence_pack_shop_product_controller.h"
#include "clubs/shops/booster_infos.h"
#include "clubs/shops/booster_purchase.h"
#include "clubs/shops/booster_rows.h"
#include "clubs/shops/licence_shop.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/panel_streams.h"
#include "lists/item_async_list.h"
#include "lists/list_view.h"
#include "ui/animator_helpers.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/popups/popup_config.h"
#include "ui/screen_host.h"
#include "ui/theme.h"
#include "ui/widgets/timer.h"

namespace zedivi::clubs::shops {
namespace {

using namespace ui;

constexpr float kTopHeight = 88;
constexpr Vec2 kProductSize{215, 380};
constexpr Vec2 kSmallKnob{56, 56};
constexpr Vec2 kPackSize{184, 300};
// Negative, so the area holding a shop's list begins 112 to the left of the panel's list node.
constexpr float kLimitOrigin = -112;
// Converted to int where it becomes the pitch of the list, so a fraction would be dropped.
constexpr float kInfosRowHeight = 72;

// Adds the animator and binds both its ends in the node's context, the receiver that takes orders
// and the events that it raises. The binding is returned so that the caller can also set the Late
// slots, which serve the controllers made before the canvas.
template <class Controller>
animbind::AnimatorBinding<Controller> AddBoundAnimator(Node& node) {
  auto binding = animbind::AddAnimator<Controller>(node);
  node.Context().BindInstance(*binding.receiver);
  node.Context().BindInstance(*binding.events);
  return binding;
}

// The button is bound as IBaseButton, so it must be resolved by that interface and id, not as a
// KitButton. The shop builders do so to pass their close button on.
void BindButton(KitButton& button, std::string id) {
  button.GetNode().Context().BindInstance(button).As<IBaseButton>().WithId(std::move(id));
}

/// The canvas of a shop: a veil, a panel with its title and close button, and the place of its list.
struct ShopFrame {
  // The three references point into the node tree, which owns the nodes; the frame itself can be
  // dropped once the canvas is built.
  Node& root;
  Node& panel;
  Node& list;
};

// Prepares what both shops have in common and leaves the list node empty for the caller. The id of
// the root is derived from the node's name: a node named CanvasBoostersShop is bound as
// CanvasBoostersShop/Root.
ShopFrame BuildShopFrame(FullscreenPopupScript& fullscreen, const char* titleKey, const char* closeId) {
  Node& root = fullscreen.GetNode();
  Container& context = root.Context();
  const std::string& name = root.Name();
  // The node and its popup script take the same id without clashing, since their types differ. The
  // Late slot resolved just below must already be bound under that id too.
  context.BindInstance(root).WithId(name + "/Root");
  context.BindInstance(fullscreen).WithId(name + "/Root");
  context.Resolve<Late<Node>>(name + "/Root").Set(root);
  Veil(root);
  Node& panel = Plate(root, "Panel", theme::kPanelShape, Stretch({24, 24, 24, 24})).GetNode();
  Node& top = panel.AddChild("Top", TopBand(kTopHeight));
  Icon(top, icons::kShop, MiddleLeft({theme::kScreenMargin + 8, 0}, {40, 40}), theme::kGold);
  Label(top, "Title", Localize(titleKey), theme::kTitle, Stretch({72, 0, 96, 0}), TextAlign::Left);
  auto& close = IconButton(top, "ButtonClose", icons::kClose, MiddleRight({theme::kScreenMargin, 0}, kKnobSize));
  BindButton(close, closeId);
  // The list begins at 88, right where the top band ends, and keeps the screen margin free below
  // it.
  Node& list = panel.AddChild("List", Stretch({0, kTopHeight, 0, theme::kScreenMargin}));
  return {root, panel, list};
}

/// How far the widest window reaches, for the views that a shop's list must have.
constexpr float kWidestList = 2400;

/// A shop's products side by side: enough views for the widest window, moved from one end to the other as the list
/// scrolls, and the products behind them.
template <class Views, class Manager, class BuildView>
void AddShopList(Node& limit, Container& context, float sizeElem, BuildView buildView) {
  // Dropping the fraction and adding two covers the products cut at both edges. With a size of
  // 230, 2400 / 230 gives 10, so 12 views are made: ten products fill 2300, and the remaining 100
  // can show parts of two more. The pitch is cut to an int as well, so sizes should be whole
  // numbers.
  const lists::ListShape shape{
      .vertical = false, .pitch = static_cast<int>(sizeElem), .views = static_cast<int>(kWidestList / sizeElem) + 2};
  // The view is added to a child named Product rather than to the slot itself, so the list can
  // place the slot while the view lays out its own node. The lambda returns a reference, which the
  // explicit auto& keeps from becoming a copy.
  const auto list = lists::AssembleList<Views, Manager>(
      limit, "Products", Stretch(), shape,
      [buildView](Node& slot) -> auto& { return buildView(slot.AddChild("Product", Stretch())); });
  // The products keep inside the list and arrive in place; those after one that leaves glide into its gap.
  list.frame.scroll.movement = ScrollMovement::Elastic;
  list.views.addAnimation = false;
  // The plain instances serve lookups made in the panel's own context. The Late slots below serve
  // the controllers that were created before this list existed.
  context.BindInstance(list.views);
  context.BindInstance(list.models);
  context.Resolve<Late<Views>>().Set(list.views);
  context.Resolve<Late<Manager>>().Set(list.models);
}

// Makes one reusable card and stores in the exposer the parts that vary with the product. The card
// holds no product data of its own: the same view is given different products as the list scrolls.
BoosterProductExposer& BuildBoosterProduct(Node& slot) {
  auto& view = slot.Add<BoosterProductExposer>();
  Node& card = Plate(slot, "Card", theme::kRowShape, Centered(kProductSize)).GetNode();
  Shape& band = Decoration(card, "Band", {theme::kRowRadius, theme::kIvory}, TopBand(56));
  view.colorizedImageList.emplace_back(band);
  view.colorizedIcon = Icon(card, icons::kStar, TopLeft({12, 8}, {40, 40}));
  view.textTopDesc =
      Label(band.GetNode(), "Title", "",
            {{.font = Font::Bold, .size = 20, .wrap = true, .minSize = theme::kMinTextSize}, theme::kIvory},
            Stretch({52, 0, 6, 0}), TextAlign::Left);
  // The bands are stacked by height and top: this one covers 64 to 100, the duration 100 to 136,
  // the quantity label 144 to 172 and the quantity row 172 to 228. Changing one height means
  // moving those below it.
  Node& scope = Row(card, "Scope", TopBand(36, 64, 8), theme::kSpaceSmall);
  // Both icons are made and neither is hidden here. The exposer receives their nodes, so that each
  // can be switched on or off.
  view.iconBoosterScopeMe = Icon(scope, icons::kPerson, Centered({28, 28}), theme::kMist).GetNode();
  view.iconBoosterScopeClub = Icon(scope, icons::kClub, Centered({28, 28}), theme::kMist).GetNode();
  view.textBoosterScope = Label(scope, "Text", "", theme::kCaption, Centered({160, 32}));
  // The width follows the text instead of staying at 160, so the row can place icon and words as
  // one group.
  view.textBoosterScope->GetNode().Add<SizeToContent>(ContentFit::Width);
  Node& duration = Row(card, "Duration", TopBand(36, 100, 8), theme::kSpaceSmall);
  Icon(duration, icons::kTimer, Centered({28, 28}), theme::kGold);
  view.textBoosterDuration = Label(duration, "Text", "", theme::kSmallName, Centered({160, 32}));
  view.textBoosterDuration->GetNode().Add<SizeToContent>(ContentFit::Width);

  view.textQtyLabel = Label(card, "QuantityLabel", "", theme::kCaption, TopBand(28, 144, 8));
  Node& quantity = card.AddChild("Quantity", TopBand(kSmallKnob.y, 172, 8));
  view.btnQtyLess = IconButton(quantity, "Less", icons::kRemove, MiddleLeft({4, 0}, kSmallKnob));
  view.textQty = Label(quantity, "Value", "1", theme::kTitle, Centered({80, 48}));
  view.btnQtyMore = IconButton(quantity, "More", icons::kAdd, MiddleRight({4, 0}, kSmallKnob));

  Node& discount =
      Plate(card, "Discount", {theme::kButtonRadius, theme::kRuby}, BottomCenter({0, 90}, {96, 34})).GetNode();
  view.rootDiscount = discount;
  view.textDiscount = Label(discount, "Text", "", {theme::kSmallName.text, theme::kIvory}, Stretch());
  // The badge starts hidden; the exposer holds its node in rootDiscount to show it when needed.
  discount.SetActive(false);

  auto& buy = TextButton(card, "Buy", "", ButtonLook::Primary, BottomCenter({0, 16}, {190, theme::kTouchTarget}));
  view.btnBuy = buy;
  // ChipsAmount writes the chip's node through its last argument, so this reference is meaningful
  // only after that call.
  Ref<Node> chip;
  view.textBoosterPrice =
      ChipsAmount(buy.GetNode(), "Price", Stretch(), {theme::kButtonText.text, theme::kOnGold}, &chip);
  view.chipIconImage = chip;
  // The buy button is animated by the animator of the whole card. Unlike AddBoundAnimator, nothing
  // is bound in the context here, since the list holds many cards with an animator of the same
  // type.
  AnimateButton(*buy.button, *animbind::AddAnimator<animbind::BoostersShopProduct>(card).receiver->animator);
  return view;
}

// Fills the boosters shop when its panel is first opened. The popup and close button are handed
// over first, then the list, the message for an empty shop, the animator and last the rows.
void BuildBoostersShopCanvas(FullscreenPopupScript& fullscreen) {
  const ShopFrame frame = BuildShopFrame(fullscreen, "CLUB_BOOSTER_SHOP_TITLE", kBoostersShopClose);
  Container& context = frame.root.Context();
  context.Resolve<Late<FullscreenPopupScript>>(kBoostersShopRoot).Set(fullscreen);
  context.Resolve<Late<FullscreenPopupScript>>(kBoostersShopFullScreen).Set(fullscreen);
  // BuildShopFrame has already bound the button itself under this id. The Late slot has the same
  // id but another type, so the two lookups do not collide.
  context.Resolve<Late<IBaseButton>>(kBoostersShopClose).Set(context.Resolve<IBaseButton>(kBoostersShopClose));
  // The limit's place counts from a little left of the panel, so that the usual margin lands inside it.
  Node& area = frame.list.AddChild("Area", Stretch({kLimitOrigin, 0, 0, 0}));
  // The offset adds to that of the area: a posMin of 130, for example, would put the limit at -112
  // + 130 = 18 from the left of the list.
  Node& limit = area.AddChild("LimitLeft", Stretch({BoostersShopListController::posMin, 0, 16, 0}));
  context.Resolve<Late<Node>>(kBoostersShopLimitLeft).Set(limit);
  AddShopList<BoostersShopDismissableList, BoostersShopManagerList>(
      limit, context, BoostersShopListController::sizeElem, BuildBoosterProduct);
  Text& none = Label(frame.list, "NoBoosterProductAvailable", Localize("CLUB_BOOSTER_SHOP_NO_PRODUCT"), theme::kBody,
                     Stretch(48));
  // Hidden at first, so that an opening shop does not claim to be empty before its products are
  // known.
  none.GetNode().SetActive(false);
  context.Resolve<Late<Node>>(kNoBoosterAvailable).Set(none.GetNode());

  const auto binding = AddBoundAnimator<animbind::CanvasBoostersShopController>(frame.root);
  context.Resolve<Late<animbind::CanvasBoostersShopControllerReceiver>>().Set(*binding.receiver);
  context.Resolve<Late<animbind::CanvasBoostersShopControllerDispatcher>>().Set(*binding.events);
  // The rows are looked up after AddShopList has bound the list's views and manager in this
  // context, so keep this call after it.
  context.Resolve<Late<IBoosterProductRows>>().Set(context.Resolve<IBoosterProductRows>());
}

// Nothing is built here. The panel is bound in the root context under its own type, so that code
// outside the canvas can find it and open it.
void BuildBoostersShop(ScreenHost& host) {
  const LazyPanel panel = host.AddLazyPanel({.name = "CanvasBoostersShop"}, BuildBoostersShopCanvas);
  host.Root().Context().Bind<BoostersShopCanvas>(panel);
}

// The plate leaves 4 above and below, so a pitch of 72 gives a plate of 64 and a gap of 8 between
// rows. The name ends 240 from the right, which is 10 short of the timer icon, whose left edge
// lies at 200 + 30.
BoostersInfosExposer& BuildBoosterInfosRow(Node& slot) {
  auto& row = slot.Add<BoostersInfosExposer>();
  row.ExposedTransform = slot;
  Node& plate = Plate(slot, "Row", theme::kRowShape, Stretch({0, 4, 0, 4})).GetNode();
  row.textBoosterName =
      Label(plate, "Name", "", theme::kName, Stretch({theme::kScreenMargin, 0, 240, 0}), TextAlign::Left);
  Icon(plate, icons::kTimer, MiddleRight({200, 0}, {30, 30}), theme::kGold);
  row.timerEndBooster =
      BuildTimer<TimerScript>(plate, "Timer", MiddleRight({theme::kScreenMargin, 0}, {180, 40}), theme::kSmallName);
  return row;
}

// Lays out its own panel instead of using BuildShopFrame, as it has a reminder block above its
// list and a button below. Views go straight into their Late slots, without being bound as plain
// instances first.
void BuildBoosterInfosCanvas(FullscreenPopupScript& fullscreen) {
  Node& root = fullscreen.GetNode();
  Container& context = root.Context();
  context.Resolve<Late<Node>>(kInfosRoot).Set(root);
  context.Resolve<Late<FullscreenPopupScript>>(kInfosFullScreen).Set(fullscreen);
  Veil(root);
  Node& panel = Plate(root, "Panel", theme::kPanelShape, Stretch({120, 24, 120, 24})).GetNode();
  Node& top = panel.AddChild("Top", TopBand(kTopHeight));
  Icon(top, icons::kTimer, MiddleLeft({theme::kScreenMargin + 8, 0}, {40, 40}), theme::kGold);
  Label(top, "Title", Localize("CLUB_BOOSTER_INFOS_TITLE"), theme::kTitle, Stretch({72, 0, 96, 0}), TextAlign::Left);
  context.Resolve<Late<IBaseButton>>(kInfosClose)
      .Set(IconButton(top, "ButtonClose", icons::kClose, MiddleRight({theme::kScreenMargin, 0}, kKnobSize)));

  Node& reminder =
      Plate(panel, "Reminder", theme::kPlateShape, TopBand(112, kTopHeight, theme::kScreenMargin)).GetNode();
  Text& desc = Label(reminder, "Desc", "", theme::kName, TopBand(40, 8, theme::kScreenMargin), TextAlign::Left);
  context.Resolve<Late<Text>>(kInfosReminderDesc).Set(desc);
  // The reminder is 112 high and its description ends at 8 + 40 = 48, so this block takes the
  // space from 52 down to 104.
  Node& times = reminder.AddChild("TimeInfos", Stretch({theme::kScreenMargin, 52, theme::kScreenMargin, 8}));
  context.Resolve<Late<Node>>(kInfosTimeInfos).Set(times);
  // The margins leave room for the neighbours: 96 on the left for the badge of 84 and a gap of 12,
  // 220 on the right for the timer of 200 and a gap of 20.
  Text& line = Label(times, "Multiplier", "", theme::kCaption, Stretch({96, 0, 220, 0}), TextAlign::Left);
  context.Resolve<Late<Text>>(kInfosTimeInfos).Set(line);
  auto& timer = BuildTimer<TimerScript>(times, "Timer", MiddleRight({0, 0}, {200, 44}), theme::kSmallName);
  context.Resolve<Late<TimerScript>>(kInfosTimeInfos).Set(timer);
  Node& badge = Plate(times, "Badge", {theme::kButtonRadius, theme::kGoldFill}, MiddleLeft({0, 0}, {84, 44})).GetNode();
  Text& multiplier = Label(badge, "Value", "", {theme::kName.text, theme::kOnGold}, Stretch());
  context.Resolve<Late<Text>>(kInfosMultiplier).Set(multiplier);

  // The reminder ends at 88 + 112 = 200 and the list begins at 88 + 124 = 212, hence a gap of 12.
  // The 96 at the bottom are kept for the shop button.
  Node& area = panel.AddChild("List", Stretch({theme::kScreenMargin, kTopHeight + 124, theme::kScreenMargin, 96}));
  const auto list = lists::AssembleList<ClubsBoosterInfosListScroll, ClubsBoosterInfosListManager>(
      area, "Rows", Stretch(), {.pitch = static_cast<int>(kInfosRowHeight), .fitted = true}, BuildBoosterInfosRow);
  // The rows are shown once the list is awake.
  ClubsBoosterInfosListManager& models = list.models;
  // This runs after the builder has returned. It may still use what it captures, because context
  // and models are references to objects of the panel and not to locals of this function;
  // capturing list by reference instead would dangle.
  context.Resolve<PanelStart>().Then(
      [&context, &models] { context.Resolve<Late<ClubsBoosterInfosListManager>>().Set(models); });

  auto& shop = TextButton(panel, "BtnBoosterShop", Localize("CLUB_BOOSTER_INFOS_SHOP"), ButtonLook::Primary,
                          BottomCenter({0, theme::kScreenMargin}, {300, theme::kTouchTarget}));
  AddLeadingIcon(shop, icons::kShop);
  context.Resolve<Late<IBaseButton>>(kInfosShopButton).Set(shop);

  const auto binding = AddBoundAnimator<animbind::CanvasBoosterInfosController>(root);
  context.Resolve<Late<animbind::CanvasBoosterInfosControllerReceiver>>().Set(*binding.receiver);
  context.Resolve<Late<animbind::CanvasBoosterInfosControllerDispatcher>>().Set(*binding.events);
}

void BuildBoosterInfos(ScreenHost& host) {
  const LazyPanel panel = host.AddLazyPanel({.name = "ClubsBooster"}, BuildBoosterInfosCanvas);
  host.Root().Context().Bind<BoosterInfosCanvas>(panel);
}

// The smaller counterpart of the booster card, with a count, a word and a price, and neither
// quantity nor discount.
LicencePackProductExposer& BuildLicencePack(Node& slot) {
  auto& view = slot.Add<LicencePackProductExposer>();
  Node& card = Plate(slot, "Card", theme::kRowShape, Centered(kPackSize)).GetNode();
  Icon(card, icons::kPerson, TopCenter({0, 16}, {48, 48}), theme::kGold);
  view.textLicencePackLicenceCountValue = Label(card, "Count", "", theme::kScore, TopBand(48, 72, 8));
  view.textLicencePackLicenceCountDescriptionDesc = Label(card, "Word", "", theme::kName, TopBand(36, 124, 8));
  auto& buy = TextButton(card, "Buy", "", ButtonLook::Primary, BottomCenter({0, 16}, {160, theme::kTouchTarget}));
  // Set for this button alone; the buy button of a booster keeps the default.
  buy.silent = true;
  view.btnBuy = buy;
  Ref<Node> chip;
  view.textLicencePackPrice =
      ChipsAmount(buy.GetNode(), "Price", Stretch(), {theme::kButtonText.text, theme::kOnGold}, &chip);
  view.chipIconImage = chip;
  AnimateButton(*buy.button,
                *animbind::AddAnimator<animbind::LicencePackShopProductController>(card).receiver->animator);
  return view;
}

// Follows the same steps as the boosters shop, but puts a description above the packs and sets a
// single popup slot.
void BuildLicencePackShopCanvas(FullscreenPopupScript& fullscreen) {
  const ShopFrame frame = BuildShopFrame(fullscreen, "CLUB_LICENCEPACK_SHOP_TITLE", kLicenceShopClose);
  Container& context = frame.root.Context();
  Text& description = Label(frame.list, "MaxMemberCountText", "", theme::kBody, TopBand(56, 0, 48));
  context.Resolve<Late<FullscreenPopupScript>>(kLicenceShopRoot).Set(fullscreen);
  context.Resolve<Late<IBaseButton>>(kLicenceShopClose).Set(context.Resolve<IBaseButton>(kLicenceShopClose));
  context.Resolve<Late<Text>>(kMaxMemberCountText).Set(description);
  // The top inset of 56 is the height of the description, so the packs begin just below it.
  Node& area = frame.list.AddChild("Area", Stretch({kLimitOrigin, 56, 0, 0}));
  Node& limit = area.AddChild("LimitLeft", Stretch({LicencePackShopListController::posMin, 0, 16, 0}));
  context.Resolve<Late<Node>>(kLicenceShopLimitLeft).Set(limit);
  AddShopList<LicencePackShopDismissableList, LicencePackShopManagerList>(
      limit, context, LicencePackShopListController::sizeElem, BuildLicencePack);
  Text& reached = Label(frame.list, "MaxMemberCountReached", Localize("CLUB_LICENCEPACK_SHOP_MAX_MEMBER_COUNT_REACHED"),
                        theme::kBody, Stretch({48, 80, 48, 48}));
  // Hidden until the limit of members is known to be reached. It takes up the same space as the
  // packs, so the two are not meant to be seen together.
  reached.GetNode().SetActive(false);
  context.Resolve<Late<Node>>(kMaxMemberCountReached).Set(reached.GetNode());

  const auto binding = AddBoundAnimator<animbind::CanvasLicencePackShopController>(frame.root);
  context.Resolve<Late<animbind::CanvasLicencePackShopControllerReceiver>>().Set(*binding.receiver);
  context.Resolve<Late<animbind::CanvasLicencePackShopControllerDispatcher>>().Set(*binding.events);
  context.Resolve<Late<ILicencePackProductRows>>().Set(context.Resolve<ILicencePackProductRows>());
}

void BuildLicencePackShop(ScreenHost& host) {
  const LazyPanel panel = host.AddLazyPanel({.name = "CanvasLicencePackShop"}, BuildLicencePackShopCanvas);
  host.Root().Context().Bind<LicencePackShopCanvas>(panel);
}

}  // namespace

// The order here does not decide which canvas is built first, as that depends on which panel is
// opened first.
void BuildClubShops(ScreenHost& host) {
  BuildBoosterInfos(host);
  BuildBoostersShop(host);
  BuildLicencePackShop(host);
}

}  // namespace zedivi::clubs::shops
