#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zedivi::users {

/// A friend, with the player's results against that friend.
struct FriendWin {
  std::string Uid;
  int Type = 0;
  int Wins = 0;
  int Loses = 0;

  void Fields(auto& field) { field("uid", Uid)("t", Type)("w", Wins)("l", Loses); }
};

struct FriendInvitationJson {
  std::string Uid;

  void Fields(auto& field) { field("uid", Uid); }
};

struct FriendsJson {
  std::vector<FriendWin> FriendsWinList;
  /// The requests that wait for the player's answer.
  std::vector<FriendInvitationJson> Invitations;

  void Fields(auto& field) { field("s", FriendsWinList)("finv", Invitations); }
};

struct AddFriendJson {
  struct ErrorJson {
    int Type = 0;

    void Fields(auto& field) { field("t", Type); }
  };

  static constexpr int kUnspecifiedError = 1;
  static constexpr int kTooManyFriends = 2;

  int ErrorType() const { return e ? e->Type : kUnspecifiedError; }

  bool Success = false;
  std::optional<ErrorJson> e;

  void Fields(auto& field) { field("s", Success)("e", e); }
};

/// The answer of a report: whether the moderators took it.
struct ReportAbuseAnswer {
  bool s = false;

  void Fields(auto& field) { field("s", s); }
};

enum class ReportAbuseType { Cheating = 1, Racist = 2, Sexual = 3, Insult = 4, Other = 5, InsultingNickname = 6 };

}  // namespace zedivi::users
