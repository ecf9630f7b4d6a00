/*
 * Routes configuration calls either to one store picked by bundle id or to a stack of stores
 * searched in order. The typed getters, setters and resets of the forwarding base all end in the
 * StoreOf and Reset of these two types.
 */
#include "foundation/config/composite_config_assets.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/result/exception.h"

namespace zedivi::inline foundation {

SwitchBetweenConfigAsset::SwitchBetweenConfigAsset(std::string currentbundleId,
                                                   std::vector<BundleIdToAbstractConfig> subconfigs)
    : currentbundleId_(std::move(currentbundleId)) {
  SetSubconfigs(std::move(subconfigs));
}

void SwitchBetweenConfigAsset::SetSubconfigs(std::vector<BundleIdToAbstractConfig> subconfigs) {
  // The new table is built aside, so a duplicate throws with the old stores still in place. Its
  // raw pointers outlast the move below, since the shared pointers own the stores.
  std::map<std::string, AbstractConfigAsset*> byId;
  for (const auto& [bundleID, config] : subconfigs) {
    if (!byId.emplace(bundleID, config.get()).second) {
      throw std::invalid_argument(fmt::format("The bundle id \"{}\" is listed twice", bundleID));
    }
  }
  subconfigs_ = std::move(subconfigs);
  subconfigDico_ = std::move(byId);
}

AbstractConfigAsset& SwitchBetweenConfigAsset::Current() const {
  const auto found = subconfigDico_.find(currentbundleId_);
  if (found == subconfigDico_.end()) {
    throw KeyNotFoundException(fmt::format("No configuration has the bundle id \"{}\"", currentbundleId_));
  }
  return *found->second;
}

void SwitchBetweenConfigAsset::ClearUnused() {
  const auto kept = std::ranges::find(subconfigs_, currentbundleId_, &BundleIdToAbstractConfig::bundleID);
  if (kept == subconfigs_.end()) return LogError("No Bundle Id Matches currentbundleId !");
  // The braces copy the entry, and with it a share in the store, before the old list is replaced.
  SetSubconfigs({*kept});
  Current().ClearUnused();
}

bool UnionConfigAsset::HasKey(std::string_view key) const {
  return std::ranges::any_of(subconfigs_, [&](const auto& config) { return config->HasKey(key); });
}

AbstractConfigAsset& UnionConfigAsset::StoreOf(std::string_view key) const {
  for (const auto& config : subconfigs_) {
    if (config->HasKey(key)) return *config;
  }
  throw KeyNotFoundException(fmt::format("Key : {} not found", key));
}

void UnionConfigAsset::Reset(std::string_view key, ResetOperation reset) {
  // Reaches each holder, so a value hidden by an earlier store is put back too. A key that none
  // holds is passed over silently, where StoreOf would throw.
  for (const auto& config : subconfigs_) {
    if (config->HasKey(key)) (*config.*reset)(key);
  }
}

void UnionConfigAsset::ResetAll() {
  for (const auto& config : subconfigs_) config->ResetAll();
}

void UnionConfigAsset::ClearUnused() {
  for (const auto& config : subconfigs_) config->ClearUnused();
}

}  // namespace zedivi::inline foundation
