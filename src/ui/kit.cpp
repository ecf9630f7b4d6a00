/*
 * Assembles screens out of canvas nodes: a builder adds a named child to its parent, attaches
 * components to it and returns the part that the caller may still change. Larger pieces are made
 * from the small ones, so a dialog is a veil and a plate with a column. A button's root node takes
 * the press, while its child "Face" carries the shape and the label. Its colours are worked out
 * afresh from look, selection and interactability whenever one of them changes. Two private
 * components also listen to the screen's size and refit their node.
 */
#include "ui/kit.h"

#include "animbind/button_common.h"
#include "engine/canvas/layout/layout.h"
#include "engine/canvas/screen.h"
#include "engine/canvas/scroll/scroll_view.h"
#include "ui/animator_helpers.h"

namespace zedivi::ui {

Text& Label(Node& parent, std::string name, std::string text, const theme::LabelStyle& style,
            const Placement& placement, TextAlign align) {
  auto& label = parent.AddChild(std::move(name), placement).Add<Text>(std::move(text), style.text);
  label.SetColor(style.color);
  label.SetAlign(align);
  return label;
}

// The style is copied because wrapping is switched on for this label alone. The height of 30 is
// just a start: SizeToContent replaces it with that of the wrapped text.
Text& Paragraph(Node& column, std::string name, std::string text, const theme::LabelStyle& style) {
  theme::LabelStyle wrapping = style;
  wrapping.text.wrap = true;
  auto& label = Label(column, std::move(name), std::move(text), wrapping, Centered({100, 30}));
  label.GetNode().Add<SizeToContent>(ContentFit::Height);
  return label;
}

Text& Icon(Node& parent, const char* glyph, const Placement& placement, Color color) {
  return Label(parent, "Icon", glyph, {theme::kIcon.text, color}, placement);
}

// An empty name never reaches LoadSprite; the image then starts with an empty Sprite.
Image& Picture(Node& parent, std::string name, std::string_view sprite, const Placement& placement) {
  auto& image = parent.AddChild(std::move(name), placement)
                    .Add<Image>(sprite.empty() ? Sprite() : LoadSprite(sprite), ImageFit::Contain);
  image.takesPointer = false;
  return image;
}

Image& Picture(Node& parent, std::string name, Sprite sprite, const Placement& placement) {
  auto& image = parent.AddChild(std::move(name), placement).Add<Image>(std::move(sprite), ImageFit::Contain);
  image.takesPointer = false;
  return image;
}

Node& Felt(Node& parent) {
  Node& felt = parent.AddChild("Felt");
  felt.Add<Image>(LoadSprite("table/felt"));
  auto& grain = felt.AddChild("Grain").Add<Image>(LoadSprite("table/grain"));
  // Tiled, so that the grain repeats over the cloth instead of being stretched to the table's
  // size.
  grain.SetType(ImageType::Tiled);
  grain.takesPointer = false;
  return felt;
}

Shape& Plate(Node& parent, std::string name, const ShapeStyle& style, const Placement& placement) {
  return parent.AddChild(std::move(name), placement).Add<Shape>(style);
}

Shape& Decoration(Node& parent, std::string name, const ShapeStyle& style, const Placement& placement) {
  auto& shape = Plate(parent, std::move(name), style, placement);
  shape.takesPointer = false;
  return shape;
}

Node& HeaderBand(Node& screen, float height) {
  return Plate(screen, "Header", {.fill = theme::kPanelFill, .shadow = theme::kPanelShadow}, TopBand(height)).GetNode();
}

HeaderTitle AddHeaderTitle(Node& header, const char* glyph, std::string text, float width) {
  Node& title = Row(header, "Title", Stretch({200, 0, 200, 0}), theme::kSpaceSnug);
  Text& icon = Icon(title, glyph, Centered({44, 44}), theme::kGold);
  Text& label = Label(title, "Text", std::move(text), theme::kTitle, Centered({width, 48}));
  label.GetNode().Add<SizeToContent>(ContentFit::Width);
  return {icon, label};
}

Shape& Veil(Node& parent, std::string name) { return Plate(parent, std::move(name), {.fill = theme::kVeil}); }

Node& Row(Node& parent, std::string name, const Placement& placement, float spacing) {
  Node& row = parent.AddChild(std::move(name), placement);
  row.Add<RowLayout>(LineStyle{.spacing = spacing});
  return row;
}

// The hit area lets a drag begin between the children too, and the mask clips what lies outside
// the viewport. The content hangs from the top edge with no height of its own: SizeToContent gives
// it one once the caller has added a layout.
Node& ScrollingContent(Node& parent, std::string name, const Placement& placement) {
  Node& viewport = parent.AddChild(std::move(name), placement);
  viewport.Add<HitArea>();
  viewport.Add<RectMask>();
  Node& content = viewport.AddChild("Content", TopBand(0));
  content.Add<SizeToContent>(ContentFit::Height);
  viewport.Add<ScrollView>().content = content;
  return content;
}

namespace {

/// Keeps its node's viewport as high as the node, within the screen less what the rest of the screen needs.
class ViewportFollowsContent final : public Component {
 public:
  // Sits on the content node but drives the viewport's LayoutElement, so a change of either the
  // content's or the screen's size leads to Refit.
  ViewportFollowsContent(LayoutElement& viewport, float reserved) : viewport_(viewport), reserved_(reserved) {}

