#pragma once

#include <string>
#include <vector>

#include "users/user_information.h"

// What the calls that read players' public data, and change the player's own, send and receive.

namespace zedivi::users {

struct UserInformationRequest {
  std::string userToken;
  std::vector<std::string> userIds;
  /// The size wanted for the pictures, in pixels.
  int width = 0;
  int height = 0;
  int platform = 0;

  void Fields(auto& field) {
    field("userToken", userToken)("userIds", userIds)("width", width)("height", height)("platform", platform);
  }
};

struct UserInformationJson {
  std::string Uid;
  /// Empty for a player without a nickname.
  std::string Name;
  std::string UrlImage;
  std::string FbId;
  users::PictureType PictureType = users::PictureType::None;
  std::string AvatarId;
  int FrameId = 0;

  void Fields(auto& field) {
    field("uid", Uid)("n", Name)("p", UrlImage)("fbid", FbId)("pt", PictureType)("ai", AvatarId)("fi", FrameId);
  }
};

struct UsersInformationJsonAnswer {
  std::vector<UserInformationJson> UsersJson;

  void Fields(auto& field) { field("u", UsersJson); }
};

struct UpdateAvatarIdRequest {
  std::string userToken;
  std::string avatarId;

  void Fields(auto& field) { field("userToken", userToken)("avatarId", avatarId); }
};

struct UpdatePictureTypeRequest {
  std::string userToken;
  PictureType pictureType = PictureType::None;

  void Fields(auto& field) { field("userToken", userToken)("pictureType", pictureType); }
};

enum class UpdateUserNicknameResponseCode {
  Success = 1,
  ErrorUnknown = 2,
  ErrorInsult = 3,
  ErrorTooShort = 4,
  ErrorTooLong = 5
};

struct UpdateUserNicknameAnswerJson {
  UpdateUserNicknameResponseCode Response{};

  void Fields(auto& field) { field("s", Response); }
};

}  // namespace zedivi::users
