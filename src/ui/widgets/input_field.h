#pragma once

#include "engine/canvas/text_field.h"
#include "engine/rx/subject.h"

namespace zedivi::ui {

/// Publishes a field's text each time that its editing ends, confirmed or not.
class InputFieldManager : public Component {
 public:
  TextField& InputField() const { return *inputField; }
  Property<bool>& IsEditing() { return isEditing_; }
  Subject<std::string>& OnValidate() { return validateSubject_; }
  /// For the field's owner to feed: the manager never does.
  Subject<std::string>& OnAbort() { return abortSubject_; }
  Subject<std::string>& OnLeaveInputField() { return leaveInputFieldSubject_; }
  /// Once, as the manager goes.
  Observable<Unit> Cancelled() const { return cancelSubject_.AsObservable(); }

  Ref<TextField> inputField;
  // Settings that a field carries and that the manager gives no behaviour of its own.
  bool StopEditingOnValidate = false;
  bool ClearOnEndEditing = false;
  bool AllowEmptyValidate = false;
  /// None below 0.
  int MaximumCharacters = -1;

 private:
  void OnCreated() override;
  void OnDestroyed() override { cancelSubject_.OnNext(); }

  Property<bool> isEditing_{false};
  Subject<std::string> abortSubject_;
  Subject<std::string> validateSubject_;
  Subject<std::string> leaveInputFieldSubject_;
  Subject<Unit> cancelSubject_;
};

/// The engine has one kind of field, which never reads what is typed as tags.
using RichTextInputFieldManager = InputFieldManager;

/// A dark field whose edge turns gold while it is edited, with an optional pictogram at its right end.
InputFieldManager& BuildInputField(Node& parent, std::string name, std::string placeholder, const Placement& placement,
                                   const char* glyph = nullptr);

}  // namespace zedivi::ui
