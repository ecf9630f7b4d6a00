#pragma once

#include "engine/scene/node.h"

/// The tutorial's illustrations, laid out from the game's own cards and signs so that their words can be translated.
/// Each draws on a cloth of `kSize`.
namespace zedivi::shell::figures {

inline constexpr Vec2 kSize{780, 280};

void Teams(Node& felt);
void CardOrder(Node& felt);
void Trick(Node& felt);
void Bonuses(Node& felt);

void TurnedCard(Node& felt);
void ZediviScore(Node& felt);

void Auction(Node& felt);
void CoincheScore(Node& felt);
void Doubling(Node& felt);

/// Holds the signs of both languages, "ATNTImage" and "TASAImage", and binds each under its id.
void NewContracts(Node& felt);
void NewCardOrder(Node& felt);
void AllTrumpTrick(Node& felt);
void Runs(Node& felt);
void Squares(Node& felt);
void Settlement(Node& felt);

}  // namespace zedivi::shell::figures
