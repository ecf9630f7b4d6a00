#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/background_thread.h"
#include "engine/canvas/canvas.h"
#include "engine/core/application.h"
#include "engine/core/hand_over.h"
#include "engine/core/lifetime.h"
#include "engine/rx/observable.h"
#include "engine/scene/scenes.h"
#include "sdk/ad_network.h"
#include "ui/kit.h"

namespace zedivi::standin {

/// How a load of the simulated network ends. A stalled load answers nothing.
enum class AdLoad { Loads, Fails, Stalls };

/// How a show ends: the reward then the close; a close before the reward; a display failure; the ad goes without its
/// close being reported; or nothing is displayed at all.
enum class AdShow { Completes, IsSkipped, FailsToDisplay, CloseUnreported, NeverDisplays };

/// How an inspection screen ends: shown then closed, failing to open, never answering, or cancelled before it shows.
enum class AdReport { Shows, Fails, Stalls, IsCancelled };

/// An ad network that answers from the game's own clock: each answer comes `answerDelay` after the call, and is told
/// to the listeners from a thread of the network's own, as a real one does. By default every load succeeds and every
/// show completes; a journey sets the outcomes of the next loads and shows by format. While an ad shows, the game has
/// no focus.
struct SimulatedAdNetwork final : sdk::IAdNetwork {
  struct Format {
    std::deque<AdLoad> loads;
    std::deque<AdShow> shows;
    AdLoad defaultLoad = AdLoad::Loads;
    AdShow defaultShow = AdShow::Completes;
    int loadsAsked = 0;
    int showsAsked = 0;
  };

  std::map<sdk::NetworkFormat, Format> formats;
  /// The outcomes of the next inspection screens, then `defaultReport`; the screens asked, in order.
  std::deque<AdReport> reports;
  AdReport defaultReport = AdReport::Shows;
  std::vector<sdk::NetworkReport> reportsShown;
  /// What each impression pays.
  double revenue = 0.001;
  /// How long the network takes to start, to load, and to play an ad through.
  Seconds startDelay{0.1};
  Seconds answerDelay{0.1};
  Seconds playTime{1};
  bool tablet = false;

  int starts = 0;
  int consentFlowsShown = 0;
  /// What the consent flow ends on: nothing for a success, or the network's error.
  std::optional<std::string> consentError;
  sdk::NetworkStart lastStart;
  std::string userId;
  std::vector<std::string> keywords;
  /// The extra parameters given, by ad unit then key.
  std::map<std::string, std::map<std::string, std::string>> extraParameters;
  /// The custom data of each show, in order.
  std::vector<std::string> customData;
  std::vector<std::string> bannerCalls;

  /// Waits for a callback being told to end, so that a listener removed is never called again.
  void AddListener(sdk::IAdNetworkListener& listener) override {
    const std::lock_guard lock(listenersLock_);
    listeners_.push_back(&listener);
  }
  void RemoveListener(sdk::IAdNetworkListener& listener) override {
    const std::lock_guard lock(listenersLock_);
    std::erase(listeners_, &listener);
  }
  size_t ListenerCount() const {
    const std::lock_guard lock(listenersLock_);
    return listeners_.size();
  }

  void Initialize(const sdk::NetworkStart& start) override {
    ++starts;
    lastStart = start;
    After(startDelay, [this] {
      initialized_ = true;
      Tell([](sdk::IAdNetworkListener& listener) { listener.OnInitialized(); });
    });
  }
  bool IsInitialized() override { return initialized_; }
  /// A new process finds the network not started and nothing loaded; what the journey set up is kept.
  void Relaunch() {
    initialized_ = false;
    ready_.clear();
  }
  std::optional<sdk::ConsentGeography> Geography() override {
    return initialized_ ? std::optional(sdk::ConsentGeography::Gdpr) : std::nullopt;
  }
  void ShowConsentFlow(std::function<void(std::optional<std::string>)> done) override {
    ++consentFlowsShown;
    After(answerDelay, [done, error = consentError] { done(error); });
  }
  void SetUserId(const std::string& id) override { userId = id; }
  void SetKeywords(const std::vector<std::string>& words) override { keywords = words; }

  void Load(sdk::NetworkFormat format, const std::string& adUnit) override {
    auto& state = formats[format];
    ++state.loadsAsked;
    const AdLoad outcome = Next(state.loads, state.defaultLoad);
    if (outcome == AdLoad::Stalls) return;
    After(answerDelay, [this, format, adUnit, outcome] {
      if (outcome == AdLoad::Fails) {
        const sdk::NetworkError error{.message = "No fill", .code = 204};
        return Tell([=](sdk::IAdNetworkListener& listener) { listener.OnLoadFailed(format, adUnit, error); });
      }
      Loaded(format, adUnit);
    });
  }

