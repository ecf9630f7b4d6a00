#include "analytics/batch/preferences.h"

#include <cerrno>
#include <cstring>
#include <fstream>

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
  if (FileExists(filePath)) {
    try {
      sound = Read(ReadFile(filePath), actualSchema);
    } catch (const std::exception& failure) {
      LogError("[Quillo] - Preferences - Read prefs failed: {}", failure.what());
    }
  }
  if (guidByteArray == decltype(guidByteArray){}) CreateDefault(actualSchema);
  if (!sound) RecoverFromBatchFiles(knownVersions);
  FixLateCurrentBatchIndex(knownVersions);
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
    lastSchemaKnown = knownVersions.front();
  } else if (version == kFormatVersion) {
    ReadVersion2(content);
  } else {
    LogError("[Quillo] - Preferences - Cannot read preferences version {}", version);
    CreateDefault(actualSchema);
  }
  ApplicationObserver::LogBreadcrumb(
      fmt::format("[Q] Preferences red {} {} {}", currentBatchIndex, oldestBatchIndex, lastSchemaKnown));
  // Defaults in place of an unknown version are not what the file holds: the waiting files are still looked for.
  return (version == 1 || version == kFormatVersion) && oldestBatchIndex <= currentBatchIndex &&
         currentBatchIndex <= kLargestIndex && std::ranges::count(knownVersions, lastSchemaKnown) == 1;
}

void Preferences::ReadVersion1(std::span<const uint8_t>& content) {
  Take(content, guidByteArray);
  uint64_t index = 0;
  Take(content, index);
  SetCurrentBatchIndex(index);
  Take(content, index);
  SetOldestBatchIndex(index);
}

void Preferences::ReadVersion2(std::span<const uint8_t>& content) {
  ReadVersion1(content);
  Take(content, lastSchemaKnown);
}

void Preferences::CreateDefault(uint32_t schema) {
  SetGuid(NewGuid());
  SetCurrentBatchIndex(1);
  SetOldestBatchIndex(0);
  lastSchemaKnown = schema;
  ApplicationObserver::LogBreadcrumb("[Q] Preferences created");
}

void Preferences::RecoverFromBatchFiles(std::span<const uint32_t> knownVersions) {
  // What is rebuilt reaches the file at the first step, in place of what could not be read.
  dirty = true;
  if (currentBatchIndex > kLargestIndex) currentBatchIndex = 1;
  oldestBatchIndex = std::min(oldestBatchIndex, currentBatchIndex);
  lastSchemaKnown = knownVersions.back();
  std::vector<BatchFile> waiting;
  try {
    waiting = files_.ListBatchFiles(knownVersions.front());
  } catch (const FileError& failure) {
    // The send step looks again, and sends nothing while it cannot see the files.
    LogWarning("[Quillo] - Preferences - Batch files not listed: {}", failure.what());
  }
  for (const auto& file : waiting) {
    currentBatchIndex = std::max(currentBatchIndex, file.number + 1);
    oldestBatchIndex = std::min(oldestBatchIndex, file.number);
    lastSchemaKnown = std::min(lastSchemaKnown, file.schema);
  }
}

// The batch that was open when the last run ended has a file, which becomes final this way.
bool Preferences::FixLateCurrentBatchIndex(std::span<const uint32_t> knownVersions) {
  bool moved = false;
  for (const uint32_t schema : knownVersions) {
    for (; FileExists(files_.GetBinaryFilePath(currentBatchIndex, schema)); moved = true) ++currentBatchIndex;
  }
  return moved;
}

bool Preferences::Write(std::ostream& stream) const {
  const auto put = [&](const auto& field) { stream.write(reinterpret_cast<const char*>(&field), sizeof field); };
  put(kFormatVersion);
  put(guidByteArray);
  put(currentBatchIndex);
  put(oldestBatchIndex);
  put(lastSchemaKnown);
  stream.flush();
  if (stream) return true;
  // A write that did not reach the file is no success: the disk's trouble is reported, as for a file not opened.
  LogError("[Quillo] - Preferences - Write failed: {}", std::strerror(errno));
  return false;
}

bool Preferences::Write() {
  if (!dirty) return true;
  dirty = false;
  // In place: the fields are replaced and a longer file keeps its tail.
  std::fstream stream(filePath, std::ios::in | std::ios::out | std::ios::binary);
  if (!stream.is_open()) stream.open(filePath, std::ios::out | std::ios::binary);
  if (!stream.is_open()) {
    LogError("[Quillo] - Preferences - Write failed: cannot open {}: {}", filePath.string(), std::strerror(errno));
    return false;
  }
  return Write(stream);
}

std::string Preferences::Guid() const { return ToHex(SwapGroups(guidByteArray)); }

void Preferences::SetGuid(std::string guid) {
  std::erase(guid, '-');
  const auto bytes = FromHex(guid);
  if (!bytes || bytes->size() != guidByteArray.size()) throw std::invalid_argument("a GUID is 32 hexadecimal digits");
  std::ranges::copy(*bytes, guidByteArray.begin());
  guidByteArray = SwapGroups(guidByteArray);
}

}  // namespace zedivi::analytics
