/*
 * Draws a few triangles into tiny pictures and compares the pixels with exact values or with the
 * same formulas worked out in floating point. Triangles are gathered with `Add`, then `Fill` draws
 * them into a target and leaves the rasterizer empty for the next frame. Colours are 32-bit words
 * with alpha in the top byte. Except where threads are compared, a single thread draws, so a
 * failure there concerns the arithmetic and not the sharing of rows.
 */
#include "engine/canvas/draw/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace zedivi {
namespace {

using V = Rasterizer::Vertex;

/// A small picture, black until drawn on.
struct Picture {
  Picture(int width, int height) : width(width), height(height), pixels(size_t(width) * height, 0xFF000000) {}

  PixelTarget Target() { return {pixels.data(), width, height, width}; }
  uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
  /// The pixels that are no longer black.
  std::set<std::pair<int, int>> Drawn() const {
    std::set<std::pair<int, int>> drawn;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // A pixel painted opaque black would not count as drawn, so the tests that use this draw
        // in white.
        if (At(x, y) != 0xFF000000) drawn.insert({x, y});
      }
    }
    return drawn;
  }

  int width, height;
  std::vector<uint32_t> pixels;
};

/// Two triangles from `min` to `max`, with the colours of their corners (top left, top right, bottom right, bottom
/// left) and the texture's whole extent.
void AddQuad(Rasterizer& rasterizer, std::pair<float, float> min, std::pair<float, float> max,
             std::array<uint32_t, 4> colors, const Texture* texture = nullptr, PixelBox clip = {0, 0, 100, 100}) {
  const V vertices[] = {{min.first, min.second, colors[0], 0, 0},
                        {max.first, min.second, colors[1], 1, 0},
                        {max.first, max.second, colors[2], 1, 1},
                        {min.first, max.second, colors[3], 0, 1}};
  // Both triangles share the diagonal from top left to bottom right; a pixel centre on it must go
  // to just one of them.
  const int indices[] = {0, 1, 2, 0, 2, 3};
  rasterizer.Add(vertices, indices, texture, clip);
}

void AddQuad(Rasterizer& rasterizer, std::pair<float, float> min, std::pair<float, float> max, uint32_t color,
             const Texture* texture = nullptr, PixelBox clip = {0, 0, 100, 100}) {
  AddQuad(rasterizer, min, max, {color, color, color, color}, texture, clip);
}

// Right and bottom are excluded, as in a `PixelBox`: Box(1, 1, 3, 2) holds (1, 1) and (2, 1).
std::set<std::pair<int, int>> Box(int left, int top, int right, int bottom) {
  std::set<std::pair<int, int>> box;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) box.insert({x, y});
  }
  return box;
}

TEST(RasterTest, APixelIsDrawnWhenItsCentreIsInside) {
  struct Case {
    const char* what;
    std::pair<float, float> min, max;
    PixelBox clip;
    std::set<std::pair<int, int>> drawn;
  };
  // Pixel x has its centre at x + 0.5. From 0.5 to 2.5 the centres 0.5, 1.5 and 2.5 are touched:
  // across, the left one counts and the right one does not, giving columns 0 and 1; down, the top
  // one does not and the bottom one does, giving rows 1 and 2. Between 0.6 and 1.4 there is no
  // centre at all.
  const Case cases[] = {
      {"whole pixels", {1, 1}, {3, 2}, {0, 0, 8, 8}, Box(1, 1, 3, 2)},
      {"edges through the centres: the left and bottom ones draw",
       {0.5f, 0.5f},
       {2.5f, 2.5f},
       {0, 0, 8, 8},
       Box(0, 1, 2, 3)},
      {"a sub-pixel quad", {0.25f, 0.25f}, {2.75f, 1.75f}, {0, 0, 8, 8}, Box(0, 0, 3, 2)},
      {"a quad between centres draws nothing", {0.6f, 0.6f}, {1.4f, 1.4f}, {0, 0, 8, 8}, {}},
      {"the clip", {0, 0}, {8, 8}, {2, 3, 5, 4}, Box(2, 3, 5, 4)},
      {"outside the picture", {-20, -20}, {100, 100}, {-10, -10, 50, 50}, Box(0, 0, 8, 8)},
  };
  for (const Case& test : cases) {
    Rasterizer rasterizer(1);
    Picture picture(8, 8);
    AddQuad(rasterizer, test.min, test.max, 0xFFFFFFFF, nullptr, test.clip);
    rasterizer.Fill(picture.Target());
    EXPECT_EQ(picture.Drawn(), test.drawn) << test.what;
  }
}

