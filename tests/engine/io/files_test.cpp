/*
 * Checks the folder lock, the reading and writing of files, and the preferences kept in a JSON
 * file, against a real folder. The tests share state through the disk: many put a file in place
 * themselves, call Restart(), and look at what Prefs() makes of it. Prefs() reads its file at the
 * first use after a restart, so what stands there at that moment counts. Unsaved changes are
 * written on a restart, if the file can be written.
 */
#include "engine/io/files.h"

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/preferences.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

namespace fs = std::filesystem;

class FilesTest : public EngineTest {
 protected:
  /// Sets the rights of the data folder and its preferences. Root would ignore them, so files are meanwhile reached as
  /// another user.
  Subscription Restrict(fs::perms folderRights, fs::perms fileRights) {
    // The file's rights change first, while the folder can still be searched to reach it; the way
    // back opens the folder first for the same reason.
    fs::permissions(file, fileRights);
    fs::permissions(home.Path(), folderRights);
    // Changes the user for file access alone, and for this thread alone: the effective user stays
    // root, so the way back remains open.
    if (geteuid() == 0) setfsuid(65534);
    return Subscription([this] {
      // The identity must return before the rights, which the other user may not change on files
      // it does not own.
      setfsuid(geteuid());
      fs::permissions(home.Path(), fs::perms::owner_all);
      fs::permissions(file, fs::perms::owner_all);
    });
  }

  const fs::path file = home.Path() / "preferences.json";
};

TEST_F(FilesTest, AFolderLockHasOneHolderAtATimeAcrossProcesses) {
  const fs::path folder = home.Path() / "data";
  using State = FolderLock::State;
  {
    const FolderLock first(folder);
    ASSERT_EQ(first.GetState(), State::Held);
    EXPECT_EQ(fs::status(folder / "instance.lock").permissions(), fs::perms(0600));
    // The temporary ends with this statement, and a refused lock must not free the hold of
    // `first`, which the next check still relies on.
    EXPECT_EQ(FolderLock(folder).GetState(), State::Taken) << "twice in one process";
    // Runs in a forked child, whose exit code carries the answer back: 3 for Taken, 4 for anything
    // else.
    EXPECT_EXIT(_exit(FolderLock(folder).GetState() == State::Taken ? 3 : 4), testing::ExitedWithCode(3), "");
    // A program that the holder starts, a browser for one, does not inherit the hold, which would outlive the game.
    // NOLINTNEXTLINE(bugprone-command-processor): a fixed command, run as a program that the game would start.
    EXPECT_NE(std::system("ls -l /proc/self/fd | grep -q instance.lock"), 0);
  }
  EXPECT_EQ(FolderLock(folder).GetState(), State::Held) << "dropped with its holder";
  // `_exit` runs no destructors and the lock is never deleted, so the system alone can let go of
  // it when the child ends.
  EXPECT_EXIT(
      {
        [[maybe_unused]] const auto* held = new FolderLock(folder);
        _exit(0);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(FolderLock(folder).GetState(), State::Held) << "a holder that ended without a word let go";

  WriteTextFile(home.Path() / "file", "");
  const FolderLock impossible(home.Path() / "file" / "data");
  EXPECT_EQ(impossible.GetState(), State::Unavailable);
  EXPECT_THAT(impossible.Problem(), testing::HasSubstr("Could not create"));
}

TEST_F(FilesTest, FilesArePrivateAndReplacedWhole) {
  const fs::path path = home.Path() / "a" / "b" / "save.txt";
  WriteTextFile(path, "a longer first text");
  // The text starts with a UTF-8 byte order mark, which must not come back, and is shorter than
  // the first, so leftover bytes would show.
  WriteTextFile(path, "\xEF\xBB\xBFnew");
  EXPECT_EQ(ReadTextFile(path), "new");
  WriteFile(path, std::vector<uint8_t>{'o', 'k'}, FileFlush::Cached);
  EXPECT_EQ(ReadTextFile(path), "ok") << "unflushed";
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0600));
  EXPECT_EQ(fs::status(path.parent_path()).permissions(), fs::perms(0700));

  EXPECT_THROW(WriteTextFile(home.Path() / "a" / "b", "over a folder"), FileError);
  EXPECT_EQ(std::distance(fs::directory_iterator(home.Path() / "a"), {}), 1) << "a draft was left behind";
}

TEST_F(FilesTest, DraftsThatACutWriteLeftAreSweptOnceOld) {
  const fs::path old = home.Path() / "cache" / ".draft-a1b2c3", fresh = home.Path() / ".draft-d4e5f6";
  const fs::path kept = home.Path() / "cache" / "picture.png";
  for (const fs::path& path : {old, fresh, kept}) WriteTextFile(path, "bytes");
  const auto dayAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(old, dayAgo);
  fs::last_write_time(kept, dayAgo);

  // `old` alone has both a draft's name and the age: `fresh` lacks the age and `kept` the name. It
  // lies in a subfolder, so the sweep has to go down into those.
  EXPECT_EQ(RemoveStaleDrafts(home.Path()), 1);
  EXPECT_FALSE(fs::exists(old));
  EXPECT_TRUE(fs::exists(fresh)) << "a write may still own it";
  EXPECT_TRUE(fs::exists(kept));
  EXPECT_EQ(RemoveStaleDrafts(home.Path() / "none"), 0);
}

