/*
 * Bodies for the calls that claim gifts, send reminders and fetch results. Each struct only holds
 * values, and its Fields hands them one by one, with their names, to the visitor it is given. The
 * quoted names are the ones that go out, so a member may be renamed freely while its string has to
 * stay as the server expects it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the calls send, written in each server's own form.

namespace zedivi::social {

struct GiftClaimRequest {
  std::string userToken;
  std::string id;
  int platform = 0;

  void Fields(auto& field) { field("userToken", userToken)("id", id)("platform", platform); }
};

struct GiftsClaimRequest {
  std::string userToken;
  std::vector<std::string> ids;
  int platform = 0;

  void Fields(auto& field) { field("userToken", userToken)("ids", ids)("platform", platform); }
};

struct MultiPassClaimRequest {
  std::string userToken;
  std::string id;

  void Fields(auto& field) { field("userToken", userToken)("id", id); }
};

struct ReminderGiftsRequest {
  std::string userToken;
  std::vector<std::string> ids;

  void Fields(auto& field) { field("userToken", userToken)("ids", ids); }
};

struct DuderivoResultRequest {
  std::string userToken;
  std::string duderivoId;
  int platform = 0;

  void Fields(auto& field) { field("userToken", userToken)("duderivoId", duderivoId)("platform", platform); }
};

struct EventGiftResultRequest {
  std::string userToken;
  std::string eventId;
  // A number here, while the deep link structs hold the user id as text: the text has to be
  // converted before this is filled.
  int64_t userId = 0;
  std::string postId;
  std::string signature;
  int platform = 0;

  void Fields(auto& field) {
    field("userToken", userToken)("eventId", eventId)("userId", userId)("postId", postId)("signature", signature)(
        "platform", platform);
  }
};

struct LeagueGiftResultRequest {
  std::string userToken;
  std::string seasonId;
  int64_t userId = 0;
  std::string postId;
  std::string signature;
  int platform = 0;

  void Fields(auto& field) {
    field("userToken", userToken)("seasonId", seasonId)("userId", userId)("postId", postId)("signature", signature)(
        "platform", platform);
  }
};

/// A gift from a shared post: the share reward's, and the end of a game's.
struct PostGiftResultRequest {
  // There is no event or season id here, so the post, its user and the signature alone tell which
  // gift is meant.
  std::string userToken;
  int64_t userId = 0;
  std::string postId;
  std::string signature;
  int platform = 0;

  void Fields(auto& field) {
    field("userToken", userToken)("userId", userId)("postId", postId)("signature", signature)("platform", platform);
  }
};

}  // namespace zedivi::social
