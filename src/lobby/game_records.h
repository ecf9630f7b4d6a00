#pragma once

#include <vector>

#include "ads/ad_lobby_records.h"
#include "engine/io/json_record.h"
#include "shell/tutorial/tutorial_contracts.h"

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

using ads::UserRoomInfo;
using shell::ValidateTutorialDisplayAnswer;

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

// The pending result's answer. Each of its keys must be there, null or not, and the teams and their players are read
// one by one, so that what is missing can be told in that order.

struct PendingResultPlayerJson {
  Keyed<std::string> PlayerId;
  Keyed<int> LeagueId;
  Keyed<int> EventScore;
  Keyed<int> EventScoreBonusPercent;
  Keyed<bool> Ai;

  void Fields(auto& field) {
    field("pid", PlayerId)("lid", LeagueId)("es", EventScore)("esbp", EventScoreBonusPercent)("ai", Ai);
  }
};

struct PendingResultTeamJson {
  Keyed<int> Score;
  Keyed<int> GameStatus;
  Keyed<int> ChipsAmount;
  /// The players, when it is a list.
  Keyed<Json> Players;

  void Fields(auto& field) { field("s", Score)("gs", GameStatus)("ca", ChipsAmount)("p", Players); }
};

struct PendingResultGrandSlamJson {
  Keyed<int> VariantId;

  void Fields(auto& field) { field("vid", VariantId); }
};

struct PendingGameResultJson {
  Keyed<int> NewChipsBalance;
  PendingResultGrandSlamJson GrandSlam;
  /// The two teams, when it is a list.
  Keyed<Json> Teams;

  void Fields(auto& field) { field("ncb", NewChipsBalance)("gs", GrandSlam)("t", Teams); }
};

}  // namespace zedivi::lobby
