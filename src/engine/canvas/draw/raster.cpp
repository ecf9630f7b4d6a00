/*
 * Draws coloured and textured triangles into a pixel buffer on the processor. Vertices and
 * triangles are queued in batches, each with a clip box and perhaps a texture, and `Fill` then
 * puts the vertices on a fixed grid, lists for each band of rows the triangles that touch it, and
 * lets the calling thread and its helpers take bands from a shared counter. A band is drawn by one
 * thread, in the order of queueing, so overlapping triangles blend as queued and no two threads
 * write the same row. Batches hold textures by pointer, so a texture has to live until `Fill`
 * returns.
 */
#include "engine/canvas/draw/raster.h"

#include <algorithm>
#include <cmath>
#include <optional>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <thread>
#include <utility>

#include "engine/async/background_thread.h"

namespace zedivi::inline engine {
namespace {

/// Vertices are placed to a 256th of a pixel.
constexpr int kSubBits = 8;
constexpr int64_t kSub = 1 << kSubBits;
// Pixel centres lie half a pixel in: column 0 has its centre at 128 on the grid.
constexpr int64_t kHalf = kSub / 2;
/// Farther than this from the picture, a vertex is moved in: what lies there is never seen.
constexpr float kFarthest = 1 << 14;
/// Rows are handed to the threads in bands of this many.
constexpr int kBandRows = 16;
/// Fewer triangles are drawn by the calling thread alone.
constexpr size_t kSharedFrom = 64;
/// Interpolated values carry 16 bits of fraction.
constexpr double kOne = 65536;

/// A vertex's place on the grid, rounded half away from zero as `std::lround` does, without a call to the library: a
/// float and a half are exact in a double. One that is not a number goes to the origin.
int32_t ToGrid(float at) {
  // Tested first, because clamping leaves such a value as it is and it has no integer to be cast
  // to.
  if (std::isnan(at)) return 0;
  const double scaled = static_cast<double>(std::clamp(at, -kFarthest, kFarthest)) * kSub;
  // The cast cuts towards zero, so the half takes the sign of the value: -0.3 is -76.8 on the
  // grid, then -77.3, and ends as -77.
  return static_cast<int32_t>(scaled + (scaled < 0 ? -0.5 : 0.5));
}

// Rounds up for either sign, given a positive `den`. Integer division cuts towards zero, which
// already is up for a negative number: 5 / 4 gives 2 and -5 / 4 gives -1.
int64_t CeilDiv(int64_t num, int64_t den) { return num >= 0 ? (num + den - 1) / den : -(-num / den); }

/// The first column whose pixels' centres lie at or right of `fixed`.
int FirstCentreFrom(int64_t fixed) { return static_cast<int>(CeilDiv(fixed - kHalf, kSub)); }
/// The first row whose pixels' centres lie below `fixed`.
int FirstCentreBelow(int64_t fixed) { return static_cast<int>(CeilDiv(fixed - kHalf + 1, kSub)); }

/// An edge from its upper end down; on a row, the pixels whose centres are at or right of it.
struct Edge {
  // In 64 bits, because grid coordinates reach 2^22 and the products in `At` about 2^46. `dy` must
  // be above 0 when `At` is called.
  int64_t x0, y0, dx, dy;

