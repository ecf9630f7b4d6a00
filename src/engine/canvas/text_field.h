#pragma once

#include <string>

#include "engine/canvas/input/input.h"
#include "engine/canvas/text.h"
#include "engine/scene/placement.h"

namespace zedivi::inline engine {

class Shape;

/// One line of typed text. It makes its own label, placeholder and caret inside `padding`; the background is a graphic
/// that the builder puts on the same node. What is typed is never read as tags.
class TextField : public Component, public IPressHandler, public IKeyboardHandler {
 public:
  explicit TextField(TextStyle style = {}, Insets padding = {16, 0, 16, 0});

  const std::string& GetText() const { return label_.GetText(); }
  /// Cut to the limit. Raises `onValueChanged` if it differs.
  void SetText(const std::string& text);

  Text& Label() const { return label_; }
  /// Shown while the field is empty.
  Text& Placeholder() const { return placeholder_; }
  Shape& Caret() const { return caret_; }
  /// Drawn over the text while all of it is selected.
  Shape& Selection() const { return selection_; }

  bool IsInteractable() const { return interactable_; }
  /// Switching it off ends the editing.
  void SetInteractable(bool interactable);
  bool AcceptsPress() const override;

  bool IsEditing() const { return editing_; }
  /// Takes the keyboard, with the caret at the end.
  void StartEditing();
  /// As leaving the field does.
  void StopEditing();
  /// While editing, selects the whole text: what is typed next, or a deletion, replaces it. Moving the caret drops
  /// the selection.
  void SelectAll();
  bool AllSelected() const { return allSelected_; }

  /// In UTF-16 units; 0 for none.
  int characterLimit = 0;
  bool readOnly = false;
  bool digitsOnly = false;

  Event<std::string> onValueChanged;
  Event<> onBeginEdit;
  /// The player confirmed; `onEndEdit` follows.
  Event<std::string> onSubmit;
  /// The player confirmed or left the field. Not raised when the field is disabled or hidden.
  Event<std::string> onEndEdit;

 protected:
  void OnDisabled() override { Abandon(); }
  void OnResized() override;

 private:
  void OnPointerClick(const PointerEvent& event) override;
  void OnKey(Key key) override;
  void OnTextTyped(const std::string& text) override;
  void OnKeyboardLost() override;

  /// Ends the editing without an event.
  void Abandon();
  void Replace(size_t from, size_t to, const std::string& with);
  /// The byte offsets at which the caret can stand, each with its distance from the start of the line.
  std::vector<std::pair<size_t, float>> Stops() const;
  size_t Neighbour(int direction) const;
  void MoveCaret(size_t offset);
  void Deselect();
  void Blink(bool shown);

  Node& viewport_;
  Text& placeholder_;
  Text& label_;
  Shape& caret_;
  Shape& selection_;
  bool interactable_ = true;
  bool editing_ = false;
  bool allSelected_ = false;
  size_t caretOffset_ = 0;
  float scroll_ = 0;
  Subscription blinking_;
};

}  // namespace zedivi::inline engine
