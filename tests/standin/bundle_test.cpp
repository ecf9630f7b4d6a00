/*
 * Checks asset bundles from their bytes to the disk cache and the catalogue. The first tests open
 * bundles made in memory, some of them damaged. The others publish bundles on a local server and
 * download them, counting the server's calls to tell a copy read from disk from a new download.
 * Restart is used where a copy must outlive the running session.
 */
#include <sys/resource.h>

#include "engine/assets/bundle_download.h"
#include "engine/assets/download_cache.h"
#include "engine/assets/remote_assets.h"
#include "engine/io/files.h"
#include "engine/io/text.h"
#include "loopback_test.h"
#include "standin/bundle_writer.h"

namespace zedivi::standin {
namespace {

namespace fs = std::filesystem;

class BundleTest : public LoopbackTest {
 protected:
  // Holds two sound sprites, one whose bytes are no picture, and a text that shares the name fox
  // with a sprite. The note sets one edition apart from another.
  static BundleWriter Animals(std::string_view note = "note") {
    BundleWriter bundle;
    bundle.Add<Sprite>("fox", EncodePng(Bitmap(4, 2))).Add<Sprite>("owl", EncodePng(Bitmap(2, 2)));
    return bundle.Add<Sprite>("broken", ToBytes("no picture")).AddText("fox", note);
  }

  std::shared_ptr<Bundle> Download(BundleRequest request) { return Await(DownloadBundle(std::move(request), {})); }

  template <class T>
  AssetHandle<T> Load(std::string key) {
    // Waits for the load to end, so the caller can ask for the value or the success at once.
    AssetHandle<T> handle = TheRemoteAssets().Load<T>(std::move(key));
    Await(handle.Wait());
    return handle;
  }

  const std::string url = server.UrlOf("/skin/2.skin");
};

TEST_F(BundleTest, FindsAssetsByNameAndTypeUntilUnloaded) {
  Bundle bundle(Animals().Bytes());
  const Sprite fox = bundle.Load<Sprite>("fox").value();
  EXPECT_EQ(fox.PixelSize().width, 4);
  EXPECT_TRUE(bundle.Load<Sprite>("fox") == fox);
  EXPECT_EQ(bundle.Load<TextAsset>("fox")->text, "note");
  // The type is part of the search: owl exists, but only as a sprite.
  EXPECT_FALSE(bundle.Load<TextAsset>("owl"));
  EXPECT_FALSE(bundle.Load<Sprite>("broken"));
  // The names come sorted, not in the order added, and include the broken picture, since listing
  // does not decode anything.
  EXPECT_THAT(bundle.Names<Sprite>(), testing::ElementsAre("broken", "fox", "owl"));
  bundle.Unload();
  EXPECT_FALSE(fox);
}

TEST_F(BundleTest, ASpriteIsMeasuredByItsHeaderAndDecodedWhenItsPixelsAreRead) {
  std::vector<uint8_t> cut = EncodePng(Bitmap(3, 5));
  // The first 40 bytes of a PNG hold its signature and its header with the size, which together
  // take 33, so the height can still be read while the pixels are lost.
  cut.resize(40);
  BundleWriter writer;
  writer.Add<Sprite>("owl", EncodePng(Bitmap(2, 2))).Add<Sprite>("cut", cut);
  writer.Add<Sprite>("huge", EncodePng(Bitmap(4097, 1)));
  Bundle bundle(writer.Bytes());
  EXPECT_EQ(bundle.Load<Sprite>("owl")->ReadPixels().width, 2);
  const Sprite shortened = bundle.Load<Sprite>("cut").value();
  EXPECT_EQ(shortened.PixelSize().height, 5);
  EXPECT_TRUE(shortened.ReadPixels().bytes.empty());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("The picture cut cannot be read"));
  // Unlike the cut picture, which fails only when its pixels are read, this one is refused on
  // loading.
  EXPECT_FALSE(bundle.Load<Sprite>("huge"));
}

TEST_F(BundleTest, NoDamagedByteGivesAWrongAsset) {
  const std::vector<uint8_t> sound = BundleWriter().AddText("a", "some text, some text").Bytes();
  EXPECT_THROW(Bundle({}), AssetError);
  // Each byte in turn has two of its bits flipped. The bundle may throw AssetError, lack the asset
  // or give the exact text, since some bytes may not matter; any other text or exception fails the
  // test.
  for (size_t i = 0; i < sound.size(); ++i) {
    std::vector<uint8_t> damaged = sound;
    damaged[i] ^= 0x11;
    try {
      const auto asset = Bundle(damaged).Load<TextAsset>("a");
      EXPECT_TRUE(!asset || asset->text == "some text, some text") << i;
    } catch (const AssetError&) {
    }
  }
}

TEST_F(BundleTest, AnEntryThatClaimsMoreThanItHoldsTakesNoMemoryForIt) {
  std::vector<uint8_t> lying = BundleWriter().AddText("a", "some text").Bytes();
  // Both headers of the entry claim 200 MiB once unpacked.
  const auto claim = [&](uint32_t signature, size_t sizeOffset) {
    // The bound keeps both the signature's four bytes and the size field inside the data.
    for (size_t at = 0; at + sizeOffset + 4 <= lying.size(); ++at) {
      if (static_cast<uint32_t>(lying[at] | lying[at + 1] << 8 | lying[at + 2] << 16 | lying[at + 3] << 24) !=
          signature)
        continue;
      // 200 MiB is 0x0C800000, written lowest byte first as 00 00 80 0C.
      for (int i = 0; i < 4; ++i) lying[at + sizeOffset + i] = static_cast<uint8_t>((200u << 20) >> (8 * i));
      return;
    }
    FAIL() << "no header";
  };
  claim(0x04034b50, 22);
  claim(0x02014b50, 24);
  const auto peakKiB = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
  };
  // The peak never falls during a process, so the growth after this point is what counts. It is
  // given in KiB on Linux, and 64 << 10 of them are 64 MiB, far below the 200 claimed.
  const long before = peakKiB();
  EXPECT_THROW(Bundle{lying}, AssetError);
  EXPECT_LT(peakKiB() - before, 64 << 10);
}