  Edge(int64_t xa, int64_t ya, int64_t xb, int64_t yb) : x0(xa), y0(ya), dx(xb - xa), dy(yb - ya) {}
  /// The first column at or right of the edge, on the row whose centre is at `yc`.
  int At(int64_t yc) const { return static_cast<int>(CeilDiv(x0 * dy + (yc - y0) * dx - kHalf * dy, kSub * dy)); }
};

/// x·y/255, rounded, for bytes.
uint32_t Mul(uint32_t x, uint32_t y) {
  // Adding the product's own 256th turns a division by 256 into one by 255, without dividing: 255
  // · 255 gives 65153, plus 254 is 65407, and the top byte is 255 again.
  const uint32_t product = x * y + 128;
  return (product + (product >> 8)) >> 8;
}

/// `color` (0x00RRGGBB) over `under` by `alpha`, with both pairs of channels at once.
uint32_t Blend(uint32_t color, uint32_t alpha, uint32_t under) {
  const uint32_t rest = 255 - alpha;
  // Red and blue sit 16 bits apart. As the two weights add up to 255, a channel's sum is at most
  // 65025 + 128, so blue never carries into red.
  uint32_t redBlue = (color & 0xFF00FF) * alpha + (under & 0xFF00FF) * rest + 0x800080;
  redBlue = ((redBlue + ((redBlue >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
  uint32_t green = (color >> 8 & 0xFF) * alpha + (under >> 8 & 0xFF) * rest + 0x80;
  green = ((green + (green >> 8)) >> 8) & 0xFF;
  // The result is opaque whatever `under` had as alpha.
  return 0xFF000000 | redBlue | green << 8;
}

/// From `a` towards `b` by `f` 256ths, all four channels, rounded.
uint32_t Lerp(uint32_t a, uint32_t b, uint32_t f) {
  // The weights add up to 256, not 255, so a plain shift divides, and `f` = 0 gives back `a`
  // unchanged. The largest sum, 255 · 256 + 128, still fits the 16 bits of a channel.
  const uint32_t g = 256 - f;
  const uint32_t redBlue = (((a & 0xFF00FF) * g + (b & 0xFF00FF) * f + 0x800080) >> 8) & 0xFF00FF;
  const uint32_t alphaGreen = (((a >> 8 & 0xFF00FF) * g + (b >> 8 & 0xFF00FF) * f + 0x800080) >> 8) & 0xFF00FF;
  return redBlue | alphaGreen << 8;
}

#if defined(__x86_64__)
/// x/255 in each half of each word, rounded, as `Mul` does.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i WideDivide(__m256i product) {
  // The halves are unsigned 16-bit numbers: a product of two bytes with both additions comes to
  // 65407 at most, so nothing wraps.
  product = _mm256_add_epi16(product, _mm256_set1_epi32(0x00800080));
  return _mm256_srli_epi16(_mm256_add_epi16(product, _mm256_srli_epi16(product, 8)), 8);
}

/// `Lerp` of eight words, with `f` in each half of each word.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i WideLerp(__m256i a, __m256i b, __m256i f) {
  const __m256i bytes = _mm256_set1_epi32(0x00FF00FF), round = _mm256_set1_epi32(0x00800080);
  // 256 in each half. The largest product is 255 · 256 = 65280, so the low 16 bits that the
  // multiplication keeps are all of it.
  const __m256i g = _mm256_sub_epi16(_mm256_set1_epi32(0x01000100), f);
  const __m256i redBlue =
      _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(a, bytes), g),
                                                          _mm256_mullo_epi16(_mm256_and_si256(b, bytes), f)),
                                         round),
                        8);
  const __m256i alphaGreen = _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(a, 8), bytes), g),
                                        _mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(b, 8), bytes), f)),
                       round),
      8);
  return _mm256_or_si256(redBlue, _mm256_slli_epi32(alphaGreen, 8));
}
#endif

/// Samples a texture between the four texels nearest to a point given in texels from the first one's centre, with 16
/// bits of fraction; its edges repeat outward.
class Sampler {
 public:
  // A texture without a clear map gives a null `clear_`, and then no block is skipped.
  explicit Sampler(const Texture& texture)
      : texels_(texture.texels.data()),
        clear_(texture.clear.empty() ? nullptr : texture.clear.data()),
        width_(texture.width),
        height_(texture.height),
        blocksAcross_((texture.width + (1 << Texture::kBlockShift) - 1) >> Texture::kBlockShift) {}

