#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/json_record.h"
#include "web/web_callback.h"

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

/// Published by the calls each time that one has changed the player's friends: a friend added, removed or accepted.
struct FriendListChanged {};

/// The answer of a report: whether the moderators took it.
/// The answer to a friend request: recorded, or refused with an error's type; and the social network's request that the
/// answer consumed, if the server names one.
struct ReplyFriendInvitationAnswer {
  bool Success = false;
  std::optional<AddFriendJson::ErrorJson> e;
  Keyed<Json> grid;

  void Fields(auto& field) { field("s", Success)("e", e)("grid", grid); }
};

/// The end of a reply to a friend request: its finished request, which the caller reads, with whom it answered and the
/// answer given.
using FriendInvitationReplyCallback = web::WebCallback<web::HttpExchange, std::string, bool>;

struct ReportAbuseAnswer {
  bool s = false;

  void Fields(auto& field) { field("s", s); }
};

enum class ReportAbuseType { Cheating = 1, Racist = 2, Sexual = 3, Insult = 4, Other = 5, InsultingNickname = 6 };

}  // namespace zedivi::users
