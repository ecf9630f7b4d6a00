/*
 * Keeps the music, sound effects and friend-online notification switches in the stored
 * preferences. Each loads its stored value at its start and only then subscribes to changes, which
 * it writes and saves one by one. Music and sound share StoredSwitch and differ in their key and
 * interfaces, while the notification switch follows a stream.
 */
#include "users/settings.h"

#include "engine/io/preferences.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"

namespace zedivi::users {
namespace {

// A key never stored reads as 1, so a switch is on until it is turned off. Any stored number but 1
// means off.
bool IsStoredOn(const char* key) { return Prefs().GetInt(key, 1) == 1; }

class StoredSwitch : public AbstractController {
 protected:
  explicit StoredSwitch(const char* key) : key_(key) {}

  void InitializeController() override {
    value_.SetValue(IsStoredOn(key_));
    // The property gives a new subscriber its current value at once. Skip(1) drops that one, so
    // the value just loaded is not written back.
    value_.Skip(1).Subscribe(*this, [this](bool on) {
      Prefs().SetInt(key_, on);
      Prefs().Save();
    });
  }

  /// A switch holds a value from its construction: off until its start reads the stored one.
  bool HasValue() const { return true; }

  Property<bool> value_;

 private:
  // Only the pointer is kept, so the key must outlive the controller, as the string literals
  // passed below do.
  const char* key_;
};

class MusicPreferenceController final
    : public StoredSwitch,
      public Implements<IUpdateMusicPreferenceController, IUpdateMusicPreferenceSetter> {
 public:
  MusicPreferenceController() : StoredSwitch("MusicActivated") {}

  bool Value() const override { return value_.Value(); }
  // The base's name is needed: a plain HasValue() would call this method again without end.
  bool HasValue() const override { return StoredSwitch::HasValue(); }
  rx_detail::Source Untyped() const override { return value_.Untyped(); }
  void UpdateMusic(bool allowed) override { value_.SetValue(allowed); }
};

class SoundEffectsPreferenceController final
    : public StoredSwitch,
      public Implements<IUpdateSoundEffectsPreferenceController, IUpdateSoundEffectsPreferenceSetter> {
 public:
  SoundEffectsPreferenceController() : StoredSwitch("SfxActivated") {}

  bool Value() const override { return value_.Value(); }
  bool HasValue() const override { return StoredSwitch::HasValue(); }
  rx_detail::Source Untyped() const override { return value_.Untyped(); }
  void UpdateSounds(bool allowed) override { value_.SetValue(allowed); }
};

}  // namespace

void AcceptFriendOnlineNotificationProvider::InitializeController() {
  // Set before subscribing, since the filter compares with the current value. With on stored, the
  // sequence on, off, off, on writes 0 and then 1, and the repeats cost no save.
  SetAcceptFriendOnlineNotification(
      acceptFriendOnlineNotificationInitialValueProvider_->AcceptFriendOnlineNotificationInitialValue());
  acceptFriendOnlineNotificationStream_->Filter([this](bool on) { return on != AcceptFriendOnlineNotification(); })
      .Subscribe(*this, [this](bool on) {
        SetAcceptFriendOnlineNotification(on);
        Prefs().SetInt(AcceptFriendOnlineNotificationConsts::PlayerPrefsDeleteKey, on ? 1 : 0);
        Prefs().Save();
      });
}

void MusicAndSoundInstaller::InstallBindings(Container& container) {
  BindController<SoundEffectsPreferenceController>(container);
  BindController<MusicPreferenceController>(container);
}

bool AcceptFriendOnlineNotificationInitialValueProvider::AcceptFriendOnlineNotificationInitialValue() const {
  // Reads the same key that the provider above writes, so the last choice returns at the next
  // start.
  return IsStoredOn(AcceptFriendOnlineNotificationConsts::PlayerPrefsDeleteKey);
}

}  // namespace zedivi::users
