/*
 * Learns what each interstitial and rewarded unit earns per paid impression and sends the network
 * a price ceiling worked out from it. Network callbacks are handed over first, then workers load
 * or update the table, and the touched records come back as copies that Apply turns into network
 * parameters. The table and the time of its last write live in Shared, each under its own lock,
 * and a running worker keeps that object alive. Impressions count only once the start callback has
 * loaded the table, and the file is written only in the wake of an impression.
 */
#include "ads/mediation/ceilings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/async/worker.h"
#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/io/files.h"

namespace zedivi::ads::mediation {
namespace {

// Lowest byte first, whatever the machine's own order: a uint16_t of 258 becomes the bytes 2 and
// 1.
template <class T>
void Put(std::vector<uint8_t>& out, T value) {
  for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
}

// Reads back what Put wrote. The position must never pass the end, because the size checks
// subtract it and an unsigned difference would wrap to a huge number.
struct Reader {
  const std::vector<uint8_t>& bytes;
  size_t at = 0;

  template <class T>
  T Take() {
    if (bytes.size() - at < sizeof(T)) throw std::runtime_error("the price ceilings' file ends inside an entry");
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<uint64_t>(bytes[at + i]) << (8 * i);
    at += sizeof(T);
    // The narrowing brings back the sign: four bytes of FF taken as int32_t give -1.
    return static_cast<T>(value);
  }
};

// Any type but Interstitial comes out as Rewarded, so banners and medium rectangles must be turned
// away beforehand, as SetCeiling does.
sdk::NetworkFormat FormatOf(AdType type) {
  return type == AdType::Interstitial ? sdk::NetworkFormat::Interstitial : sdk::NetworkFormat::Rewarded;
}

}  // namespace

int32_t CeilingDataSerialization::StoredRevenue(double revenue) {
  const double scaled = revenue * Precision;
  const double nearest = std::round(scaled);
  // A product within a millionth of a whole number takes that number, the rest is cut toward zero:
  // 28.9999999999 is stored as 29, but 28.7 as 28.
  double stored = std::abs(scaled - nearest) < 1e-6 ? nearest : std::trunc(scaled);
  // The clamp comes before the cast, since converting a double outside the integer's range is
  // undefined. An infinite revenue ends at the limit, while NaN passes through and is stored as 0.
  stored = std::clamp(stored, static_cast<double>(std::numeric_limits<int32_t>::min()),
                      static_cast<double>(std::numeric_limits<int32_t>::max()));
  return std::isnan(stored) ? 0 : static_cast<int32_t>(stored);
}

// For the id "ab" with one revenue of 0.01, an entry takes 18 bytes: type, length 2, the two
// letters, eight bytes of impressions, count 1, and 1000 in four bytes.
std::vector<uint8_t> CeilingDataSerialization::Serialize(const CeilingTable& table) {
  std::vector<uint8_t> out;
  out.reserve(512);
  out.push_back(Version);
  for (const auto& [adUnit, data] : table) {
    out.push_back(static_cast<uint8_t>(data.AdType));
    // The length field has two bytes, so a longer id is cut to 65535 bytes; the copy below uses
    // the same length to keep the entry readable.
    const auto length = static_cast<uint16_t>(std::min<size_t>(adUnit.size(), 0xFFFF));
    Put(out, length);
    out.insert(out.end(), adUnit.begin(), adUnit.begin() + length);
    Put(out, data.DisplayCount);
    // The count must fit one byte. A longer history would keep its first 255 revenues, which are
    // the oldest.
    const size_t count = std::min<size_t>(data.BidHistory.size(), 255);
    out.push_back(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) Put(out, static_cast<uint32_t>(StoredRevenue(data.BidHistory[i])));
  }
  return out;
}

// The table is built outside the try block, so entries completed before a failure are still
// returned. Nothing marks where the next entry starts, so reading cannot resume after a bad one.
CeilingTable CeilingDataSerialization::Deserialize(const std::vector<uint8_t>& bytes) {
  CeilingTable table;
  if (bytes.empty() || bytes[0] != Version) return table;
  Reader reader{bytes, 1};
  try {
    while (reader.at < bytes.size()) {
      const int type = reader.Take<uint8_t>();
      // A unit of another type would have no ceiling ever, and go on from file to file.
      if (type > static_cast<int>(AdType::MRec)) {
        throw std::runtime_error(fmt::format("the price ceilings' file holds the unknown ad type {}", type));
      }
      const auto length = reader.Take<uint16_t>();
      if (bytes.size() - reader.at < length) throw std::runtime_error("the price ceilings' file ends inside an id");
      std::string adUnit(reinterpret_cast<const char*>(bytes.data() + reader.at), length);
      reader.at += length;
      CeilingData data{static_cast<AdType>(type), {}, reader.Take<uint64_t>()};
      const auto count = reader.Take<uint8_t>();
      for (int i = 0; i < count; ++i) data.BidHistory.push_back(reader.Take<int32_t>() / Precision);
      // For a repeated id the first record stays and reading stops there.
      if (!table.emplace(adUnit, std::move(data)).second) {
        throw std::runtime_error(fmt::format("the ad unit {} is twice in the price ceilings' file", adUnit));
      }
    }
  } catch (...) {
    LogException(std::current_exception());
  }
  return table;
}

void CeilingDataSerialization::SerializeToFile(const CeilingTable& table) const {
  const auto image = Serialize(table);
  try {
    WriteFile(Path, image);
  } catch (...) {
    LogException(std::current_exception());
    // A failed write may leave half a file, so it is removed. The error code overload keeps a
    // failed removal from throwing out of the handler.
    std::error_code ignored;
    std::filesystem::remove(Path, ignored);
  }
}

CeilingTable CeilingDataSerialization::DeserializeFromFile() const {
  if (!FileExists(Path)) return {};
  std::vector<uint8_t> bytes;
  try {
    bytes = ReadFile(Path);
  } catch (...) {
    LogException(std::current_exception());
  }
  // After a failed read the bytes are empty, which Deserialize answers with an empty table.
  return Deserialize(bytes);
}

std::string CeilingData::ToString() const {
  const char* names[] = {"Banner", "Interstitial", "Rewarded", "MRec"};
  const auto type = static_cast<size_t>(AdType);
  return fmt::format("AdType: {}, BidHistory: {}, DisplayCount: {}",
                     type < std::size(names) ? std::string(names[type]) : std::to_string(type), BidHistory,
                     DisplayCount);
}

CeilingDataOptimizationDelegate::CeilingDataOptimizationDelegate(sdk::IAdNetwork& network,
                                                                 std::filesystem::path dataFolder)
    : network_(network), shared_(std::make_shared<Shared>(std::move(dataFolder))) {}

// Removes the listener before the members go, as the network holds a reference to this object.
CeilingDataOptimizationDelegate::~CeilingDataOptimizationDelegate() { Detach(); }

void CeilingDataOptimizationDelegate::InitializeAds() {
  Attach();
  const std::lock_guard lock(shared_->lastTimeSavedLock);
  // Without a time OnPaidEvent does not write; LoadTable sets it once the file has been read.
  shared_->lastTimeSaved.reset();
}

void CeilingDataOptimizationDelegate::Attach() {
  // The flag makes repeated calls harmless: the listener is added once, and Detach removes it only
  // if it was added.
  if (!std::exchange(attached_, true)) network_.AddListener(*this);
}

void CeilingDataOptimizationDelegate::Detach() {
  if (std::exchange(attached_, false)) network_.RemoveListener(*this);
}

// An empty table counts as loaded; only the missing optional means that no load has finished.
bool CeilingDataOptimizationDelegate::Loaded() const {
  const std::lock_guard lock(shared_->ceilingDataCacheLock);
  return shared_->ceilingDataCache.has_value();
}

void CeilingDataOptimizationDelegate::OnRevenuePaid(sdk::NetworkFormat format, const sdk::NetworkAd& ad) {
  // The network may tell on a thread of its own.
  handOver_.Send([this, format, ad] {
    // Revenue of other formats is dropped here and never reaches the table.
    if (format == sdk::NetworkFormat::Interstitial) OnInterstitialPaidEvent(ad.adUnit, ad);
    if (format == sdk::NetworkFormat::Rewarded) OnRewardedPaidEvent(ad.adUnit, ad);
  });
}

void CeilingDataOptimizationDelegate::OnInterstitialPaidEvent(const std::string& adUnit, const sdk::NetworkAd& ad) {
  OnPaidEvent(AdTypeEnum::Interstitial, adUnit, ad);
}

void CeilingDataOptimizationDelegate::OnRewardedPaidEvent(const std::string& adUnit, const sdk::NetworkAd& ad) {
  OnPaidEvent(AdTypeEnum::Rewarded, adUnit, ad);
}

void CeilingDataOptimizationDelegate::SdkInitializedCallback() {
  // The network may tell on a thread of its own.
  handOver_.Send([this] { LoadTable(); });
}

void CeilingDataOptimizationDelegate::LoadTable() {
  // Workers get the shared state rather than this object, so they may outlast the delegate.
  const auto shared = shared_;
  const Seconds now = TheHost().Now();
  // The coroutine lambdas capture nothing and take parameters instead: parameters are copied into
  // the coroutine's frame, while captures would die with the lambda object at the first
  // suspension.
  auto load = [](std::shared_ptr<Shared> shared, Seconds now) -> Task<Sends> {
    co_return co_await OnWorker([shared, now] {
      Sends sends;
      try {
        auto table = shared->serialization.DeserializeFromFile();
        {
          const std::lock_guard lock(shared->lastTimeSavedLock);
          // Starts the first 20 s wait, so the file just read is not written back at once.
          shared->lastTimeSaved = now;
        }
        const std::lock_guard lock(shared->ceilingDataCacheLock);
        shared->ceilingDataCache = std::move(table);
        sends.assign(shared->ceilingDataCache->begin(), shared->ceilingDataCache->end());
      } catch (...) {
        const std::lock_guard lock(shared->ceilingDataCacheLock);
        // With an empty table in place, later impressions can still be counted in memory.
        if (!shared->ceilingDataCache) shared->ceilingDataCache.emplace();
        LogException(std::current_exception());
      }
      return sends;
    });
  };
  auto apply = [](CeilingDataOptimizationDelegate* self, Task<Sends> sends) -> Task<void> {
    self->Apply(co_await std::move(sends));
  };
  apply(this, load(shared, now)).Forget(*this);
}

void CeilingDataOptimizationDelegate::OnPaidEvent(AdTypeEnum type, const std::string& adUnit,
                                                  const sdk::NetworkAd& ad) {
  const auto shared = shared_;
  const Seconds now = TheHost().Now();
  auto step = [](std::shared_ptr<Shared> shared, Seconds now, AdType type, std::string adUnit,
                 double revenue) -> Task<Sends> {
    co_return co_await OnWorker([shared, now, type, adUnit, revenue] {
      Sends sends;
      {
        const std::lock_guard lock(shared->ceilingDataCacheLock);
        // An impression paid before the table is loaded is not counted, as a record made now would
        // clash with the one in the file.
        if (!shared->ceilingDataCache) return sends;
        // An existing record is kept as it is, its type included; only a new unit starts from
        // zero.
        auto [entry, added] = shared->ceilingDataCache->try_emplace(adUnit, CeilingData{type, {}, 0});
        auto& data = entry->second;
        const auto kept = static_cast<size_t>(std::max(shared->ceilingDataSettings.AccHistoryCount, 0));
        // Makes room before the append: with 50 kept, a full history drops its oldest revenue to
        // 49 and is back at 50 after the push. The test for empty ends the loop when the limit is
        // 0.
        while (!data.BidHistory.empty() && data.BidHistory.size() >= kept) {
          data.BidHistory.erase(data.BidHistory.begin());
        }
        data.BidHistory.push_back(revenue);
        data = std::move(data).ToNext();
        sends.emplace_back(adUnit, data);
      }
      // Held through the write, so that two workers cannot write the file together. The table's
      // lock is only ever taken inside this one, never the other way round, which rules out a
      // deadlock.
      const std::lock_guard saveLock(shared->lastTimeSavedLock);
      // The wait must be exceeded: after a load at 100 s, an impression at 120 s does not write,
      // but one at 121 s does.
      if (shared->lastTimeSaved && now - *shared->lastTimeSaved > SaveEveryDelay) {
        shared->lastTimeSaved = now;
        CeilingTable copy;
        {
          const std::lock_guard lock(shared->ceilingDataCacheLock);
          // Writing from a copy leaves the table free for other workers during the slow file
          // access.
          copy = *shared->ceilingDataCache;
        }
        shared->serialization.SerializeToFile(copy);
      }
      return sends;
    });
  };
  auto apply = [](CeilingDataOptimizationDelegate* self, Task<Sends> sends) -> Task<void> {
    self->Apply(co_await std::move(sends));
  };
  apply(this, step(shared, now, type, adUnit, ad.revenue)).Forget(*this);
}

void CeilingDataOptimizationDelegate::Apply(const Sends& sends) {
  for (const auto& [adUnit, data] : sends) SetCeiling(adUnit, data);
}

void CeilingDataOptimizationDelegate::SetCeiling(const std::string& adUnit, const CeilingData& data) {
  const CeilingDataSettings& settings = shared_->ceilingDataSettings;
  if (!settings.HasValue) return;
  switch (data.AdType) {
    case AdType::Banner:
    case AdType::MRec: return;
    case AdType::Interstitial:
    case AdType::Rewarded: break;
    default: throw std::out_of_range(fmt::format("AdType {}", static_cast<int>(data.AdType)));
  }
  // The impression just paid is already counted: with 10 to apply, the ninth returns here and the
  // tenth sets the first ceiling.
  if (data.DisplayCount < settings.AccApplyCount) return;
  // Impressions 50, 100 and so on lift the ceiling for one round. The test for zero also guards
  // the remainder against division by zero.
  if (settings.NoCeilingEvery != 0 && data.DisplayCount % settings.NoCeilingEvery == 0) {
    return SetCeiling(adUnit, data.AdType, ResetValue);
  }
  double best = 0;
  for (const double revenue : data.BidHistory) best = std::max(best, revenue);
  // A best revenue of 0.02 gives 0.02 * 1.4 * 1000 = 28; one of 0.005 gives 7 and is raised to 10.
  // An empty history gives the minimum too.
  const double ceiling = std::max(best * settings.Margin * 1000.0, settings.Min);
  // Fifteen significant digits hide the noise of binary fractions, so 28 is sent as "28".
  SetCeiling(adUnit, data.AdType, fmt::format("{:.15g}", ceiling));
}

void CeilingDataOptimizationDelegate::SetCeiling(const std::string& adUnit, AdTypeEnum adType,
                                                 const std::string& ceiling) {
  switch (adType) {
    case AdTypeEnum::Banner:
    case AdTypeEnum::MRec: return;
    case AdTypeEnum::Interstitial:
    case AdTypeEnum::Rewarded: return network_.SetExtraParameter(FormatOf(adType), adUnit, AdCeilingKey, ceiling);
  }
  throw std::out_of_range(fmt::format("AdType {}", static_cast<int>(adType)));
}

}  // namespace zedivi::ads::mediation
