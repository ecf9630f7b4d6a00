/*
 * Builds the special offer's popup as a tree of nodes under the given layer and hands the parts
 * that change to the fields of the view and its cells. Texts that depend on the offer start empty,
 * and the badges and the popup itself start inactive. One helper makes the cells of both the duo
 * and the solo layout, so they share one arrangement.
 */
#include "engine/canvas/layout/layout.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/di/container.h"
#include "foundation/localization/localize.h"
#include "shop/incentive/popup_shop_incentive.h"
#include "ui/icons.h"
#include "ui/theme.h"

namespace zedivi::shop {
namespace {

using namespace ui;

/// Narrower than a 4:3 screen, with the side margins.
constexpr Vec2 kPanelSize{800, 520};
// Shared by the header band and the body's top inset, so the two meet without overlapping: the
// body keeps 520 - 112 - 12 = 396 of the panel's height.
constexpr float kHeaderHeight = 112;
constexpr Gradient kLeft{Color::Hex(0x1E5445), Color::Hex(0x0F342B)};
constexpr Gradient kRight{Color::Hex(0x5A1A2A), Color::Hex(0x3A0F1C)};
constexpr Gradient kSolo{Color::Hex(0x23326E), Color::Hex(0x151F4A)};
constexpr ShapeStyle kBadge{
    kFullyRound, theme::kRubyFill, {1.5f, theme::kIvory.WithAlpha(0.8f)}, {}, theme::kCardShadow};
constexpr ShapeStyle kFree{kFullyRound, theme::kGoldFill, {2, theme::kIvory}, {}, theme::kCardShadow};
constexpr theme::LabelStyle kNewChips{{.font = Font::Black, .size = 34, .minSize = theme::kMinTextSize}, theme::kGold};
constexpr theme::LabelStyle kOldChips{{.font = Font::Bold, .size = 20, .minSize = theme::kMinTextSize}, theme::kMist};

PopupShopIncentiveSub& BuildCell(Node& parent, std::string name) {
  Node& cell = parent.AddChild(std::move(name), Stretch({16, 12, 16, 16}));
  auto& sub = cell.Add<PopupShopIncentiveSub>();
  sub.productImage = Picture(cell, "Picture", "", TopCenter({0, 0}, {230, 200}));
  Node& offer = Decoration(cell, "Offer", kBadge, TopLeft({4, 0}, {170, 34})).GetNode();
  sub.specialOfferContainer = offer;
  sub.specialOfferText =
      Label(offer, "Text", "", {{.font = Font::Black, .size = 18}, theme::kIvory}, Stretch({12, 0, 12, 0}));
  // The share of the pack that is given, named as such, as the shop names it.
  Node& free = Decoration(cell, "Free", kFree, TopRight({4, 0}, {92, 56})).GetNode();
  sub.percentFreeContainer = free;
  sub.percentFreeText = Label(free, "Percent", "", {{.font = Font::Black, .size = 20}, theme::kOnGold}, TopBand(28, 3));
  Label(free, "Caption", Localize("SHOP_PRODUCT_FREE_CHIPS"),
        {{.font = Font::Bold, .size = theme::kMinTextSize, .minSize = theme::kMinTextSize}, theme::kOnGold},
        BottomBand(22, 4));
  // The rows stack up from the bottom without overlapping: the button takes 4 to 72, the new
  // amount 80 to 126, and this one 126 to 154.
  Text& before = Label(cell, "Before", "", kOldChips, BottomCenter({0, 126}, {40, 28}));
  // The 40 above is only a starting width: the label then takes the width of its text.
  before.GetNode().Add<SizeToContent>(ContentFit::Width);
  sub.oldChipsText = before;
  sub.newChipsText = Label(cell, "After", "", kNewChips, BottomBand(46, 80));
  auto& buy = TextButton(cell, "Buy", "", ButtonLook::Primary, BottomCenter({0, 4}, {240, 68}));
  sub.purchaseButton = buy;
  // The price is the button's own label, so writing it changes the button's caption.
  sub.priceText = buy.label;
  offer.SetActive(false);
  free.SetActive(false);
  return sub;
}

}  // namespace

PopupShopIncentive& BuildPopupShopIncentive(Node& layer) {
  Node& node = layer.AddChild("PopupShopIncentive");
  auto& view = node.Add<PopupShopIncentive>();
  Veil(node);
  Node& root = Plate(node, "Panel", theme::kPopupShape, Centered(kPanelSize)).GetNode();
  view.root = root;
  // The shapes below start in the two duo gradients; no shape starts in the solo one, which is
  // only kept in the view.
  view.backgroundLeftColor = kLeft;
  view.backgroundRightColor = kRight;
  view.backgroundSoloColor = kSolo;
  view.productImages = {LoadSprite("shop/offer_1"), LoadSprite("shop/offer_2")};
  view.duoTitleKey = "SHOP_PROMOTION_TITLE_DUO";
  view.soloTitleKey = "SHOP_PROMOTION_TITLE_SOLO";

  Node& body = root.AddChild("Body", Stretch({12, kHeaderHeight, 12, 12}));
  view.backgroundLeft = Decoration(body, "Left", {theme::kRowRadius, kLeft}, LeftHalf({.right = 6}));
  view.backgroundRight = Decoration(body, "Right", {theme::kRowRadius, kRight}, RightHalf({.left = 6}));

  Node& decoration = body.AddChild("Decoration", Stretch());
  view.decorationContainer = decoration;
  view.decorationCanvas = decoration.Add<CanvasGroup>(0);
  Picture(decoration, "Rays", "effects/rays", TopCenter({0, -120}, {420, 420}));

  Node& duo = body.AddChild("Duo", Stretch());
  view.duoContainer = duo;
  // The same halves and margins as the backgrounds above, so that each cell lies over its own:
  // change them together.
  Node& left = duo.AddChild("Left", LeftHalf({.right = 6}));
  Node& right = duo.AddChild("Right", RightHalf({.left = 6}));
  view.leftSub = BuildCell(left, "Cell");
  view.rightSub = BuildCell(right, "Cell");
  // The body is 776 wide, so these insets leave 376, close to the 382 of a duo half, and the same
  // cell fits both.
  Node& solo = body.AddChild("Solo", Stretch({200, 0, 200, 0}));
  view.soloContainer = solo;
  view.soloSub = BuildCell(solo, "Cell");

  Node& header = root.AddChild("Header", TopBand(kHeaderHeight));
  view.title = Label(header, "Title", "", theme::kHeading.In(theme::kGold), TopBand(48, 14, 90));
  Node& time = Decoration(header, "Time", {kFullyRound, theme::kRubyFill, {1.5f, theme::kIvory}},
                          BottomCenter({0, 10}, {210, 40}))
                   .GetNode();
  Node& line = Row(time, "Line", Stretch(), theme::kSpaceSmall);
  Icon(line, icons::kTimer, Centered({26, 26}));
  view.timer = BuildTimer<TimerV3Script>(line, "Timer", Centered({140, 34}), theme::kButtonText);
  view.closeButton = CloseButton(root);

  // Stays inactive until the controller's PopupLife has prepared the view.
  node.SetActive(false);
  return view;
}

}  // namespace zedivi::shop
