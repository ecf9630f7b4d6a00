#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace zedivi::analytics {

/// Batches are written in the last schema; files of the older ones are only sent.
inline constexpr std::array<uint32_t, 3> knownVersions{10000, 20000, 20100};
inline constexpr uint32_t kCurrentSchema = knownVersions.back();
/// Each known schema's version, as the collector reads it.
inline constexpr std::array<std::pair<uint32_t, std::string_view>, 3> knownVersionsNumberToString{
    {{10000, "1.0.0"}, {20000, "2.0.0"}, {20100, "2.1.0"}}};
/// For a known schema: true and the following one, or false and the last one when it is the last.
bool GetNextSchema(uint32_t schema, uint32_t& next);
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
  FileHelper() { Init(); }

  /// Takes the persistent data folder as its root.
  void Init();

  std::filesystem::path GetRootPathForSchema(uint32_t schema) const;
  std::filesystem::path GetPreferencesFilePath() const { return RootPath / "ia_prefs.dat"; }
  std::filesystem::path GetBinaryFilePath(uint64_t index, uint32_t schema) const;
  /// Makes that schema's folder if it is not there. A failure is logged at once, and not thrown.
  void EnsureFolderForVersion(uint32_t schema) const;
  /// Those of that schema and of the later ones, oldest schema first. A folder that is not there holds none; one that
  /// cannot be read throws `FileError`, so that its files are not taken for gone.
  std::vector<BatchFile> ListBatchFiles(uint32_t fromSchema) const;

  /// The persistent data folder, read by `Init`. Each helper reads it, as it belongs to the running application.
  std::filesystem::path RootPath;
};

}  // namespace zedivi::analytics
