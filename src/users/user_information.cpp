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

UserInformationPtr UserInformationCache::Find(std::string_view uid) const {
  const auto found = records_.find(uid);
  return found == records_.end() ? nullptr : *found;
}

UserInformationPtr UserInformationCache::FindOrMake(const std::string& uid) {
  if (const auto found = records_.find(uid); found != records_.end()) return *found;
  return *records_.insert(std::make_shared<UserInformation>(uid)).first;
}

void UserInformationCache::Set(UserInformationPtr user) {
  if (const auto found = records_.find(user->UId); found != records_.end()) records_.erase(found);
  records_.insert(std::move(user));
}

}  // namespace zedivi::users
