/*
 * Draws small scenes and compares the captured pixels with levels worked out by hand, then checks
 * the layers beneath: image meshes, the texture cache, decoding, sounds and the links that may be
 * opened. The pixel tests set a screen 640 high, at which one canvas unit is one pixel, so a
 * node's position is also its place in the picture. The cache is driven without a screen, through
 * the width of the texture it hands out; there the order of requests, ended frames and awaited
 * preparation decides the result.
 */
#include <SDL2/SDL.h>
#include <jpeglib.h>  // after SDL.h, which declares the standard types that it uses

#include <numbers>
#include <thread>

#include "engine/assets/sound_source.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/draw/texture_cache.h"
#include "engine/canvas/image.h"
#include "engine/canvas/screen.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/text.h"
#include "engine/host/device_speaker.h"
#include "engine/host/offscreen.h"
#include "engine/host/window_host.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

using DrawingTest = EngineTest;

/// White and black in stripes one pixel wide.
Bitmap Stripes(int side) {
  Bitmap bitmap(side, side);
  // Each fourth byte is the alpha, kept at 255. In every eight bytes the first pixel is white and
  // the second black. The side must be even, or each row would start with the other colour and the
  // stripes would become a chequerboard.
  for (size_t i = 0; i < bitmap.bytes.size(); ++i) bitmap.bytes[i] = i % 4 == 3 || i % 8 < 4 ? 255 : 0;
  return bitmap;
}

/// A JPEG of one colour, of one or three components, as a camera would write it.
std::vector<uint8_t> EncodeJpeg(int width, int height, std::span<const uint8_t> colour) {
  jpeg_compress_struct encoder{};
  jpeg_error_mgr errors;
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* encoded = nullptr;
  unsigned long size = 0;
  // With a null buffer the library allocates one and updates pointer and size as it writes. Both
  // are final only after jpeg_finish_compress, and the buffer is the caller's to free, which is
  // why the bytes are copied out first.
  jpeg_mem_dest(&encoder, &encoded, &size);
  encoder.image_width = width;
  encoder.image_height = height;
  encoder.input_components = static_cast<int>(colour.size());
  encoder.in_color_space = colour.size() == 1 ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults depend on the input colour space, so it has to be set before this call.
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, 95, TRUE);
  jpeg_start_compress(&encoder, TRUE);
  std::vector<uint8_t> row;
  for (int x = 0; x < width; ++x) row.insert(row.end(), colour.begin(), colour.end());
  // Every line is the same, so one row is handed over again and again; the library advances
  // next_scanline, which ends the loop.
  for (JSAMPROW rows[] = {row.data()}; encoder.next_scanline < encoder.image_height;) {
    jpeg_write_scanlines(&encoder, rows, 1);
  }
  jpeg_finish_compress(&encoder);
  std::vector<uint8_t> bytes(encoded, encoded + size);
  jpeg_destroy_compress(&encoder);
  std::free(encoded);
  return bytes;
}

TEST_F(DrawingTest, TheCanvasFollowsTheHeightThenTheWidth) {
  // At 2400 by 1080 the height becomes 640 and the width 2400 * 640 / 1080 = 1422. At 600 by 900
  // that would leave only 427 units of width, so the width is held at 853 and the height grows to
  // 1280.
  const std::pair<PictureSize, Vec2> cases[] = {
      {{2400, 1080}, {1422, 640}}, {{1024, 768}, {853, 640}}, {{600, 900}, {853, 1280}}};
  const Node& root = LoadScene();
  for (const auto& [pixels, units] : cases) {
    TheScreen().Resize(pixels);
    EXPECT_LT((root.Size() - units).Length(), 1);
  }
}

