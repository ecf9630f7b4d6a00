#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "clubs/records/status_answer.h"
#include "engine/core/ref.h"
#include "engine/io/json_record.h"
#include "web/records/user_token.h"

namespace zedivi::inline engine {
class Node;
}

namespace zedivi::clubs {

enum class Role { None = 0, President = 1, Assistant = 2, Member = 4, NotAMember = 99 };

struct ClubMember {
  /// The order of a member list: the best score first, then the latest connection; a missing member last.
  struct ClubsMembersComparer {
    int Compare(const ClubMember* a, const ClubMember* b) const;
    bool operator()(const ClubMember& a, const ClubMember& b) const { return Compare(&a, &b) < 0; }
  };

  static constexpr ClubsMembersComparer Comparer{};

  void UpdateRole(clubs::Role newRole) { Role = newRole; }
  std::string ToString() const;

  int Uid = 0;
  clubs::Role Role = clubs::Role::Member;
  bool IsFriends = false;
  int64_t Score = 0;
  /// Larger is more recent.
  int LastConnection = 0;

  void Fields(auto& field) { field("uid", Uid)("r", Role)("ifs", IsFriends)("s", Score)("lc", LastConnection); }
};

/// `NotAMember` marks a member who left or was kicked.
struct ClubMemberUpdate {
  int MemberId = 0;
  Role NewRole = Role::None;
  int64_t ClubId = 0;
};

/// A member, and the row beside which the member's menu opens.
struct MemberMenuStruct {
  ClubMember Member;
  Ref<Node> ExposerTransform;
};

struct MembersClubRequest : web::BuilderServiceUserToken {};

enum class MembersClubStatus { Success = 1, ErrorNotInClub = 2, ErrorUnknown = 99 };

struct MembersClubAnswer {
  /// A successful answer that holds a member array, an empty one included.
  bool HasMembers() const { return Status == MembersClubStatus::Success && Members.state == KeyState::Given; }

  MembersClubStatus Status{};
  /// An answer without its array tells nothing of the members, which an empty array does.
  Keyed<std::vector<ClubMember>> Members;

  void Fields(auto& field) { field("s", Status)("m", Members); }
};

struct MembersClubUpdateUserRoleRequest : web::BuilderServiceUserToken {
  int userId = 0;
  Role targetRole = Role::None;

  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("userId", userId)("targetRole", targetRole);
  }
};

enum class MembersActionsUpdateUserRoleStatus { Success = 1, NotPartOfClub = 2, NotEnoughRight = 3, UnknownError = 99 };

struct MembersActionsAnswerUpdateRole : StatusAnswer<MembersActionsUpdateUserRoleStatus> {
  /// What was asked for: the server does not repeat it.
  void SetUidAndRole(int uid, Role role) {
    UpdatedUserUid = uid;
    NewRole = role;
  }

  Role NewRole = Role::None;
  int UpdatedUserUid = 0;
};

struct MembersClubKickUserFromClubRequest : RequestAboutUser {};

enum class MembersActionsKickFromClubStatus {
  Success = 1,
  NotPartOfAClub = 2,
  NotEnoughRight = 3,
  BoosterActif = 4,
  UnknownError = 99
};
struct MembersActionsAnswerKickFromClub : StatusAnswer<MembersActionsKickFromClubStatus> {};

enum class MembersActionsQuitClubStatus { Success = 1, NotAMemberClub = 2, CannotQuit = 3, Unknown = 99 };
struct MembersActionsAnswerQuitClub : StatusAnswer<MembersActionsQuitClubStatus> {};

enum class MembersActionsDeleteClubStatus {
  Success = 1,
  NotAMemberClub = 2,
  ClubNotExist = 3,
  NoEnoughRight = 4,
  UnknownError = 99
};
struct MembersActionsAnswerDeleteClub : StatusAnswer<MembersActionsDeleteClubStatus> {};

}  // namespace zedivi::clubs
