#include "analytics/batch/preferences.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "foundation/diagnostics/application_observer.h"

namespace zedivi::analytics {
namespace {

static_assert(std::endian::native == std::endian::little, "the file's fields are copied as they lie in memory");

constexpr uint16_t kFormatVersion = 2;
/// No device counts so far: a larger index is damage.
constexpr uint64_t kLargestIndex = uint64_t{1} << 62;

/// The stored form has its first three groups little-endian; this goes to or from the textual order.
std::array<uint8_t, 16> SwapGroups(std::array<uint8_t, 16> guid) {
  std::reverse(&guid[0], &guid[4]);
  std::reverse(&guid[4], &guid[6]);
  std::reverse(&guid[6], &guid[8]);
  return guid;
}

}  // namespace

Preferences::Preferences() {
  bool sound = false;
  if (const auto path = files_.GetPreferencesFilePath(); FileExists(path)) {
    try {
      sound = Read(ReadFile(path));
    } catch (const std::exception& failure) {
      LogError("[Quillo] - Preferences - Read prefs failed: {}", failure.what());
    }
  }
  if (guid_ == decltype(guid_){}) CreateGuid();
  if (!sound) RecoverFromBatchFiles();
  FixLateCurrentBatchIndex();
  if (sound) written_ = {CurrentBatchIndex, OldestBatchIndex, LastSchemaKnown};
}

bool Preferences::Read(std::span<const uint8_t> content) {
  const auto take = [&](auto& field) {
    if (content.size() < sizeof field) throw std::length_error("the file is cut short");
    std::memcpy(&field, content.data(), sizeof field);
    content = content.subspan(sizeof field);
  };
  uint16_t version = 0;
  take(version);
  if (version != 1 && version != kFormatVersion) {
    LogError("[Quillo] - Preferences - Cannot read preferences version {}", version);
    return false;
  }
  take(guid_);
  take(CurrentBatchIndex);
  take(OldestBatchIndex);
  LastSchemaKnown = kKnownSchemas.front();
  if (version == kFormatVersion) take(LastSchemaKnown);
  ApplicationObserver::LogBreadcrumb(
      fmt::format("[Q] Preferences red {} {} {}", CurrentBatchIndex, OldestBatchIndex, LastSchemaKnown));
  return OldestBatchIndex <= CurrentBatchIndex && CurrentBatchIndex <= kLargestIndex &&
         std::ranges::count(kKnownSchemas, LastSchemaKnown) == 1;
}

void Preferences::CreateGuid() {
  std::string digits = NewGuid();
  std::erase(digits, '-');
  std::ranges::copy(FromHex(digits).value(), guid_.begin());
  guid_ = SwapGroups(guid_);
  ApplicationObserver::LogBreadcrumb("[Q] Preferences created");
}

void Preferences::RecoverFromBatchFiles() {
  if (CurrentBatchIndex > kLargestIndex) CurrentBatchIndex = 1;
  OldestBatchIndex = std::min(OldestBatchIndex, CurrentBatchIndex);
  LastSchemaKnown = kCurrentSchema;
  std::vector<BatchFile> waiting;
  try {
    waiting = files_.ListBatchFiles(kKnownSchemas.front());
  } catch (const FileError& failure) {
    // The send step looks again, and sends nothing while it cannot see the files.
    LogWarning("[Quillo] - Preferences - Batch files not listed: {}", failure.what());
  }
  for (const auto& file : waiting) {
    CurrentBatchIndex = std::max(CurrentBatchIndex, file.number + 1);
    OldestBatchIndex = std::min(OldestBatchIndex, file.number);
    LastSchemaKnown = std::min(LastSchemaKnown, file.schema);
  }
}

// The batch that was open when the last run ended has a file, which becomes final this way.
void Preferences::FixLateCurrentBatchIndex() {
  for (const uint32_t schema : kKnownSchemas) {
    while (FileExists(files_.GetBinaryFilePath(CurrentBatchIndex, schema))) ++CurrentBatchIndex;
  }
}

std::vector<uint8_t> Preferences::Content() const {
  std::vector<uint8_t> content;
  const auto put = [&](const auto& field) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&field);
    content.insert(content.end(), bytes, bytes + sizeof field);
  };
  put(kFormatVersion);
  put(guid_);
  put(CurrentBatchIndex);
  put(OldestBatchIndex);
  put(LastSchemaKnown);
  return content;
}

bool Preferences::Write() {
  const std::tuple current{CurrentBatchIndex, OldestBatchIndex, LastSchemaKnown};
  if (std::exchange(written_, current) == current) return true;
  try {
    // Damaged preferences are rebuilt from the batches on disk, so they do not wait for the disk either.
    WriteFile(files_.GetPreferencesFilePath(), Content(), FileFlush::Cached);
    return true;
  } catch (const FileError& failure) {
    LogError("[Quillo] - Preferences - Write failed: {}", failure.what());
    return false;
  }
}

bool Preferences::IsUnsaved() const {
  return written_ != std::tuple{CurrentBatchIndex, OldestBatchIndex, LastSchemaKnown};
}

std::string Preferences::Guid() const { return ToHex(SwapGroups(guid_)); }

}  // namespace zedivi::analytics