  /// An ad of that unit is ready: what a load answers, and what a real network does on its own for a banner.
  void Loaded(sdk::NetworkFormat format, const std::string& adUnit) {
    ready_[{format, adUnit}] = true;
    const auto ad = AdOf(adUnit);
    Tell([=](sdk::IAdNetworkListener& listener) { listener.OnLoaded(format, ad); });
  }

  bool IsReady(sdk::NetworkFormat format, const std::string& adUnit) override { return ready_[{format, adUnit}]; }

  void Show(sdk::NetworkFormat format, const std::string& adUnit, const std::string& placement,
            const std::string& data) override {
    auto& state = formats[format];
    ++state.showsAsked;
    customData.push_back(data);
    auto ad = AdOf(adUnit);
    ad.placement = placement;
    if (!std::exchange(ready_[{format, adUnit}], false)) {
      const sdk::NetworkError error{.message = "Ad not ready", .code = -24};
      return After(Seconds(0), [this, format, ad, error] {
        Tell([=](sdk::IAdNetworkListener& listener) { listener.OnDisplayFailed(format, ad, error); });
      });
    }
    const AdShow outcome = Next(state.shows, state.defaultShow);
    if (outcome == AdShow::NeverDisplays) return;
    if (outcome == AdShow::FailsToDisplay) {
      const sdk::NetworkError error{.message = "Display failed", .code = -4205};
      return After(Seconds(0), [this, format, ad, error] {
        Tell([=](sdk::IAdNetworkListener& listener) { listener.OnDisplayFailed(format, ad, error); });
      });
    }
    // A full-screen ad takes the focus, and is reported displayed within the frame.
    Application::Current().SetFocused(false);
    Tell([=](sdk::IAdNetworkListener& listener) { listener.OnDisplayed(format, ad); });
    Tell([=](sdk::IAdNetworkListener& listener) { listener.OnRevenuePaid(format, ad); });
    showing_ = Showing{format, ad, outcome};
    ShowPlaceholder();
    playing_ = rx::Timer(playTime, Clock::Unscaled).Subscribe([this](int64_t) { EndShow(false); });
  }

  /// The player's Close: before the end of a video, it goes without its reward.
  void CloseAd() { EndShow(true); }
  bool IsShowing() const { return showing_.has_value(); }

  void SetExtraParameter(sdk::NetworkFormat, const std::string& adUnit, const std::string& key,
                         const std::string& value) override {
    extraParameters[adUnit][key] = value;
  }

  /// A paid impression reported by the network, as if an ad of the unit had just been displayed.
  void Pay(sdk::NetworkFormat format, const std::string& adUnit, double amount) {
    auto ad = AdOf(adUnit);
    ad.revenue = amount;
    Tell([=](sdk::IAdNetworkListener& listener) { listener.OnRevenuePaid(format, ad); });
  }

  void CreateBanner(const std::string& adUnit, sdk::BannerPosition position) override {
    bannerCalls.push_back(fmt::format("create {} {}", adUnit, static_cast<int>(position)));
  }
  void SetBannerWidth(const std::string& adUnit, float width) override {
    bannerCalls.push_back(fmt::format("width {} {}", adUnit, width));
  }
  void ShowBanner(const std::string& adUnit) override {
    bannerCalls.push_back("show " + adUnit);
    ShowBannerPlaceholder(true);
  }
  void HideBanner(const std::string& adUnit) override {
    bannerCalls.push_back("hide " + adUnit);
    ShowBannerPlaceholder(false);
  }
  void SetBannerBackgroundColor(const std::string& adUnit, std::array<float, 4>) override {
    bannerCalls.push_back("color " + adUnit);
  }
  void UpdateBannerPosition(const std::string& adUnit, sdk::BannerPosition position) override {
    bannerCalls.push_back(fmt::format("position {} {}", adUnit, static_cast<int>(position)));
  }
  void SetBannerAutoRefresh(const std::string& adUnit, bool enabled) override {
    bannerCalls.push_back(fmt::format("refresh {} {}", adUnit, enabled));
  }
  /// A screen that shows stays for `playTime`, as the player looks at it, then is closed.
  void ShowReport(sdk::NetworkReport report, std::function<void(sdk::ReportEnd, const std::string&)> done) override {
    reportsShown.push_back(report);
    switch (Next(reports, defaultReport)) {
      case AdReport::Shows: return After(answerDelay + playTime, [done] { done(sdk::ReportEnd::Closed, ""); });
      case AdReport::Fails:
        return After(answerDelay, [done] { done(sdk::ReportEnd::Failed, "The network has not started"); });
      case AdReport::IsCancelled:
        return After(answerDelay, [done] { done(sdk::ReportEnd::Cancelled, "Closed before it showed"); });
      case AdReport::Stalls: return;
    }
  }
  bool IsTablet() override { return tablet; }
  float AdaptiveBannerHeight(float) override { return tablet ? 90 : 50; }

 private:
  struct Showing {
    sdk::NetworkFormat format;
    sdk::NetworkAd ad;
    AdShow outcome;
  };

