/*
 * Stores a small number as text and reads it back through converters, with and without encryption,
 * and follows what happens when a file is missing, broken, old or already there. Read, Write and
 * Fallback are handed to the service as its converters. Failures come back as error results or as
 * the fallback -1, and the tests check the log separately.
 */
#include "foundation/io/io_service.h"

#include "engine/io/files.h"
#include "foundation/platform/device.h"
#include "standin/kits/simulated_kits.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

int Read(const std::string& text) { return std::stoi(text); }
std::string Write(int number) { return std::to_string(number); }
int Fallback() { return -1; }

struct FileStorage : EngineTest {
  // The factor of ten shows the source: 4 in the old file becomes 40, while a number read from the
  // new one stays as it is.
  int Migrate(const std::filesystem::path& to) {
    return io.SafeReadFileAndConvertIfPresentOrTryOldPathOrDefault(
        to, old, Read, Read, [](int n) { return n * 10; }, Write, Fallback, false, false, false, false, true, true);
  }

  IoService io{"0123456789abcdef", "fedcba9876543210"};
  const std::filesystem::path path = home.Path() / "save";
  const std::filesystem::path old = home.Path() / "old";
};

TEST_F(FileStorage, AMissingFileAndABrokenOneAreLoggedSeparately) {
  EXPECT_EQ(io.SafeReadFileAndConvertIfPresentOrDefault(path, Read, Fallback, false, false, true), -1);
  EXPECT_TRUE(TakeErrors().empty());
  WriteTextFile(path, "junk");
  // The last two flags are separate: a missing file was silent under the last one, and a broken
  // file is silent under the one before it.
  EXPECT_EQ(io.SafeReadFileAndConvertIfPresentOrDefault(path, Read, Fallback, false, true, false), -1);
  EXPECT_TRUE(TakeErrors().empty());
  EXPECT_EQ(io.SafeReadFileAndConvertIfPresentOrDefault(path, Read, Fallback, false, false, true), -1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("stoi")));
}

TEST_F(FileStorage, EncryptsInTheStoredFormat) {
  ASSERT_TRUE(io.SafeSerializeToStringAndWriteDataToFile(42, Write, path, true).IsOk());
  EXPECT_EQ(ReadTextFile(path), "2WtyYenr4kwKPjmhXUkXOA==");
  EXPECT_EQ(io.SafeReadFileAndConvert(path, Read, true).Value(), 42);
  // A service built without keys cannot encrypt; the read that follows shows that its failed write
  // left 42 in place.
  EXPECT_TRUE(IoService().SafeSerializeToStringAndWriteDataToFile(7, Write, path, true).IsErr());
  EXPECT_EQ(io.SafeReadFileAndConvert(path, Read, true).Value(), 42);
  WriteTextFile(path, "4 not Base64!");
  EXPECT_TRUE(io.SafeReadFileAndConvert(path, Read, true).IsErr());
}

TEST_F(FileStorage, AnOldFileIsDeletedOnlyOnceItsSuccessorIsWritten) {
  EXPECT_EQ(Migrate(path), -1);
  WriteTextFile(old, "4");
  // The target lies below a plain file, so it cannot be created. The converted 40 is returned all
  // the same, and the old file has to stay as the one stored copy.
  EXPECT_EQ(Migrate(old / "cannot be written"), 40);
  EXPECT_TRUE(FileExists(old));
  EXPECT_EQ(Migrate(path), 40);
  EXPECT_FALSE(FileExists(old));
  // Comes from the new file, without a second conversion to 400.
  EXPECT_EQ(Migrate(path), 40);
}

TEST_F(FileStorage, CopiesOverAFileOnlyWhenAsked) {
  EXPECT_TRUE(io.SafeDeleteFile(path).IsOk());
  EXPECT_TRUE(io.SafeCopyFileIfPresent(old, path, false, true, true).IsErr());
  WriteTextFile(old, "1");
  WriteTextFile(path, "2");
  EXPECT_TRUE(io.SafeCopyFileIfPresent(old, path, true, false, false).IsErr());
  EXPECT_EQ(ReadTextFile(path), "2");
  EXPECT_TRUE(io.SafeCopyFileIfPresent(old, path, true, true, true).IsOk());
  EXPECT_EQ(ReadTextFile(path), "1");
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(FileStorage, FreeSpaceIsUnknownWhenTheDeviceCannotTell) {
  EXPECT_GT(StorageHelper::AvailableBytesInPersistentDataPath().value_or(0), 0u);
  const standin::SimulatedKits kits;
  kits.Install();
  // A negative count gives no answer and no log line; a failing plugin gives no answer either, but
  // with an error.
  kits.storage->availableBytes = -1;
  EXPECT_EQ(StorageHelper::AvailableBytesInPersistentDataPath(), std::nullopt);
  kits.storage->failing = true;
  EXPECT_EQ(StorageHelper::AvailableBytesInPersistentDataPath(), std::nullopt);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("plugin is absent")));
}

}  // namespace
}  // namespace zedivi
