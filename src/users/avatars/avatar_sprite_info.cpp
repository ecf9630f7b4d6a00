/*
 * Fills and changes the entry that holds a player's pictures. The avatar updates set the sprite,
 * its type and its id together, and NeedUpdateAvatar compares type and id with the player's
 * current information. They leave the load state to UpdateState.
 */
#include "users/avatars/avatar_sprite_info.h"

namespace zedivi::users {

AvatarSpriteInfo::AvatarSpriteInfo(std::string_view uid, Sprite avatar, Seconds lastAccessTime)
    : Uid(uid), Avatar(std::move(avatar)), LastAccessTime(lastAccessTime) {}

AvatarSpriteInfo::AvatarSpriteInfo(const UserInformation& userInformation, Sprite avatar, Seconds lastAccessTime)
    : AvatarSpriteInfo(userInformation.UId, std::move(avatar), lastAccessTime) {
  // PictureType is still Default here, so NeedUpdateAvatar holds for a player whose picture is of
  // another type.
  AvatarId = userInformation.AvatarId;
  PictureURL = userInformation.UrlImage;
  AvatarSpriteState = users::AvatarSpriteState::Pending;
}

void AvatarSpriteInfo::UpdateToPictureUrl(std::string_view pictureUrl, Sprite avatar) {
  PictureType = users::PictureType::PictureUrl;
  PictureURL = pictureUrl;
  Avatar = std::move(avatar);
  AvatarId = "";
}

void AvatarSpriteInfo::UpdateCustomAvatar(std::string_view avatarId, Sprite avatar) {
  PictureType = users::PictureType::Avatar;
  AvatarId = avatarId;
  Avatar = std::move(avatar);
}

void AvatarSpriteInfo::UpdateToDefault(std::string_view avatarId, Sprite defaultAvatar) {
  UpdateCustomAvatar(avatarId, std::move(defaultAvatar));
  // Has to follow the call, which sets the type to Avatar.
  PictureType = users::PictureType::Default;
}

void AvatarSpriteInfo::UpdateFrame(int frameId, Sprite frame) {
  FrameId = frameId;
  Frame = std::move(frame);
}

bool AvatarSpriteInfo::NeedUpdateAvatar(const UserInformation& baseUserInfo) const {
  // Ids count for custom avatars alone: two Default pictures match even when their ids differ.
  return PictureType != baseUserInfo.PictureType ||
         (PictureType == users::PictureType::Avatar && AvatarId != baseUserInfo.AvatarId);
}

}  // namespace zedivi::users
