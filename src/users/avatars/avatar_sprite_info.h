#pragma once

#include <memory>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/lifetime.h"
#include "engine/core/time.h"
#include "users/user_information.h"

namespace zedivi::users {

enum class AvatarSpriteState { None = 0, Pending = 1, Complete = 2 };

/// A player's avatar and frame. The cache and every view share one entry. Its sprites are shared handles: one that is
/// dropped here lives on for whoever still shows it.
struct AvatarSpriteInfo {
  /// A complete entry.
  AvatarSpriteInfo(std::string uid, Sprite avatar, Seconds lastAccessTime);
  /// An entry whose pictures are still to come.
  AvatarSpriteInfo(const UserInformation& userInformation, Sprite avatar, Seconds lastAccessTime);

  void UpdateToPictureUrl(std::string pictureUrl, Sprite avatar);
  void UpdateCustomAvatar(std::string avatarId, Sprite avatar);
  void UpdateToDefault(std::string avatarId, Sprite defaultAvatar);
  void UpdateFrame(int frameId, Sprite frame);
  bool NeedUpdateAvatar(const UserInformation& baseUserInfo) const;
  bool NeedUpdateFrame(const UserInformation& baseUserInfo) const { return FrameId != baseUserInfo.FrameId; }

  // Each stops the load that is running, and gives the token of the next.
  CancellationToken RenewAvatarToken() { return avatarSource_.Renew(); }
  CancellationToken RenewFrameToken() { return frameSource_.Renew(); }

  std::string Uid;
  Sprite Avatar;
  users::PictureType PictureType = users::PictureType::Default;
  std::string AvatarId;
  std::string PictureURL;
  /// Empty, with an id of 0, for no frame.
  Sprite Frame;
  int FrameId = 0;
  Seconds LastAccessTime;
  users::AvatarSpriteState AvatarSpriteState = users::AvatarSpriteState::Complete;

 private:
  CancellationSource avatarSource_;
  CancellationSource frameSource_;
};

using AvatarSpriteInfoPtr = std::shared_ptr<AvatarSpriteInfo>;

}  // namespace zedivi::users
