/*
 * Builds a styled text field on a plate and passes its text on: the field's onEndEdit feeds the
 * manager's validate subject, while the plate listens to the same field to colour its edge.
 */
#include "ui/widgets/input_field.h"

#include "ui/kit.h"

namespace zedivi::ui {

void InputFieldManager::OnCreated() {
  inputField->onEndEdit.Connect(*this, [this](const std::string& text) { validateSubject_.OnNext(text); });
}

InputFieldManager& BuildInputField(Node& parent, std::string name, std::string placeholder, const Placement& placement,
                                   const char* glyph) {
  auto& plate = Plate(parent, std::move(name), theme::kFieldShape, placement);
  // Drawn lower, it takes a press like a button.
  plate.minHitSize = kKnobSize;
  Node& node = plate.GetNode();
  // With a glyph, the right inset equals the 56 of the icon's band, so the text stops short of it.
  auto& field = node.Add<TextField>(TextStyle{.size = 22}, Insets{.left = 20, .right = glyph ? 56.f : 20.f});
  field.Label().SetColor(theme::kIvory);
  field.Caret().SetColor(theme::kGold);
  field.Selection().SetColor(theme::kGold.WithAlpha(0.35f));
  field.Placeholder().SetColor(theme::kMuted);
  field.Placeholder().SetText(std::move(placeholder));
  if (glyph) Label(node, "Icon", glyph, {theme::kSmallIcon.text, theme::kMist}, RightBand(56));

  const auto rest = [&plate] { plate.SetBorder(theme::kFieldShape.border); };
  field.onBeginEdit.Connect(plate, [&plate] { plate.SetBorder(theme::kSelectedEdge); });
  field.onEndEdit.Connect(plate, rest);
  // Disabling the field restores the edge too, so the gold does not hang on onEndEdit alone.
  field.BecameDisabled().Subscribe(plate, rest);

  auto& manager = node.Add<InputFieldManager>();
  // OnCreated dereferences this, so it must be set before that runs.
  manager.inputField = field;
  return manager;
}

}  // namespace zedivi::ui
