#pragma once

#include "engine/canvas/text_field.h"
#include "engine/rx/subject.h"

namespace zedivi::ui {

/// Publishes a field's text each time that its editing ends, confirmed or not.
class InputFieldManager : public Component {
 public:
  TextField& InputField() const { return *inputField; }

  Ref<TextField> inputField;
  Subject<std::string> OnValidate;
  /// For the field's owner to feed: the manager never does.
  Subject<std::string> OnAbort, OnLeaveInputField;
  Property<bool> IsEditing{false};

 private:
  void OnCreated() override;
};

/// The engine has one kind of field, which never reads what is typed as tags.
using RichTextInputFieldManager = InputFieldManager;

/// A dark field whose edge turns gold while it is edited, with an optional pictogram at its right end.
InputFieldManager& BuildInputField(Node& parent, std::string name, std::string placeholder, const Placement& placement,
                                   const char* glyph = nullptr);

}  // namespace zedivi::ui
