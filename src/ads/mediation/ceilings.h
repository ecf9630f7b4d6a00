#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ads/contracts/ad_records.h"
#include "engine/core/hand_over.h"
#include "engine/core/lifetime.h"
#include "engine/core/time.h"
#include "sdk/ad_network.h"

namespace zedivi::ads::mediation {

using AdTypeEnum = AdType;

/// The latest revenues of one ad unit, and how many paid impressions it has had.
struct CeilingData {
  AdTypeEnum AdType = AdTypeEnum::Banner;
  std::vector<double> BidHistory;
  uint64_t DisplayCount = 0;

  /// The same with one impression more; the history moves over rather than being copied.
  CeilingData ToNext() && { return {AdType, std::move(BidHistory), DisplayCount + 1}; }
  bool operator==(const CeilingData&) const = default;
  /// For the log.
  std::string ToString() const;
};

using CeilingTable = std::map<std::string, CeilingData>;

/// When and how high the ceilings are. A default-built one has no value, and sets none.
struct CeilingDataSettings {
  constexpr CeilingDataSettings() = default;
  constexpr CeilingDataSettings(int32_t accHistoryCount, uint64_t accApplyCount, uint64_t noCeilingEvery, double margin,
                                double min)
      : AccHistoryCount(accHistoryCount),
        AccApplyCount(accApplyCount),
        NoCeilingEvery(noCeilingEvery),
        Margin(margin),
        Min(min),
        HasValue(true) {}

  /// Revenues kept for each unit.
  int32_t AccHistoryCount = 0;
  /// Impressions before a first ceiling.
  uint64_t AccApplyCount = 0;
  /// Every so many impressions the ceiling is lifted.
  uint64_t NoCeilingEvery = 0;
  double Margin = 0;
  double Min = 0;
  bool HasValue = false;
};

/// What every delegate starts with.
inline constexpr CeilingDataSettings DefaultCeilingDataSettings{50, 10, 50, 1.4, 10.0};

/// The table in the data folder, as "tavelo-cache/ads/c.bin": a version byte 1, then per ad unit its type, its id's
/// length and bytes, its impression count, and its revenues in whole hundred-thousandths.
struct CeilingDataSerialization {
  static constexpr uint8_t Version = 1;
  static constexpr double Precision = 100000.0;
  static constexpr char kRelativePath[] = "tavelo-cache/ads/c.bin";

  explicit CeilingDataSerialization(std::filesystem::path dataFolder) : Path(dataFolder / kRelativePath) {}

  static std::vector<uint8_t> Serialize(const CeilingTable& table);
  /// Always a table: the entries read before any damage, which is logged.
  static CeilingTable Deserialize(const std::vector<uint8_t>& bytes);
  /// A revenue as stored: rounding errors of the product do not cost a unit, and the 32-bit range is kept.
  static int32_t StoredRevenue(double revenue);

  void SerializeToFile(const CeilingTable& table) const;
  CeilingTable DeserializeFromFile() const;

  std::filesystem::path Path;
};

/// Sets a price ceiling on each interstitial and rewarded unit from the revenues of its recent impressions: from the
/// tenth on, 1.4 times the best recent revenue per thousand (at least 10), and every fiftieth a ceiling high enough to
/// lift it. The table is kept in its file, written at most every 20 s, and sent again once the network has started.
class CeilingDataOptimizationDelegate final : public Lifetime, public sdk::IAdNetworkListener {
 public:
  static constexpr char AdCeilingKey[] = "fYd9u";
  static constexpr char ResetValue[] = "100000";
  static constexpr Seconds SaveEveryDelay{20};

  CeilingDataOptimizationDelegate(sdk::IAdNetwork& network, std::filesystem::path dataFolder);
  ~CeilingDataOptimizationDelegate() override;

  /// Listens to the network; nothing is written before the table has been read.
  void InitializeAds();
  /// Hears the network's start and its paid impressions, until `Detach`.
  void Attach();
  void Detach();

  /// The network has started: the table is read on a worker, and its ceilings are sent again.
  void SdkInitializedCallback();
  // A paid impression, counted on a worker.
  void OnInterstitialPaidEvent(const std::string& adUnit, const sdk::NetworkAd& ad);
  void OnRewardedPaidEvent(const std::string& adUnit, const sdk::NetworkAd& ad);
  void OnPaidEvent(AdTypeEnum adType, const std::string& adUnit, const sdk::NetworkAd& ad);
  /// Works out the unit's ceiling from its record and sends it: none while it has too few impressions or is no
  /// full-screen format.
  void SetCeiling(const std::string& adUnit, const CeilingData& data);
  /// On the main thread; nothing for a banner or a medium rectangle.
  void SetCeiling(const std::string& adUnit, AdTypeEnum adType, const std::string& ceiling);

  /// Whether the table has been read; for the tests.
  bool Loaded() const;

 private:
  struct Shared {
    explicit Shared(std::filesystem::path dataFolder) : serialization(std::move(dataFolder)) {}

    const CeilingDataSettings ceilingDataSettings = DefaultCeilingDataSettings;
    std::mutex lastTimeSavedLock;
    std::optional<Seconds> lastTimeSaved;
    std::mutex ceilingDataCacheLock;
    std::optional<CeilingTable> ceilingDataCache;
    CeilingDataSerialization serialization;
  };
  /// The records whose ceilings are to be set, taken on a worker.
  using Sends = std::vector<std::pair<std::string, CeilingData>>;

  void OnInitialized() override { SdkInitializedCallback(); }
  void OnRevenuePaid(sdk::NetworkFormat format, const sdk::NetworkAd& ad) override;
  void LoadTable();
  void Apply(const Sends& sends);

  sdk::IAdNetwork& network_;
  std::shared_ptr<Shared> shared_;
  bool attached_ = false;
  HandOver handOver_{*this};
};

}  // namespace zedivi::ads::mediation