  /// Null where nothing shows.
  [[gnu::always_inline]] std::optional<uint32_t> At(int32_t s, int32_t t) const {
    // On the last column the fraction is clamped to 0 as well, so the outermost texel alone
    // decides the colour there.
    s = std::clamp(s, 0, (width_ - 1) << 16);
    t = std::clamp(t, 0, (height_ - 1) << 16);
    const int x = s >> 16, y = t >> 16;
    // Looking up the block of the upper left texel is enough, since a block's flag also covers the
    // column and the row just past it, which filtering may read.
    if (clear_ && clear_[(y >> Texture::kBlockShift) * blocksAcross_ + (x >> Texture::kBlockShift)]) {
      return std::nullopt;
    }
    // The neighbour is the texel itself at the right edge, and likewise at the bottom, so nothing
    // is read past the texture.
    const int right = x + (x < width_ - 1);
    const uint32_t* row = texels_ + static_cast<ptrdiff_t>(y) * width_;
    const uint32_t* below = y < height_ - 1 ? row + width_ : row;
    // The top 8 of the 16 fraction bits: an `s` of 0x18000 is column 1 with a weight of 128,
    // halfway to column 2.
    const uint32_t fx = s >> 8 & 255;
    return Lerp(Lerp(row[x], row[right], fx), Lerp(below[x], below[right], fx), t >> 8 & 255);
  }

#if defined(__x86_64__)
  /// Draws a span of one colour over the texture, eight pixels at a time, as the narrow loop would; gives how many
  /// pixels it drew, a multiple of eight.
  [[gnu::target("avx2")]] int WideSpan(uint32_t* pixel, int count, int32_t s, int32_t ds, int32_t t, int32_t dt,
                                       uint32_t color) const {
    // Lane i starts i steps into the span; afterwards all lanes move by eight steps at a time.
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i across = _mm256_add_epi32(_mm256_set1_epi32(s), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(ds)));
    __m256i down = _mm256_add_epi32(_mm256_set1_epi32(t), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(dt)));
    const __m256i stepAcross = _mm256_set1_epi32(ds * 8), stepDown = _mm256_set1_epi32(dt * 8);
    const __m256i zero = _mm256_setzero_si256(), lastS = _mm256_set1_epi32((width_ - 1) << 16);
    const __m256i lastT = _mm256_set1_epi32((height_ - 1) << 16), lastColumn = _mm256_set1_epi32(width_ - 1);
    const __m256i lastRow = _mm256_set1_epi32(height_ - 1), width = _mm256_set1_epi32(width_);
    const __m256i bytes = _mm256_set1_epi32(0x00FF00FF), fraction = _mm256_set1_epi32(255);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000));
    const bool tinted = color != 0xFFFFFFFF;
    const __m256i colorRedBlue = _mm256_set1_epi32(static_cast<int>(color & 0xFF00FF));
    const __m256i colorAlphaGreen = _mm256_set1_epi32(static_cast<int>(color >> 8 & 0xFF00FF));
    const auto texels = reinterpret_cast<const int*>(texels_);
    int drawn = 0;
    // Of a span of 21 pixels, 16 are drawn here and 5 are left to the caller.
    for (; drawn + 8 <= count; drawn += 8, pixel += 8) {
      const __m256i sc = _mm256_min_epi32(_mm256_max_epi32(across, zero), lastS);
      const __m256i tc = _mm256_min_epi32(_mm256_max_epi32(down, zero), lastT);
      // Stepped before the places that skip a group, so that the next group starts at its own
      // samples.
      across = _mm256_add_epi32(across, stepAcross);
      down = _mm256_add_epi32(down, stepDown);
      const __m256i x = _mm256_srai_epi32(sc, 16), y = _mm256_srai_epi32(tc, 16);
      if (clear_ && AllClear(x, y)) continue;
      // 1, or 0 on the last column: how far the right neighbour lies from `x`.
      const __m256i right =
          _mm256_sub_epi32(_mm256_min_epi32(_mm256_add_epi32(x, _mm256_set1_epi32(1)), lastColumn), x);
      // The comparison gives all ones or zero, so this is a full row of texels, or 0 on the last
      // row.
      const __m256i below = _mm256_and_si256(_mm256_cmpgt_epi32(lastRow, y), width);
      const __m256i first = _mm256_add_epi32(_mm256_mullo_epi32(y, width), x);
      const __m256i under = _mm256_add_epi32(first, below);
      __m256i fx = _mm256_and_si256(_mm256_srli_epi32(sc, 8), fraction);
      __m256i fy = _mm256_and_si256(_mm256_srli_epi32(tc, 8), fraction);
      // `WideLerp` works on 16-bit halves and needs the weight in both.
      fx = _mm256_or_si256(fx, _mm256_slli_epi32(fx, 16));
      fy = _mm256_or_si256(fy, _mm256_slli_epi32(fy, 16));
      const __m256i top = WideLerp(_mm256_i32gather_epi32(texels, first, 4),
                                   _mm256_i32gather_epi32(texels, _mm256_add_epi32(first, right), 4), fx);
      const __m256i bottom = WideLerp(_mm256_i32gather_epi32(texels, under, 4),
                                      _mm256_i32gather_epi32(texels, _mm256_add_epi32(under, right), 4), fx);
      const __m256i texel = WideLerp(top, bottom, fy);
      __m256i redBlue = _mm256_and_si256(texel, bytes);
      __m256i alphaGreen = _mm256_and_si256(_mm256_srli_epi32(texel, 8), bytes);
      if (tinted) {
        // Colour and texel are split into the same halves, so one multiplication tints two
        // channels; in the other pair it also scales the texel's alpha by the colour's.
        redBlue = WideDivide(_mm256_mullo_epi16(redBlue, colorRedBlue));
        alphaGreen = WideDivide(_mm256_mullo_epi16(alphaGreen, colorAlphaGreen));
      }
      __m256i alpha = _mm256_srli_epi32(alphaGreen, 16);
      // Written only if some pixel of the eight shows. In a mixed group, a pixel with alpha 0 gets
      // its old colour back, because old · 255 / 255 is exact.
      if (_mm256_testz_si256(alpha, alpha)) continue;
      alpha = _mm256_or_si256(alpha, _mm256_slli_epi32(alpha, 16));
      const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi32(0x00FF00FF), alpha);
      const __m256i old = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixel));
      const __m256i oldRedBlue = _mm256_and_si256(old, bytes);
      const __m256i oldGreen = _mm256_and_si256(_mm256_srli_epi32(old, 8), bytes);
      const __m256i newRedBlue =
          WideDivide(_mm256_add_epi16(_mm256_mullo_epi16(redBlue, alpha), _mm256_mullo_epi16(oldRedBlue, rest)));
      const __m256i newGreen =
          WideDivide(_mm256_add_epi16(_mm256_mullo_epi16(alphaGreen, alpha), _mm256_mullo_epi16(oldGreen, rest)));
      // The upper half holds a blend of alphas, which is of no use: it is masked off, and `opaque`
      // supplies the alpha.
      const __m256i green = _mm256_slli_epi32(_mm256_and_si256(newGreen, _mm256_set1_epi32(255)), 8);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixel),
                          _mm256_or_si256(opaque, _mm256_or_si256(newRedBlue, green)));
    }
    return drawn;
  }
