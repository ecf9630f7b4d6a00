/*
 * Builds the editor's window: the preview with the random and reinit buttons on the left, and the
 * layers, the sub-menu, the scrolling list and the save button on the right. Installing only
 * registers a lazy panel, and BuildEditor runs when that panel is built. Each part binds its
 * widgets in the container under the ids from the streams' header, and also sets those the lobby's
 * streams wait for into their Late holders. The panel's own installer runs last, when these
 * bindings are in place.
 */
#include "clubs/coat_of_arms/editor/editor_view.h"

#include "animbind/binding.h"
#include "animbind/btn_shapes_colors_animator.h"
#include "animbind/canvas_coat_of_arm_editor_controller.h"
#include "clubs/coat_of_arms/editor/editor_controllers.h"
#include "clubs/coat_of_arms/editor/editor_list.h"
#include "clubs/coat_of_arms/editor/editor_streams.h"
#include "engine/di/container.h"
#include "engine/di/late.h"
#include "foundation/localization/localize.h"
#include "lists/item_async_list.h"
#include "lists/list_view.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/popups/popup_config.h"
#include "ui/screen_host.h"
#include "ui/theme.h"

namespace zedivi::clubs::editor {
namespace {

namespace theme = ui::theme;
using ui::ButtonLook;
using ui::KitButton;

// Sets both the width of a column and, through the rows, the height of the list.
constexpr float kItemSide = 112;
constexpr float kItemGap = 12;
// One column and the gap after it: 112 + 12 = 124.
constexpr float kColumnPitch = kItemSide + kItemGap;
/// How far the widest window reaches, for the column views that the list must have.
constexpr float kWidestList = 2400;
// The left part starts at 24 and is 340 - 24 = 316 wide, so it ends at 340; the right part starts
// at 364, leaving a gap of 24.
constexpr float kLeftColumn = 340;
// The width is what a button prefers; on a narrow screen the row may shrink it down to
// kLayerMinWidth.
constexpr Vec2 kLayerButton{200, theme::kTouchTarget};
/// The least that three layers and two kinds of choice keep, side by side, beside the preview of a 4:3 screen.
constexpr float kLayerMinWidth = 130;
constexpr Vec2 kSubButton{220, theme::kTouchTarget};
constexpr float kSubMinWidth = 180;

void BindButton(KitButton& button, const char* id) {
  Container& context = button.GetNode().Context();
  // The kit button and the plain button inside it share one id; their different types keep the two
  // bindings apart.
  context.BindInstance(button).As<ui::IBaseButton>().WithId(id);
  context.BindInstance(*button.button).WithId(id);
}

/// What the lobby's streams wait for of the editor.
template <class View>
void SetLate(Container& context, const char* id, View& view) {
  // The Late holder must already be bound under this id. View is part of what is looked up, so
  // callers holding a KitButton name ui::IBaseButton explicitly; deduction would ask for a
  // Late<KitButton> instead.
  context.Resolve<Late<View>>(id).Set(view);
}

/// One choice of a group, gold while chosen: the chosen one takes no tap.
Button& Segment(Node& parent, std::string name, std::string text, const char* glyph, const Placement& placement) {
  Node& node = parent.AddChild(std::move(name), placement);
  node.Add<HitArea>().minHitSize = ui::kKnobSize;
  Shape& face = ui::Decoration(node, "Face", {theme::kButtonRadius, theme::kRaisedFill, theme::kButtonEdge}, Stretch());
  // With a glyph the text starts at 60, just past the icon, which ends at 16 + 40 = 56; without
  // one it starts at 8.
  Text& label =
      ui::Label(face.GetNode(), "Label", std::move(text), theme::kButtonText, Stretch({glyph ? 60.f : 8.f, 0, 8, 0}));
  Text* icon = glyph ? &ui::Icon(face.GetNode(), glyph, LeftBand(40, 16)) : nullptr;
  auto& button = node.Add<Button>();
  button.target = face;
  button.SetColors({.disabled = kWhite});
  // Being disabled is how a segment is marked as chosen, so whoever chooses one does it by
  // disabling its button. The captured face, label and icon lie under the button's own node. The
  // icon is null for a segment without a glyph.
  button.onStateChanged.Connect(button, [&face, &label, icon](ButtonState state) {
    const bool chosen = state == ButtonState::Disabled;
    face.SetStyle({theme::kButtonRadius, chosen ? theme::kGoldFill : theme::kRaisedFill, theme::kButtonEdge});
    label.SetColor(chosen ? theme::kOnGold : theme::kIvory);
    if (icon) icon->SetColor(chosen ? theme::kOnGold : theme::kIvory);
  });
  return button;
}

/// One entry: its picture, its price while locked, and a border while chosen.
ClubsCoatOfArmItemExposer& BuildItem(Node& column, int row) {
  // Rows are 124 apart, so row 0 sits at 0 and row 1 at 124.
  Node& node = ui::Plate(column, "Item" + std::to_string(row), theme::kRowShape,
                         TopCenter({0, row * (kItemSide + kItemGap)}, {kItemSide, kItemSide}))
                   .GetNode();
  auto& item = node.Add<ClubsCoatOfArmItemExposer>();
  auto& button = node.Add<Button>();
  button.onClick.Connect(item, &ClubsCoatOfArmItemExposer::OnClicked);
  item.image = node.AddChild("Picture", Stretch(10)).Add<Image>(Sprite(), ImageFit::Contain);
  // The picture covers most of the item, so it must let the pointer through to the button.
  item.image->takesPointer = false;
  Node& price = ui::Plate(node, "Price", theme::kCounterShape, BottomCenter({0, 6}, {kItemSide - 12, 30})).GetNode();
  item.priceContainer = price;
  Ref<Node> chip;
  item.priceValue = ui::ChipsAmount(price, "Chips", Stretch(), theme::kBadgeText, &chip);
  // The negative stretch pushes the frame out by 3 on each side, the same as the border's width.
  // It starts hidden, as a new item is not yet chosen.
  item.selectedBorder =
      ui::Decoration(node, "Selected", {theme::kRowRadius, kTransparent, {3, theme::kGold}}, Stretch(-3)).GetNode();
  item.selectedBorder->SetActive(false);
  return item;
}

ClubsCoatOfArmColumnExposer& BuildColumn(Node& slot) {
  auto& column = slot.Add<ClubsCoatOfArmColumnExposer>();
  // Items are added from the top down, so an index in allItems is also the row.
  for (int row = 0; row < ClubsCoatOfArmEditorListController::ClubsCoatOfArmsColumnSize; ++row) {
    column.allItems.emplace_back(BuildItem(slot, row));
  }
  return column;
}

/// The three layers, side by side, and the marker under the chosen one.
void BuildLayers(Node& right) {
  Container& context = right.Context();
  Node& menu = right.AddChild("TopMenu", TopBand(theme::kTouchTarget, 0));
  // The three share the room of a narrow screen.
  menu.Add<RowLayout>(LineStyle{.spacing = theme::kSpaceSnug, .align = {0, 0.5f}});
  struct Layer {
    const char* id;
    const char* name;
    const char* key;
  };
  const Layer kLayers[] = {{kShapeButton, "ShapeBackColor", "CLUB_COAT_OF_ARMS_EDITOR_LAYER_SHAPE"},
                           {kPatternButton, "Pattern", "CLUB_COAT_OF_ARMS_EDITOR_LAYER_PATTERN"},
                           {kDecorationButton, "Decoration", "CLUB_COAT_OF_ARMS_EDITOR_LAYER_SYMBOL"}};
  // The rail starts 6 below the buttons and is 6 high, so it ends at the touch target plus 12.
  Node& rail = right.AddChild("LineTriangle", TopBand(6, theme::kTouchTarget + 6));
  // The marker is 130 - 40 = 90 wide, narrower than a layer button at its smallest.
  Node& marker = ui::Decoration(rail, "Marker", {3, theme::kGoldFill}, Centered({kLayerMinWidth - 40, 6})).GetNode();
  auto& triangle = marker.Add<ui::TriangleManager>();
  triangle.thisTransform = marker;
  triangle.timeTravel = theme::kPageTurn.duration;
  context.BindInstance(triangle).WithId(kLayerMarker);
  for (const Layer& layer : kLayers) {
    Button& button = Segment(menu, layer.name, Localize(layer.key), nullptr, Centered(kLayerButton));
    button.GetNode().Add<LayoutElement>(LayoutWish{.preferred = kLayerButton.x, .min = kLayerMinWidth});
    // The plain binding serves injection by id inside the editor; the Late holder set next reaches
    // the lobby's streams, which exist before this button.
    context.BindInstance(button).WithId(layer.id);
    SetLate(context, layer.id, button);
    // The marker's stops follow the order of kLayers: shape at 0, pattern at 1, decoration at 2.
    // Reordering that array reorders the stops too.
    triangle.pos.emplace_back(button.GetNode());
  }
}

/// Textures or colours of the layer, and the list of them.
void BuildChoices(Node& right) {
  Container& context = right.Context();
  // Leaves 10 below the marker's rail, which ends at the touch target plus 12.
  constexpr float kTop = theme::kTouchTarget + 22;
  // The bottom inset keeps the save button's row free, with 16 above it.
  Node& elems = right.AddChild("ListElems", Stretch({0, kTop, 0, theme::kTouchTarget + 16}));
  Node& sub = elems.AddChild("MenuShapesColors", TopBand(theme::kTouchTarget, 0));
  sub.Add<RowLayout>(LineStyle{.spacing = theme::kSpaceLarge, .align = {0, 0.5f}});
  const std::pair<const char*, const char*> kSubs[] = {{kSubShapesButton, "CLUB_COAT_OF_ARMS_EDITOR_SHAPES"},
                                                       {kSubColorsButton, "CLUB_COAT_OF_ARMS_EDITOR_COLORS"}};
  for (const auto& [id, key] : kSubs) {
    // Going through string_view compares the text of the ids, not the addresses of the arrays.
    const bool colours = std::string_view(id) == kSubColorsButton;
    Button& button = Segment(sub, colours ? "Colors" : "Shapes", Localize(key),
                             colours ? ui::icons::kPalette : ui::icons::kCards, Centered(kSubButton));
    button.GetNode().Add<LayoutElement>(LayoutWish{.preferred = kSubButton.x, .min = kSubMinWidth});
    context.BindInstance(button).WithId(id);
    SetLate(context, id, button);
    auto binding = animbind::AddAnimator<animbind::BtnShapesColorsAnimator>(button.GetNode());
    // The animator's receiver shares the button's id, so each sub-menu button can be paired with
    // its own animator.
    context.BindInstance(*binding.receiver).WithId(id);
  }

  // Room for two rows, the gap between them and 8 to spare: 2 * 112 + 12 + 8 = 244. The row count
  // is written out here, so it must be kept in step with ClubsCoatOfArmsColumnSize.
  constexpr float kListHeight = 2 * kItemSide + kItemGap + 8;
  // Enough column views for the widest window, moved from one end to the other as the list scrolls.
  const lists::ListShape shape{.vertical = false,
                               .pitch = static_cast<int>(kColumnPitch),
                               .views = static_cast<int>(kWidestList / kColumnPitch) + 2};
  // The shape above comes to 21 views: 2400 / 124 is about 19.35, cut to 19, plus two. Together
  // they span 21 * 124 = 2604, more than the widest window. Each view is a slot that BuildColumn
  // fills once with its items.
  const auto list = lists::AssembleList<ClubsCoatOfArmEditorAssetsList, ClubsCoatOfArmEditorAssetsManagerList>(
      elems, "List", TopBand(kListHeight, theme::kTouchTarget + 16), shape,
      [](Node& slot) -> ClubsCoatOfArmColumnExposer& { return BuildColumn(slot.AddChild("Column", Stretch())); });
  // The columns keep inside the list and arrive in place; those after one that leaves glide into its gap.
  list.frame.scroll.movement = ScrollMovement::Elastic;
  list.views.addAnimation = false;
  // Joins the list of models to the views that show it.
  list.models.views = list.views;
  context.BindInstance(list.models).WithId(kList);
  context.BindInstance(list.views).WithId(kList);
  context.BindInstance(list.frame.scroll).WithId(kList);
  // The same views get a second binding, by interface and under the columns' id, as the concrete
  // type is already bound under kList.
  context.BindInstance(list.views).As<IClubsCoatOfArmColumns>().WithId(kColumns).WithoutSelf();
  // The interface is named so that the holder filled is the one the clicked-assets stream waits
  // on.
  SetLate<IClubsCoatOfArmColumns>(context, kColumns, list.views);
}

/// The preview, and the buttons that change all three layers at once.
void BuildLeft(Node& body) {
  Container& context = body.Context();
  Node& left = body.AddChild("Left", LeftBand(kLeftColumn - 24, 24));
  Node& stage = ui::Plate(left, "Stage", theme::kPlateShape, TopBand(300, 0)).GetNode();
  Image& preview = stage.AddChild("CoatOfArms", Stretch(16)).Add<Image>(Sprite(), ImageFit::Contain);
  // The preview is only for looking at and takes no taps.
  preview.takesPointer = false;
  context.BindInstance(preview).WithId(kPreview);

  // Stands one touch target and 16 above the bottom, which leaves the reinit button its place
  // below.
  KitButton& random = ui::TextButton(left, "Random", Localize("CLUB_COAT_OF_ARMS_EDITOR_RANDOM"), ButtonLook::Secondary,
                                     BottomBand(theme::kTouchTarget, theme::kTouchTarget + 16));
  ui::AddLeadingIcon(random, ui::icons::kShuffle);
  BindButton(random, kRandomButton);
  SetLate<ui::IBaseButton>(context, kRandomButton, random);
  KitButton& reinit = ui::TextButton(left, "Reinit", Localize("CLUB_COAT_OF_ARMS_EDITOR_REINIT"), ButtonLook::Secondary,
                                     BottomBand(theme::kTouchTarget, 0));
  ui::AddLeadingIcon(reinit, ui::icons::kReplay);
  BindButton(reinit, kReinitButton);
  SetLate<ui::IBaseButton>(context, kReinitButton, reinit);
}

void BuildSave(Node& right) {
  Container& context = right.Context();
  KitButton& save = ui::TextButton(right, "Save", Localize("CLUB_COAT_OF_ARMS_EDITOR_SAVE"), ButtonLook::Primary,
                                   BottomRight({0, 0}, {420, theme::kTouchTarget}));
  // Save takes no tap until something enables it, so an editor just built can't send a request.
  save.SetInteractable(false);
  BindButton(save, kSaveButton);
  SetLate<ui::IBaseButton>(context, kSaveButton, save);
  // Button, label and chip are bound under the save id, told apart by type, so the label's text
  // and the chip can be changed from outside this function.
  context.BindInstance(*save.label).WithId(kSaveButton);
  // The text starts at 64, clear of the chip, which ends at 24 + 32 = 56.
  save.label->GetNode().SetPlacement(Stretch({64, 0, 16, 0}));
  Image& chip = ui::Picture(save.face->GetNode(), "Chip", "chips/chip", MiddleLeft({24, 0}, {32, 32}));
  // The chip starts hidden but keeps its place, so showing it later does not move the label.
  chip.GetNode().SetActive(false);
  context.BindInstance(chip).WithId(kSaveButton);
}

void BuildEditor(ui::FullscreenPopupScript& fullscreen) {
  Node& root = fullscreen.GetNode();
  Container& context = root.Context();
  context.BindInstance(root).WithId(kRoot);
  context.BindInstance(fullscreen).WithId(kRoot);
  // One popup under two ids: the layer stream hears it being enabled through kRoot, and the
  // open-or-close stream hears its close event through kFullscreenPopup.
  context.BindInstance(fullscreen).WithId(kFullscreenPopup);
  ui::Veil(root);

  Node& window = ui::Plate(root, "Window", theme::kPanelShape, Stretch(theme::kScreenMargin)).GetNode();
  ui::Label(window, "Title", Localize("CLUB_COAT_OF_ARMS_EDITOR_TITLE"), theme::kTitle, TopLeft({24, 16}, {600, 44}),
            TextAlign::Left);
  KitButton& close = ui::IconButton(window, "Close", ui::icons::kClose, TopRight({12, 8}, ui::kKnobSize));
  context.BindInstance(close).As<ui::IBaseButton>().WithId(kClose);
  SetLate<ui::IBaseButton>(context, kClose, close);
  SetLate(context, kRoot, fullscreen);
  SetLate(context, kFullscreenPopup, fullscreen);

  // The title ends at 16 + 44 = 60, so the body begins 12 below it.
  Node& body = window.AddChild("Body", Stretch({0, 72, 0, 24}));
  BuildLeft(body);
  Node& right = body.AddChild("Content", Stretch({kLeftColumn + 24, 0, 24, 0}));
  BuildLayers(right);
  BuildChoices(right);
  BuildSave(right);

  auto binding = animbind::AddAnimator<animbind::CanvasCoatOfArmEditorController>(root);
  context.BindInstance(*binding.receiver);
  context.BindInstance(*binding.events);

  // Comes after all the parts, so that what it installs can find the widgets above by their ids.
  CoatOfArmEditorPanelInstaller::InstallBindings(context);
}

}  // namespace

void InstallCoatOfArmEditor(ui::ScreenHost& host) {
  // Nothing is built here; the host only keeps BuildEditor for later.
  const ui::LazyPanel panel = host.AddLazyPanel({.name = "CoatOfArmsEditor"}, BuildEditor);
  // Bound at the host's root, where the open-or-close stream gets the panel to build it at an
  // opening tap.
  host.Root().Context().Bind<CoatOfArmEditorPanel>(panel);
}

}  // namespace zedivi::clubs::editor