 private:
  void OnEnabled() override {
    TheScreen().resized.Connect(*this, [this] { Refit(); });
    Refit();
  }
  void OnResized() override { Refit(); }
  void Refit() {
    // With a screen 1080 high and 300 reserved, content of 500 gives a viewport of 500, while
    // content of 900 is held to 780 and scrolls. The reference is tested first, as the element
    // belongs to another node.
    if (viewport_) viewport_->SetPreferredHeight(std::min(GetNode().Size().y, TheScreen().Size().y - reserved_));
  }

  Ref<LayoutElement> viewport_;
  float reserved_;
};

}  // namespace

Node& ScrollingContentUpTo(Node& parent, std::string name, float reserved) {
  Node& content = ScrollingContent(parent, std::move(name), Centered({100, 100}));
  // The content's parent is the viewport. Its new LayoutElement passes the preferred height to the
  // column around it, so the 100 by 100 placement is a mere starting size.
  content.Add<ViewportFollowsContent>(content.Parent()->Add<LayoutElement>(), reserved);
  return content;
}

Text& ChipsAmount(Node& parent, std::string name, const Placement& placement, const theme::LabelStyle& style,
                  Ref<Node>* chip) {
  Node& row = Row(parent, std::move(name), placement, theme::kSpaceSmall);
  // Chip and label are both sized from the text: at a text size of 40 the chip is 46 wide and the
  // label 56 high.
  const float side = style.text.size * 1.15f;
  Node& picture = Picture(row, "Chip", "chips/chip", Centered({side, side})).GetNode();
  if (chip) *chip = picture;
  auto& amount = Label(row, "Amount", "", style, Centered({40, style.text.size * 1.4f}));
  // The amount starts empty and is filled in by the caller; a width that follows the text keeps
  // chip and digits together as the number grows.
  amount.GetNode().Add<SizeToContent>(ContentFit::Width);
  return amount;
}

Node& Dialog(Node& root, float width) {
  // The veil has to come first: later siblings are drawn over earlier ones, and the panel must lie
  // on top.
  Veil(root);
  return DialogPanel(root, width);
}

Node& DialogPanel(Node& root, float width) {
  Node& panel = Plate(root, "Panel", theme::kPopupShape, Centered({width, 200})).GetNode();
  panel.Add<ColumnLayout>(LineStyle{.spacing = theme::kSpace, .padding = {28, 28, 28, 30}, .stretch = true});
  panel.Add<SizeToContent>(ContentFit::Height);
  return panel;
}

Event<>& KitButton::Clicked() {
  // The sound is connected at the first call and just once, since exchange returns the old flag.
  // It is therefore connected ahead of the listener that this caller adds. Code that uses
  // `button->onClick` directly, with no call to Clicked, does not wire the sound.
  if (!std::exchange(soundWired_, true)) button->onClick.Connect(*this, [this] { PlaySound(); });
  return button->onClick;
}

void KitButton::SetLook(ButtonLook look) {
  look_ = look;
  Repaint();
}

void KitButton::SetSelected(bool selected) {
  selected_ = selected;
  Repaint();
}

// Reads `button`, `face` and `label` through Repaint, so all three must be set by the time this
// runs.
void KitButton::OnCreated() {
  button->onStateChanged.Connect(*this, &KitButton::Repaint);
  Repaint();
}

namespace {

// Indexed by the numeric value of ButtonLook, so the rows must stay in the order of the
// enumerators, from Primary to Destructive. A new look needs its row at the same position.
constexpr std::pair<ShapeStyle, Color> kLooks[] = {{theme::kGoldButton, theme::kOnGold},
                                                   {theme::kRaisedButton, theme::kIvory},
                                                   {theme::kRubyButton, theme::kIvory},
                                                   {theme::kPaperButton, theme::kInk},
                                                   {theme::kDestructiveButton, theme::kIvory}};

}  // namespace

void PaintLook(Shape& face, Text& label, ButtonLook look) {
  const auto& [style, ink] = kLooks[static_cast<int>(look)];
  face.SetStyle(style);
  label.SetColor(ink);
}

// Selection is tested before interactability, so a current tab that takes no press is still gold
// rather than greyed. `look_` is left alone, and the button returns to it once neither case
// applies.
void KitButton::Repaint() {
  // Bound by value, because the branches below assign to both names and must not touch the shared
  // table.
  auto [style, ink] = kLooks[static_cast<int>(look_)];
  if (selected_) {
    std::tie(style, ink) = kLooks[static_cast<int>(ButtonLook::Primary)];
  } else if (!button->IsInteractable()) {
    std::tie(style, ink) = std::pair(theme::kDisabledButton, theme::kMuted);
  }
  // A round button keeps just the fill of the style chosen above; corners, border and shadow are
  // those of a knob.
  if (round_) style = {kFullyRound, style.fill, theme::kKnobShape.border, {}, theme::kCardShadow};
  face->SetStyle(style);
  label->SetColor(ink);
}

KitButton& TextButton(Node& parent, std::string name, std::string text, ButtonLook look, const Placement& placement) {
  Node& node = parent.AddChild(std::move(name), placement);
  node.Add<HitArea>().minHitSize = kKnobSize;
  // The face stops short of the node's bottom edge by the height of the lip. Its style here is
  // provisional, as SetLook at the end repaints it.
  auto& face = Decoration(node, "Face", theme::kRaisedButton, Stretch({.bottom = theme::kButtonLip}));
  auto& button = node.Add<Button>();
  button.target = face;
  button.face = face.GetNode();
  // White leaves the face's colours as they are, so the switched-off look comes from Repaint alone
  // and is not tinted a second time.
  button.SetColors({.disabled = kWhite});

  auto& script = node.Add<KitButton>();
  script.root = node;
  script.button = button;
  script.punchScale = {-0.03f, -0.03f};
  script.punchDuration = theme::kPress.duration;
  script.face = face;
  script.label = Label(face.GetNode(), "Label", std::move(text), theme::kButtonText, Stretch({8, 0, 8, 0}));
  // Comes after the assignments above, since it repaints at once and dereferences button, face and
  // label.
  script.SetLook(look);
  return script;
}

namespace {

/// Keeps a pointer kind's face and label in their look as its button changes state.
class PointerKitLook final : public Component {
 public:
  // `look` is not overwritten while the button is switched off, so the next state change that
  // makes it interactable brings the old colours back.
  void Repaint() const {
    if (button->IsInteractable()) return PaintLook(*face, *label, look);
    face->SetStyle(theme::kDisabledButton);
    label->SetColor(theme::kMuted);
  }

