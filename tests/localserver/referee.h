#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "protocol/codec/message.h"

namespace zedivi::localserver {

/// Follows seat 0's messages and checks them against the rules, working from card bytes alone and sharing no code
/// with the server. Each round is judged at its end, when every hand is known.
class Referee {
 public:
  void Hear(const protocol::IFromServerMessage& message);

  int games = 0;
  int deals = 0;
  /// How often each kind of outcome came up.
  std::map<std::string, int> seen;

 private:
  struct Play {
    int seat;
    uint8_t card;
    std::vector<uint8_t> offered;
    /// 1 after a Zedivi, 2 after a Rezedivi.
    int announced;
  };

  struct Round {
    int opener = 0, taker = -1, contract = 82, multiplier = 1;
    uint8_t trump = 0, turned = 0;
    std::vector<uint8_t> ownCards{};
    std::vector<Play> plays{};
    std::vector<std::pair<int, int>> winnersAndPoints{};
  };

  int Strength(uint8_t card, uint8_t led) const;
  std::vector<uint8_t> Legal(size_t play) const;
  void JudgeRound(bool success, bool capot, std::array<int, 2> scores);
  bool IsOver() const;

  bool coinche_ = false;
  int target_ = 0;
  int nextOpener_ = 0;
  std::array<int, 2> totals_{};
  Round round_;
  Play pending_{};
};

}  // namespace zedivi::localserver
