#pragma once

#include "drive/table_player.h"
#include "foundation/session/const.h"
#include "journeys/journey.h"
#include "net/messengers.h"

namespace zedivi {

/// A journey at the table, which remembers the game's messages.
class TableJourney : public Journey {
 protected:
  /// From the lobby to the start popup of "Zedivi", "Coinche" or "AllTrump".
  void SitDown(const std::string& game);
  /// By the home button, back to the lobby, answering the question if the game asks it.
  void Leave();
  void PlayUntil(const std::string& target);
  void PlayUntilMessage(const std::string& name);
  /// Bids on the way, if need be.
  void WaitForOwnCard();

  /// The fields of each message of that name so far, sent or handled.
  std::vector<Json> Messages(const std::string& name);
  void ForgetMessages();
  static int Number(const Json& fields, const char* name) { return static_cast<int>(fields[name].ToInt().value()); }
  /// The face cards that show under the node at that path's end.
  int CardsIn(const std::string& place);
  /// Lets the animations end, and expects that none holds the messages back or has been released twice.
  void ExpectAtRest();
  void ExpectTheServersTotals();

  drive::TablePlayer table() { return drive::TablePlayer(player()); }

 private:
  std::vector<Json> messages_;
};

}  // namespace zedivi