#endif

 private:
#if defined(__x86_64__)
  /// The eight samples fall in clear blocks of one row of blocks.
  [[gnu::target("avx2")]] bool AllClear(__m256i x, __m256i y) const {
    // Along a span the coordinates only rise or only fall, and clamping keeps that order, so the
    // first and last lanes bound the six between them.
    const int firstX = _mm256_extract_epi32(x, 0), lastX = _mm256_extract_epi32(x, 7);
    const int row = _mm256_extract_epi32(y, 0) >> Texture::kBlockShift;
    // A group that crosses into another row of blocks is simply sampled. Answering false costs
    // time but never changes the picture.
    if (row != _mm256_extract_epi32(y, 7) >> Texture::kBlockShift) return false;
    const int from = std::min(firstX, lastX) >> Texture::kBlockShift,
              to = std::max(firstX, lastX) >> Texture::kBlockShift;
    for (int block = from; block <= to; ++block) {
      if (!clear_[row * blocksAcross_ + block]) return false;
    }
    return true;
  }
#endif

  const uint32_t* texels_;
  const uint8_t* clear_;
  int width_, height_, blocksAcross_;
};

#if defined(__x86_64__)
/// Spans are drawn eight pixels at a time where the processor can.
const bool kWide = __builtin_cpu_supports("avx2");
#endif

// The clamp catches values that stepping has carried slightly out of range, which would otherwise
// spill into the next channel.
uint32_t Channel(int32_t fixed) { return static_cast<uint32_t>(std::clamp(fixed >> 16, 0, 255)); }

