#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace zedivi::analytics {

/// Batches are written in the last schema; files of the older ones are only sent.
inline constexpr std::array<uint32_t, 3> kKnownSchemas{10000, 20000, 20100};
inline constexpr uint32_t kCurrentSchema = kKnownSchemas.back();
/// A file's name holds the last eight digits of its batch's index.
inline constexpr uint64_t kFileNumbers = 100'000'000;

struct BatchFile {
  std::filesystem::path path;
  uint64_t number = 0;
  uint32_t schema = 0;
};

/// Where analytics keeps its files. Made on the main thread, and usable on any; the schemas' folders are cached for the
/// process, for the latest root asked about.
class FileHelper {
 public:
  FileHelper();

  std::filesystem::path GetRootPathForSchema(uint32_t schema) const;
  std::filesystem::path GetPreferencesFilePath() const { return RootPath / "ia_prefs.dat"; }
  std::filesystem::path GetBinaryFilePath(uint64_t index, uint32_t schema) const;
  /// Makes that schema's folder if it is not there. A failure is logged at once, and not thrown.
  void EnsureFolderForVersion(uint32_t schema) const;
  /// Those of that schema and of the later ones, oldest schema first. A folder that is not there holds none; one that
  /// cannot be read throws `FileError`, so that its files are not taken for gone.
  std::vector<BatchFile> ListBatchFiles(uint32_t fromSchema) const;

  /// The persistent data folder, read at construction.
  std::filesystem::path RootPath;
};

}  // namespace zedivi::analytics
