#include "users/settings.h"

#include "engine/io/preferences.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"

namespace zedivi::users {
namespace {

bool IsStoredOn(const char* key) { return Prefs().GetInt(key, 1) == 1; }

class StoredSwitch : public AbstractController {
 protected:
  explicit StoredSwitch(const char* key) : key_(key) {}

  void InitializeController() override {
    value_.SetValue(IsStoredOn(key_));
    value_.Skip(1).Subscribe(*this, [this](bool on) {
      Prefs().SetInt(key_, on);
      Prefs().Save();
    });
  }

  /// A switch holds a value from its construction: off until its start reads the stored one.
  bool HasValue() const { return true; }

  Property<bool> value_;

 private:
  const char* key_;
};

class MusicPreferenceController final
    : public StoredSwitch,
      public Implements<IUpdateMusicPreferenceController, IUpdateMusicPreferenceSetter> {
 public:
  MusicPreferenceController() : StoredSwitch("MusicActivated") {}

  bool Value() const override { return value_.Value(); }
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

class AcceptFriendOnlineNotificationProvider final : public StoredSwitch,
                                                     public Implements<IAcceptFriendOnlineNotificationProvider> {
 public:
  AcceptFriendOnlineNotificationProvider() : StoredSwitch(AcceptFriendOnlineNotificationConsts::PlayerPrefsDeleteKey) {}

  bool AcceptFriendOnlineNotification() const override { return value_.Value(); }

 private:
  void InitializeController() override {
    StoredSwitch::InitializeController();
    requests_->Subscribe(*this, [this](bool on) { value_.SetValue(on); });
  }

  Inject<IAcceptFriendOnlineNotificationStream> requests_;
};

struct AcceptFriendOnlineNotificationInitialValueProvider final
    : Implements<IAcceptFriendOnlineNotificationInitialValueProvider> {
  bool AcceptFriendOnlineNotificationInitialValue() const override {
    return IsStoredOn(AcceptFriendOnlineNotificationConsts::PlayerPrefsDeleteKey);
  }
};

class AcceptFriendOnlineNotificationStream final
    : public AbstractHotStream<bool, IAcceptFriendOnlineNotificationStream> {
 public:
  explicit AcceptFriendOnlineNotificationStream(Observable<bool> option) : option_(std::move(option)) {}

 private:
  Observable<bool> Describe() override { return option_; }

  Observable<bool> option_;
};

}  // namespace

void MusicAndSoundInstaller::InstallBindings(Container& container) {
  BindController<SoundEffectsPreferenceController>(container);
  BindController<MusicPreferenceController>(container);
}

void FriendsNotificationCommonInstaller::InstallBindings(Container& container, Observable<bool> option) {
  BindController<AcceptFriendOnlineNotificationProvider>(container);
  BindController<AcceptFriendOnlineNotificationInitialValueProvider>(container);
  BindStream<AcceptFriendOnlineNotificationStream>(container, std::move(option));
}

}  // namespace zedivi::users
