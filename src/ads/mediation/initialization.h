#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/contracts/network_services.h"
#include "ads/mediation/debug_extensions.h"
#include "ads/mediation/device_capability.h"
#include "ads/mediation/mediation_config.h"
#include "engine/core/hand_over.h"
#include "engine/di/inject.h"
#include "engine/rx/stream_face.h"
#include "engine/rx/subject.h"
#include "foundation/streams/controller.h"

namespace zedivi::ads::mediation {

/// The configuration, once the network reports that it has started; later subscribers get it too.
class AppLovinInitializedStream final : public Lifetime,
                                        public sdk::IAdNetworkListener,
                                        public Implements<IDisposable, IObservable<AppLovinConfig*>> {
 public:
  void MyInitialize();
  void Dispose() override;
  void OnInitialized() override;
  rx_detail::Source Untyped() const override {
    return ObservableDebugExtensions::Debug<AppLovinInitializedStream>(stream_.AsObservable()).Untyped();
  }

 private:
  Inject<AppLovinConfig> config_;
  ReplaySubject<AppLovinConfig*> stream_;
  bool listening_ = false;
  bool initialized_ = false;
  HandOver handOver_{*this};
};

/// Starts the network once the game asks for ads and the device is classified: in the limited mode on a low-end
/// device, never on an excluded one. Hands it the user id once it has started, and tells the game that it has.
class AppLovinInitializationService final : public AbstractController,
                                            public initialization::IAdInitializationService,
                                            public StreamFace<initialization::IUserIdStream>,
                                            public StreamFace<initialization::IAdInitializedStream> {
 public:
  using DeclaredInterfaces = TypeList<initialization::IAdInitializationService, initialization::IUserIdStream,
                                      initialization::IAdInitializedStream>;

  void InitializeAds(bool forceLimitedDevice) override;
  void ShowCreativeReport() override { config_->ShowCreativeReport(); }
  void ShowSdkReport() override { config_->ShowSdkReport(); }
  void UpdateConsent() override { config_->UpdateConsent(); }
  std::optional<bool> CanUpdateConsent() override { return config_->IsConsentFormApplicable(); }
  void SetUserId(const std::string& userId) override { userIdProperty_.SetAndNotify(userId); }
  void SetAdId(const std::string& adId) override { adIdProperty_.SetAndNotify(adId); }
  void SetKeywords(const std::vector<std::string>& keywords) override;
  std::string GetUserId() override { return userIdProperty_.Value(); }

 private:
  rx_detail::Source FaceSource(std::type_identity<initialization::IUserIdStream>) const override {
    return userIdProperty_.Untyped();
  }
  /// Each configuration of the initialised stream as an empty signal.
  rx_detail::Source FaceSource(std::type_identity<initialization::IAdInitializedStream>) const override {
    return Observable<AppLovinConfig*>(*initializedStream_).AsUnit().Untyped();
  }

  void InitializeController() override;

  Inject<AppLovinConfig> config_;
  Inject<AppLovinInitializedStream> initializedStream_;
  /// One event for each request, with its `forceLimitedDevice`.
  Subject<bool> wantsToInitialize_;
  Property<std::string> userIdProperty_;
  Property<std::string> adIdProperty_;
  Property<std::vector<std::string>> keywordsProperty_;
  bool keywordsHasValue_ = false;
};

}  // namespace zedivi::ads::mediation
