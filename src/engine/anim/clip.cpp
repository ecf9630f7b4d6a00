/*
 * Reads a clip from JSON, throwing on names and numbers that it cannot use, and works out a
 * track's value at a given time. `Parse` checks the length, has `ParseTrack` read each track, and
 * puts the events in time order. `ValueAt` then walks a track's keys in the order in which they
 * were written.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/io/json.h"

namespace zedivi::inline engine {
namespace {

// A name's position here becomes its `Channel` value, so the order must match the enum. The
// assertion below checks only the count.
constexpr std::string_view kChannels[] = {"x",        "y",     "offset_x", "offset_y", "scale_x",      "scale_y",
                                          "rotation", "width", "height",   "pivot_x",  "pivot_y",      "min_x",
                                          "min_y",    "max_x", "max_y",    "alpha",    "interactable", "red",
                                          "green",    "blue",  "opacity",  "fill",     "active"};
static_assert(std::size(kChannels) == static_cast<size_t>(Channel::Active) + 1);

/// Bounds how often a loop's events can come round in a frame.
constexpr double kShortestLoop = 0.001;

float Finite(const Json& json) {
  // Written as a negation so that NaN, for which the comparison is false, is refused too.
  if (!(std::abs(json.AsDouble()) < 1e9)) throw JsonError("A clip holds a number out of range");
  return static_cast<float>(json.AsDouble());
}

AnimationClip::Track ParseTrack(const Json& json) {
  const auto channel = std::ranges::find(kChannels, json["channel"].AsText());
  if (channel == std::end(kChannels)) throw JsonError("Unknown channel " + json["channel"].AsText());
  AnimationClip::Track track{json["path"].AsText(), json["optional"].AsBool(),
                             static_cast<Channel>(channel - std::begin(kChannels))};
  const auto& keys = json["keys"].Items();
  track.keys.reserve(keys.size());
  for (const Json& key : keys) {
    const auto ease = EaseNamed(key[2].AsText());
    if (!ease) throw JsonError("Unknown ease " + key[2].AsText());
    track.keys.push_back({Finite(key[size_t{0}]), Finite(key[1]), *ease});
  }
  return track;
}

}  // namespace

// With `start` 4 and keys of 10 at 1 s and 20 at 3 s, an even ease gives 7 at 0.5 s, 15 at 2 s,
// and 20 from 3 s on. Without keys the result is `start`. A key is passed as soon as its time is
// reached, so two keys at one time make a jump and not a division by 0.
float AnimationClip::Track::ValueAt(double time, float start) const {
  const float now = static_cast<float>(time);
  float fromTime = 0, from = start;
  for (const Key& key : keys) {
    if (now < key.time) return std::lerp(from, key.value, Eased(key.ease, (now - fromTime) / (key.time - fromTime)));
    fromTime = key.time;
    from = key.value;
  }
  return from;
}

AnimationClip AnimationClip::Parse(const Json& json) {
  AnimationClip clip{json["name"].AsText(), json["length"].AsDouble(), json["loop"].AsBool()};
  // Length 0 is allowed only without looping, since a loop's laps are measured by its length.
  if (!(clip.length >= (clip.loop ? kShortestLoop : 0) && clip.length < 1e9)) {
    throw JsonError("The clip " + clip.name + " has a bad length");
  }
  // A graph's clips are kept for the program's life, with no room left over.
  const auto &tracks = json["tracks"].Items(), &events = json["events"].Items();
  clip.tracks.reserve(tracks.size());
  for (const Json& track : tracks) clip.tracks.push_back(ParseTrack(track));
  clip.events.reserve(events.size());
  for (const Json& event : events) {
    // An event at 2.5 s in a 2 s clip moves to 2 s, which keeps it within its own lap.
    clip.events.push_back({std::clamp(event[size_t{0}].AsDouble(), 0.0, clip.length), event[1].AsText()});
  }
  // Stable, so that events at the same time keep their written order.
  std::ranges::stable_sort(clip.events, {}, &Cue::time);
  return clip;
}

}  // namespace zedivi::inline engine
