#pragma once

#include <set>
#include <string>

#include "engine/rx/observable.h"
#include "foundation/streams/streams.h"
#include "game/room_config.h"
#include "users/avatars/avatar_sprite_info.h"

namespace zedivi::inline engine {
class Container;
}

namespace zedivi::game {

// What the message handlers publish. Texts are user ids.
struct IInGameRoomConfigStream : virtual IObservable<const InGameRoomConfigScript*> {};
struct IRoomStatusPlayerInStream : virtual IObservable<std::string> {};
struct IPlayerInStream : virtual IObservable<std::string> {};
struct IPlayerOutStream : virtual IObservable<std::string> {};
struct IStartingGameStream : virtual IObservable<Unit> {};
struct IStartGameStream : virtual IObservable<Unit> {};
struct IAcceptedTrumpStream : virtual IObservable<Unit> {};
struct ISelectedTrumpStream : virtual IObservable<Unit> {};
struct IDistributeCards1Stream : virtual IObservable<Unit> {};
struct IDistributeCards2Stream : virtual IObservable<Unit> {};
struct IDistributeCardsStream : virtual IObservable<Unit> {};
struct IPlayedCardNotificationStream : virtual IObservable<int> {};
struct ITrickOverStream : virtual IObservable<Unit> {};
struct IRoundoverNotificationStream : virtual IObservable<Unit> {};
struct IGameOverStream : virtual IObservable<Unit> {};

/// The messages of one kind, once they have been handled.
template <class Message>
struct IMessageStream : virtual IObservable<Message> {};

/// The items of every binding of a stream.
template <class Stream>
Observable<typename Stream::Item> MergeAll(const InjectAll<Stream>& bound) {
  std::vector<Observable<typename Stream::Item>> streams;
  for (const Stream* stream : bound.Get()) streams.emplace_back(*stream);
  return rx::Merge(streams);
}

// What the player panels publish, at each refresh: the name or the avatar shown at a table position.
struct ILocalPlayerSeatAndName {
  virtual ~ILocalPlayerSeatAndName() = default;
  virtual int LocalSeatId() const = 0;
  virtual const std::string& Name() const = 0;
};
struct ILocalPlayerSeatAndAvatar {
  virtual ~ILocalPlayerSeatAndAvatar() = default;
  virtual int LocalSeatId() const = 0;
  virtual const users::AvatarSpriteInfoPtr& Avatar() const = 0;
};
class LocalPlayerSeatAndName final : public ILocalPlayerSeatAndName {
 public:
  LocalPlayerSeatAndName(int localSeatId, std::string name) : localSeatId_(localSeatId), name_(std::move(name)) {}
  int LocalSeatId() const override { return localSeatId_; }
  const std::string& Name() const override { return name_; }

 private:
  int localSeatId_;
  std::string name_;
};
class LocalPlayerSeatAndAvatar final : public ILocalPlayerSeatAndAvatar {
 public:
  LocalPlayerSeatAndAvatar(int localSeatId, users::AvatarSpriteInfoPtr avatar)
      : localSeatId_(localSeatId), avatar_(std::move(avatar)) {}
  int LocalSeatId() const override { return localSeatId_; }
  const users::AvatarSpriteInfoPtr& Avatar() const override { return avatar_; }

 private:
  int localSeatId_;
  users::AvatarSpriteInfoPtr avatar_;
};
struct ILocalPlayerSeatAndNameStream : virtual IObservable<LocalPlayerSeatAndName> {};
struct ILocalPlayerSeatAndAvatarStream : virtual IObservable<LocalPlayerSeatAndAvatar> {};

struct IQuitGameStream : virtual IObservable<Unit> {};
struct IQuitGameSetter {
  virtual ~IQuitGameSetter() = default;
  virtual void SetQuitGame() = 0;
};

/// The user ids in the room, after each arrival or departure.
struct IInGamePlayersStream : virtual IObservable<std::set<std::string>> {};
/// For each joined room, whether it plays the all-trump and no-trump variant. A new subscriber gets every flag so far.
struct IAllTrumpNoTrumpModeActivatedStream : virtual IObservable<bool> {};
class AllTrumpNoTrumpModeActivatedStream final
    : public AbstractReplayAllStream<bool, IAllTrumpNoTrumpModeActivatedStream> {
  Observable<bool> Describe() override;

  InjectAll<IInGameRoomConfigStream> inGameRoomConfigStreams_;
};

// The name last shown at a seat; empty if there has been none.
struct IPlayerNameFromLocalSeatIdResolver {
  virtual ~IPlayerNameFromLocalSeatIdResolver() = default;
  virtual std::string Get(int localSeatId) const = 0;
};
struct IPlayerNameFromGlobalSeatIdResolver {
  virtual ~IPlayerNameFromGlobalSeatIdResolver() = default;
  virtual std::string Get(int globalSeatId) const = 0;
};

/// The game scene's streams, resolvers and controllers, in the order in which they start; then, on the same
/// container, the two installers that the scene gives it: the chat's phrase and emoji lists, and the player's
/// shortcut.
struct InGameInstaller {
  using SubInstaller = void (*)(Container&);

  SubInstaller chatMessagesListInstaller = nullptr;
  SubInstaller playerShortCutInstaller = nullptr;

  void InstallBindings(Container& container) const;
};

}  // namespace zedivi::game
