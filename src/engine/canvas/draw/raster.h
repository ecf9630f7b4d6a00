#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/assets/bitmap.h"

namespace zedivi::inline engine {

/// Pixels as 0xAARRGGBB words, straight alpha, rows from the top.
struct Texture {
  Texture() = default;
  /// A transparent texture.
  Texture(int width, int height) : width(width), height(height), texels(size_t(width) * height) {}
  /// Also marks its clear blocks.
  explicit Texture(const Bitmap& bitmap);

  size_t Bytes() const { return texels.size() * sizeof(uint32_t) + clear.size(); }

  /// Blocks of this many texels a side.
  static constexpr int kBlockShift = 3;

  int width = 0;
  int height = 0;
  std::vector<uint32_t> texels;
  /// For each block, row by row, whether it and the texels just right of and below it are all transparent, so that
  /// nothing sampled there shows. Empty when not known.
  std::vector<uint8_t> clear;
};

/// Where a picture is drawn: 0xAARRGGBB or 0x00RRGGBB words (the top byte is always written 0xFF), rows from the top.
struct PixelTarget {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  /// Words from one row to the next.
  ptrdiff_t pitch = 0;

  uint32_t* Row(int y) const { return pixels + y * pitch; }
};

/// A rectangle of whole pixels, from the top left; the right and bottom are outside it.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const PixelBox&) const = default;
};

/// Fills triangles on the processor, the way a graphics card would: a pixel is drawn when its centre is inside (on a
/// shared edge, by exactly one of the two triangles, the one that has the edge on its left or at its bottom), colour
/// and texture coordinates are interpolated across, the texture is sampled between its four nearest texels with its
/// edges repeated outward, the vertex colour modulates the texel, and the result is blended over what is there by its
/// alpha. Triangles are drawn in the order added; a frame's rows are shared among up to eight threads.
class Rasterizer {
 public:
  struct Vertex {
    /// In pixels from the top left of the picture.
    float x = 0, y = 0;
    /// 0xAARRGGBB.
    uint32_t color = 0xFFFFFFFF;
    /// From (0, 0) at the texture's top left to (1, 1) at its bottom right.
    float u = 0, v = 0;
  };

  /// `threads` counts the calling one; 0 takes as many as pay on this machine.
  explicit Rasterizer(int threads = 0);
  ~Rasterizer();

  /// The texture, which must outlive the next `Fill`, is null for triangles of the vertex colour alone. Indices, less
  /// `base`, point into `vertices`, three a triangle. They are only recorded: `Fill` places them.
  void Add(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture, PixelBox clip,
           int base = 0);
  /// As `Add`, for a caller that writes the vertices in place: `Accepts` says whether anything would be drawn,
  /// `NewVertices` gives room for them, and `AddTriangles` records the indices, less `base`, into those last made.
  static bool Accepts(const Texture* texture, PixelBox clip);
  std::span<Vertex> NewVertices(size_t count);
  void AddTriangles(std::span<const int> indices, const Texture* texture, PixelBox clip, int base);
  bool IsEmpty() const { return triangles_.empty(); }

  /// Draws everything added since the last call, then forgets it. The memory it took is kept for the next frame.
  void Fill(const PixelTarget& target);
  /// Gives back the memory that frames took, as the screen comes to rest.
  void Release();

 private:
  struct FixedVertex {
    int32_t x, y;
    uint32_t color;
    float u, v;
  };
  struct Triangle {
    uint32_t a, b, c;
    uint32_t batch;
  };
  struct Batch {
    const Texture* texture;
    PixelBox clip;
  };
  class Helper;

  /// Places the vertices on the grid and lists each triangle in the bands of rows that it reaches.
  void SetUp();
  void FillBands();
  void FillBand(int band);
  void DrawTriangle(const Triangle& triangle, int top, int bottom);

  std::vector<Vertex> vertices_;
  /// Where the vertices of the next `AddTriangles` begin.
  size_t newVertices_ = 0;
  std::vector<FixedVertex> fixed_;
  std::vector<Triangle> triangles_;
  std::vector<Batch> batches_;

  /// Each band of rows lists the triangles that reach it.
  std::vector<std::vector<uint32_t>> bands_;
  PixelTarget target_;
  std::atomic<int> nextBand_ = 0;

  std::mutex mutex_;
  std::condition_variable finished_;
  /// The helpers of this `Fill` that have not finished.
  int running_ = 0;
  std::vector<std::unique_ptr<Helper>> helpers_;
};

}  // namespace zedivi::inline engine