  void EndShow(bool byPlayer) {
    if (!showing_) return;
    const Showing ended = *std::exchange(showing_, std::nullopt);
    playing_.Dispose();
    if (placeholder_) placeholder_->Destroy();
    const bool rewarded = !byPlayer && ended.outcome == AdShow::Completes;
    if (rewarded && ended.format == sdk::NetworkFormat::Rewarded) {
      Tell([ad = ended.ad](sdk::IAdNetworkListener& listener) {
        listener.OnRewarded(ad, {.amount = 1, .label = "chips"});
      });
    }
    Application::Current().SetFocused(true);
    if (ended.outcome != AdShow::CloseUnreported) {
      Tell([=](sdk::IAdNetworkListener& listener) { listener.OnHidden(ended.format, ended.ad); });
    }
  }

  /// A plain full-screen placeholder over everything: "Advertisement", the seconds left, and Close.
  void ShowPlaceholder() {
    Node* root = Scenes().Root();
    if (!root) return;
    Node& node = root->AddChild("SimulatedAd", Stretch());
    node.Add<Canvas>(kPlaceholderOrder);
    ui::Plate(node, "Backdrop", {{}, Color::Hex(0x101010)});
    ui::Label(node, "Advertisement", "Advertisement", ui::theme::kTitle, Centered({0, 40}, {600, 48}));
    auto& countdown = ui::Label(node, "Countdown", "", ui::theme::kBody, Centered({0, -16}, {600, 32}));
    auto& close = ui::TextButton(node, "Close", "Close", ui::ButtonLook::Secondary,
                                 At({1, 1}, {-24, -24}, ui::kButtonSize, {1, 1}));
    close.Clicked().Connect(node, [this] { CloseAd(); });
    const Seconds end = UnscaledTime() + playTime;
    rx::Timer(Seconds(0), Seconds(1), Clock::Unscaled).Subscribe(node, [&countdown, end](int64_t) {
      countdown.SetText(fmt::format("{:.0f}", std::ceil(std::max(0.0, (end - UnscaledTime()).count()))));
    });
    placeholder_ = node;
  }

  void ShowBannerPlaceholder(bool shown) {
    if (banner_) banner_->Destroy();
    Node* root = Scenes().Root();
    if (!shown || !root) return;
    Node& node = root->AddChild("SimulatedBanner", BottomCenter({0, 0}, {320, 50}));
    node.Add<Canvas>(kPlaceholderOrder);
    ui::Plate(node, "Backdrop", {{}, Color::Hex(0xE0E0E0)});
    ui::Label(node, "Advertisement", "Advertisement", ui::theme::kCaption.In(ui::theme::kInk), Stretch());
    banner_ = node;
  }

  static constexpr int kPlaceholderOrder = 1000;

  template <class T>
  static T Next(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    const T next = queue.front();
    queue.pop_front();
    return next;
  }

  sdk::NetworkAd AdOf(const std::string& adUnit) const {
    return {.adUnit = adUnit,
            .networkName = "Simulated",
            .networkPlacement = "simulated-" + adUnit,
            .creativeIdentifier = "placeholder",
            .revenue = revenue,
            .revenuePrecision = "exact",
            .waterfall = sdk::NetworkWaterfall{.name = "Default Waterfall",
                                               .testName = "Control",
                                               .latencyMillis = 100,
                                               .responses = {sdk::WaterfallLoadState::Loaded}}};
  }

  using Call = std::function<void(sdk::IAdNetworkListener&)>;

  /// Hands the call to the network's thread, which tells every listener.
  void Tell(Call call) {
    {
      const std::lock_guard lock(thread_.mutex);
      calls_.emplace_back(std::move(call), ForeignWork());
    }
    thread_.changed.notify_all();
  }

  void TellOnThread() {
    std::unique_lock lock(thread_.mutex);
    while (true) {
      thread_.changed.wait(lock, [this] { return thread_.stopping || !calls_.empty(); });
      if (calls_.empty()) return;
      auto [call, hold] = std::move(calls_.front());
      calls_.pop_front();
      lock.unlock();
      {
        const std::lock_guard told(listenersLock_);
        for (auto* listener : listeners_) call(*listener);
      }
      hold.Release();
      lock.lock();
    }
  }

  template <class F>
  void After(Seconds delay, F then) {
    rx::Timer(delay, Clock::Unscaled).Subscribe(life_, [then = std::move(then)](int64_t) mutable { then(); });
  }

  mutable std::mutex listenersLock_;
  std::vector<sdk::IAdNetworkListener*> listeners_;
  std::map<std::pair<sdk::NetworkFormat, std::string>, bool> ready_;
  bool initialized_ = false;
  std::optional<Showing> showing_;
  Subscription playing_;
  Ref<Node> placeholder_, banner_;
  Lifetime life_;
  std::deque<std::pair<Call, ForeignWork>> calls_;
  BackgroundThread thread_{[this] { TellOnThread(); }};
};

}  // namespace zedivi::standin
