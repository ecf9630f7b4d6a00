#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bundle.h"

namespace zedivi::inline engine {

/// A JSON document that says which of the bundles beside it holds each asset.
struct Catalog {
  struct Entry {
    std::string file;
    BundleHash hash;
    std::vector<std::string> keys;

    void Fields(auto& field) { field("file", file)("hash", hash.digits)("keys", keys); }
  };

  std::vector<Entry> bundles;

  /// Throws `AssetError` unless it lists bundles, each with a hash and a plain file name.
  static Catalog Read(std::string_view text);
  std::string Write() const;

  void Fields(auto& field) { field("bundles", bundles); }
};

}  // namespace zedivi::inline engine
