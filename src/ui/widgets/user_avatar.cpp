/*
 * Shows a player's picture either alone or inside a frame. BuildUserAvatar makes a disc for each
 * look and the frame itself, SetAvatarInfo fills them from an entry, and ShowFramed switches
 * between the looks.
 */
#include "ui/widgets/user_avatar.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "ui/kit.h"

namespace zedivi::ui {

void UserAvatarExposer::SetAvatarInfo(const users::AvatarSpriteInfo& avatarSpriteInfo) {
  if (HasEnded()) return;
  SetAvatar(avatarSpriteInfo.Avatar);
  if (avatarSpriteInfo.FrameId > 0 && avatarSpriteInfo.Frame) return SetFrame(avatarSpriteInfo.Frame);
  if (avatarSpriteInfo.FrameId > 0) {
    // The id names a frame but its sprite is absent: this is logged, and the avatar falls through
    // to the unframed look.
    LogException(std::make_exception_ptr(std::runtime_error("Frame id is set but frame is null")));
  }
  SetDefaultFrame();
}

void UserAvatarExposer::SetAvatar(const Sprite& sprite) {
  // Both discs get the picture, so a later switch of look needs no new sprite.
  avatar->SetSprite(sprite);
  avatarNoFrame->SetSprite(sprite);
}

void UserAvatarExposer::SetFrame(const Sprite& sprite) {
  ShowFramed(true);
  frame->SetSprite(sprite);
}

void UserAvatarExposer::ShowFramed(bool framed) {
  Show(*avatar, framed);
  Show(*frame, framed);
  Show(*avatarNoFrame, !framed);
}

UserAvatarExposer& BuildUserAvatar(Node& parent, const Placement& placement) {
  Node& node = parent.AddChild("Avatar", placement);
  const auto disc = [&](const char* name, const Placement& where) -> Image& {
    auto& image = Picture(node, name, "avatars/default", where);
    image.SetFit(ImageFit::Cover);
    image.SetCornerRadii(kFullyRound);
    return image;
  };
  auto& script = node.Add<UserAvatarExposer>();
  script.avatarNoFrame = disc("Plain", Stretch());
  script.avatar = disc("Framed", Stretch());
  // The frame's excess is split between opposite sides: a scale of 1.2 would give 0.1, and so a
  // region from -0.1 to 1.1 of the node.
  constexpr float kOverhang = (theme::kAvatarFrameScale - 1) / 2;
  script.frame = Picture(node, "Frame", "", Region({-kOverhang, -kOverhang}, {1 + kOverhang, 1 + kOverhang}));
  script.SetDefaultFrame();
  return script;
}

}  // namespace zedivi::ui
