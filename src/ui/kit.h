#pragma once

#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/canvas/text.h"
#include "engine/scene/node.h"
#include "foundation/localization/localize.h"
#include "ui/buttons/base_buttons.h"
#include "ui/icons.h"
#include "ui/theme.h"

// The pieces that every screen is made of. Each adds one named child to `parent`.

namespace zedivi::ui {

// Drawing order of what lies over a scene.
inline constexpr int kPanelOrder = 10;
inline constexpr int kSpinnerOrder = 20;
/// What announces itself over the screens and the spinner, under the popups, which show over it.
inline constexpr int kNoticeOrder = 25;
inline constexpr int kPopupOrder = 30;

Text& Label(Node& parent, std::string name, std::string text, const theme::LabelStyle& style,
            const Placement& placement = Stretch(), TextAlign align = TextAlign::Center);
/// A wrapping label for a column: as high as its text.
Text& Paragraph(Node& column, std::string name, std::string text, const theme::LabelStyle& style = theme::kBody);
Text& Icon(Node& parent, const char* glyph, const Placement& placement = Stretch(), Color color = theme::kIvory);

/// Keeps its aspect, and lets the pointer through. An empty name leaves the sprite for later.
Image& Picture(Node& parent, std::string name, std::string_view sprite, const Placement& placement = Stretch());
/// The same, with a sprite already loaded, for a picture repeated many times.
Image& Picture(Node& parent, std::string name, Sprite sprite, const Placement& placement = Stretch());
/// The table's green cloth, over all of `parent`.
Node& Felt(Node& parent);
/// Stops the pointer.
Shape& Plate(Node& parent, std::string name, const ShapeStyle& style, const Placement& placement = Stretch());
/// Lets the pointer through.
Shape& Decoration(Node& parent, std::string name, const ShapeStyle& style, const Placement& placement = Stretch());

/// Darkens all that is behind, and stops the pointer.
Shape& Veil(Node& parent, std::string name = "Veil");

/// Children side by side, centred.
Node& Row(Node& parent, std::string name, const Placement& placement, float spacing = theme::kSpaceSnug);
/// A view that scrolls up and down. Gives its content, which is as high as the layout that the caller adds to it.
Node& ScrollingContent(Node& parent, std::string name, const Placement& placement);
/// A scrolling view for a group's column: as high as its content, but no higher than the screen less `reserved`, past
/// which its content scrolls. Gives the content, to which the caller adds its layout.
Node& ScrollingContentUpTo(Node& parent, std::string name, float reserved);
/// A chip and an amount; gives the amount's label, and the chip's picture to a caller that asks for it.
Text& ChipsAmount(Node& parent, std::string name, const Placement& placement,
                  const theme::LabelStyle& style = theme::kHeading, Ref<Node>* chip = nullptr);

/// A full-size screen's "Header": a band `height` high across its top, on the panels' colour and with their shadow.
Node& HeaderBand(Node& screen, float height);
/// The header's "Title", centred: a gold pictogram, then the text, as wide as it needs up to `width`.
struct HeaderTitle {
  Text& icon;
  Text& text;
};
HeaderTitle AddHeaderTitle(Node& header, const char* glyph, std::string text, float width);

/// Adds a "Veil" over all that is behind, and a "Panel" in the middle that is as high as the column of its children.
/// Gives the panel.
Node& Dialog(Node& root, float width = 560);
/// The panel of `Dialog` alone, for a caller that makes its own veil first.
Node& DialogPanel(Node& root, float width = 560);

/// `Destructive` is a secondary button edged in red: the way to what cannot be undone, where the gold one stays.
enum class ButtonLook { Primary, Secondary, Danger, Paper, Destructive };

/// Gives a face and its label the colours of a look, for a button of another kind than `KitButton`.
void PaintLook(Shape& face, Text& label, ButtonLook look);

/// A button that stands on a lip, sinks when pressed and fades when it is switched off.
class KitButton final : public BaseButtonScale {
 public:
  /// Raised at the very click, with the sound.
  Event<>& Clicked();
  void SetLook(ButtonLook look);
  ButtonLook Look() const { return look_; }
  /// A tab that shows it is the current one: gold, also while it takes no press.
  void SetSelected(bool selected);
  void SetLabel(std::string text) { label->SetText(std::move(text)); }

  Ref<Shape> face;
  Ref<Text> label;

 private:
  void OnCreated() override;
  void Repaint();

  ButtonLook look_ = ButtonLook::Secondary;
  bool selected_ = false;
  bool round_ = false;
  bool soundWired_ = false;

  friend KitButton& IconButton(Node&, std::string, const char*, const Placement&);
};

KitButton& TextButton(Node& parent, std::string name, std::string text, ButtonLook look, const Placement& placement);

/// A kit button's face and label on a button of one of the pointer kinds, which gives the pressed look; switched off,
/// it takes the kit's look of a button that takes no press.
template <class Kind>
struct PointerKitButton {
  Kind& button;
  Shape& face;
  Text& label;
};
/// Paints a pointer kind's kit button again in that look, which it keeps while it takes presses.
void SetLook(PointerButton& button, ButtonLook look);
ButtonLook LookOf(const PointerButton& button);
/// Darkens its face under an overlay while pressed, also when it is switched off.
using OverlayButton = PointerKitButton<BaseButtonCanvas>;
OverlayButton AddOverlayButton(Node& parent, std::string name, std::string text, ButtonLook look,
                               const Placement& placement);
/// Tints its face while pressed.
using TintingButton = PointerKitButton<BaseButtonColor>;
TintingButton AddTintingButton(Node& parent, std::string name, std::string text, ButtonLook look,
                               const Placement& placement);
/// Sets a pictogram before a wide button's label, in the label's ink.
Text& AddLeadingIcon(KitButton& button, const char* glyph);
KitButton& IconButton(Node& parent, std::string name, const char* glyph, const Placement& placement);
/// A round knob with a pictogram, over which a highlight grows out of its middle line while it is pressed.
BaseButtonBackground& HighlightIconButton(Node& parent, std::string name, const char* glyph,
                                          const Placement& placement);
/// The cross in a panel's upper right corner, outside any layout.
KitButton& CloseButton(Node& panel);

inline constexpr Vec2 kButtonSize{220, theme::kTouchTarget};
inline constexpr Vec2 kKnobSize{theme::kTouchTarget, theme::kTouchTarget};

inline void Show(Component& view, bool shown) { view.GetNode().SetActive(shown); }

}  // namespace zedivi::ui