TEST_F(DrawingTest, MasksGroupsAndSmallSpritesReachThePixels) {
  TheScreen().Resize({1000, 640});
  Node& root = LoadScene();
  Node& mask = root.AddChild("Mask", TopLeft({}, {100, 100}));
  mask.Add<RectMask>();
  mask.Add<CanvasGroup>(0.5f);
  mask.AddChild("Disc", TopLeft({}, {200, 200})).Add<Shape>(ShapeStyle{kFullyRound});
  const Sprite stripes = Sprite::Decode(EncodePng(Stripes(256)));
  root.AddChild("Stripes", TopLeft({300, 0}, {37, 37})).Add<Image>(stripes);
  Frames();

  const Bitmap picture = CaptureScreen();
  // The disc has its centre at (100, 100) and a radius of 100. (90, 90) lies in both disc and
  // mask, and half of 255 is 128. (110, 90) is in the disc only, and (10, 10) is 127 from the
  // centre, in the mask only.
  EXPECT_NEAR(*picture.At(90, 90), 128, 2);
  EXPECT_EQ(*picture.At(110, 90), 0) << "outside the mask";
  EXPECT_EQ(*picture.At(10, 10), 0) << "outside the disc";
  // About seven stripes fall on each pixel, so taking single texels would give white or black; 128
  // needs an average. The outermost columns are left out.
  for (int x = 302; x < 335; ++x) EXPECT_NEAR(*picture.At(x, 10), 128, 4) << "shrunk stripes are an even grey";

  stripes.Release();
  EXPECT_EQ(*CaptureScreen().At(310, 10), 0);
}

TEST_F(DrawingTest, ABlurredShadowFollowsItsProfileAllRoundItsShape) {
  // White on black, and no fill, so that the pixels show the shadow alone.
  TheScreen().Resize({1000, 640});
  Node& root = LoadScene();
  root.AddChild("Disc", TopLeft({140, 140}, {120, 120}))
      .Add<Shape>(ShapeStyle{.radius = kFullyRound, .fill = Color{0, 0, 0, 0}, .shadow = {0, 12, Color{}}});
  Frames();

  // The shadow's strength against its distance out of the edge, in deviations of the blur.
  const std::pair<float, float> profile[] = {{-2, 1},       {-1, 0.84f}, {0, 0.5f},
                                             {0.5f, 0.31f}, {1, 0.16f},  {1.6f, 0.055f}};
  const Bitmap picture = CaptureScreen();
  int worst = 0;
  for (int y = 200; y < 290; ++y) {
    for (int x = 200; x < 290; ++x) {
      // Distance from the pixel's centre to the disc's edge, divided by the blur of 12: a pixel 72
      // from the centre (200, 200) gives (72 - 60) / 12 = 1.
      const float out = (std::hypot(x + 0.5f - 200, y + 0.5f - 200) - 60) / 12;
      const auto after = std::ranges::find_if(profile, [&](const auto& point) { return point.first > out; });
      // The lower limit also protects the next line: the profile starts at -2, so a point before
      // "after" exists whenever out is at least -1.5. Past 1.6 there is no second point to
      // interpolate with.
      if (out < -1.5f || after == std::end(profile)) continue;
      const auto [d0, a0] = *(after - 1);
      const auto [d1, a1] = *after;
      // Straight line between the two points: at 0.25, halfway from 0.5 to 0.31, the strength is
      // 0.405 and the expected level 103.
      worst = std::max(worst,
                       std::abs(*picture.At(x, y) - static_cast<int>(255 * (a0 + (a1 - a0) * (out - d0) / (d1 - d0)))));
    }
  }
  EXPECT_LE(worst, 8) << "levels away from the profile";
}

TEST_F(DrawingTest, TextSurvivesAFullAtlasAndANewSize) {
  TheScreen().Resize({1000, 640});
  Node& root = LoadScene();
  root.AddChild("Probe", TopLeft({}, {100, 40})).Add<Text>("Atout");
  Frames();
  const auto probe = [] {
    const Bitmap picture = CaptureScreen();
    // One line of 100 pixels, four bytes each, through the middle of the label.
    return std::vector(picture.At(0, 20), picture.At(100, 20));
  };
  const auto before = probe();
  // Guards the comparisons below, which two blank lines would pass as well.
  ASSERT_GT(std::set(before.begin(), before.end()).size(), 4u);

  Node& large = root.AddChild("Large", BottomLeft({}, {1000, 300}));
  large.Add<Text>("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", TextStyle{Font::Black, 300});
  // Placed first among its siblings, the large text is drawn before the probe.
  large.SetSiblingIndex(0);
  // The added space changes the string and none of the visible pixels, so the line must still
  // equal the first one.
  root.Find("Probe")->Get<Text>()->SetText("Atout ");
  Frames();
  EXPECT_EQ(probe(), before);
  // Only the width grows: the scale stays one to one, and the probe is anchored at the top left.
  TheScreen().Resize({1100, 640});
  EXPECT_EQ(probe(), before);
}

