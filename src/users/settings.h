#pragma once

#include "engine/di/container.h"
#include "foundation/sound/sound_preferences.h"
#include "foundation/streams/controller.h"

// The player's switches. Each starts on, and is saved as soon as it changes.

namespace zedivi::users {

struct IUpdateMusicPreferenceSetter {
  virtual ~IUpdateMusicPreferenceSetter() = default;
  virtual void UpdateMusic(bool allowed) = 0;
};

struct IUpdateSoundEffectsPreferenceSetter {
  virtual ~IUpdateSoundEffectsPreferenceSetter() = default;
  virtual void UpdateSounds(bool allowed) = 0;
};

/// For every scene that has a sound manager.
struct MusicAndSoundInstaller {
  static void InstallBindings(Container& container);
};

struct AcceptFriendOnlineNotificationConsts {
  static constexpr char PlayerPrefsDeleteKey[] = "AcceptFriendOnlineNotification";
};

/// Whether the lobby tells of friends who come online.
struct IAcceptFriendOnlineNotificationProvider {
  virtual ~IAcceptFriendOnlineNotificationProvider() = default;
  virtual bool AcceptFriendOnlineNotification() const = 0;
};

struct IAcceptFriendOnlineNotificationInitialValueProvider {
  virtual ~IAcceptFriendOnlineNotificationInitialValueProvider() = default;
  /// As it is stored now.
  virtual bool AcceptFriendOnlineNotificationInitialValue() const = 0;
};

/// What the player asks for on the option.
struct IAcceptFriendOnlineNotificationStream : virtual IObservable<bool> {};

/// The setting, from the stored one at its start; each change that the player asks for is stored at once.
class AcceptFriendOnlineNotificationProvider final : public AbstractController,
                                                     public Implements<IAcceptFriendOnlineNotificationProvider> {
 public:
  bool AcceptFriendOnlineNotification() const override { return acceptFriendOnlineNotification_; }
  void SetAcceptFriendOnlineNotification(bool on) { acceptFriendOnlineNotification_ = on; }

 private:
  void InitializeController() override;

  Inject<IAcceptFriendOnlineNotificationStream> acceptFriendOnlineNotificationStream_;
  Inject<IAcceptFriendOnlineNotificationInitialValueProvider> acceptFriendOnlineNotificationInitialValueProvider_;
  bool acceptFriendOnlineNotification_ = true;
};

/// On when nothing is stored, or 1.
struct AcceptFriendOnlineNotificationInitialValueProvider final
    : Implements<IAcceptFriendOnlineNotificationInitialValueProvider> {
  bool AcceptFriendOnlineNotificationInitialValue() const override;
};

}  // namespace zedivi::users