TEST_F(FilesTest, AMissingFileDiffersFromAMissingFolder) {
  const auto notFound = [](bool is) {
    return testing::Throws<FileError>(testing::Property(&FileError::IsFileNotFound, is));
  };
  // Here the folder exists and the file does not; in the next case the folder itself is missing,
  // which is another kind of failure.
  EXPECT_THAT([&] { ReadFile(home.Path() / "none"); }, notFound(true));
  EXPECT_THAT([&] { RemoveFile(home.Path() / "none" / "none"); }, notFound(false));
  EXPECT_NO_THROW(RemoveFile(home.Path() / "none"));

  // The first case alone, told without a failure.
  WriteTextFile(home.Path() / "file", "1");
  MakeFolder(home.Path() / "folder");
  fs::create_symlink(home.Path() / "none", home.Path() / "dangling");
  const std::pair<const char*, bool> places[] = {
      {"none", true}, {"none/none", false}, {"file", false}, {"folder", false}, {"dangling", false}};
  for (const auto& [place, absent] : places) EXPECT_EQ(IsAbsentFile(home.Path() / place), absent) << place;
}

TEST_F(FilesTest, OnlyARegularFileOfBoundedSizeIsRead) {
  const fs::path path = home.Path() / "read";
  const auto refused = [&](std::string_view why) {
    return testing::Throws<FileError>(testing::Property(&FileError::what, testing::HasSubstr(why)));
  };
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_THAT([&] { ReadFile(path); }, refused("Invalid argument")) << "a pipe, which would wait for a writer";
  fs::remove(path);
  fs::create_symlink("/dev/zero", path);
  EXPECT_THAT([&] { ReadFile(path); }, refused("Invalid argument")) << "a device, which never ends";
  fs::remove(path);
  MakeFolder(path);
  EXPECT_THAT([&] { ReadFile(path); }, refused("Is a directory"));
  fs::remove(path);
  WriteTextFile(path, "12345");
  // The limit is inclusive: five bytes are refused at 4 and read at 5.
  EXPECT_THAT([&] { ReadFile(path, 4); }, refused("File too large"));
  EXPECT_EQ(ReadTextFile(path, 5), "12345");
  fs::create_symlink(path, home.Path() / "link");
  EXPECT_EQ(ReadTextFile(home.Path() / "link"), "12345") << "a link to a file is that file";
}

TEST_F(FilesTest, OnlyPlainNamesPass) {
  EXPECT_TRUE(IsPlainName("zedivi_1.2-b_fr_FR.json"));
  for (const char* name : {"", "..", ".hidden", "a/b", "a\\b", "a b", "é"}) EXPECT_FALSE(IsPlainName(name)) << name;
  // The length is given, since a plain literal would end at the null character and be checked as
  // `a`.
  EXPECT_FALSE(IsPlainName(std::string_view("a\0b", 3)));
}

TEST_F(FilesTest, PreferencesOutliveTheApplication) {
  Prefs().SetString("name", "Zoé \"Z\"");
  Prefs().SetInt("games", -3);
  Prefs().SetFloat("volume", 1);
  Prefs().SetInt("gone", 1);
  // Pausing saves: a second Preferences object, which knows only the disk, sees the key. The
  // deletion comes later, so it reaches the file through the restart.
  application->SetPaused(true);
  EXPECT_TRUE(Preferences(file).Has("gone"));
  Prefs().Delete("gone");
  Restart();
  EXPECT_EQ(Prefs().GetString("name"), "Zoé \"Z\"");
  EXPECT_EQ(Prefs().GetInt("games"), -3);
  EXPECT_EQ(Prefs().GetFloat("volume"), 1);
  EXPECT_EQ(Prefs().GetInt("name", 7), 7);
  EXPECT_FALSE(Prefs().Has("gone"));
}

TEST_F(FilesTest, DamagedPreferencesAreSetAsideAndNeverLost) {
  // The first text is cut short; the second is valid JSON but no object, and counts as damaged
  // too. The second round finds `.damaged` taken and moves on to `.damaged2`.
  for (const auto& [damage, aside] : {std::pair{"{\"name\":\"Zo", ".damaged"}, {"[]", ".damaged2"}}) {
    WriteTextFile(file, damage);
    Restart();
    EXPECT_FALSE(Prefs().Has("name"));
    Prefs().SetInt("games", 1);
    EXPECT_TRUE(Prefs().Save());
    EXPECT_EQ(ReadTextFile(file.string() + aside), damage);
    EXPECT_TRUE(Prefs().Unread());
  }
  EXPECT_TRUE(WasLogged("is damaged"));
}