// Half-transparent white shows where a pixel was drawn twice, or missed, by the triangles of a fan that share edges.
TEST(RasterTest, SharedEdgesDrawEachPixelOnce) {
  Rasterizer rasterizer(1);
  Picture picture(40, 40);
  // Vertex 0 is the hub, off any pixel centre, and the 13 vertices of the rim follow it.
  std::vector<V> vertices{{20.3f, 19.7f, 0x80FFFFFF}};
  std::vector<int> indices;
  for (int i = 0; i < 13; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 13;
    vertices.push_back({20.3f + 17.1f * std::cos(angle), 19.7f + 16.6f * std::sin(angle), 0x80FFFFFF});
    // The modulo closes the ring: the last triangle, i = 12, uses vertices 0, 13 and 1.
    indices.insert(indices.end(), {0, i + 1, (i + 1) % 13 + 1});
  }
  rasterizer.Add(vertices, indices, nullptr, {0, 0, 40, 40});
  rasterizer.Fill(picture.Target());
  std::set<uint32_t> values;
  for (const uint32_t pixel : picture.pixels) values.insert(pixel);
  EXPECT_EQ(values, (std::set<uint32_t>{0xFF000000, 0xFF808080}));
  // A missed pixel stays black, and black is among the allowed values because of the background,
  // so the count looks for holes. The polygon's area is about 857 pixels, and the margin of 12
  // allows for its jagged outline.
  EXPECT_NEAR(static_cast<double>(picture.Drawn().size()), 13 / 2.0 * 17.1 * 16.6 * std::sin(2 * std::numbers::pi / 13),
              12);
}

TEST(RasterTest, ColoursBlendByTheirAlphaAndModulateTheTexture) {
  Texture texture(1, 1);
  texture.texels[0] = 0x80FF8040;
  struct Case {
    const char* what;
    uint32_t under, color;
    const Texture* texture;
    uint32_t expected;
  };
  // In "half", alpha is 128 of 255: red becomes 128 (0x80) and the blue below keeps 127 (0x7F). In
  // "a texel faded", the two alphas multiply to about 64 of 255, so green is 128 * 0.25 + 255 *
  // 0.75, about 223 (0xDF). The picture's own alpha stays at 0xFF throughout.
  const Case cases[] = {
      {"opaque", 0xFF0000FF, 0xFFFF0000, nullptr, 0xFFFF0000},
      {"half", 0xFF0000FF, 0x80FF0000, nullptr, 0xFF80007F},
      {"transparent", 0xFF123456, 0x00FF0000, nullptr, 0xFF123456},
      {"a texel", 0xFF000000, 0xFFFFFFFF, &texture, 0xFF804020},
      {"a texel tinted", 0xFF000000, 0xFF80FF00, &texture, 0xFF404000},
      {"a texel faded", 0xFFFFFFFF, 0x80FFFFFF, &texture, 0xFFFFDFCF},
  };
  for (const Case& test : cases) {
    Rasterizer rasterizer(1);
    Picture picture(2, 2);
    std::ranges::fill(picture.pixels, test.under);
    AddQuad(rasterizer, {0, 0}, {2, 2}, test.color, test.texture);
    rasterizer.Fill(picture.Target());
    // The centre of pixel (1, 1) lies on the quad's diagonal, so blending it once for each
    // triangle would show here as well.
    EXPECT_EQ(picture.At(1, 1), test.expected) << test.what << std::hex << " 0x" << picture.At(1, 1);
  }
}

TEST(RasterTest, ValuesAreInterpolatedAtPixelCentres) {
  Texture stripe(2, 1);
  stripe.texels = {0xFF000000, 0xFFFFFFFF};
  struct Case {
    const char* what;
    float width;
    std::array<uint32_t, 4> colors;
    const Texture* texture;
    std::vector<uint32_t> row;
  };
  // A pixel samples the texture at (x + 0.5) / width * 2 - 0.5, counted in texels. At width 4 that
  // is -0.25, 0.25, 0.75 and 1.25; the ends are clamped to 0 and 1, which gives 0, 64, 191 and
  // 255. The colour ramp gives 255 * (x + 0.5) / 4, and the last row is the product of both, such
  // as 96 * 0.25 = 24.
  const Case cases[] = {
      {"texel centres", 2, {~0u, ~0u, ~0u, ~0u}, &stripe, {0, 255}},
      {"between texels, and the edges repeated", 4, {~0u, ~0u, ~0u, ~0u}, &stripe, {0, 64, 191, 255}},
      {"colour", 4, {0xFF000000, ~0u, ~0u, 0xFF000000}, nullptr, {32, 96, 159, 223}},
      {"colour times texels", 4, {0xFF000000, ~0u, ~0u, 0xFF000000}, &stripe, {0, 24, 119, 223}},
  };
  for (const Case& test : cases) {
    Rasterizer rasterizer(1);
    Picture picture(4, 1);
    AddQuad(rasterizer, {0, 0}, {test.width, 1}, test.colors, test.texture);
    rasterizer.Fill(picture.Target());
    std::vector<uint32_t> row;
    for (int x = 0; x < static_cast<int>(test.row.size()); ++x) row.push_back(picture.At(x, 0) & 255);
    EXPECT_EQ(row, test.row) << test.what;
  }
}

