#pragma once

#include <vector>

#include "ads/rewarded_video_records.h"

namespace zedivi::protocol {
enum class GameVariant;
}

namespace zedivi::lobby {

struct GamePlayCountJson {
  int GameCount = 0;

  void Fields(auto& field) { field("gpc", GameCount); }
};

/// What a player may say at the table.
struct GameOptions {
  std::vector<int> ChatMessagesIds;
  std::vector<int> EmojiMessagesIds;

  void Fields(auto& field) { field("cm", ChatMessagesIds)("em", EmojiMessagesIds); }
};

struct UserRoomInfo {
  int GamePlayCount = 0;
  std::vector<ads::EventScore> EventScore;
  std::vector<protocol::GameVariant> TutorialDisplayedVariants;

  void Fields(auto& field) { field("gpc", GamePlayCount)("es", EventScore)("tdv", TutorialDisplayedVariants); }
};

struct ValidateTutorialDisplayAnswer {
  bool Success = false;

  void Fields(auto& field) { field("s", Success); }
};

struct CanUserRateGameAnswer {
  bool RatingProposed = false;
  int Reward = 0;

  void Fields(auto& field) { field("rp", RatingProposed)("r", Reward); }
};

struct ValidateGameRatingAnswer {
  bool Success = false;
  int Reward = 0;
  int ChipBalance = 0;

  void Fields(auto& field) { field("s", Success)("r", Reward)("cb", ChipBalance); }
};

}  // namespace zedivi::lobby
