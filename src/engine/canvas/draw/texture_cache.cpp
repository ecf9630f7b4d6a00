#include "engine/canvas/draw/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <optional>
#include <set>
#include <string>

#include "engine/async/background_thread.h"
#include "engine/core/function.h"
#include "engine/core/log.h"
#include "engine/core/run_settings.h"

namespace zedivi::inline engine {
namespace {

/// Each level is smaller by a factor of the square root of 2, so that a texture holds from 0.95 to 1.35 of its pixels
/// across one of the screen's: sharp, and without the skipped pixels of linear filtering near two to one.
constexpr float kMaxTexelsPerPixel = 1.35f;
/// How much is kept of textures that the last frame did not use. A scene's pictures have stand-ins, so one that shows
/// again costs no frame.
constexpr size_t kIdleBytes = 2 << 20;
/// The longest side of a stand-in, in pixels.
constexpr int kStandInSide = 64;

PictureSize SizeAt(PictureSize size, int level) {
  const float scale = std::exp2(-0.5f * static_cast<float>(level));
  return {std::max(1, static_cast<int>(std::lround(size.width * scale))),
          std::max(1, static_cast<int>(std::lround(size.height * scale)))};
}

int LevelFor(PictureSize size, float texelsPerPixel) {
  int level = 0;
  for (PictureSize at = size; texelsPerPixel > kMaxTexelsPerPixel && std::min(at.width, at.height) >= 8;) {
    at = SizeAt(size, ++level);
    texelsPerPixel /= std::numbers::sqrt2_v<float>;
  }
  return level;
}

int StandInLevel(PictureSize size) {
  int level = 0;
  for (PictureSize at = size; std::max(at.width, at.height) > kStandInSide && std::min(at.width, at.height) > 1;) {
    at = SizeAt(size, ++level);
  }
  return level;
}

/// The pixels of the texture of a level. Halving averages pixels exactly, so it goes first, and only the last step
/// may fall between them.
Bitmap Texels(Bitmap bitmap, PictureSize size, int level) {
  if (bitmap.bytes.empty()) return bitmap;
  for (int step = 2; step <= level; step += 2) {
    const PictureSize half = SizeAt(size, step);
    bitmap = Shrink(bitmap, half.width, half.height);
  }
  if (level % 2 == 1) {
    const PictureSize scaled = SizeAt(size, level);
    bitmap = Shrink(bitmap, scaled.width, scaled.height);
  }
  BleedEdges(bitmap);
  return bitmap;
}

/// The texture of a level, empty if the picture cannot be read.
Texture TextureAt(Bitmap bitmap, PictureSize size, int level) {
  bitmap = Texels(std::move(bitmap), size, level);
  return bitmap.bytes.empty() ? Texture() : Texture(bitmap);
}

}  // namespace

/// Prepares textures on its own thread, the most urgent first. What it makes changes only what is drawn, and
/// not when, so virtual time does not wait for it.
class PictureLoader {
 public:
  struct Job {
    std::pair<uint64_t, int> key;
    std::string name;
    PictureSource source;
    PictureSize size;
    bool urgent = false;
  };
  struct Done {
    std::pair<uint64_t, int> key;
    std::string name;
    Texture texture;
  };

  void Add(Job job) {
    const std::lock_guard lock(thread_.mutex);
    if (job.urgent) {
      jobs_.push_front(std::move(job));
    } else {
      jobs_.push_back(std::move(job));
    }
    ++unfinished_;
    thread_.changed.notify_all();
  }

  /// Drops the jobs that have not started and that `drop` picks.
  void Cancel(const Function<bool(const Job&)>& drop) {
    const std::lock_guard lock(thread_.mutex);
    unfinished_ -= std::erase_if(jobs_, [&](const Job& job) { return drop(job); });
  }

  std::vector<Done> TakeDone() {
    const std::lock_guard lock(thread_.mutex);
    unfinished_ -= done_.size();
    return std::exchange(done_, {});
  }

  /// Jobs are waiting, running, or done and not yet taken.
  bool IsBusy() {
    const std::lock_guard lock(thread_.mutex);
    return unfinished_ > 0;
  }

 private:
  void Work() {
    std::unique_lock lock(thread_.mutex);
    while (true) {
      thread_.changed.wait(lock, [this] { return thread_.stopping || !jobs_.empty(); });
      if (thread_.stopping) return;
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      Texture texture = TextureAt(job.source.Read(), job.size, job.key.second);
      lock.lock();
      done_.push_back({job.key, std::move(job.name), std::move(texture)});
    }
  }