/// A value across a triangle: its value at the picture's origin and its change for a pixel right and down.
struct Plane {
  // Each row starts anew from these doubles, so the rounding of `Step` adds up only along one
  // span: over 1000 pixels it is at most 500 / 65536, under a hundredth of a channel's unit.
  double at = 0, dx = 0, dy = 0;
  int32_t Start(double x, double y) const { return static_cast<int32_t>(std::lrint(at + dx * x + dy * y)); }
  int32_t Step() const { return static_cast<int32_t>(std::lrint(dx)); }
};

}  // namespace

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.width, bitmap.height) {
  const uint8_t* byte = bitmap.bytes.data();
  for (uint32_t& texel : texels) {
    // Bytes come as red, green, blue, alpha and become 0xAARRGGBB, the order of the colours that
    // texels are multiplied with and of the pixels they are written to.
    texel = uint32_t{byte[3]} << 24 | uint32_t{byte[0]} << 16 | uint32_t{byte[1]} << 8 | byte[2];
    byte += 4;
  }
  const int side = 1 << kBlockShift;
  // Rounded up, so a strip narrower than a block at the right or bottom edge has a flag of its
  // own.
  const int across = (width + side - 1) / side, down = (height + side - 1) / side;
  clear.resize(size_t(across) * down);
  // A texel shows in its own block, and in those left of and above it through filtering: a block is clear when its
  // texels and the first column and row past it are all transparent. Most blocks of most pictures end at their first
  // texel.
  const auto isClear = [&](int bx, int by) {
    const int right = std::min((bx + 1) * side, width - 1), bottom = std::min((by + 1) * side, height - 1);
    for (int y = by * side; y <= bottom; ++y) {
      const uint32_t* row = texels.data() + size_t(y) * width;
      for (int x = bx * side; x <= right; ++x) {
        if (row[x] >> 24 != 0) return false;
      }
    }
    return true;
  };
  for (int by = 0; by < down; ++by) {
    for (int bx = 0; bx < across; ++bx) clear[size_t(by) * across + bx] = isClear(bx, by);
  }
}

// A thread that sleeps between pictures. `Start` raises a counter, and the loop compares it with
// the last round it has done, so a start that comes before the thread is waiting is not lost.
class Rasterizer::Helper {
 public:
  explicit Helper(Rasterizer& owner) : owner_(owner) {}

  void Start() {
    {
      // `started_` is read by the loop under the same mutex, so it cannot change between the
      // loop's test and its going to sleep.
      const std::lock_guard lock(thread_.mutex);
      ++started_;
    }
    thread_.changed.notify_one();
  }

 private:
  void Loop() {
    uint64_t done = 0;
    std::unique_lock lock(thread_.mutex);
    while (true) {
      thread_.changed.wait(lock, [&] { return thread_.stopping || started_ != done; });
      if (thread_.stopping) return;
      done = started_;
      // Released while drawing; the mutex guards only the signals, not the bands.
      lock.unlock();
      owner_.FillBands();
      {
        // Counted down under the mutex that `Fill` waits with, so `Fill` cannot miss the last
        // helper's notification.
        const std::lock_guard finished(owner_.mutex_);
        --owner_.running_;
      }
      owner_.finished_.notify_one();
      lock.lock();
    }
  }

  Rasterizer& owner_;
  uint64_t started_ = 0;
  // Declared last, so `owner_` and `started_` are set before the thread that reads them is made,
  // and still exist while it is destroyed.
  BackgroundThread thread_{[this] { Loop(); }};
};

// The thread that calls `Fill` counts as one: 4 threads make 3 helpers, and 1 makes none. The
// hardware count may come back as 0 when it is unknown, which the clamp turns into 1.
Rasterizer::Rasterizer(int threads) {
  if (threads <= 0) threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
  for (int i = 1; i < threads; ++i) helpers_.push_back(std::make_unique<Helper>(*this));
}

// Defined where `Helper` is a complete type, which deleting the helpers requires.
Rasterizer::~Rasterizer() = default;

void Rasterizer::Add(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture,
                     PixelBox clip, int base) {
  // Tested before anything is queued, so a batch that would draw nothing leaves no vertices
  // behind.
  if (!Accepts(texture, clip)) return;
  std::ranges::copy(vertices, NewVertices(vertices.size()).begin());
  AddTriangles(indices, texture, clip, base);
}

bool Rasterizer::Accepts(const Texture* texture, PixelBox clip) {
  return clip.left < clip.right && clip.top < clip.bottom && (!texture || !texture->texels.empty());
}

// Makes room for vertices that the caller writes in place. The span points into the queue, so it
// is good only until the next call, which may move the storage. `AddTriangles` refers to the
// vertices of the latest call.
std::span<Rasterizer::Vertex> Rasterizer::NewVertices(size_t count) {
  newVertices_ = vertices_.size();
  vertices_.resize(newVertices_ + count);
  return {vertices_.data() + newVertices_, count};
}

// `base` is the number that the first of the new vertices has in `indices`. With `base` 100 and 40
// vertices queued before, index 100 becomes 40.
void Rasterizer::AddTriangles(std::span<const int> indices, const Texture* texture, PixelBox clip, int base) {
  const auto batch = static_cast<uint32_t>(batches_.size());
  batches_.push_back({texture, clip});
  // Unsigned, so that it wraps back into the new vertices once the index is added.
  const uint32_t offset = static_cast<uint32_t>(newVertices_) - static_cast<uint32_t>(base);
  triangles_.reserve(triangles_.size() + indices.size() / 3);
  // One or two indices left over after the last full triangle are ignored.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    triangles_.push_back({offset + indices[i], offset + indices[i + 1], offset + indices[i + 2], batch});
  }
}

