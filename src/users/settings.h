#pragma once

#include "engine/di/container.h"
#include "foundation/sound/sound_preferences.h"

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

struct FriendsNotificationCommonInstaller {
  /// `option` is the request event of the option's button.
  static void InstallBindings(Container& container, Observable<bool> option);
};

}  // namespace zedivi::users