  std::deque<Job> jobs_;
  std::vector<Done> done_;
  size_t unfinished_ = 0;
  BackgroundThread thread_{[this] { Work(); }};
};

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() = default;

PictureLoader& TextureCache::Loader() {
  if (!loader_) loader_ = std::make_unique<PictureLoader>();
  return *loader_;
}

const Texture* TextureCache::Get(const Sprite& sprite, float texelsPerPixel, bool exact) {
  const PictureSize size = sprite.PixelSize();
  const Key key{sprite.Id(), LevelFor(size, texelsPerPixel)};
  const auto [found, added] = Emplace(key);
  Entry& entry = found->second;
  entry.lastFrame = frame_;
  const auto shown = [](Entry& of) { return of.texture.texels.empty() ? nullptr : &of.texture; };
  if (entry.ready) return shown(entry);

  if (!exact) {
    if (Entry* standIn = NearestReady(key.first, key.second)) {
      if (added) Loader().Add({key, sprite.Name(), sprite.Source(), size, true});
      entry.awaited = true;
      standIn->lastFrame = frame_;
      return shown(*standIn);
    }
  }
  // Nothing else can show: it is made now, and whatever the loader makes of it later is dropped.
  Store(entry, TextureAt(sprite.ReadPixels(), size, key.second));
  return shown(entry);
}

std::pair<std::map<TextureCache::Key, TextureCache::Entry>::iterator, bool> TextureCache::Emplace(Key key) {
  return entries_.try_emplace(key);
}

TextureCache::Entry* TextureCache::NearestReady(uint64_t id, int level) {
  Entry* nearest = nullptr;
  int distance = 0;
  for (auto at = entries_.lower_bound({id, 0}); at != entries_.end() && at->first.first == id; ++at) {
    const int from = at->first.second < level ? level - at->first.second : 2 * (at->first.second - level);
    if (at->second.ready && (!nearest || from < distance)) nearest = &at->second, distance = from;
  }
  return nearest;
}

void TextureCache::Store(Entry& entry, Texture texture) {
  entry.ready = true;
  entry.texture = std::move(texture);
}

void TextureCache::PrepareStandIns(const std::vector<Sprite>& sprites) {
  std::set<Key> wanted;
  for (const Sprite& sprite : sprites) {
    if (!sprite) continue;
    const Key key{sprite.Id(), StandInLevel(sprite.PixelSize())};
    wanted.insert(key);
    const auto [found, added] = Emplace(key);
    found->second.standIn = true;
    if (added) Loader().Add({key, sprite.Name(), sprite.Source(), sprite.PixelSize()});
  }
  // Those of the scene before become like any other, and those not made yet are not made. A full-size copy that the
  // new scene did not draw in its first frame goes too: the pictures of the scene before seldom show again, and one
  // that does has its stand-in while it is made again.
  std::set<Key> dropped;
  for (auto at = entries_.begin(); at != entries_.end();) {
    Entry& entry = at->second;
    const bool forgotten = entry.standIn && !wanted.contains(at->first);
    if (forgotten) entry.standIn = false;
    const bool idle = !entry.standIn && entry.ready && entry.lastFrame != frame_;
    if (idle || (forgotten && !entry.ready && !entry.awaited)) {
      dropped.insert(at->first);
      at = entries_.erase(at);
    } else {
      ++at;
    }
  }
  Loader().Cancel([&](const PictureLoader::Job& job) { return dropped.contains(job.key); });
}

bool TextureCache::TakePrepared() {
  if (!loader_) return false;
  bool awaited = false;
  for (auto& [key, name, texture] : loader_->TakeDone()) {
    const auto found = entries_.find(key);
    if (found == entries_.end() || found->second.ready) continue;
    if (texture.texels.empty()) LogError("The picture {} cannot be read", name);
    Store(found->second, std::move(texture));
    awaited |= found->second.awaited;
  }
  return awaited;
}

bool TextureCache::IsPreparing() const { return loader_ && loader_->IsBusy(); }

void TextureCache::EndFrame() {
  size_t idle = 0;
  std::vector<std::map<Key, Entry>::iterator> dropped;
  // A sprite's finer levels come first. An idle coarser copy of a sprite that is shown finer is dropped at once,
  // since the finer one can stand in for it.
  std::optional<uint64_t> shownFiner;
  for (auto at = entries_.begin(); at != entries_.end();) {
    const auto& [key, entry] = *at;
    if (entry.lastFrame == frame_ || entry.standIn || !entry.ready) {
      if (entry.lastFrame == frame_ && entry.ready) shownFiner = key.first;
      ++at;
    } else if (shownFiner == key.first) {
      at = entries_.erase(at);
    } else {
      idle += entry.texture.Bytes();
      dropped.push_back(at++);
    }
  }
  std::ranges::sort(dropped, {}, [](const auto& at) { return at->second.lastFrame; });
  for (auto at = dropped.begin(); idle > kIdleBytes * TheRunSettings().keptPictures; ++at) {
    idle -= (*at)->second.texture.Bytes();
    entries_.erase(*at);
  }
  ++frame_;
}

void TextureCache::Clear() { entries_.clear(); }

}  // namespace zedivi::inline engine
