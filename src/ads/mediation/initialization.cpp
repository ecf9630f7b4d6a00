/*
 * Connects the game's requests, the device category and the network's start. The first request
 * paired with a known category decides whether and how the configuration starts the network; the
 * network's start callback then releases the initialised stream, on which the passing of ids
 * waits.
 */
#include "ads/mediation/initialization.h"

namespace zedivi::ads::mediation {

void AppLovinInitializedStream::MyInitialize() {
  config_->Network().AddListener(*this);
  listening_ = true;
}

void AppLovinInitializedStream::Dispose() {
  // The exchange makes a repeated Dispose, or one without MyInitialize, leave the network alone.
  if (std::exchange(listening_, false)) config_->Network().RemoveListener(*this);
  End();
}

void AppLovinInitializedStream::OnInitialized() {
  handOver_.Send([this] {
    // A repeated start callback emits nothing, as the flag stays set after the first.
    if (!std::exchange(initialized_, true)) stream_.OnNext(&*config_);
  });
}

void AppLovinInitializationService::InitializeAds(bool forceLimitedDevice) {
  wantsToInitialize_.OnNext(forceLimitedDevice);
}

void AppLovinInitializationService::SetKeywords(const std::vector<std::string>& keywords) {
  // Raised before the property notifies, because the filter in InitializeController reads it.
  keywordsHasValue_ = true;
  keywordsProperty_.SetAndNotify(keywords);
}

void AppLovinInitializationService::InitializeController() {
  // The device's classification starts with the container; the latest request when it is known decides, once.
  wantsToInitialize_
      .CombineLatest(rx::FromTask([](const CancellationToken&) { return DeviceCapability::GetDeviceCategory(); }),
                     [](bool forceLimitedDevice, Category category) { return std::pair(forceLimitedDevice, category); })
      .First()
      .Subscribe(*this, [this](const std::pair<bool, Category>& decision) {
        const auto& [forceLimitedDevice, category] = decision;
        // First has already taken its one decision, so later requests cannot start an excluded
        // device either.
        if (category == Category::Excluded) return;
        // LowEnd with false gives a limited start; ExtendedLowEnd with false gives a full one.
        config_->InitializeAds(forceLimitedDevice || category == Category::LowEnd, keywordsProperty_.Value());
      });
  initializedStream_
      ->CombineLatest(keywordsProperty_.Filter([this] { return keywordsHasValue_; }),
                      [](AppLovinConfig*, const std::vector<std::string>& keywords) { return keywords; })
      .Skip(1)
      .Subscribe(*this, [this](const std::vector<std::string>& keywords) { config_->SetKeywords(keywords); });
  rx::CombineLatest(
      [](AppLovinConfig*, const std::string& userId, const std::string& adId) { return std::pair(userId, adId); },
      *initializedStream_, userIdProperty_, adIdProperty_)
      .Subscribe(*this,
                 [this](const std::pair<std::string, std::string>& ids) { config_->SetIds(ids.first, ids.second); });
}

}  // namespace zedivi::ads::mediation