TEST_F(DrawingTest, AnImageCoversWhatItsTypeSays) {
  Node& node = LoadScene().AddChild("Image", BottomLeft({}, {100, 50}));
  auto& image = node.Add<Image>(Sprite::FromBitmap(Stripes(60)).WithBorder({5, 5, 5, 5}));
  // The area covered, and its centre.
  const auto expectCover = [&](float area, Vec2 centre) {
    Mesh mesh;
    image.BuildMesh(mesh, {node.LocalRect()});
    float total = 0;
    Vec2 moment;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
      // Half the determinant of two sides is the triangle's area, taken absolute so that the
      // winding does not matter. Overlapping triangles would count twice and show as too large a
      // total.
      const float part = std::abs(Affine{corner(1) - corner(0), corner(2) - corner(0)}.Determinant()) / 2;
      total += part;
      moment += (corner(0) + corner(1) + corner(2)) * (part / 3);
    }
    EXPECT_NEAR(total, area, 1);
    EXPECT_LT((moment / total - centre).Length(), 1) << area;
  };
  image.SetFit(ImageFit::Contain);
  // A square picture contained in 100 by 50 is 50 by 50, hence 2500 in the middle.
  expectCover(2500, {50, 25});
  image.SetFit(ImageFit::Stretch);
  image.SetType(ImageType::Tiled);
  expectCover(5000, {50, 25});

  // Each half has an area of 2500, and its centre tells which half it is, with y upwards. The
  // radial sweep follows the rectangle's proportions: the last case is the triangle (0, 0), (0,
  // 50), (100, 50), whose centre is (33.3, 33.3).
  const std::pair<ImageFill, Vec2> halves[] = {
      {{FillMethod::Horizontal, 1}, {75, 25}},       {{FillMethod::Vertical, 0}, {50, 12.5f}},
      {{FillMethod::Radial360, 2, true}, {75, 25}},  {{FillMethod::Radial360, 2, false}, {25, 25}},
      {{FillMethod::Radial180, 0, true}, {25, 25}},  {{FillMethod::Radial180, 1, true}, {50, 37.5f}},
      {{FillMethod::Radial90, 0, true}, {33, 33.3f}}};
  image.SetFillAmount(0.5f);
  for (const auto& [fill, centre] : halves) {
    image.SetFill(fill);
    expectCover(2500, centre);
  }
}

/// The textures' sizes tell which copy of a picture is drawn.
class TextureCacheTest : public EngineTest {
 protected:
  int Width(const Sprite& sprite, float texelsPerPixel, bool exact = false) {
    const Texture* texture = cache.Get(sprite, texelsPerPixel, exact);
    return texture ? texture->width : 0;
  }

  /// Waits for the loader's thread; true if a stand-in had been drawn for what it made.
  bool TakePrepared() {
    // The first call does not wait. After it come at most 1000 tries of 5 ms, about five seconds,
    // and one true among all the calls is enough.
    bool awaited = cache.TakePrepared();
    for (int tries = 0; cache.IsPreparing() && tries < 1000; ++tries) {
      std::this_thread::sleep_for(5ms);
      awaited |= cache.TakePrepared();
    }
    return awaited;
  }

  TextureCache cache;
  Sprite picture = Sprite::FromBitmap(Stripes(400));
};

TEST_F(TextureCacheTest, TexturesHoldAboutOnePixelOfThePictureForOneOfTheScreen) {
  // Widths fall by steps of the square root of two: 400, 283, 200, 141 and on to 50. At 3 texels a
  // pixel the ideal would be 133, and 141 is taken. Below 1 the picture is not enlarged.
  const std::pair<float, int> cases[] = {{0.5f, 400}, {1.3f, 400}, {1.4f, 283}, {2, 200}, {3, 141}, {8, 50}};
  for (const auto& [texelsPerPixel, width] : cases) EXPECT_EQ(Width(picture, texelsPerPixel, true), width);
}

