/*
 * Lets several configuration stores stand behind the interface of one. The forwarding base turns
 * each typed read or write into a StoreOf call followed by the same call on the store it returns,
 * and each typed reset into one Reset call with a method pointer. A derived type thus only decides
 * which store serves a key, which stores a reset reaches, and how the operations on the whole
 * store behave.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "foundation/config/config_asset.h"

namespace zedivi::inline foundation {

/// A store that hands each operation to stores below it.
class ForwardingConfigAsset : public AbstractConfigAsset {
 public:
  // The chosen store expands the whole text by itself. With a CommonConfigAsset below, a name in
  // braces is looked up among that store's own keys, not in the stores beside it.
  std::string GetString(std::string_view key) const final { return StoreOf(key).GetString(key); }
  std::string GetStringRaw(std::string_view key) const final { return StoreOf(key).GetStringRaw(key); }
  int32_t GetInt(std::string_view key) const final { return StoreOf(key).GetInt(key); }
  float GetFloat(std::string_view key) const final { return StoreOf(key).GetFloat(key); }
  bool GetBoolean(std::string_view key) const final { return StoreOf(key).GetBoolean(key); }
  std::any GetObject(std::string_view key) const final { return StoreOf(key).GetObject(key); }
  using AbstractConfigAsset::GetObject;

  // A write goes to the store that a read of the same key would use, so the new value is the one
  // read back.
  void SetString(std::string_view key, std::string val) final { StoreOf(key).SetString(key, std::move(val)); }
  void SetInt(std::string_view key, int32_t val) final { StoreOf(key).SetInt(key, val); }
  void SetFloat(std::string_view key, float val) final { StoreOf(key).SetFloat(key, val); }
  void SetBool(std::string_view key, bool val) final { StoreOf(key).SetBool(key, val); }
  void SetObject(std::string_view key, std::any val) final { StoreOf(key).SetObject(key, std::move(val)); }

  // The pointer names a virtual method, so calling it through a store still runs that store's own
  // override.
  void ResetString(std::string_view key) final { Reset(key, &AbstractConfigAsset::ResetString); }
  void ResetInt(std::string_view key) final { Reset(key, &AbstractConfigAsset::ResetInt); }
  void ResetFloat(std::string_view key) final { Reset(key, &AbstractConfigAsset::ResetFloat); }
  void ResetBool(std::string_view key) final { Reset(key, &AbstractConfigAsset::ResetBool); }
  void ResetObject(std::string_view key) final { Reset(key, &AbstractConfigAsset::ResetObject); }

 protected:
  using ResetOperation = void (AbstractConfigAsset::*)(std::string_view);

  /// The store that reads and writes that key.
  virtual AbstractConfigAsset& StoreOf(std::string_view key) const = 0;
  virtual void Reset(std::string_view key, ResetOperation reset) = 0;
};

struct BundleIdToAbstractConfig {
  std::string bundleID;
  std::shared_ptr<AbstractConfigAsset> config;
};

/// One of several stores, chosen by the application's bundle id.
class SwitchBetweenConfigAsset final : public ForwardingConfigAsset {
 public:
  // The current id is not checked against the list here. An id without a store throws at the first
  // call that needs one.
  SwitchBetweenConfigAsset(std::string currentbundleId, std::vector<BundleIdToAbstractConfig> subconfigs);

  const std::string& CurrentbundleId() const { return currentbundleId_; }
  // Takes effect at the next call, since Current looks the store up each time. Values written to
  // the former store stay there.
  void SetCurrentbundleId(std::string id) { currentbundleId_ = std::move(id); }
  const std::vector<BundleIdToAbstractConfig>& Subconfigs() const { return subconfigs_; }
  /// Throws on a bundle id listed twice.
  void SetSubconfigs(std::vector<BundleIdToAbstractConfig> subconfigs);

  void SetBoolToTrue(std::string_view key) { SetBool(key, true); }
  void SetBoolToFalse(std::string_view key) { SetBool(key, false); }

  // Throws, instead of giving false, when no store has the current id.
  bool HasKey(std::string_view key) const override { return Current().HasKey(key); }
  void ResetAll() override { Current().ResetAll(); }
  /// Also drops the stores of the other bundle ids.
  void ClearUnused() override;

 private:
  AbstractConfigAsset& Current() const;
  // The key plays no part in the choice, so a write of a new key reaches the current store, which
  // may add it.
  AbstractConfigAsset& StoreOf(std::string_view) const override { return Current(); }
  void Reset(std::string_view key, ResetOperation reset) override { (Current().*reset)(key); }

  std::string currentbundleId_;
  std::vector<BundleIdToAbstractConfig> subconfigs_;
  // Points into the stores that subconfigs_ owns, so the two must change together, as
  // SetSubconfigs does.
  std::map<std::string, AbstractConfigAsset*> subconfigDico_;
};

/// Stores stacked in order: the first that holds a key reads and writes it, and all that hold it reset it.
/// It never gains a key.
class UnionConfigAsset final : public ForwardingConfigAsset {
 public:
  explicit UnionConfigAsset(std::vector<std::shared_ptr<AbstractConfigAsset>> subconfigs)
      : subconfigs_(std::move(subconfigs)) {}

  bool HasKey(std::string_view key) const override;
  void ResetAll() override;
  void ClearUnused() override;

 private:
  AbstractConfigAsset& StoreOf(std::string_view key) const override;
  void Reset(std::string_view key, ResetOperation reset) override;

  // The order is the priority: if the first two stores both hold a key, the second one's value is
  // not read.
  std::vector<std::shared_ptr<AbstractConfigAsset>> subconfigs_;
};

}  // namespace zedivi::inline foundation
