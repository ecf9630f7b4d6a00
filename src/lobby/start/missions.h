#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "web/records/user_token.h"

namespace zedivi::lobby {

struct BuilderServiceGetMissionContents : web::BuilderServiceUserToken {
  BuilderServiceGetMissionContents(std::string userToken, int platform, int count, int missionType)
      : BuilderServiceUserToken{std::move(userToken), platform}, count(count), refreshTypes{missionType} {}

  int count;
  std::vector<int> refreshTypes;

  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("count", count)("refreshTypes", refreshTypes);
  }
};

struct MissionJson {
  /// The kind of mission: 1 is a game invitation.
  int MissionID = 0;
  /// For an invitation: "inviting user;room id;unused;room configuration id".
  std::string Parameters;
  std::string ID;
  int64_t RemainingSecs = 0;

  void Fields(auto& field) {
    field("MissionID", MissionID)("Parameters", Parameters)("ID", ID)("RemainingSecs", RemainingSecs);
  }
};

/// What "GetMissionContents" answers: a bare array of missions.
struct GameMissionsJson {
  std::vector<MissionJson> Invites;

  void Fields(auto& field) { field("invites", Invites); }
};

}  // namespace zedivi::lobby
