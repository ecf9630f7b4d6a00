#include "users/user_information.h"

namespace zedivi::users {

void UserInformation::UpdateInformation(std::string name, std::string urlImage, std::optional<std::string> fbid,
                                        users::PictureType pictureType, std::string avatarId, int frameId) {
  Name = std::move(name);
  UrlImage = std::move(urlImage);
  Fbid = std::move(fbid);
  UpdatePictureType(pictureType, std::move(avatarId));
  FrameId = frameId;
  InfoReceive = true;
}

void UserInformation::UpdatePictureType(users::PictureType pictureType, std::string avatarId) {
  PictureType = pictureType;
  AvatarId = std::move(avatarId);
}

void UserInformation::SetFbId(std::string fbId) {
  Fbid = std::move(fbId);
  IsUserFacebookFriend = true;
}

void UserInformation::SetDefault(std::string defaultName, bool received) {
  Name = std::move(defaultName);
  InfoReceive = received;
}

}  // namespace zedivi::users