// Blocks of transparent texels are skipped, but not where filtering reaches a texel of the next block.
TEST(RasterTest, TransparentBlocksShowTheTexelsBesideThem) {
  Bitmap bitmap(16, 16);
  // All four bytes are 0xFF, so the byte order of the word does not matter.
  for (const int x : {8, 15}) *reinterpret_cast<uint32_t*>(bitmap.At(x, 7)) = 0xFFFFFFFF;
  const Texture texture(bitmap);
  // The top left block holds no ink, yet it is not clear: samples in its last column also read
  // texel 8, in the next block. The bottom blocks are clear because samples reach right and down,
  // not up.
  ASSERT_EQ(texture.clear, (std::vector<uint8_t>{0, 0, 1, 1}));
  Rasterizer rasterizer(1);
  Picture picture(32, 32);
  AddQuad(rasterizer, {0, 0}, {32, 32}, ~0u, &texture);
  rasterizer.Fill(picture.Target());
  std::set<std::pair<int, int>> drawn;
  // Each texel covers two pixels. Rows 13 to 16 sample at 6.25 to 7.75 and so touch texel row 7,
  // while row 12 samples at 5.75 and row 17 at 8.25. Column 15 samples at 7.25, within the block
  // that holds no ink.
  for (int y = 13; y <= 16; ++y) {
    for (const int x : {15, 16, 17, 18, 29, 30, 31}) drawn.insert({x, y});
  }
  EXPECT_EQ(picture.Drawn(), drawn);
}

// Long spans are drawn several pixels at a time; each pixel is checked against the formulas.
TEST(RasterTest, LongSpansFilterTintAndBlend) {
  Texture texture(5, 3);
  // The unsigned product wraps around, and since the factor is odd the 15 words all differ.
  for (size_t i = 0; i < texture.texels.size(); ++i) texture.texels[i] = 0x9E3779B9u * static_cast<uint32_t>(i + 7);
  Picture picture(64, 4);
  // From i = 254 on the product reaches into the top byte; the OR keeps those pixels opaque all
  // the same.
  for (size_t i = 0; i < picture.pixels.size(); ++i)
    picture.pixels[i] = 0xFF000000 | static_cast<uint32_t>(i * 0x010305);
  // Kept because `Fill` overwrites the picture, and the formula needs what lay beneath.
  const std::vector<uint32_t> under = picture.pixels;
  const uint32_t color = 0xC0FFA040;
  Rasterizer rasterizer(1);
  AddQuad(rasterizer, {0.3f, 0.2f}, {61.7f, 3.9f}, color, &texture);
  rasterizer.Fill(picture.Target());

  const auto channel = [](uint32_t word, int shift) { return static_cast<double>(word >> shift & 255); };
  int worst = 0;
  for (int y = 0; y < 4; ++y) {
    // The quad ends at 61.7, so pixel 61, with its centre at 61.5, is the last one covered.
    for (int x = 0; x < 62; ++x) {
      const double s = std::clamp((x + 0.5 - 0.3) / 61.4 * 5 - 0.5, 0.0, 4.0);
      const double t = std::clamp((y + 0.5 - 0.2) / 3.7 * 3 - 0.5, 0.0, 2.0);
      // Stopping one short of the last texel keeps x0 + 1 and y0 + 1 inside the texture. At s = 4
      // the fraction becomes 1, so the last texel still gets the full weight.
      const int x0 = std::min(static_cast<int>(s), 3), y0 = std::min(static_cast<int>(t), 1);
      const auto texel = [&](int dx, int dy, int shift) {
        return channel(texture.texels[size_t(y0 + dy) * 5 + x0 + dx], shift);
      };
      const auto filtered = [&](int shift) {
        const double fx = s - x0, fy = t - y0;
        return (texel(0, 0, shift) * (1 - fx) + texel(1, 0, shift) * fx) * (1 - fy) +
               (texel(0, 1, shift) * (1 - fx) + texel(1, 1, shift) * fx) * fy;
      };
      // Colour and alpha are filtered separately; the colours are not multiplied by alpha
      // beforehand.
      const double alpha = filtered(24) * channel(color, 24) / 255 / 255;
      for (const int shift : {0, 8, 16}) {
        const double expected = filtered(shift) * channel(color, shift) / 255 * alpha +
                                channel(under[size_t(y) * 64 + x], shift) * (1 - alpha);
        worst = std::max(worst, static_cast<int>(std::abs(channel(picture.At(x, y), shift) - expected) + 0.5));
      }
    }
  }
  EXPECT_LE(worst, 3);
  EXPECT_EQ(picture.At(63, 2), under[2 * 64 + 63]) << "past the right edge";
}

