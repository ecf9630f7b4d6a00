/*
 * Keeps a table of free seats and a list of who holds which. A seat is taken before the user comes
 * in and announced afterwards, and it is given back before the user goes out.
 */
#include "localserver/game/player_index_filter.h"

#include <algorithm>
#include <stdexcept>

#include "localserver/cards/collection_extension.h"
#include "localserver/model/user.h"
#include "protocol/messages/game.h"

namespace zedivi::localserver {

using protocol::MakeMessage;

void PlayerIndexFilter::BeforeUserIn(AGame&, AUser& user) {
  // If seats 0 and 1 are taken and 0 is given back, the next user gets 0, though its entry goes to
  // the end of the list. A full table throws before anything has changed.
  const auto free = std::find(_availableIndex.begin(), _availableIndex.end(), true);
  if (free == _availableIndex.end()) throw std::logic_error("No more available index!");
  *free = false;
  user.SetPlayerIndex(static_cast<int>(free - _availableIndex.begin()));
  _playerIndexMap.push_back({user.UserId(), user.PlayerIndex()});
}

void PlayerIndexFilter::AfterUserIn(AGame& game, AUser& user) {
  game.SendMessageToAll(MakeMessage<protocol::PlayerIn>(user.UserId(), user.PlayerIndex()));
  auto status = MakeMessage<protocol::RoomStatus>();
  for (const Entry& entry : _playerIndexMap) status->Players.push_back({entry.userId, entry.playerIndex});
  game.SendMessageToAll(status);
}

void PlayerIndexFilter::BeforeUserOut(AGame& game, AUser& user) {
  constexpr int kReasonLeft = 1;
  const auto entry = std::ranges::find(_playerIndexMap, user.UserId(), &Entry::userId);
  // A user without an entry is passed over, and no message goes out.
  if (entry == _playerIndexMap.end()) return;
  _availableIndex[entry->playerIndex] = true;
  _playerIndexMap.erase(entry);
  // The id comes from `user`, because `entry` is no longer valid after the erase.
  game.SendMessageToAll(MakeMessage<protocol::PlayerOut>(user.UserId(), kReasonLeft));
}

void PlayerIndexFilter::Init() {
  _playerIndexMap.clear();
  CollectionExtension::Fill(_availableIndex, true);
}

}  // namespace zedivi::localserver