void Rasterizer::Fill(const PixelTarget& target) {
  // With no target or no triangles nothing is drawn, but the queue is emptied all the same.
  if (target.pixels && !triangles_.empty()) {
    target_ = target;
    SetUp();
    nextBand_ = 0;
    const size_t helpers = triangles_.size() >= kSharedFrom ? helpers_.size() : 0;
    {
      const std::lock_guard lock(mutex_);
      // Set before any helper starts, since a quick one may count itself out while others are
      // still being started.
      running_ = static_cast<int>(helpers);
    }
    for (size_t i = 0; i < helpers; ++i) helpers_[i]->Start();
    // The calling thread takes bands too, so a small picture needs no helper at all.
    FillBands();
    std::unique_lock lock(mutex_);
    // Helpers read the queue and write to the target until they are done, so neither may be
    // touched before this returns.
    finished_.wait(lock, [this] { return running_ == 0; });
  }
  vertices_.clear();
  triangles_.clear();
  batches_.clear();
}

void Rasterizer::Release() {
  vertices_ = {};
  fixed_ = {};
  triangles_ = {};
  batches_ = {};
  bands_ = {};
}

void Rasterizer::SetUp() {
  // Only ever grown, so entries past the current vertices may be left from an earlier picture; no
  // queued index should reach them.
  if (fixed_.size() < vertices_.size()) fixed_.resize(vertices_.size());
  // Converted once per vertex, so triangles that share a vertex have exactly the same corner.
  for (size_t at = 0; at < vertices_.size(); ++at) {
    const Vertex& vertex = vertices_[at];
    fixed_[at] = {ToGrid(vertex.x), ToGrid(vertex.y), vertex.color, vertex.u, vertex.v};
  }
  // 100 rows make 7 bands, the last with 4 rows.
  bands_.resize((target_.height + kBandRows - 1) / kBandRows);
  for (std::vector<uint32_t>& band : bands_) band.clear();
  for (size_t index = 0; index < triangles_.size(); ++index) {
    const Triangle& triangle = triangles_[index];
    const FixedVertex &a = fixed_[triangle.a], &b = fixed_[triangle.b], &c = fixed_[triangle.c];
    const PixelBox& clip = batches_[triangle.batch].clip;
    // Bounds of the pixel centres covered, with the end left out. A triangle from y 1.6 to 2.4
    // lies between the centres at 1.5 and 2.5: both bounds are 2, and it is dropped.
    const int top = std::max({FirstCentreBelow(std::min({a.y, b.y, c.y})), clip.top, 0});
    const int bottom = std::min({FirstCentreBelow(std::max({a.y, b.y, c.y})), clip.bottom, target_.height});
    const int left = std::max({FirstCentreFrom(std::min({a.x, b.x, c.x})), clip.left, 0});
    const int right = std::min({FirstCentreFrom(std::max({a.x, b.x, c.x})), clip.right, target_.width});
    if (top >= bottom || left >= right) continue;
    // Rows 10 up to, but not including, 36 go into bands 0, 1 and 2. Going through the triangles
    // by index keeps each band's list in drawing order.
    for (int band = top / kBandRows; band <= (bottom - 1) / kBandRows; ++band) {
      bands_[band].push_back(static_cast<uint32_t>(index));
    }
  }
}

void Rasterizer::FillBands() {
  // Taking the next band from the counter evens out the load: a thread with a crowded band takes
  // fewer of them. The counter runs past the end, and `Fill` sets it back.
  for (int band; (band = nextBand_++) < static_cast<int>(bands_.size());) FillBand(band);
}

void Rasterizer::FillBand(int band) {
  const int top = band * kBandRows, bottom = std::min(top + kBandRows, target_.height);
  for (const uint32_t index : bands_[band]) DrawTriangle(triangles_[index], top, bottom);
}

