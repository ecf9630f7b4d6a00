/*
 * Gives each notice kind its own struct: a kType string that tells the kinds apart and a Fields
 * method that walks its data as pairs of name and member. Fields is a template over its argument,
 * so kinds can share generic code without a common virtual method. The uuid and the time lie
 * outside Fields and are put in through SetUuid and Stamp.
 */
#pragma once

#include <cstdint>
#include <string>

#include "clubs/chat/frames.h"

// The notices that the chat server keeps for one player until the client discards them by their envelope's uuid.

namespace zedivi::clubs::chat {

struct DiscardableUserMessage : IDiscardableUserMessage {
  const std::string& Uuid() const override { return uuid_; }
  void SetUuid(std::string uuid) override { uuid_ = std::move(uuid); }
  // Does nothing and is not virtual: a kind that keeps the time hides it with its own Stamp. Call
  // it on the concrete type, since through a DiscardableUserMessage reference the time is dropped.
  void Stamp(int64_t) {}

 private:
  std::string uuid_;
};

/// The club-status notices, but for the exclusion by a member.
struct ClubStatusNotice : DiscardableUserMessage {
  int32_t UserId = 0;
  int64_t ClubId = 0;
  std::string CustomMessage;
  // Each call on `field` must return something that can be called with the next pair.
  void Fields(auto& field) { field("userId", UserId)("clubId", ClubId)("customMessage", CustomMessage); }
};

struct ClubDisbanded : ClubStatusNotice {
  static constexpr char kType[] = "club_disbanded";
};
struct ClubDisbandedByAdmin : ClubStatusNotice {
  static constexpr char kType[] = "club_disbanded_by_admin";
};
struct ClubJoinRequestAccepted : ClubStatusNotice {
  static constexpr char kType[] = "club_join_request_accepted";
};
struct UserKickedFromClubByAdmin : ClubStatusNotice {
  static constexpr char kType[] = "user_kicked_from_club_by_admin";
};
struct UserKickedFromClubByLicenceUpdate : ClubStatusNotice {
  static constexpr char kType[] = "user_kicked_from_club_by_licence_update";
};

// Lists kickerId as well, so it has its own Fields instead of ClubStatusNotice's.
struct UserKickedFromClub : DiscardableUserMessage {
  static constexpr char kType[] = "user_kicked_from_club";
  int32_t UserId = 0;
  int64_t ClubId = 0;
  int32_t KickerId = 0;
  std::string CustomMessage;
  void Fields(auto& field) {
    field("userId", UserId)("clubId", ClubId)("kickerId", KickerId)("customMessage", CustomMessage);
  }
};

/// An invitation into a club; `TimeStamp` is its envelope's.
struct ClubRecruitRequest : DiscardableUserMessage {
  static constexpr char kType[] = "club_recruit_request_received";
  int64_t ClubId = 0;
  std::string ClubName;
  int32_t RecruiterId = 0;
  std::string CustomMessage;
  // Not in Fields, so it stays 0 until Stamp is called.
  int64_t TimeStamp = 0;
  void Stamp(int64_t ts) { TimeStamp = ts; }
  void Fields(auto& field) {
    field("clubId", ClubId)("clubName", ClubName)("recruiterId", RecruiterId)("customMessage", CustomMessage);
  }
};

using IClubDisbanded = ClubDisbanded;
using IClubDisbandedByAdmin = ClubDisbandedByAdmin;
using IClubJoinRequestAccepted = ClubJoinRequestAccepted;
using IUserKickedFromClub = UserKickedFromClub;
using IUserKickedFromClubByAdmin = UserKickedFromClubByAdmin;
using IUserKickedFromClubByLicenceUpdate = UserKickedFromClubByLicenceUpdate;
using IClubRecruitRequest = ClubRecruitRequest;

}  // namespace zedivi::clubs::chat
