#include "analytics/kits/remote_config.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "engine/rx/subject.h"
#include "foundation/platform/version.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "sdk/kits.h"
#include "sdk/push.h"
#include "web/internet_available.h"

namespace zedivi::analytics {
namespace {

sdk::IRemoteConfig& Remote() { return sdk::Kit<sdk::IRemoteConfig>(); }

/// Empty for a text that is no version, which so ranks below every version.
std::vector<int> VersionNumbers(const std::string& text) {
  std::vector<int> numbers;
  for (const auto& piece : Split(text, '.')) {
    const auto number = ParseInt(piece);
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

class ConfigValuesService final : public Implements<IConfigValuesService> {
 public:
  std::string GetStringValue(const std::string& key) override {
    return Cached(stringValues_, key, [](const std::string& text) { return text; });
  }
  int64_t GetLongValue(const std::string& key) override {
    return CachedNumber(longValues_, key, [](const std::string& text) { return ParseInt64(text).value(); });
  }
  int32_t GetIntValue(const std::string& key) override {
    return CachedNumber(intValues_, key, [](const std::string& text) { return ParseInt(text).value(); });
  }
  double GetDoubleValue(const std::string& key) override {
    return CachedNumber(doubleValues_, key, [](const std::string& text) { return ParseDouble(text).value(); });
  }
  bool GetBoolValue(const std::string& key) override {
    return Cached(boolValues_, key, [](const std::string& text) { return ToLower(text) == "true" || text == "1"; });
  }
  int32_t GetHashCode(const std::string& key) override {
    return Cached(hashCodeValues_, key, std::hash<std::string>());
  }
  bool HasKey(const std::string& key) override {
    return intValues_.contains(key) || Remote().Known().contains(key) ||
           defaultValuesService_->DefaultsValues().contains(key);
  }
  bool HasIntValue(const std::string& key) override { return HasKey(key); }

 private:
  template <class T, class Convert>
  T Cached(std::map<std::string, T>& cache, const std::string& key, Convert convert) {
    if (const auto known = cache.find(key); known != cache.end()) return known->second;
    const auto text = ShouldGetFromOnlineValues() ? OnlineText(key) : DefaultText(key);
    return cache[key] = static_cast<T>(convert(text));
  }

  /// A number that the remote holds empty, or does not hold, reads as 0 there, as the remote's own values do.
  template <class T, class Convert>
  T CachedNumber(std::map<std::string, T>& cache, const std::string& key, Convert convert) {
    if (const auto known = cache.find(key); known != cache.end()) return known->second;
    if (ShouldGetFromOnlineValues() && OnlineText(key).empty()) return cache[key] = T{};
    return Cached(cache, key, convert);
  }

  /// The remote's values are its fetched ones over the defaults handed to it, so a key that it does not know reads
  /// as its empty value, which a number reads as 0 and a switch as off.
  static std::string OnlineText(const std::string& key) {
    const auto values = Remote().Known();
    const auto value = values.find(key);
    return value == values.end() ? std::string() : value->second;
  }

  std::string DefaultText(const std::string& key) const { return defaultValuesService_->DefaultsValues().at(key); }

  static bool ShouldGetFromOnlineValues() {
    const auto values = Remote().Known();
    const auto found = values.find("target_application_version");
    const std::string target = found == values.end() ? std::string() : found->second;
    return target.empty() || VersionNumbers(target) >= VersionNumbers(ApplicationVersion());
  }

  Inject<IRemoteConfigDefaultValuesService> defaultValuesService_;
  std::map<std::string, std::string> stringValues_;
  std::map<std::string, int64_t> longValues_;
  std::map<std::string, int32_t> intValues_;
  std::map<std::string, double> doubleValues_;
  std::map<std::string, bool> boolValues_;
  std::map<std::string, int32_t> hashCodeValues_;
};

class RemoteConfigController final : public AbstractController,
                                     public Implements<IObservable<FirebaseRemoteConfigInitializedInfo>> {
  using Completions = ReplaySubject<FirebaseRemoteConfigInitializedInfo>;

  rx_detail::Source Untyped() const override { return fireBaseRemoteConfigInitializedSubject_.Untyped(); }

  void InitializeController() override {
    const auto setDefaults = [this](CancellationToken) {
      return Remote().SetDefaults(defaultValuesService_->DefaultsValues());
    };
    wantToInitializeFirebaseRemoteConfigInfo_->SwitchMap([setDefaults] { return rx::FromTask(setDefaults); })
        .SwitchMap([] { return rx::FromTask(Fetch); })
        .Subscribe(*this, [this] {
          Remote().ActivateFetched();
          fireBaseRemoteConfigInitializedSubject_.OnNext({});
        });
  }

  /// Never holds the start-up for more than three seconds.
  static Task<> Fetch(CancellationToken) {
    if (!web::InternetReachableHelper::IsInternetConnected()) co_return;
    try {
      co_await WithTimeout(UnlessCanceled(Remote().Fetch(0s)), 3s);
    } catch (const std::exception& failure) {
      LogWarning("Exception Handled when trying to fetch Remote Config : {}", failure.what());
    }
  }

  Inject<IObservable<WantToInitializeFirebaseRemoteConfigInfo>> wantToInitializeFirebaseRemoteConfigInfo_;
  /// The values that the fetch refreshes; its binding is checked as the controller starts.
  Inject<IConfigValuesService> configValuesService_;
  Inject<IRemoteConfigDefaultValuesService> defaultValuesService_;
  Completions fireBaseRemoteConfigInitializedSubject_{Completions::kAll};
};

}  // namespace

void FirebaseRemoteConfigInstaller::InstallBindings(Container& container) {
  container.Bind<ConfigValuesService>();
  BindController<RemoteConfigController>(container);
}

}  // namespace zedivi::analytics