// Draws the rows of one triangle that lie in the band. With the corners sorted by height, one long
// edge runs the whole way down, and the other side is the upper edge followed by the lower one.
// Each row is filled between the two sides, with the left end included and the right end left out,
// so triangles that share an edge neither leave a gap nor blend a pixel twice.
void Rasterizer::DrawTriangle(const Triangle& triangle, int bandTop, int bandBottom) {
  const Batch& batch = batches_[triangle.batch];
  const FixedVertex* corner[] = {&fixed_[triangle.a], &fixed_[triangle.b], &fixed_[triangle.c]};
  std::ranges::sort(corner, {}, [](const FixedVertex* vertex) { return vertex->y; });
  const FixedVertex &v0 = *corner[0], &v1 = *corner[1], &v2 = *corner[2];
  // Exact in integers. Three corners on one line cover nothing, and would make the determinant
  // below 0.
  const int64_t area = int64_t{v1.x - v0.x} * (v2.y - v0.y) - int64_t{v2.x - v0.x} * (v1.y - v0.y);
  if (area == 0) return;

  const PixelBox& clip = batch.clip;
  const int left = std::max(clip.left, 0), right = std::min(clip.right, target_.width);
  const int top = std::max({bandTop, clip.top, FirstCentreBelow(v0.y)});
  // The first row that is bounded by the lower edge instead of the upper.
  const int middle = FirstCentreBelow(v1.y);
  const int bottom = std::min({bandBottom, clip.bottom, FirstCentreBelow(v2.y)});
  if (top >= bottom) return;

  // Each value is a plane through the three corners, in pixels.
  const double x0 = static_cast<double>(v0.x) / kSub, y0 = static_cast<double>(v0.y) / kSub;
  const double x1 = static_cast<double>(v1.x) / kSub - x0, y1 = static_cast<double>(v1.y) / kSub - y0;
  const double x2 = static_cast<double>(v2.x) / kSub - x0, y2 = static_cast<double>(v2.y) / kSub - y0;
  const double determinant = x1 * y2 - x2 * y1;
  // Solves for the slopes from the value's change along two sides, then goes back from the first
  // corner to the picture's origin. With corners at (0, 0), (10, 0) and (0, 10), values 0, 255 and
  // 0 and a scale of 1, the determinant is 100, `dx` is 25.5 and `dy` is 0.
  const auto plane = [&](double value0, double value1, double value2, double scale, double offset) {
    const double d1 = (value1 - value0) * scale, d2 = (value2 - value0) * scale;
    Plane result;
    result.dx = (d1 * y2 - d2 * y1) / determinant;
    result.dy = (d2 * x1 - d1 * x2) / determinant;
    result.at = (value0 * scale + offset) - result.dx * x0 - result.dy * y0;
    return result;
  };
  const auto channel = [&](int shift, Plane& out) {
    const auto of = [shift](const FixedVertex& vertex) { return static_cast<double>(vertex.color >> shift & 255); };
    // Half a unit, so that cutting the fraction rounds.
    out = plane(of(v0), of(v1), of(v2), kOne, kOne / 2);
  };

  // One colour for the whole triangle needs no planes and opens the faster loops below.
  const bool plain = v0.color == v1.color && v0.color == v2.color;
  const uint32_t color = v0.color, alpha = color >> 24;
  if (plain && alpha == 0) return;
  const Texture* texture = batch.texture;
  Plane red, green, blue, opacity, s, t;
  if (!plain) channel(16, red), channel(8, green), channel(0, blue), channel(24, opacity);
  if (texture) {
    // Texel centres fall on whole numbers.
    s = plane(v0.u, v1.u, v2.u, kOne * texture->width, -kOne / 2);
    // In a texture 4 texels high, a `v` of 0.125 gives 0.5 - 0.5 = 0, the centre of the first row.
    t = plane(v0.v, v1.v, v2.v, kOne * texture->height, -kOne / 2);
  }

  // Gives the sampler something to refer to when there is no texture; it is never sampled then.
  static const Texture kNone;
  const Sampler sampler(texture ? *texture : kNone);
  const Edge longEdge(v0.x, v0.y, v2.x, v2.y);
  const Edge upper(v0.x, v0.y, v1.x, v1.y), lower(v1.x, v1.y, v2.x, v2.y);
  // The colour's share of a blend, with the rounding half already in it, is the same for each
  // pixel of a plain triangle, so it is worked out once.
  const uint32_t premultipliedRedBlue = (color & 0xFF00FF) * alpha + 0x800080;
  const uint32_t premultipliedGreen = (color >> 8 & 0xFF) * alpha + 0x80;
  for (int y = top; y < bottom; ++y) {
    const int64_t centre = int64_t{y} * kSub + kHalf;
    // A level upper or lower edge has no rows of its own, so `At` is never asked to divide by its
    // height of 0.
    const int across = longEdge.At(centre), other = y < middle ? upper.At(centre) : lower.At(centre);
    // The long edge may be on either side, so the two columns are put in order before they are
    // clipped.
    const int from = std::max(std::min(across, other), left), to = std::min(std::max(across, other), right);
    if (from >= to) continue;
    uint32_t* pixel = target_.Row(y) + from;
    uint32_t* const end = target_.Row(y) + to;
    const double cx = from + 0.5, cy = y + 0.5;

    if (!texture && plain) {
      if (alpha == 255) {
        std::fill(pixel, end, color | 0xFF000000);
        continue;
      }
      // The same sum as in `Blend`, with only the part that depends on the old pixel left to do.
      const uint32_t rest = 255 - alpha;
      for (; pixel != end; ++pixel) {
        uint32_t redBlue = premultipliedRedBlue + (*pixel & 0xFF00FF) * rest;
        redBlue = ((redBlue + ((redBlue >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
        uint32_t greenPart = premultipliedGreen + (*pixel >> 8 & 0xFF) * rest;
        greenPart = ((greenPart + (greenPart >> 8)) >> 8) & 0xFF;
        *pixel = 0xFF000000 | redBlue | greenPart << 8;
      }
      continue;
    }

    int32_t r = 0, g = 0, b = 0, a = 0, u = 0, v = 0;
    // Taken at the centre of the first pixel drawn, after clipping, so a clip box cuts a gradient
    // or picture without shifting it.
    if (!plain) r = red.Start(cx, cy), g = green.Start(cx, cy), b = blue.Start(cx, cy), a = opacity.Start(cx, cy);
    if (texture) u = s.Start(cx, cy), v = t.Start(cx, cy);
    // Planes that were not set up have a slope of 0, so their values stay 0.
    const int32_t dr = red.Step(), dg = green.Step(), db = blue.Step(), da = opacity.Step();
    const int32_t du = s.Step(), dv = t.Step();

#if defined(__x86_64__)
    if (texture && plain && kWide) {
      const int drawn = sampler.WideSpan(pixel, static_cast<int>(end - pixel), u, du, v, dv, color);
      // Moves the pixel and both coordinates past what was drawn; the loops below finish the fewer
      // than eight pixels that remain.
      pixel += drawn;
      u += drawn * du;
      v += drawn * dv;
    }
#endif
    if (!texture) {
      for (; pixel != end; ++pixel, r += dr, g += dg, b += db, a += da) {
        const uint32_t coverage = Channel(a);
        if (coverage == 0) continue;
        *pixel = Blend(Channel(r) << 16 | Channel(g) << 8 | Channel(b), coverage, *pixel);
      }
    } else if (plain && color == 0xFFFFFFFF) {
      // White tints nothing, so the multiplications are left out, and an opaque texel is stored as
      // it is.
      for (; pixel != end; ++pixel, u += du, v += dv) {
        const std::optional<uint32_t> sample = sampler.At(u, v);
        if (!sample) continue;
        const uint32_t texel = *sample, texelAlpha = texel >> 24;
        if (texelAlpha == 255) {
          *pixel = texel;
        } else if (texelAlpha != 0) {
          *pixel = Blend(texel, texelAlpha, *pixel);
        }
      }
    } else {
      for (; pixel != end; ++pixel, u += du, v += dv, r += dr, g += dg, b += db, a += da) {
        const std::optional<uint32_t> sample = sampler.At(u, v);
        if (!sample) continue;
        const uint32_t texel = *sample;
        const uint32_t cr = plain ? color >> 16 & 255 : Channel(r), cg = plain ? color >> 8 & 255 : Channel(g);
        const uint32_t cb = plain ? color & 255 : Channel(b), ca = plain ? alpha : Channel(a);
        // The texel's alpha and the vertex's multiply: 128 and 128 give 64.
        const uint32_t coverage = Mul(texel >> 24, ca);
        if (coverage == 0) continue;
        const uint32_t tinted =
            Mul(texel >> 16 & 255, cr) << 16 | Mul(texel >> 8 & 255, cg) << 8 | Mul(texel & 255, cb);
        *pixel = Blend(tinted, coverage, *pixel);
      }
    }
  }
}

}  // namespace zedivi::inline engine
