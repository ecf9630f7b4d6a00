#pragma once

// Plain records of a game, as the client sees it.

#include <string>
#include <vector>

#include "protocol/model/card.h"

namespace zedivi::protocol {

struct Team {
  /// The server keeps the score, so a round's is accepted and not recorded.
  void AddRoundScore(int32_t score) {}

  int32_t Id = 0;
  std::vector<int32_t> RoundScores;
  int32_t GameScore = 0;
};

struct Contract {
  Card ProposedCard;
  std::vector<const CardColor*> ProposedColorList;
  Ref<Player> Chooser;
  const CardColor* ChoosedColor = nullptr;
  int32_t ChoosedPoints = 0;
  int32_t TalkCount = 0;
  bool Coinche = false;
  bool Surcoinche = false;
};

struct GameLogicPlayer {
  std::string UserId;
  int32_t PlayerIndex = 0;
};

/// A human seat's line in the result of a game.
struct GameLogicUserEndGameItem {
  bool Win = false;
  int32_t TeamId = 0;
  int32_t PlayerIndex = 0;
  int32_t Score = 0;
  std::string UserId;
  std::string ChipsEarned;
};

/// A computer seat's line in the result of a game.
struct GameLogicNpcEndGameItem {
  bool Win = false;
  int32_t TeamId = 0;
  int32_t PlayerIndex = 0;
  int32_t Score = 0;
  std::string AvatarUrl;
  std::string UserName;
};

}  // namespace zedivi::protocol
