#include "users/user_information.h"

namespace zedivi::users {

// The fields in their order and the count of holders, in 104 bytes: the count fills the room after the first flag,
// the missing Facebook id is a tag of its text, and the second flag shares its word with the frame.
static_assert(sizeof(UserInformation) == 104);

void UserInformation::UpdateInformation(std::string_view name, std::string_view urlImage,
                                        std::optional<std::string_view> fbid, users::PictureType pictureType,
                                        std::string_view avatarId, int frameId) {
  Name = name;
  UrlImage = urlImage;
  Fbid = fbid;
  UpdatePictureType(pictureType, avatarId);
  FrameId = frameId;
  InfoReceive = true;
}

void UserInformation::UpdatePictureType(users::PictureType pictureType, std::string_view avatarId) {
  PictureType = pictureType;
  AvatarId = avatarId;
}

void UserInformation::SetFbId(std::string_view fbId) {
  Fbid = fbId;
  IsUserFacebookFriend = true;
}

void UserInformation::SetDefault(std::string_view defaultName, bool received) {
  Name = defaultName;
  InfoReceive = received;
}

UserInformationPtr UserInformationCache::Find(std::string_view uid) const {
  const auto found = records_.find(uid);
  return found == records_.end() ? nullptr : *found;
}

UserInformationPtr UserInformationCache::FindOrMake(const std::string& uid) {
  if (const auto found = records_.find(uid); found != records_.end()) return *found;
  return *records_.insert(MakeUserInformation(uid)).first;
}

void UserInformationCache::Set(UserInformationPtr user) {
  if (const auto found = records_.find(user->UId); found != records_.end()) records_.erase(found);
  records_.insert(std::move(user));
}

}  // namespace zedivi::users
