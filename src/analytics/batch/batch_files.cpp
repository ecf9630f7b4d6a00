/*
 * Turns a schema and a batch index into a file path, makes the folders for those paths, and finds
 * the batch files already on disk. Listing relies on the same naming as path building: it parses a
 * number out of a name, then rebuilds the path to decide whether the file counts. Folder paths
 * come from one locked cache.
 */
#include "analytics/batch/batch_files.h"

#include <fmt/format.h>

#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/text.h"

namespace zedivi::analytics {

constexpr std::string_view kPrefix = "ia_batch_";
constexpr std::string_view INTChars = "0123456789";

namespace {

/// Filled from the main thread and from workers, hence the lock.
struct {
  std::mutex mutex;
  std::filesystem::path root;
  std::map<uint32_t, std::filesystem::path> folders;
} RootPathCache;

}  // namespace

void FileHelper::Init() { RootPath = TheHost().Settings().dataFolder; }

std::filesystem::path FileHelper::GetRootPathForSchema(uint32_t schema) const {
  const std::lock_guard lock(RootPathCache.mutex);
  // A helper with a different root empties the shared cache; otherwise it would be given folders
  // under the previous root.
  if (RootPathCache.root != RootPath) {
    RootPathCache.root = RootPath;
    RootPathCache.folders.clear();
  }
  const auto [folder, added] = RootPathCache.folders.try_emplace(schema);
  // The first schema lives in the root itself and the others in a subfolder: 10000 gives the root,
  // 20100 gives root/20100.
  if (added) folder->second = schema == knownVersions.front() ? RootPath : RootPath / std::to_string(schema);
  return folder->second;
}

std::filesystem::path FileHelper::GetBinaryFilePath(uint64_t index, uint32_t schema) const {
  // The last eight digits, most significant first.
  std::string digits(8, INTChars[0]);
  // Index 123456789 gives 23456789, so indexes 100,000,000 apart share a name.
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, index /= 10) *digit = INTChars[index % 10];
  return GetRootPathForSchema(schema) / fmt::format("{}{}.bin", kPrefix, digits);
}

void FileHelper::EnsureFolderForVersion(uint32_t schema) const {
  try {
    MakeFolder(GetRootPathForSchema(schema));
  } catch (const std::exception&) {
    try {
      // Thrown inside the handler, so the logged exception carries the folder error nested in it.
      std::throw_with_nested(std::runtime_error("[Quillo] - cannot create root folder"));
    } catch (const std::exception&) {
      LogException(std::current_exception());
    }
  }
}

bool GetNextSchema(uint32_t schema, uint32_t& next) {
  const auto* found = std::ranges::find(knownVersions, schema);
  const bool hasNext = found != knownVersions.end() && found + 1 != knownVersions.end();
  // An unknown schema also yields the last one and false.
  next = hasNext ? *(found + 1) : knownVersions.back();
  return hasNext;
}

std::vector<BatchFile> FileHelper::ListBatchFiles(uint32_t fromSchema) const {
  std::vector<BatchFile> files;
  // A start between two versions moves up, as 15000 does to 20000.
  const auto* first = std::ranges::find_if(knownVersions, [fromSchema](uint32_t known) { return known >= fromSchema; });
  uint32_t schema = first != knownVersions.end() ? *first : knownVersions.back();
  for (bool more = true; more; more = GetNextSchema(schema, schema)) {
    for (const auto& path : ListFilesOrFail(GetRootPathForSchema(schema))) {
      const std::string stem = path.stem().string();
      const auto number = stem.starts_with(kPrefix) ? ParseInt64(stem.substr(kPrefix.size())) : std::nullopt;
      // Rebuilding the path drops near matches: ia_batch_12.bin parses as 12, but batch 12 is
      // named ia_batch_00000012.bin.
      if (number && path == GetBinaryFilePath(*number, schema)) files.push_back({path, uint64_t(*number), schema});
    }
  }
  return files;
}

}  // namespace zedivi::analytics
