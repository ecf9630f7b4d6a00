#pragma once

#include <string>
#include <vector>

#include "engine/anim/ease.h"

namespace zedivi::inline engine {

class Json;

/// One number of a node that a clip can move.
enum class Channel {
  X,
  Y,
  OffsetX,
  OffsetY,
  ScaleX,
  ScaleY,
  Rotation,
  Width,
  Height,
  PivotX,
  PivotY,
  MinX,
  MinY,
  MaxX,
  MaxY,
  Alpha,
  Interactable,
  Red,
  Green,
  Blue,
  Opacity,
  Fill,
  Active,
};

/// A movement of nodes over time, in seconds, with named events on the way.
struct AnimationClip {
  struct Key {
    float time;
    float value;
    /// The way to this key from the one before.
    Ease ease;
  };

  struct Track {
    /// From the player's node, which is the empty path.
    std::string path;
    bool optional;
    Channel channel;
    std::vector<Key> keys;

    /// Before its first key a track comes from `start`, the value that the clip found.
    float ValueAt(double time, float start) const;
  };

  struct Cue {
    double time;
    std::string name;
  };

  /// Reads what the generator writes. Throws `JsonError` on anything else.
  static AnimationClip Parse(const Json& json);

  std::string name;
  double length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  /// In time order.
  std::vector<Cue> events;
};

}  // namespace zedivi::inline engine
