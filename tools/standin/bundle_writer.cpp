/*
 * Packs assets into zip archives in memory and publishes them. Bytes walks a sorted map and gives
 * each entry the same date, so equal assets give equal bytes and equal hashes. Both publishing
 * functions pass each bundle through PublishBeside, then publish the index built from the hashes
 * last, when all that it names is in place.
 */
#include "standin/bundle_writer.h"

#include <zip.h>

#include "engine/assets/catalog.h"
#include "engine/io/text.h"
#include "standin/stand_in.h"

namespace zedivi::standin {
namespace {

/// Any fixed date will do.
constexpr time_t kEntryDate = 1'600'000'000;

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("Could not write the bundle");
}

BundleHash PublishBeside(StandIn& standIn, const std::string& path, const std::string& name,
                         const BundleWriter& bundle) {
  std::vector<uint8_t> bytes = bundle.Bytes();
  const BundleHash hash = BundleHash::Of(bytes);
  // Keeps the folder with its slash: "/a/b/index" and "fox" give "/a/b/fox". A path without a
  // slash leaves the name alone. The hash is taken first, since the bytes are moved away here.
  standIn.Publish(path.substr(0, path.rfind('/') + 1) + name, std::move(bytes));
  return hash;
}

}  // namespace

BundleWriter& BundleWriter::AddText(std::string name, std::string_view text) {
  return Add<TextAsset>(std::move(name), ToBytes(text));
}

std::vector<std::string> BundleWriter::Names() const {
  std::vector<std::string> names;
  // The kind is left out, so a name used by two kinds is listed twice.
  for (const auto& [key, bytes] : assets_) names.push_back(key.second);
  return names;
}

std::vector<uint8_t> BundleWriter::Bytes() const {
  const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> output(zip_source_buffer_create(nullptr, 0, 0, nullptr),
                                                                      zip_source_free);
  zip_t* archive = zip_open_from_source(output.get(), ZIP_TRUNCATE, nullptr);
  Check(archive && !assets_.empty());
  // Closing the archive releases its source. This extra reference keeps the output readable
  // afterwards, and the unique_ptr releases it.
  zip_source_keep(output.get());
  for (const auto& [key, bytes] : assets_) {
    // The last 0 leaves the bytes owned by assets_. They are read when the archive is closed, so
    // they must stay unchanged until then.
    const zip_int64_t index = zip_file_add(archive, (key.first + "/" + key.second).c_str(),
                                           zip_source_buffer(archive, bytes.data(), bytes.size(), 0), ZIP_FL_ENC_UTF_8);
    Check(index >= 0 && zip_file_set_mtime(archive, index, kEntryDate, 0) == 0);
    // Pictures are packed already.
    if (key.first == AssetType<Sprite>::kKind) zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
  }
  zip_stat_t written;
  // The order matters: closing writes the archive, and only then can its size be asked and its
  // bytes be opened for reading.
  Check(zip_close(archive) == 0 && zip_source_stat(output.get(), &written) == 0 && zip_source_open(output.get()) == 0);
  std::vector<uint8_t> bytes(written.size);
  Check(zip_source_read(output.get(), bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size()));
  zip_source_close(output.get());
  return bytes;
}

void PublishWithManifest(StandIn& standIn, const std::string& manifestPath, const BundleSet& bundles) {
  Json hashes = Json::Object();
  for (const auto& [name, bundle] : bundles)
    hashes.Set(name, PublishBeside(standIn, manifestPath, name, bundle).digits);
  BundleWriter manifest;
  manifest.Add<BundleManifest>(std::string(BundleManifest::kAssetName), ToBytes(hashes.Dump()));
  standIn.Publish(manifestPath, manifest.Bytes());
}

void PublishWithCatalog(StandIn& standIn, const std::string& catalogPath, const BundleSet& bundles) {
  Catalog catalog;
  for (const auto& [name, bundle] : bundles) {
    catalog.bundles.push_back({name, PublishBeside(standIn, catalogPath, name, bundle), bundle.Names()});
  }
  standIn.Publish(catalogPath, ToBytes(catalog.Write()));
}

}  // namespace zedivi::standin
