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

Preferences Preferences::Build(uint32_t actualSchema, std::span<const uint32_t> knownVersions) {
  Preferences preferences(FileHelper().GetPreferencesFilePath());
  preferences.Read(actualSchema, knownVersions);
  return preferences;
}

void Preferences::Read(uint32_t actualSchema, std::span<const uint32_t> knownVersions) {
  bool sound = false;
  if (FileExists(filePath_)) {
    try {
      sound = Read(ReadFile(filePath_), actualSchema);
    } catch (const std::exception& failure) {
      LogError("[Quillo] - Preferences - Read prefs failed: {}", failure.what());
    }
  }
  if (guidByteArray_ == decltype(guidByteArray_){}) CreateDefault(actualSchema);
  if (!sound) RecoverFromBatchFiles(knownVersions);
  FixLateCurrentBatchIndex(knownVersions);
  if (sound) written_ = {CurrentBatchIndex, OldestBatchIndex, LastSchemaKnown};
}

namespace {

template <class Field>
void Take(std::span<const uint8_t>& content, Field& field) {
  if (content.size() < sizeof field) throw std::length_error("the file is cut short");
  std::memcpy(&field, content.data(), sizeof field);
  content = content.subspan(sizeof field);
}

}  // namespace

bool Preferences::Read(std::span<const uint8_t> content, uint32_t actualSchema) {
  uint16_t version = 0;
  Take(content, version);
  if (version == 1) {
    ReadVersion1(content);
    LastSchemaKnown = knownVersions.front();
  } else if (version == kFormatVersion) {
    ReadVersion2(content);
  } else {
    LogError("[Quillo] - Preferences - Cannot read preferences version {}", version);
    CreateDefault(actualSchema);
  }
  ApplicationObserver::LogBreadcrumb(
      fmt::format("[Q] Preferences red {} {} {}", CurrentBatchIndex, OldestBatchIndex, LastSchemaKnown));
  // Defaults in place of an unknown version are not what the file holds: the waiting files are still looked for.
  return (version == 1 || version == kFormatVersion) && OldestBatchIndex <= CurrentBatchIndex &&
         CurrentBatchIndex <= kLargestIndex && std::ranges::count(knownVersions, LastSchemaKnown) == 1;
}

void Preferences::ReadVersion1(std::span<const uint8_t>& content) {
  Take(content, guidByteArray_);
  Take(content, CurrentBatchIndex);
  Take(content, OldestBatchIndex);
}

void Preferences::ReadVersion2(std::span<const uint8_t>& content) {
  ReadVersion1(content);
  Take(content, LastSchemaKnown);
}

void Preferences::CreateDefault(uint32_t schema) {
  SetGuid(NewGuid());
  CurrentBatchIndex = 1;
  OldestBatchIndex = 0;
  LastSchemaKnown = schema;
  ApplicationObserver::LogBreadcrumb("[Q] Preferences created");
}

void Preferences::RecoverFromBatchFiles(std::span<const uint32_t> knownVersions) {
  if (CurrentBatchIndex > kLargestIndex) CurrentBatchIndex = 1;
  OldestBatchIndex = std::min(OldestBatchIndex, CurrentBatchIndex);
  LastSchemaKnown = knownVersions.back();
  std::vector<BatchFile> waiting;
  try {
    waiting = files_.ListBatchFiles(knownVersions.front());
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
bool Preferences::FixLateCurrentBatchIndex(std::span<const uint32_t> knownVersions) {
  bool moved = false;
  for (const uint32_t schema : knownVersions) {
    for (; FileExists(files_.GetBinaryFilePath(CurrentBatchIndex, schema)); moved = true) ++CurrentBatchIndex;
  }
  return moved;
}

void Preferences::Write(std::vector<uint8_t>& stream) const {
  const auto put = [&](const auto& field) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&field);
    stream.insert(stream.end(), bytes, bytes + sizeof field);
  };
  put(kFormatVersion);
  put(guidByteArray_);
  put(CurrentBatchIndex);
  put(OldestBatchIndex);
  put(LastSchemaKnown);
}

bool Preferences::Write() {
  const std::tuple current{CurrentBatchIndex, OldestBatchIndex, LastSchemaKnown};
  if (std::exchange(written_, current) == current) return true;
  try {
    // Damaged preferences are rebuilt from the batches on disk, so they do not wait for the disk either.
    std::vector<uint8_t> stream;
    Write(stream);
    WriteFile(filePath_, stream, FileFlush::Cached);
    return true;
  } catch (const FileError& failure) {
    LogError("[Quillo] - Preferences - Write failed: {}", failure.what());
    return false;
  }
}

bool Preferences::IsUnsaved() const {
  return written_ != std::tuple{CurrentBatchIndex, OldestBatchIndex, LastSchemaKnown};
}

std::string Preferences::Guid() const { return ToHex(SwapGroups(guidByteArray_)); }

void Preferences::SetGuid(std::string guid) {
  std::erase(guid, '-');
  const auto bytes = FromHex(guid);
  if (!bytes || bytes->size() != guidByteArray_.size()) throw std::invalid_argument("a GUID is 32 hexadecimal digits");
  std::ranges::copy(*bytes, guidByteArray_.begin());
  guidByteArray_ = SwapGroups(guidByteArray_);
}

}  // namespace zedivi::analytics