TEST_F(TextureCacheTest, AnotherSizeStandsInUntilTheRightOneIsReady) {
  ASSERT_EQ(Width(picture, 1), 400) << "nothing can stand in for the first";
  EXPECT_EQ(Width(picture, 2), 400);
  EXPECT_EQ(Width(picture, 8), 400);
  EXPECT_TRUE(TakePrepared());
  EXPECT_EQ(Width(picture, 2), 200);
  EXPECT_EQ(Width(picture, 8), 50);
  EXPECT_EQ(Width(picture, 1.4f, true), 283) << "an exact picture waits for nothing";
}

TEST_F(TextureCacheTest, AnIdleCopyGoesAtOnceWhenAFinerOneShows) {
  ASSERT_EQ(Width(picture, 2, true), 200);
  ASSERT_EQ(Width(picture, 1, true), 400);
  // This ends the frame that used both copies. Only the next one, which uses the finer copy alone,
  // leaves the coarser idle, and its end drops it.
  cache.EndFrame();
  EXPECT_EQ(Width(picture, 1), 400);
  cache.EndFrame();
  EXPECT_EQ(Width(picture, 2), 400) << "the finer copy stands in for the dropped one";
  EXPECT_TRUE(TakePrepared());
  EXPECT_EQ(Width(picture, 2), 200);

  const Sprite other = Sprite::FromBitmap(Stripes(40));
  ASSERT_EQ(Width(other, 1), 40);
  cache.EndFrame();
  cache.EndFrame();
  EXPECT_EQ(Width(other, 1), 40) << "an idle picture shown at no other size stays";
}

TEST_F(TextureCacheTest, TheScenesPicturesGetSmallStandIns) {
  const Sprite other = Sprite::FromBitmap(Stripes(40));
  cache.PrepareStandIns({picture, other});
  EXPECT_FALSE(TakePrepared()) << "nothing was drawn in their place";
  // The full size is not there yet, so the copy of 50 is drawn and the right one is ordered; that
  // is why the next TakePrepared is true.
  EXPECT_EQ(Width(picture, 1), 50);
  EXPECT_EQ(Width(other, 1), 40) << "a small picture is its own stand-in";
  EXPECT_TRUE(TakePrepared());
  EXPECT_EQ(Width(picture, 1), 400);
}

TEST_F(TextureCacheTest, ANewSceneKeepsOnlyThePicturesItDraws) {
  const Sprite shown = Sprite::FromBitmap(Stripes(200));
  ASSERT_EQ(Width(picture, 1, true), 400);
  ASSERT_EQ(Width(shown, 1, true), 200);
  cache.EndFrame();
  ASSERT_EQ(Width(shown, 1), 200) << "the new scene's first frame";
  // Called before the new scene's first frame ends, when "shown" has been drawn in it and
  // "picture" only in the frame before. That difference decides which copy survives.
  cache.PrepareStandIns({picture, shown});
  TakePrepared();
  EXPECT_EQ(Width(shown, 2), 200) << "what the new scene drew stands in";
  EXPECT_EQ(Width(picture, 2), 50) << "the scene before's copy is gone, and the small one stands in";
}

using AssetTest = EngineTest;

