#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "foundation/components/component_disposable.h"
#include "foundation/sound/sound_manager_script.h"
#include "ui/widgets/user_avatar.h"

namespace zedivi::lobby {

class CanvasLobbyMenuTopScript;

/// The menu behind the top bar's last button.
class BurgerPanelScript final : public ComponentDisposable {
 public:
  bool Open() const { return open_; }
  void ToggleMenu();
  /// Silently.
  void CloseMenu();
  void ContactSupport();
  void SetUserInfo(const std::string& playerName);
  void SetUserAvatar(const users::AvatarSpriteInfo& info) { profilAvatar->SetAvatarInfo(info); }

  Ref<Text> appVersion, profilText;
  Ref<ui::UserAvatarExposer> profilAvatar;
  Ref<Animator> animator, buttonAnimator;
  Ref<Button> toSupportButton;
  Ref<CanvasLobbyMenuTopScript> canvasLobbyMenuTopScript;

 private:
  void MyInitialize() override;

  InjectOptional<SoundManagerScript> soundManagerScript_;
  bool open_ = false;
};

}  // namespace zedivi::lobby