TEST_F(FilesTest, AFileDamagedAtEveryStartLeavesItsFirstCopyAndTheNewest) {
  const auto asideNames = [&] {
    std::map<std::string, std::string> names;
    for (const auto& copy : ListFiles(home.Path())) {
      if (SetAsideFrom(copy) == file) names[copy.filename().string()] = ReadTextFile(copy);
    }
    return names;
  };
  // Another file's copy, and names that only look like copies, are not this file's.
  for (const char* name : {"preferences.json.damaged0", "preferences.json.damaged1", "preferences.json.damaged07",
                           "preferences.jsonx.damaged9", "other.json.damaged3"}) {
    WriteTextFile(home.Path() / name, name);
  }
  for (int start = 1; start <= 7; ++start) {
    WriteTextFile(file, fmt::format("{{\"start\":{}", start));
    Restart();
    EXPECT_FALSE(Prefs().Has("start"));
  }
  // Seven starts make copies 1 to 7, the first without a number. The first and the three newest
  // stay, so 2, 3 and 4 are gone.
  EXPECT_EQ(asideNames(), (std::map<std::string, std::string>{{"preferences.json.damaged", "{\"start\":1"},
                                                              {"preferences.json.damaged5", "{\"start\":5"},
                                                              {"preferences.json.damaged6", "{\"start\":6"},
                                                              {"preferences.json.damaged7", "{\"start\":7"}}));
  EXPECT_EQ(ListFiles(home.Path()).size(), 4u + 5u) << "the look-alikes stay";

  // Numbers go on after the newest copy, whatever went before, and the oldest left is the one kept.
  fs::remove(home.Path() / "preferences.json.damaged");
  // A folder holds the number 8, so the next copy becomes 9. That number also fills one of the
  // three newest places: 7, 8 and 9 stay, 5 stays as the oldest, and 6 goes.
  MakeFolder(home.Path() / "preferences.json.damaged8");
  WriteTextFile(file, "[");
  Restart();
  EXPECT_FALSE(Prefs().Has("start"));
  EXPECT_EQ(ReadTextFile(home.Path() / "preferences.json.damaged9"), "[");
  EXPECT_TRUE(FileExists(home.Path() / "preferences.json.damaged5"));
  EXPECT_FALSE(FileExists(home.Path() / "preferences.json.damaged6"));
  EXPECT_TRUE(fs::is_directory(home.Path() / "preferences.json.damaged8")) << "only files are deleted";
}

TEST_F(FilesTest, PreferencesInPlaceOfWhichStandsNoFileStartEmptyAndWriteNothing) {
  // The last text is well-formed JSON, but its quotes, braces and key put it eight bytes over the
  // limit.
  const std::function<void()> places[] = {
      [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
      [&] { fs::create_symlink("/dev/zero", file); },
      [&] { MakeFolder(file); },
      [&] { WriteTextFile(file, "{\"a\":\"" + std::string(Preferences::kLargestFile, 'a') + "\"}"); },
  };
  for (const auto& place : places) {
    place();
    Restart();
    EXPECT_FALSE(Prefs().Has("a"));
    EXPECT_TRUE(Prefs().Unread());
    Prefs().SetInt("games", 1);
    EXPECT_FALSE(Prefs().Save());
    // The large file is a regular one as well, so size tells it from a freshly saved one;
    // `symlink_status` looks at the link, not at the device behind it.
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(file)) && fs::file_size(file) < 100) << "written over";
    fs::remove_all(file);
  }
  Restart();
  EXPECT_FALSE(Prefs().Unread()) << "a file that is not there yet";
}

TEST_F(FilesTest, AReadOnlyFolderKeepsWhatWasSaved) {
  WriteTextFile(file, R"({"games":1})");
  {
    const Subscription restricted = Restrict(fs::perms(0555), fs::perms(0444));
    Prefs().SetInt("games", Prefs().GetInt("games") + 1);
    EXPECT_FALSE(Prefs().Save());
    EXPECT_FALSE(Prefs().Save());
    EXPECT_EQ(Prefs().GetInt("games"), 2);
    Restart();
  }
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_TRUE(WasLogged("Permission denied"));
  EXPECT_EQ(Prefs().GetInt("games"), 1);
}

TEST_F(FilesTest, UnreadablePreferencesAreNotWrittenOver) {
  WriteTextFile(file, R"({"games":1})");
  {
    // The folder stays writable, so the file could be replaced without being readable; what must
    // prevent it is the failed reading.
    const Subscription restricted = Restrict(fs::perms::all, fs::perms::none);
    Prefs().SetInt("other", 2);
    Restart();
  }
  EXPECT_EQ(Prefs().GetInt("games"), 1);
}

}  // namespace
}  // namespace zedivi
