/*
 * Builds the shop's node trees in code and hands their parts to the scripts that drive them.
 * `InstallShop` puts a light entry in the lobby at once and leaves the rest to a callback, which
 * runs `BuildShop` when the panel is first needed. `BuildShop` lays the header, the product list
 * and the sale strip over a fixed backdrop, and gives the shop script the nodes that it slides.
 * `BuildShopProductRow` makes one blank row, whose picture, colours and texts are chosen later,
 * when the row is given its product.
 */
#include "animbind/shop_product.h"
#include "engine/canvas/layout/line_layout.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/panel_streams.h"
#include "lists/recycling_list.h"
#include "shop/chips/canvas_shop.h"
#include "ui/back_button.h"
#include "ui/icons.h"
#include "ui/screen_host.h"
#include "ui/theme.h"

namespace zedivi::shop {
namespace {

using namespace ui;

constexpr float kHeaderHeight = 96;
constexpr float kStripHeight = 64;
// The row node and the list's `rowHeight` both take this value and must agree, or the rows would
// overlap or drift apart.
constexpr float kRowHeight = 124;
constexpr float kPictureWidth = 168;
// The picture box runs from 14 to 182, so text starting at 200 leaves a gap of 18. The price side
// mirrors it: 22 of margin and 210 of button make 232, and the text stops at 250.
constexpr float kTextLeft = 200;
constexpr float kPriceWidth = 210;
// Sprites `chips/pile_0` to `chips/pile_5` are loaded by this count; a pack past the sixth shows
// the last one.
constexpr int kChipPiles = 6;

constexpr Gradient kClassicRow = theme::kPanelFill;
constexpr Gradient kFirstPurchaseRow{Color::Hex(0x5A1A2A), Color::Hex(0x3A0F1C)};
constexpr Gradient kStopAdsRow{Color::Hex(0x23326E), Color::Hex(0x151F4A)};
constexpr ShapeStyle kRow{theme::kRowRadius, kClassicRow, theme::kGoldEdge, {}, theme::kCardShadow};
constexpr ShapeStyle kBanner{
    kFullyRound, theme::kRubyFill, {1.5f, theme::kIvory.WithAlpha(0.8f)}, {}, theme::kCardShadow};
constexpr ShapeStyle kFreeBadge{kFullyRound, theme::kGoldFill, {2, theme::kIvory}, {}, theme::kCardShadow};
constexpr theme::LabelStyle kAmount{{.font = Font::Black, .size = 36, .minSize = theme::kMinTextSize}, theme::kGold};
constexpr theme::LabelStyle kBannerText{{.font = Font::Black, .size = theme::kMinTextSize}, theme::kIvory};
constexpr theme::LabelStyle kFreeText{{.font = Font::Black, .size = 20, .minSize = theme::kMinTextSize},
                                      theme::kOnGold};
constexpr theme::LabelStyle kFreeCaption{
    {.font = Font::Bold, .size = theme::kMinTextSize, .minSize = theme::kMinTextSize}, theme::kOnGold};

}  // namespace

Node& BuildShopProductRow(Node& parent) {
  Node& row = parent.AddChild("Product", TopBand(kRowHeight));
  auto& exposer = row.Add<ShopProductExposer>();
  exposer.root = row;
  exposer.backgroundImage = Plate(row, "Background", kRow, Stretch({0, 6, 0, 4}));
  exposer.classicBackgroundColor = kClassicRow;
  exposer.npuBackgroundColor = kFirstPurchaseRow;
  exposer.stopAdsBackgroundColor = kStopAdsRow;
  exposer.npuOfferColor = theme::kRubyFill;
  exposer.popularOfferColor = Gradient(Color::Hex(0x3F8DE0), Color::Hex(0x2458A8));
  exposer.superOfferOfferColor = Gradient(Color::Hex(0xE07A2F), Color::Hex(0xB4511A));
  for (int pile = 0; pile < kChipPiles; ++pile)
    exposer.chipsSprites.push_back(LoadSprite(fmt::format("chips/pile_{}", pile)));
  exposer.stopAdsEnSprite = LoadSprite("shop/stop_ads_en");
  exposer.stopAdsFrSprite = LoadSprite("shop/stop_ads_fr");
  // The piles' pictures keep their proportions and fit the row, the crown of the largest included.
  exposer.mainNormalSize = {138, 104};
  exposer.mainStopAdsSize = {140, 98};

  Node& main = row.AddChild("Main", MiddleLeft({14, 0}, {kPictureWidth, kRowHeight - 12}));
  exposer.mainContainer = main;
  exposer.receiver = animbind::AddAnimator<animbind::ShopProduct>(main).receiver;
  exposer.mainImage = Picture(main, "Picture", "chips/pile_0", Centered(exposer.mainNormalSize));

  Node& text = row.AddChild("Text", Stretch({kTextLeft, 14, kPriceWidth + 40, 12}));
  exposer.chipsAmount = Label(text, "Amount", "", kAmount, TopBand(52, 6), TextAlign::Left);
  exposer.chipsName = Label(text, "Name", "", theme::kName.In(theme::kMist), BottomBand(36, 10), TextAlign::Left);

  Node& offer = Decoration(row, "Offer", kBanner, TopLeft({12, -2}, {196, 34})).GetNode();
  offer.Add<RowLayout>(LineStyle{.padding = {.left = 14, .right = 14}, .align = {0.5f, 0.5f}});
  // The pill follows its text, which is also sized to its content: a text 150 wide gives 14 + 150
  // + 14 = 178, whatever the language.
  offer.Add<SizeToContent>(ContentFit::Width);
  exposer.offerContainer = offer;
  exposer.offerImage = offer.Get<Shape>();
  exposer.offerText = Label(offer, "Text", "", kBannerText, Centered({160, 28}));
  exposer.offerText->GetNode().Add<SizeToContent>(ContentFit::Width);

  // The share of the pack that is given, named as such.
  Node& free = Decoration(row, "Free", kFreeBadge, BottomLeft({kPictureWidth - 84, 6}, {92, 56})).GetNode();
  exposer.freeContainer = free;
  exposer.freeText = Label(free, "Percent", "", kFreeText, TopBand(28, 3));
  Label(free, "Caption", Localize("SHOP_PRODUCT_FREE_CHIPS"), kFreeCaption, BottomBand(22, 4));

  auto& price = TextButton(row, "Buy", "", ButtonLook::Primary, MiddleRight({22, 0}, {kPriceWidth, 68}));
  exposer.buttonShop = price;
  exposer.priceText = price.label;
  exposer.priceNormalColor = ButtonLook::Primary;
  exposer.priceStopAdsColor = ButtonLook::Paper;
  // Both decorations start hidden: `SetChips` switches them on where they apply and has no branch
  // that switches them off.
  offer.SetActive(false);
  free.SetActive(false);
  return row;
}

namespace {

CanvasShopScript& BuildShop(FullscreenPopupScript& fullscreen) {
  Node& node = fullscreen.GetNode();
  Plate(node, "Backdrop", {.fill = theme::kFelt}, Stretch());
  Felt(node);
  // The purchase that builds it is the first that it hears.
  ReadLatest<IConfirmedTransactionParametersStream>(node.Context());
  // The script is added after the replay is in place, since it subscribes to the confirmed
  // purchases when it starts, and before the panels, which are stored in its fields.
  auto& shop = node.Add<CanvasShopScript>();
  fullscreen.onCloseFullscreenPopup.Connect(shop, &CanvasShopScript::HandleQuitClicked);

  Node& top = HeaderBand(node, kHeaderHeight);
  shop.top = top;
  Decoration(top, "Edge", {.fill = theme::kGold.WithAlpha(0.55f)}, BottomBand(1.5f));
  AddHeaderTitle(top, icons::kShop, Localize("SHOP_POPUP_TITLE"), 360);
  Node& balance =
      Decoration(top, "Balance", theme::kCounterShape, MiddleLeft({theme::kScreenMargin + 8, 0}, {170, 54})).GetNode();
  balance.Add<RowLayout>(LineStyle{.spacing = theme::kSpaceSnug, .padding = {.left = 9, .right = 22}});
  balance.Add<SizeToContent>(ContentFit::Width);
  Picture(balance, "Chip", "chips/chip", Centered({38, 38}));
  auto& amount = Label(balance, "Amount", "", {{.font = Font::Black, .size = 26}, theme::kIvory}, Centered({80, 40}));
  amount.GetNode().Add<SizeToContent>(ContentFit::Width);
  shop.balance = amount;
  shop.quitButton = IconButton(top, "Close", icons::kClose, MiddleRight({theme::kScreenMargin + 8, 0}, kKnobSize));

  // The header's 96 plus 8 puts the top at 104. The bottom inset of 0 is a start value, which
  // `Opening` rewrites to make room for the strip.
  Node& main = node.AddChild("Main", Stretch({0, kHeaderHeight + 8, 0, 0}));
  shop.main = main;
  Node& window = main.AddChild("Products", Stretch({theme::kScreenMargin + 16, 8, theme::kScreenMargin + 16, 8}));
  auto& list = lists::AddListWindow(window, "List", Stretch()).Add<ShopProductList>();
  list.rowHeight = kRowHeight;
  list.spacing = theme::kSpaceSmall;
  // The shop script takes its list by injection, not through a public field, so without this
  // binding it has no list to fill.
  node.Context().BindInstance(list).For<CanvasShopScript>();

  Node& strip =
      Plate(node, "FlashSales", {.fill = kFirstPurchaseRow, .shadow = theme::kPanelShadow}, BottomBand(kStripHeight))
          .GetNode();
  // One node plays both parts: as `bottom` it is slid, as `flashSalesContainer` it is switched on
  // and off.
  shop.bottom = strip;
  shop.flashSalesContainer = strip;
  Decoration(strip, "Edge", {.fill = theme::kGold.WithAlpha(0.55f)}, TopBand(1.5f));
  Node& line = Row(strip, "Line", Stretch(), theme::kSpace);
  Picture(line, "Tag", "shop/sale_tag", Centered({44, 44}));
  shop.flashSalesDesc = Label(line, "Text", "", theme::kButtonText.In(theme::kGold), Centered({420, 40}));
  shop.flashSalesDesc->GetNode().Add<SizeToContent>(ContentFit::Width);
  Node& clock = Decoration(line, "Clock", theme::kCounterShape, Centered({180, 46})).GetNode();
  shop.timer = BuildTimer<TimerScript>(clock, "Timer", Stretch(), theme::kButtonText);
  strip.SetActive(false);

  node.Context().BindInstance(shop);
  return shop;
}

}  // namespace

ChipsShopEntryScript& InstallShop(ScreenHost& host) {
  auto& entry = host.Root().Add<ChipsShopEntryScript>();
  Container& context = host.Root().Context();
  context.BindInstance(entry);
  // The catalogue's controller gets the entry, not the shop: its calls to hide the spinner or quit
  // do nothing while `screen` is unset, so a failed load does not need the shop to exist.
  context.BindInstance<ICanvasShop>(entry);
  context.BindInstance<IOpenChipsShop>(entry);
  // Pairs with `ReadLatest` in `BuildShop`. Without it, a purchase confirmed before the shop
  // exists would be lost to the shop, which subscribes too late to hear it.
  KeepLatest<IConfirmedTransactionParametersStream>(context);
  entry.panel = host.AddLazyPanel({.name = "CanvasShop"}, [&entry](FullscreenPopupScript& fullscreen) {
    CanvasShopScript& shop = BuildShop(fullscreen);
    // Set before the event is raised, so that a listener of `built` can already reach the shop
    // through the entry.
    entry.screen = shop;
    entry.built.Invoke(shop);
  });
  return entry;
}

}  // namespace zedivi::shop
