/*
 * Stands in for the ad network on a computer, so that game code can make the same calls
 * everywhere. Most calls do nothing and the queries report that nothing is started or loaded. Two
 * calls do answer: Show posts a display failure to the listeners, and ShowReport calls back at
 * once.
 */
#include "sdk/ad_network.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/core/log.h"

namespace zedivi::sdk {
namespace {

class NoAdNetwork final : public IAdNetwork {
 public:
  NoAdNetwork() { LogInfo("No ad network on this computer: no advertisement is shown"); }

  // Only the address is kept, so a listener must remove itself before it is destroyed.
  void AddListener(IAdNetworkListener& listener) override { listeners_.push_back(&listener); }
  void RemoveListener(IAdNetworkListener& listener) override { std::erase(listeners_, &listener); }
  void Initialize(const NetworkStart&) override {}
  bool IsInitialized() override { return false; }
  std::optional<ConsentGeography> Geography() override { return std::nullopt; }
  void ShowConsentFlow(std::function<void(std::optional<std::string>)>) override {}
  void SetUserId(const std::string&) override {}
  void SetKeywords(const std::vector<std::string>&) override {}
  // Neither OnLoaded nor OnLoadFailed follows, so a caller must not wait for either before going
  // on.
  void Load(NetworkFormat, const std::string&) override {}
  bool IsReady(NetworkFormat, const std::string&) override { return false; }

  /// Nothing shows: the show fails on a later frame, as a real network's would.
  void Show(NetworkFormat format, const std::string& adUnit, const std::string& placement,
            const std::string&) override {
    // The unit and placement are copied into the ad, because the caller's strings may be gone when
    // the task runs. The listeners are read only then, so one added after Show still hears the
    // failure.
    Post(life_, [this, format, ad = NetworkAd{.adUnit = adUnit, .placement = placement}] {
      const NetworkError error{.message = "No ad network on this computer", .code = -24};
      // Looping over a copy lets a callback add or remove listeners without invalidating the
      // iteration.
      for (auto* listener : std::vector(listeners_)) listener->OnDisplayFailed(format, ad, error);
    });
  }

  void SetExtraParameter(NetworkFormat, const std::string&, const std::string&, const std::string&) override {}
  void CreateBanner(const std::string&, BannerPosition) override {}
  void SetBannerWidth(const std::string&, float) override {}
  void ShowBanner(const std::string&) override {}
  void HideBanner(const std::string&) override {}
  void SetBannerBackgroundColor(const std::string&, std::array<float, 4>) override {}
  void UpdateBannerPosition(const std::string&, BannerPosition) override {}
  void SetBannerAutoRefresh(const std::string&, bool) override {}
  void ShowReport(NetworkReport, std::function<void(ReportEnd, const std::string&)> done) override {
    // Runs before ShowReport returns, so the caller's state must be ready beforehand, and `done`
    // must hold a function, since calling an empty one throws.
    done(ReportEnd::NotAvailable, "No ad network on this computer: there is nothing to show");
  }
  bool IsTablet() override { return false; }
  float AdaptiveBannerHeight(float) override { return 0; }

 private:
  std::vector<IAdNetworkListener*> listeners_;
  Lifetime life_;
};

}  // namespace

// Each call makes a new instance with its own listeners, so the code that listens and the code
// that shows must share one.
std::shared_ptr<IAdNetwork> IAdNetwork::Desktop() { return std::make_shared<NoAdNetwork>(); }

}  // namespace zedivi::sdk