TEST_F(BundleTest, KeepsOneEditionOfEachAddressOnDisk) {
  PublishWithManifest(server, "/skin/Android", {{"2.skin", Animals()}});
  // The hash of the bundle is read from the manifest of the asked version, so a new version of the
  // manifest is what leads to the new bundle.
  const auto hash = [&](uint32_t version) {
    const auto bundle = Download({.url = server.UrlOf("/skin/Android"), .version = version});
    return bundle->Load<BundleManifest>(BundleManifest::kAssetName)->HashOf("2.skin");
  };
  Download({url, hash(1)});
  Restart();
  PublishWithManifest(server, "/skin/Android", {{"2.skin", Animals("newer")}});
  EXPECT_EQ(Download({url, hash(1)})->Load<TextAsset>("fox")->text, "note");
  // The two calls are those made before the restart, one for the manifest and one for the bundle.
  // Version 1 is then served from disk, although the server already has newer content.
  EXPECT_EQ(server.Calls().size(), 2u);
  EXPECT_EQ(Download({url, hash(2)})->Load<TextAsset>("fox")->text, "newer");

  const auto kept = ListFiles(home.Path() / "cache");
  EXPECT_EQ(kept.size(), 2u);
  // A spoilt copy must be noticed and downloaded again, not handed out or reported as a failure.
  for (const auto& file : kept) WriteTextFile(file, "rot");
  EXPECT_EQ(Download({url, hash(2)})->Load<TextAsset>("fox")->text, "newer");
}

TEST_F(BundleTest, TheCacheKeepsTheCopiesUsedLastWithinItsBounds) {
  // Each version of a pack has an address of its own, as the coats of arms' have.
  const auto download = [&](int version) {
    const std::string path = fmt::format("/coa/{}/pack1", version);
    server.Publish(path, Animals().Bytes());
    return Download({.url = server.UrlOf(path), .version = 1});
  };
  const fs::path cache = home.Path() / "cache";
  download(1);
  const fs::path first = ListFiles(cache).at(0);
  download(2);
  const fs::path second = ListFiles(cache).at(ListFiles(cache).at(0) == first ? 1 : 0);
  // Copies that older versions left, all used before these two.
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::days(30);
  // With the two real copies the folder now holds two more than kCachedFiles. The times are one
  // second apart, so old000 is the oldest of these.
  for (size_t i = 0; i < kCachedFiles; ++i) {
    const fs::path old = cache / fmt::format("old{:03}", i);
    WriteFile(old, std::vector<uint8_t>{1}, FileFlush::Cached);
    fs::last_write_time(old, longAgo + std::chrono::seconds(i));
  }
  // Both real copies are made older than all the others, so only a renewed time of use can save
  // the first.
  fs::last_write_time(first, longAgo - std::chrono::days(1));
  fs::last_write_time(second, longAgo - std::chrono::days(1));
  EXPECT_EQ(server.Calls().size(), 2u);
  download(1);
  EXPECT_EQ(server.Calls().size(), 2u) << "read from the cache";

  // The new copy makes three too many. The second, old000 and old001 go, which is why old002 must
  // still be there.
  download(3);
  const auto kept = ListFiles(cache);
  EXPECT_EQ(kept.size(), kCachedFiles);
  EXPECT_THAT(kept, testing::Contains(first)) << "the copy just read";
  EXPECT_THAT(kept, testing::Not(testing::Contains(second))) << "the copy used longest ago";
  EXPECT_THAT(kept, testing::Not(testing::Contains(cache / "old000")));
  EXPECT_THAT(kept, testing::Contains(cache / "old002"));

  // Past the bytes, the oldest go until the cache holds no more.
  const fs::path large = cache / "large";
  WriteFile(large, std::vector<uint8_t>{1}, FileFlush::Cached);
  // The file alone fills the whole allowance, so any other copy beside it is too much. It is newer
  // than the old ones, which go first, and then it has to go itself, leaving the first copy.
  fs::resize_file(large, kCachedBytes);
  fs::last_write_time(large, longAgo + std::chrono::seconds(kCachedFiles));
  download(4);
  EXPECT_FALSE(fs::exists(large));
  EXPECT_THAT(ListFiles(cache), testing::Contains(first));
}