  Ref<Button> button;
  Ref<Shape> face;
  Ref<Text> label;
  ButtonLook look = ButtonLook::Secondary;
};

template <class Kind>
PointerKitButton<Kind> AddPointerKitButton(Node& parent, std::string name, std::string text, ButtonLook look,
                                           const Placement& placement) {
  Node& node = parent.AddChild(std::move(name), placement);
  node.Add<HitArea>().minHitSize = kKnobSize;
  auto& face = Decoration(node, "Face", theme::kRaisedButton, Stretch({.bottom = theme::kButtonLip}));
  auto& label = Label(face.GetNode(), "Label", std::move(text), theme::kButtonText, Stretch({8, 0, 8, 0}));
  auto& button = AddPointerButton<Kind>(node);
  button.button->face = face.GetNode();
  auto& paint = node.Add<PointerKitLook>();
  paint.button = button.button;
  paint.face = face;
  paint.label = label;
  // The listener is tied to `paint`, the very component that it captures by reference.
  button.button->onStateChanged.Connect(paint, [&paint](ButtonState) { paint.Repaint(); });
  // Finds PointerKitLook on the node, so it must follow the lines that add and fill that
  // component.
  SetLook(button, look);
  return {button, face, label};
}

}  // namespace

// Works on buttons made by AddPointerKitButton: the component is dereferenced without a test, and
// a button from HighlightIconButton has none.
void SetLook(PointerButton& button, ButtonLook look) {
  auto& paint = *button.GetNode().Get<PointerKitLook>();
  paint.look = look;
  paint.Repaint();
}

ButtonLook LookOf(const PointerButton& button) { return button.GetNode().Get<PointerKitLook>()->look; }

OverlayButton AddOverlayButton(Node& parent, std::string name, std::string text, ButtonLook look,
                               const Placement& placement) {
  const auto made = AddPointerKitButton<BaseButtonCanvas>(parent, std::move(name), std::move(text), look, placement);
  Node& overlay = Decoration(made.face.GetNode(), "Pressed", {theme::kButtonRadius, kBlack.WithAlpha(0.25f)}).GetNode();
  // The label is already a child of the face; moving the overlay to index 0 draws it beneath the
  // text, which stays readable while the face darkens.
  overlay.SetSiblingIndex(0);
  made.button.canvasGroup = overlay.Add<CanvasGroup>();
  return made;
}

TintingButton AddTintingButton(Node& parent, std::string name, std::string text, ButtonLook look,
                               const Placement& placement) {
  const auto made = AddPointerKitButton<BaseButtonColor>(parent, std::move(name), std::move(text), look, placement);
  // Just the face is tinted, not the label. White at rest shows the look's own colours unchanged.
  made.button.graphs = {made.face};
  made.button.duration = theme::kPress.duration;
  made.button.colorIdle = kWhite;
  made.button.colorSelected = theme::kPressedTint;
  return made;
}

// The ink is read once, here. A later SetLook recolours face and label but not this pictogram, so
// choose the look first.
Text& AddLeadingIcon(KitButton& button, const char* glyph) {
  button.label->GetNode().SetPlacement(Stretch({68, 0, 28, 0}));
  return Icon(button.face->GetNode(), glyph, LeftBand(48, 16), button.label->GetColor());
}

// The glyph travels through TextButton as the label's text and is then restyled in the icon font.
// The face is stretched over the whole node, which leaves no lip.
KitButton& IconButton(Node& parent, std::string name, const char* glyph, const Placement& placement) {
  auto& script = TextButton(parent, std::move(name), glyph, ButtonLook::Secondary, placement);
  script.round_ = true;
  script.face->GetNode().SetPlacement(Stretch());
  script.label->GetNode().SetPlacement(Stretch());
  // The node's width picks the font size: a knob of 44 gets the small icon, one of 56 the normal
  // one.
  script.label->SetStyle(script.GetNode().Size().x < 56 ? theme::kSmallIcon.text : theme::kIcon.text);
  script.button->sinkDepth = 2;
  // TextButton has already painted the face while `round_` was false, so it must be painted again.
  script.Repaint();
  AnimateButton(*script.button, *animbind::AddAnimator<animbind::ButtonCommon>(script.GetNode()).receiver->animator);
  return script;
}

BaseButtonBackground& HighlightIconButton(Node& parent, std::string name, const char* glyph,
                                          const Placement& placement) {
  Node& node = parent.AddChild(std::move(name), placement);
  node.Add<HitArea>().minHitSize = kKnobSize;
  Node& face = Decoration(node, "Face", theme::kKnobShape).GetNode();
  Node& highlight = Decoration(face, "Highlight", {kFullyRound, kWhite.WithAlpha(0.22f)}).GetNode();
  // Added after the highlight, so that the pictogram is drawn over it.
  auto& icon =
      Label(face, "Label", glyph, {node.Size().x < 56 ? theme::kSmallIcon.text : theme::kIcon.text, theme::kIvory});
  auto& button = AddPointerButton<BaseButtonBackground>(node);
  button.button->face = face;
  button.button->sinkDepth = 2;
  button.background = highlight;
  button.canvasGroup = highlight.Add<CanvasGroup>();
  button.icon = {icon};
  button.duration = theme::kPress.duration;
  button.colorWhite = theme::kIvory;
  button.colorGray = theme::kMist;
  return button;
}

namespace {

/// A panel's close knob, drawn smaller than its press: on a small screen, where units shrink, it grows to the least
/// knob that a thumb finds, from the corner that it keeps, and its cross with it.
class CloseKnobKeepsItsPixels final : public Component {
 public:
  // Remembers the cross's size as it is now, so it must be added after the label has its final
  // style.
  CloseKnobKeepsItsPixels(float side, Text& cross) : side_(side), cross_(cross), crossSize_(cross.Style().size) {}

