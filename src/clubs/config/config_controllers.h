/*
 * A wish to update starts a fetch, whose answer goes through the configuration setter into one
 * subject; the setting streams map that subject, and three lengths are also copied into
 * properties. The streams hold no value for later, so a reader has to be subscribed before the
 * answer comes, or read a property or the connected replay instead. Unlocking runs on its own
 * path: a wish leads to a call, the call's outcome goes to a second subject, and one stream of
 * booleans merges that outcome with what each configuration says.
 */
#pragma once

#include "clubs/club_services.h"
#include "clubs/coat_of_arms/coat_of_arm_contracts.h"
#include "clubs/config/config_streams.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/lobby_contracts.h"
#include "foundation/streams/panel_streams.h"
#include "foundation/streams/streams.h"
#include "ui/popups/popup_manager.h"

// Fetching the clubs configuration and unlocking the clubs, with the streams that hand each setting on.

namespace zedivi::clubs {

struct ICoatOfArmAssetsVersionSetter;

/// Each fetch of the configuration that failed: what was waiting for it is waiting no more.
struct IClubsConfigFetchFailedStream : virtual IObservable<Unit> {};

class ClubsConfigStream final : public SubjectStream<ClubsConfig, IClubsConfigStream, IClubsConfigSetter> {
 public:
  // Hands the whole record to whoever is subscribed at that moment; the mappings below then pick
  // their own field from it.
  void SetClubsConfig(const ClubsConfig& config) override { OnNext(config); }
};

/// Every end of the sign-in while online.
class ClubsWantToUpdateConfigStream final : public AbstractHotStream<Unit, IClubsWantToUpdateConfigStream> {
  // The online setting is read at each end of the sign-in, not when the stream is subscribed, so a
  // change of it counts from the next sign-in on.
  Observable<Unit> Describe() override;
  Inject<ILoginOverStream> signInOver_;
};

// The controller is itself the subject of the failed fetches. A failure emits here and sets
// nothing; a success sets the configuration first and the coat of arms version after it.
class ClubsUpdateConfigController final : public AbstractController,
                                          public Subject<Unit>,
                                          public Implements<IClubsConfigFetchFailedStream> {
  void InitializeController() override;
  Task<> Fetch(CancellationToken token);

  Inject<IClubsWantToUpdateConfigStream> wishes_;
  Inject<IClubsConfigUpdater> updater_;
  Inject<IClubsConfigSetter> setter_;
  Inject<ICoatOfArmAssetsVersionSetter> coatOfArmAssetsVersionSetter_;
};

/// One setting of each configuration, shared while subscribed.
template <class T, class Interface, auto Field>
class ClubsConfigFieldStream final : public AbstractBasicStream<T, Interface> {
  Observable<T> Describe() override {
    // `Field` is a pointer to a member, fixed at compile time: with `&ClubsConfig::CreationPrice`,
    // a configuration whose price is 500 emits 500. Repeats are not filtered, so a second fetch
    // with the same price emits 500 again.
    return config_->Map([](const ClubsConfig& config) { return T(config.*Field); }).Share();
  }
  Inject<IClubsConfigStream> config_;
};
using ClubsConfigCreateClubPriceStream =
    ClubsConfigFieldStream<int, IClubsConfigCreateClubPriceStream, &ClubsConfig::CreationPrice>;
using ClubsConfigFriendCountEnabledStream =
    ClubsConfigFieldStream<bool, IClubsConfigFriendCountEnabledStream, &ClubsConfig::DisplayFriendCountEnabled>;
using ClubsSearchCoolDownStream = ClubsConfigFieldStream<int, IClubsSearchCoolDownStream, &ClubsConfig::SearchCoolDown>;
using MaxClubDescriptionLengthStream =
    ClubsConfigFieldStream<int, IMaxClubDescriptionLengthStream, &ClubsConfig::MaximunDescriptionLength>;
using MaxClubNameLengthCountStream =
    ClubsConfigFieldStream<int, IMaxClubNameLengthCountStream, &ClubsConfig::MaximumClubNameLength>;
using MinClubNameLengthCountStream =
    ClubsConfigFieldStream<int, IMinClubNameLengthCountStream, &ClubsConfig::MinimumClubNameLength>;
using MaximumChatMessageLengthStream =
    ClubsConfigFieldStream<int, IMaximumChatMessageLengthStream, &ClubsConfig::MaximumChatMessageLength>;

/// The member limit; each subscriber has its own mapping.
class MaxMemberCountStream final : public AbstractBasicStream<int, IMaxMemberCountStream> {
  Observable<int> Describe() override {
    return config_->Map([](const ClubsConfig& config) { return config.MaxMemberCount; });
  }
  Inject<IClubsConfigStream> config_;
};

// The latest word wins. A value set locally holds until the next configuration, which emits its
// own field again whatever was set in between.
class ClubsConfigDisplayTopresentationStream final
    : public AbstractBasicStream<bool, IClubsConfigDisplayTopresentationStream,
                                 IClubsConfigDisplayTopPresentationSetter> {
 public:
  void SetDisplayTop100(bool display) override { local_.OnNext(display); }

 private:
  Observable<bool> Describe() override {
    return local_.Merge(config_->Map([](const ClubsConfig& config) { return config.DisplayTopPresentation; })).Share();
  }
  Subject<bool> local_;
  Inject<IClubsConfigStream> config_;
};

/// Every chat length since `Connect`.
class MaximumChatMessageLengthReplayStream final : public Lifetime,
                                                   public Implements<IMaximumChatMessageLengthReplayStream> {
 public:
  rx_detail::Source Untyped() const override { return replay_.Untyped(); }
  // No length is recorded before this call. The caller has to keep the subscription that it gets
  // back, as the recording hangs on it.
  Subscription Connect() override { return replay_.Connect(*lengths_); }

 private:
  ReplaySubject<int> replay_{ReplaySubject<int>::kAll};
  Inject<IMaximumChatMessageLengthStream> lengths_;
};

// Unlike the streams, the properties can be read at any time. They are set one after the other,
// the club name's first, so a listener of one must not take the others as already changed.
class ClubsConfigurationController final
    : public AbstractController,
      public Implements<IMaximumClubNameLengthProperty, IMaximumStickyNewsLengthProperty,
                        IMinimumStickyNewsLengthProperty> {
 public:
  const Property<int>& MaximumClubNameLength() const override { return maximumClubNameLength_; }
  const Property<int>& MaximumStickyNewsLength() const override { return maximumStickyNewsLength_; }
  const Property<int>& MinimumStickyNewsLength() const override { return minimumStickyNewsLength_; }

 private:
  void InitializeController() override;

  Property<int> maximumClubNameLength_, maximumStickyNewsLength_, minimumStickyNewsLength_;
  Inject<IClubsConfigStream> config_;
};

class ClubsUpdateUnlockStream final : public SubjectStream<bool, IClubsUpdateUnlockStream, IClubsUpdateUnlockSetter> {
 public:
  void SetUnlockClubs(bool unlock) override { OnNext(unlock); }
};

class ClubsUnlockStream final : public AbstractBasicStream<bool, IClubsUnlockStream> {
  Observable<bool> Describe() override {
    // Both sources count alike and the latest decides: a configuration that says false, then a
    // successful unlock, gives false, then true. A failed unlock emits false here as well.
    return config_->Map([](const ClubsConfig& config) { return config.AreClubsUnlocked(); }).Merge(*updates_).Share();
  }
  Inject<IClubsConfigStream> config_;
  Inject<IClubsUpdateUnlockStream> updates_;
};

class ClubsWantToUnlockStream final : public AbstractBasicStream<Unit, IClubsWantToUnlockStream> {
  Observable<Unit> Describe() override {
    return LateStream<Unit>(
               *this, [](IClubsUnlockerStream& unlocker) { return unlocker.AsObservable(); }, *unlocker_)
        .Share();
  }
  /// The launch panel's script, once the panel is built.
  Inject<Late<IClubsUnlockerStream>> unlocker_;
};

class ClubsUnlockController final : public AbstractController {
  void InitializeController() override;
  // A call that fails and an answer without success end the same way: the popup is shown, then
  // false is set. Only a successful answer sets true.
  Task<> Unlock(CancellationToken token);

  Inject<IClubsWantToUnlockStream> wishes_;
  Inject<ILockClubsUpdater> updater_;
  Inject<IClubsUpdateUnlockSetter> setter_;
  Inject<ui::PopupConfig> errorWhenUnlockedPopup_;
  Inject<ui::IPopupManager> popups_;
};

}  // namespace zedivi::clubs