TEST_F(BundleTest, ABadDownloadFailsAndIsNotKept) {
  server.Publish("/skin/2.skin", Animals().Bytes());
  EXPECT_THROW(Download({.url = url, .hash = {"../../elsewhere"}}), AssetError);
  EXPECT_THROW(Download({.url = url, .version = 1, .crc = 1}), AssetError);
  for (const char* command : {"fail *", "garbage *", "cut *"}) {
    Command(command);
    EXPECT_THROW(Download({.url = url, .version = 1}), AssetError) << command;
  }
  // Neither a refused request nor a failed download may leave a file behind, or a later request
  // could find it.
  EXPECT_THAT(ListFiles(home.Path() / "cache"), testing::IsEmpty());

  Command("split *");
  std::vector<float> progress;
  Await(DownloadBundle({.url = url}, {}, [&](float done) { progress.push_back(done); }));
  EXPECT_GT(progress.size(), 1u);
  // Progress may repeat a value but not go back, and it must end at exactly 1.
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_EQ(progress.back(), 1);
}

TEST_F(BundleTest, CatalogAssetsShareADownloadAndGoWithTheirLastHandle) {
  PublishWithCatalog(server, "/avatars/catalog.json", {{"animals.bundle", Animals()}});
  Await(TheRemoteAssets().LoadCatalog(server.UrlOf("/avatars/catalog.json")));
  AssetHandle<Sprite> first = TheRemoteAssets().Load<Sprite>("fox");
  // This handle is given up at once, while the fox from the same bundle is still wanted, so its
  // release must not take the bundle away.
  TheRemoteAssets().Load<Sprite>("owl").Release();
  AssetHandle<Sprite> second = Load<Sprite>("fox");
  const Sprite fox = first.Value();
  EXPECT_TRUE(second.Value() == fox);
  EXPECT_EQ(server.Calls("animals.bundle").size(), 1u);
  first.Release();
  // The second handle still holds the bundle, so the sprite lives on until that one is released
  // too.
  EXPECT_TRUE(fox);
  second.Release();
  EXPECT_FALSE(fox);

  int failures = 0;
  TheRemoteAssets().onError = [&](const std::exception_ptr&) { ++failures; };
  // An unknown key and a picture that cannot be read both throw, and each is reported once to
  // onError.
  for (const char* key : {"unknown", "broken"}) EXPECT_THROW(Load<Sprite>(key).Value(), AssetError);
  EXPECT_EQ(failures, 2);

  Restart();
  // From here the server is of no help, so both the catalogue and the bundle have to come from
  // disk.
  Command("drop * always");
  Await(TheRemoteAssets().LoadCatalog(server.UrlOf("/avatars/catalog.json")));
  EXPECT_TRUE(Load<Sprite>("owl").Succeeded()) << "what was downloaded once serves offline";
}

TEST_F(BundleTest, ACatalogCannotPointOutOfItsFolder) {
  server.Publish("/catalog.json", ToBytes(R"({"bundles":[{"file":"../x","hash":"00","keys":["fox"]}]})"));
  EXPECT_THROW(Await(TheRemoteAssets().LoadCatalog(server.UrlOf("/catalog.json"))), AssetError);
}

}  // namespace
}  // namespace zedivi::standin
