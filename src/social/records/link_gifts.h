#pragma once

#include <string>

// The gifts that a link or a notification offers. Every text here comes from outside.

namespace zedivi::social {

struct EventGiftDeepLinkStruct {
  std::string eventId;
  std::string userId;
  std::string postId;
  std::string signature;
  std::string deepLinkUrl;
};

struct LeagueGiftDeepLinkStruct {
  std::string userId;
  std::string seasonId;
  std::string postId;
  std::string signature;
  std::string deepLinkUrl;
};

struct FacebookGiftDeepLinkStruct {
  std::string userId;
  std::string postId;
  std::string signature;
  std::string deepLinkUrl;
};

struct EndGameGiftDeeplinkStruct {
  std::string userId;
  std::string postId;
  std::string signature;
  std::string deepLinkUrl;
};

enum class EventGiftStatus {
  Undefined = 0,
  Success = 1,
  MaxClickReached = 2,
  LimitDateExceeded = 3,
  AlreadyRewarded = 4,
  AlreadyRewardedOtherGift = 8,
  OpenerIsSender = 9,
};

/// A challenge click's status, read from the same answer: the first five of a gift's.
enum class DuderivokStatus {
  Undefined = 0,
  Success = 1,
  MaxClickReached = 2,
  LimitDateExceeded = 3,
  AlreadyRewarded = 4,
};

/// The answer to claiming any of them.
struct DudeRivokAnswer {
  EventGiftStatus Status = EventGiftStatus::Undefined;
  int CurrentBank = 0;
  int ChipsAmount = 0;

  void Fields(auto& field) { field("r", Status)("cb", CurrentBank)("ca", ChipsAmount); }
};

}  // namespace zedivi::social