 private:
  void OnCreated() override {
    TheScreen().resized.Connect(*this, [this] { Refit(); });
    Refit();
  }
  void Refit() {
    // Converts the least size from pixels to units. Were it 36 pixels, with 0.6 pixels to a unit,
    // the knob would be 60 units instead of 44.
    const float side = std::max(side_, theme::kLeastKnobPixels / TheScreen().PixelsPerUnit());
    if (GetNode().Size() == Vec2{side, side}) return;
    GetNode().SetSize({side, side});
    TextStyle style = cross_->Style();
    // Scaled from the remembered size, not the current one, so repeated refits do not add up. A
    // knob grown from 44 to 60 enlarges its cross by about 1.36, and going back to 44 restores it.
    style.size = crossSize_ * side / side_;
    cross_->SetStyle(style);
  }

  float side_;
  Ref<Text> cross_;
  float crossSize_;
};

}  // namespace

KitButton& CloseButton(Node& panel) {
  constexpr float kSide = 44;
  auto& close = IconButton(panel, "Close", icons::kClose, TopRight({14, 14}, {kSide, kSide}));
  // Keeps the panel's column from placing the knob as one of its rows.
  close.GetNode().Add<LayoutElement>().SetIgnored(true);
  close.GetNode().Add<CloseKnobKeepsItsPixels>(kSide, *close.label);
  return close;
}

}  // namespace zedivi::ui
