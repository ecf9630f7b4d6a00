/*
 * Unpacks a zip archive into memory, turns single entries into typed assets, and releases what was
 * loaded. The constructor reads every entry and throws at the first bad one, so a `Bundle` that
 * exists is complete. Loaded assets are keyed by the address of their entry's bytes, which holds
 * because map nodes do not move.
 */
#include "engine/assets/bundle.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/zip_library.h"
#include "engine/io/encoding.h"
#include "engine/io/json.h"
#include "engine/io/text.h"

namespace zedivi::inline engine {
namespace {

// Bounds the sum of all entries, not each one.
constexpr size_t kMaxUnpackedSize = 256 << 20;
constexpr size_t kHashSize = 16;
constexpr size_t kReadSize = 1 << 20;

}  // namespace

BundleHash BundleHash::Of(std::span<const uint8_t> bytes) {
  try {
    // Two digits a byte: the first 32 of SHA-256's 64 digits are kept.
    return {ToHex(Sha256(bytes)).substr(0, 2 * kHashSize)};
  } catch (const std::runtime_error& error) {
    // Rethrown so that callers only have to catch `AssetError`.
    throw AssetError(error.what());
  }
}

BundleHash BundleManifest::HashOf(const std::string& bundleName) const {
  const auto found = hashes.find(bundleName);
  return found == hashes.end() ? BundleHash{} : found->second;
}

std::optional<Sprite> AssetType<Sprite>::Decode(std::vector<uint8_t> bytes, std::string name) {
  // The entry's checksum was compared as the bundle was read.
  const Sprite sprite = Sprite::FromChecked(std::move(bytes), std::move(name));
  return sprite ? std::optional(sprite) : std::nullopt;
}

std::optional<Sprite> AssetType<Sprite>::FindOwn(const std::string& name) {
  const Sprite sprite = FindSprite(name);
  return sprite ? std::optional(sprite) : std::nullopt;
}

std::optional<SoundClip> AssetType<SoundClip>::Decode(std::vector<uint8_t> bytes, std::string name) {
  const SoundClip clip = SoundClip::Decode(std::move(bytes), std::move(name));
  return clip ? std::optional(clip) : std::nullopt;
}

std::optional<TextAsset> AssetType<TextAsset>::Decode(std::vector<uint8_t> bytes, std::string name) {
  return TextAsset{std::move(name), ToText(bytes)};
}

std::optional<BundleManifest> AssetType<BundleManifest>::Decode(std::vector<uint8_t> bytes, std::string) {
  const std::optional<Json> json = Json::TryParse(AsChars(bytes));
  if (!json || !json->IsObject()) return std::nullopt;
  BundleManifest manifest;
  // A value that gives no text becomes an empty hash, which `IsValid` reports as none.
  for (const auto& [name, hash] : json->Members()) manifest.hashes[name] = {hash.ToText().value_or("")};
  return manifest;
}

Bundle::Bundle(std::span<const uint8_t> bytes) {
  const ZipLibrary* const zip = Zip();
  if (!zip) throw AssetError(kZipMissing);
  // The zero leaves the bytes with the caller, so they must last until the constructor ends. Empty
  // input gets no source and fails below like any other data that is not an archive.
  zip_source_t* source = bytes.empty() ? nullptr : zip->source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
      source ? zip->open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip->discard);
  if (!archive) {
    // Only a successful opening takes over the source; after a failed one it is still ours to
    // free.
    zip->source_free(source);
    throw AssetError("The data is not a bundle");
  }
  size_t room = kMaxUnpackedSize;
  for (zip_int64_t i = 0, count = zip->get_num_entries(archive.get(), 0); i < count; ++i) {
    zip_stat_t entry;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip->fopen_index(archive.get(), i, 0), zip->fclose);
    if (!file || zip->stat_index(archive.get(), i, 0, &entry) != 0) throw AssetError("The bundle is damaged");
    if (entry.size > room) throw AssetError("The bundle is too large");
    room -= entry.size;
    // The declared size is only a claim: memory grows with what the entry really holds, and the checksum is only
    // compared by the read that meets its end.
    std::vector<uint8_t> content;
    for (zip_int64_t read = 1; read != 0;) {
      const size_t held = content.size();
      // The extra byte shows up an entry that holds more than it declares, and leaves room for the
      // read that meets the end. An entry of 3 bytes gets a buffer of 4, reads 3, then gets 1 more
      // and reads 0.
      content.resize(held + std::min<zip_uint64_t>(entry.size - held, kReadSize) + 1);
      read = zip->fread(file.get(), content.data() + held, content.size() - held);
      if (read < 0 || held + static_cast<zip_uint64_t>(read) > entry.size) throw AssetError("The bundle is damaged");
      content.resize(held + static_cast<size_t>(read));
    }
    if (content.size() != entry.size) throw AssetError("The bundle is damaged");
    // Of two entries with the same name, the later one stays.
    entries_[entry.name] = std::move(content);
  }
}

const std::vector<uint8_t>* Bundle::FindBytes(std::string_view kind, std::string_view name) const {
  const auto found = entries_.find(fmt::format("{}/{}", kind, name));
  return found == entries_.end() ? nullptr : &found->second;
}

std::vector<std::string> Bundle::NamesOfKind(std::string_view kind) const {
  const std::string prefix = fmt::format("{}/", kind);
  std::vector<std::string> names;
  for (const auto& [key, content] : entries_) {
    // The slash in the prefix keeps a kind from matching a longer one that starts alike; an entry
    // that is only the prefix has no name and is left out.
    if (key.starts_with(prefix) && key != prefix) names.push_back(key.substr(prefix.size()));
  }
  return names;
}

void Bundle::Unload() {
  // `loaded_` is emptied before the first release runs, so no release finds a half-cleared list.
  for (const auto& [bytes, loaded] : std::exchange(loaded_, {})) {
    if (loaded.release) loaded.release();
  }
  entries_.clear();
}

}  // namespace zedivi::inline engine