// Many triangles, of several batches and both kinds, over a picture of 61 by `height`.
void AddMany(Rasterizer& rasterizer, const Texture& texture, int count, int height) {
  for (int i = 0; i < count; ++i) {
    const float x = static_cast<float>(i % 13) * 4.3f, y = static_cast<float>(i % 29) * 3.1f;
    // The quads overlap and are partly transparent, so the result depends on their order. The clip
    // changes from one to the next and leaves out the last 7 rows, and the rightmost quads, which
    // end at 61.3, reach past the picture.
    AddQuad(rasterizer, {x, y}, {x + 9.7f, y + 11.2f}, {0x80FF0000, 0xC000FF00, 0x400000FF, 0xFFFFFFFF},
            i % 2 ? &texture : nullptr, {i % 5, i % 7, 61, height - 7});
  }
}

// Threads share the rows; a rasterizer keeps its memory from one frame to the next, and nothing of
// what a frame drew, or of the frames that only gathered triangles, shows in the next.
TEST(RasterTest, ThreadsAndFramesDrawTheSamePicture) {
  Texture texture(3, 3);
  for (size_t i = 0; i < texture.texels.size(); ++i) texture.texels[i] = 0x80402010u * static_cast<uint32_t>(i + 1);
  const auto draw = [&](Rasterizer& rasterizer, int count, int height) {
    Picture picture(61, height);
    AddMany(rasterizer, texture, count, height);
    rasterizer.Fill(picture.Target());
    return picture.pixels;
  };
  // A fresh rasterizer for each picture gives references that no earlier frame can have touched.
  const auto once = [&](int threads, int count, int height) {
    Rasterizer rasterizer(threads);
    return draw(rasterizer, count, height);
  };
  const auto large = once(1, 200, 97), small = once(1, 9, 40);
  // Equal pictures mean that each thread keeps the order in which the triangles were added.
  EXPECT_EQ(once(4, 200, 97), large);

  Rasterizer reused(4);
  EXPECT_EQ(draw(reused, 200, 97), large);
  EXPECT_EQ(draw(reused, 9, 40), small) << "a smaller frame after a larger one";
  AddMany(reused, texture, 300, 97);
  // An empty target draws nothing but must still discard the 300 quads, or they would appear in
  // the next picture.
  reused.Fill({});
  EXPECT_TRUE(reused.IsEmpty());
  EXPECT_EQ(draw(reused, 200, 97), large) << "after a frame with nowhere to draw";
  reused.Release();
  EXPECT_EQ(draw(reused, 9, 40), small) << "after the memory was given back";
}

// A block is clear exactly when every texel that a sample in it reads, its own and those right of and below it, is
// transparent.
TEST(RasterTest, ClearBlocksAreThoseWhoseSamplesReadOnlyTransparentTexels) {
  // The sizes cover a block barely begun, blocks exactly filled, and partial blocks on the right
  // and at the bottom: 9 by 17 makes 2 by 3 blocks.
  for (const auto [width, height] : {std::pair{1, 1}, {8, 8}, {9, 17}, {16, 16}, {23, 5}}) {
    for (const int seed : {1, 2, 3}) {
      Bitmap bitmap(width, height);
      // Only the alpha byte is set, and to 1, the least that is not transparent. The remainders
      // keep each position inside the bitmap; positions may coincide.
      for (int i = 0; i < seed; ++i) bitmap.At((i * 7 + seed * 5) % width, (i * 3 + seed * 11) % height)[3] = 1;
      const Texture texture(bitmap);
      const int side = 1 << Texture::kBlockShift, across = (width + side - 1) / side;
      ASSERT_EQ(texture.clear.size(), size_t(across) * ((height + side - 1) / side));
      for (size_t block = 0; block < texture.clear.size(); ++block) {
        const int bx = static_cast<int>(block) % across, by = static_cast<int>(block) / across;
        bool seen = false;
        for (int y = by * side; y < std::min(by * side + side, height); ++y) {
          for (int x = bx * side; x < std::min(bx * side + side, width); ++x) {
            // The four values stand for the texel itself, its right neighbour, the one below and
            // the one diagonal to it. At the edges `min` repeats the last texel, as sampling does.
            for (const int read : {0, 1, 2, 3}) {
              const int rx = std::min(x + read % 2, width - 1), ry = std::min(y + read / 2, height - 1);
              seen |= texture.texels[size_t(ry) * width + rx] >> 24 != 0;
            }
          }
        }
        EXPECT_EQ(texture.clear[block] != 0, !seen)
            << width << "x" << height << ", seed " << seed << ", block " << block;
      }
    }
  }
}

}  // namespace
}  // namespace zedivi
