#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bundle.h"

namespace zedivi::standin {

class StandIn;

/// Puts a bundle together. The same assets always give the same bytes.
class BundleWriter {
 public:
  /// `Add<Sprite>("fox", png)`.
  template <class T>
  BundleWriter& Add(std::string name, std::vector<uint8_t> bytes) {
    assets_[{std::string(AssetType<T>::kKind), std::move(name)}] = std::move(bytes);
    return *this;
  }
  BundleWriter& AddText(std::string name, std::string_view text);

  std::vector<std::string> Names() const;
  std::vector<uint8_t> Bytes() const;

 private:
  /// By kind and name.
  std::map<std::pair<std::string, std::string>, std::vector<uint8_t>> assets_;
};

/// Bundles by file name.
using BundleSet = std::map<std::string, BundleWriter>;

/// Serves the bundles in the folder of `manifestPath`, and under that path the bundle that holds their manifest.
void PublishWithManifest(StandIn& standIn, const std::string& manifestPath, const BundleSet& bundles);
/// Serves the bundles in the folder of `catalogPath`, and under that path their catalog.
void PublishWithCatalog(StandIn& standIn, const std::string& catalogPath, const BundleSet& bundles);

}  // namespace zedivi::standin
