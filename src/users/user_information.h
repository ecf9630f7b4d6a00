#pragma once

#include <memory>
#include <optional>
#include <string>

namespace zedivi::users {

enum class PictureType { None = 0, PictureUrl = 1, Avatar = 2, Default = 99 };

/// A player's public data. The cache and every view share one record, which is filled and changed in place.
struct UserInformation {
  explicit UserInformation(std::string id) : UId(std::move(id)) {}

  void UpdateInformation(std::string name, std::string urlImage, std::optional<std::string> fbid,
                         users::PictureType pictureType, std::string avatarId, int frameId);
  void UpdatePictureType(users::PictureType pictureType, std::string avatarId);
  void SetNickname(std::string name) { Name = std::move(name); }
  void UpdateFrame(int frameId) { FrameId = frameId; }
  /// The player turns out to be a Facebook friend.
  void SetFbId(std::string fbId);
  void SetDefault(std::string defaultName, bool received);
  void ForceInfoReceive() { InfoReceive = true; }

  std::string UId;
  std::string Name;
  /// The address of the picture from the player's sign-in partner.
  std::string UrlImage;
  /// False while the record is a placeholder.
  bool InfoReceive = false;
  std::optional<std::string> Fbid;
  users::PictureType PictureType = users::PictureType::Default;
  std::string AvatarId;
  bool IsUserFacebookFriend = false;
  /// 0 for no frame.
  int FrameId = 0;
};

using UserInformationPtr = std::shared_ptr<UserInformation>;

}  // namespace zedivi::users
