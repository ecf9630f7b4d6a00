#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/canvas/draw/raster.h"

namespace zedivi::inline engine {

class PictureLoader;

/// The textures of the sprites being drawn. A sprite shown small gets a texture averaged down to about that size,
/// which is smooth and costs little; what has not been drawn lately is dropped.
///
/// Decoding a picture takes milliseconds, so a frame does it only when nothing else can show. Otherwise a picture is
/// prepared on a thread of its own, and meanwhile another size of it stands in: one drawn before, or a small copy made
/// in the background for each picture of the scene.
class TextureCache {
 public:
  TextureCache();
  ~TextureCache();

  /// `texelsPerPixel` is how many of the sprite's pixels fall across one of the screen's. Null if it cannot be read.
  /// With `exact`, never a stand-in.
  const Texture* Get(const Sprite& sprite, float texelsPerPixel, bool exact);

  /// Makes small copies of these pictures in the background, and forgets those of others.
  void PrepareStandIns(const std::vector<Sprite>& sprites);
  /// Takes in what was prepared; true if a stand-in was drawn for some of it.
  bool TakePrepared();
  /// Something is being prepared, or has not been taken in.
  bool IsPreparing() const;

  void EndFrame();
  void Clear();

 private:
  using Key = std::pair<uint64_t, int>;
  struct Entry {
    Texture texture;
    uint64_t lastFrame = 0;
    /// Otherwise it is being prepared.
    bool ready = false;
    /// Kept while the scene lasts.
    bool standIn = false;
    /// A stand-in was drawn in its place.
    bool awaited = false;
  };

  std::pair<std::map<Key, Entry>::iterator, bool> Emplace(Key key);
  void Store(Entry& entry, Texture texture);
  /// The ready texture of the same sprite whose size is nearest, finer first.
  Entry* NearestReady(uint64_t id, int level);
  PictureLoader& Loader();

  /// By sprite and level of size.
  std::map<Key, Entry> entries_;
  uint64_t frame_ = 0;
  std::unique_ptr<PictureLoader> loader_;
};

}  // namespace zedivi::inline engine
