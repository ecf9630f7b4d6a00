#pragma once

// The stand-in's own rules for declarations; the client only shows what a server decides.

#include <array>

#include "localserver/cards/random.h"
#include "protocol/messages/declaration.h"
#include "standin/zones/dealer.h"

namespace zedivi::standin {

using Hands = std::array<protocol::Bytes, kSeats>;

/// Squares, then runs of the other cards. Four sevens are worth nothing, but cancel every declaration.
std::vector<protocol::DeclarationItem> FindDeclarations(const protocol::Bytes& hand);

/// Eight cards each. A script gives `seat` and the next one the declarations that it needs, and nobody any other.
Hands DealHands(DeclarationScript script, int seat, localserver::IRandomSource& random);

struct Settlement {
  protocol::FromServerPtr message;
  /// By team.
  std::array<int, 2> points{};
};

/// The team with the best declaration scores all of its own.
Settlement Settle(std::vector<protocol::DeclarationSettlementItem> announced);

}  // namespace zedivi::standin