TEST_F(AssetTest, SpritesKeepTheirIdentityAndRefuseBadInput) {
  EXPECT_EQ(LoadSprite("chips/chip"), LoadSprite("chips/chip"));
  EXPECT_FALSE(FindSprite("chips/../chips/chip"));
  EXPECT_FALSE(LoadSprite("chips/none"));
  // One error for three refusals or misses: it is LoadSprite that reports, while FindSprite stays
  // silent.
  EXPECT_EQ(TakeErrors().size(), 1u);
  // A released picture is found again as a new one, in the same place.
  const Sprite released = LoadSprite("chips/chip");
  released.Release();
  const Sprite again = FindSprite("chips/chip");
  EXPECT_TRUE(again);
  EXPECT_NE(again.Id(), released.Id());
  EXPECT_EQ(FindSprite("chips/chip"), again);
  EXPECT_EQ(std::ranges::count(FoundSprites(), std::string("chips/chip"), &Sprite::Name), 1);

  auto png = EncodePng(Stripes(8));
  EXPECT_EQ(Sprite::Decode(png).ReadPixels().bytes, Stripes(8).bytes);
  // A PNG's signature and header take 33 bytes, so a cut at 40 leaves a readable size without the
  // pixels.
  EXPECT_FALSE(Sprite::Decode({png.begin(), png.begin() + 40}));
  EXPECT_FALSE(Sprite::Decode({0xFF, 0xD8, 0xFF, 0xE0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(Sprite::Decode(EncodePng(Bitmap(5000, 1))));
}

TEST_F(AssetTest, PicturesDecodeAndDamagedOnesFailCleanly) {
  const std::pair<std::vector<uint8_t>, std::array<uint8_t, 3>> jpegs[] = {
      {EncodeJpeg(24, 16, std::array<uint8_t, 3>{200, 40, 90}), {200, 40, 90}},
      {EncodeJpeg(24, 16, std::array<uint8_t, 1>{70}), {70, 70, 70}}};
  for (const auto& [jpeg, colour] : jpegs) {
    const auto bitmap = DecodeBitmap(jpeg);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(std::pair(bitmap->width, bitmap->height), std::pair(24, 16));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(bitmap->At(23, 15)[i], colour[i], 3);
    EXPECT_EQ(bitmap->At(23, 15)[3], 255);
  }

  // Every cut, and a changed byte anywhere: a picture of the size that the file declares, or none.
  Bitmap stripes = Stripes(24);
  stripes.height = 16;
  stripes.bytes.resize(4 * 24 * 16);
  for (const std::vector<uint8_t>& good : {EncodePng(stripes), jpegs[0].first}) {
    for (size_t at = 0; at < good.size(); ++at) {
      std::vector<uint8_t> changed = good;
      // Exclusive or with a value other than zero changes the byte whatever it was. The same
      // position also serves as the cut, from an empty file upwards.
      changed[at] ^= 0x5A;
      for (const auto& bytes : {changed, std::vector<uint8_t>(good.begin(), good.begin() + at)}) {
        const auto bitmap = DecodeBitmap(bytes);
        const auto size = ReadPictureSize(bytes);
        // Refusing a damaged file is a valid outcome; only a picture that was decoded has to agree
        // with the declared size.
        if (!bitmap) continue;
        ASSERT_TRUE(size) << at;
        EXPECT_EQ(std::pair(bitmap->width, bitmap->height), std::pair(size->width, size->height)) << at;
        EXPECT_EQ(bitmap->bytes.size(), 4u * size->width * size->height) << at;
      }
    }
  }
}

TEST_F(AssetTest, ASourcePlaysOnlyWhileItsNodeIsActive) {
  Node& node = LoadScene().AddChild("Music");
  auto& source = node.Add<SoundSource>(LoadSound("click"), 1.f, true);
  Frames();
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  node.SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  // One entry for two calls of Play: the one on the inactive node never reached the speaker.
  EXPECT_THAT(host.silentSpeaker.played, testing::ElementsAre("click"));
}

TEST_F(AssetTest, TheSpeakerWorksWithAndWithoutADevice) {
  for (const bool present : {false, true}) {
    // SDL reads the variable when its audio starts, so it is set before the speaker is made.
    // "dummy" is SDL's silent driver, while "none" names no driver and opening fails.
    setenv("SDL_AUDIODRIVER", present ? "dummy" : "none", 1);
    const auto speaker = MakeDeviceSpeaker();
    // The first loop is streamed, the second mixed.
    for (const Voice voice : {speaker->Play(LoadSound("click"), 1, true), speaker->Play(LoadSound("click"), 1, true)}) {
      speaker->SetVolume(voice, 0.5f);
      // Without a device the voice is never playing, yet volume and stop are still called on it.
      EXPECT_EQ(speaker->IsPlaying(voice), present);
      speaker->Stop(voice);
      EXPECT_FALSE(speaker->IsPlaying(voice));
    }
  }
  EXPECT_TRUE(WasLogged("No sound device"));
}

TEST(WindowHostTest, OpensOnlyTheGamesSchemes) {
  for (const char* url : {"https://a.test", "HTTP://a.test", "mailto:a@b.test", "market://details?id=a"}) {
    EXPECT_TRUE(MayOpenUrl(url)) << url;
  }
  // The scheme must stand at the very start, so a leading space refuses an https link, and so does
  // a line break further on. The list above shows that capitals make no difference.
  for (const char* url : {"file:///etc/passwd", "--help", " https://a.test", "https://a\nb", "javascript:a", ""}) {
    EXPECT_FALSE(MayOpenUrl(url)) << url;
  }
}

}  // namespace
}  // namespace zedivi
