#pragma once

#include <string>
#include <vector>

#include "localserver/cards/random.h"

namespace zedivi::localserver {

/// Someone who may sit at the table. Users compare by identity and must outlive the game that seats them.
class AUser {
 public:
  /// The `PlayerIndex` of a user who takes the first free seat.
  static constexpr int kAnySeat = -1;

  virtual ~AUser() = default;

  int PlayerIndex() const { return _playerIndex; }
  void SetPlayerIndex(int playerIndex) { _playerIndex = playerIndex; }
  const std::string& UserId() const { return _userId; }
  void SetUserId(std::string userId) { _userId = std::move(userId); }
  virtual bool IsAI() const = 0;

 protected:
  explicit AUser(std::string userId) : _userId(std::move(userId)) {}

 private:
  int _playerIndex = 0;
  std::string _userId;
};

class User final : public AUser {
 public:
  explicit User(std::string userId = {}) : AUser(std::move(userId)) {}

  bool IsAI() const override { return false; }
};

/// One of the computer's characters.
class NpcUser final : public AUser {
 public:
  NpcUser(std::string userId, std::string userName, std::string bigAvatarUrl, int avatarId)
      : AUser(std::move(userId)),
        UserName(std::move(userName)),
        BigAvatarUrl(std::move(bigAvatarUrl)),
        AvatarId(avatarId) {}

  bool IsAI() const override { return true; }

  std::string UserName;
  std::string BigAvatarUrl;
  int AvatarId;
};

class ANpcPool {
 public:
  virtual ~ANpcPool() = default;

  /// A random character not handed out since the last reset. Throws when there is none.
  virtual NpcUser& GetNpcUser() = 0;
  virtual void Reset() = 0;
};

class NpcPool final : public ANpcPool {
 public:
  NpcPool(std::vector<NpcUser> npcUsers, IRandomSource& random) : NpcUsers(std::move(npcUsers)), random_(random) {}

  NpcUser& GetNpcUser() override;
  void Reset() override;

 private:
  std::vector<NpcUser> NpcUsers;
  std::vector<NpcUser*> pendingUsers;
  /// Those handed out since the last reset.
  std::vector<NpcUser*> workingUsers;
  IRandomSource& random_;
};

}  // namespace zedivi::localserver
