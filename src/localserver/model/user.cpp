/*
 * Hands out computer characters at random without repeats; Reset must fill the pool before the
 * first draw.
 */
#include "localserver/model/user.h"

#include <stdexcept>

#include "localserver/cards/collection_extension.h"

namespace zedivi::localserver {

NpcUser& NpcPool::GetNpcUser() {
  if (pendingUsers.empty()) throw std::logic_error("Pool is empty, no more available NPC.");
  NpcUser& user = *CollectionExtension::RemoveAndGet(pendingUsers, random_.Next(static_cast<int>(pendingUsers.size())));
  // Drops the seat of an earlier game, so that AddPlayer picks the first free one.
  user.SetPlayerIndex(AUser::kAnySeat);
  workingUsers.push_back(&user);
  return user;
}

void NpcPool::Reset() {
  pendingUsers.clear();
  workingUsers.clear();
  for (NpcUser& user : NpcUsers) pendingUsers.push_back(&user);
}

}  // namespace zedivi::localserver
