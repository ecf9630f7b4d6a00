#pragma once

#include "engine/scene/node.h"

namespace zedivi::inline engine {
class Text;
}
namespace zedivi::inline foundation {
class AbstractConfigAsset;
}
namespace zedivi::animbind {
class CanvasLoginScreenControllerReceiver;
}
namespace zedivi::ui {
class KitButton;
class PopupModalV2;
}  // namespace zedivi::ui

namespace zedivi::signin {

class LoginManager;

/// Welcomes a new player with the chips that came with the account. The sign-in goes on once it has gone.
class CanvasFirstLoginScript final : public Component {
 public:
  Ref<ui::PopupModalV2> popupModalV2;
  Ref<Text> textMain;
  Ref<Text> textButton;
  Ref<ui::KitButton> closeButton;

 private:
  void OnEnabled() override;
  void OnStart() override;

  Inject<LoginManager> loginManager_;
  Inject<AbstractConfigAsset> config_;
};

/// Asks whether to leave this device's account for the one that the partner is linked to.
class CanvasLoginConfirmSwitchAccountScript final : public Component {
 public:
  /// Closes it; `answered` follows once it has gone.
  void Answer(bool accepted);
  void OnClosed();

  Ref<animbind::CanvasLoginScreenControllerReceiver> animatorReceiver;
  Event<bool> answered;

 private:
  void OnEnabled() override;

  std::optional<bool> answer_;
};

/// "FirstLogin", empty and inactive until `BuildFirstLogin` fills it; it opens when it is activated.
Node& AddFirstLoginCanvas(Node& parent);
CanvasFirstLoginScript& BuildFirstLogin(Node& root);
/// "SwitchAccount", empty and inactive until `BuildSwitchAccountConfirmation` fills it, at the manager's first
/// question; it opens when it is activated.
Node& AddSwitchAccountCanvas(Node& parent);
CanvasLoginConfirmSwitchAccountScript& BuildSwitchAccountConfirmation(Node& root, LoginManager& loginManager);

}  // namespace zedivi::signin
