#pragma once

#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "users/avatars/avatar_sprite_info.h"

namespace zedivi::ui {

/// A player's picture, inside the player's frame if there is one.
class UserAvatarExposer final : public Component {
 public:
  void SetAvatarInfo(const users::AvatarSpriteInfo& avatarSpriteInfo);
  void SetAvatar(const Sprite& sprite);
  void SetFrame(const Sprite& sprite);
  void SetDefaultFrame() { ShowFramed(false); }
  void SetActive(bool active) { GetNode().SetActive(active); }

  Ref<Image> avatar;
  Ref<Image> frame;
  Ref<Image> avatarNoFrame;

 private:
  void ShowFramed(bool framed);
};

/// Starts as the default avatar, unframed.
UserAvatarExposer& BuildUserAvatar(Node& parent, const Placement& placement = Stretch());

}  // namespace zedivi::ui
