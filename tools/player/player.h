#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/canvas/input/input.h"
#include "engine/core/host.h"
#include "player/sight.h"

namespace zedivi::drive {

/// Something never happened. The message says what is on screen instead.
struct PlayerError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// What a monkey may do beyond taps, drags, back keys and focus changes.
struct Mischief {
  /// Double taps, resizes of the window, and odd texts typed into the fields in sight.
  bool more = false;
  /// Opened now and then, one at random.
  std::vector<std::string> links;
};

/// Uses the running application as a person would: by looking at the screen, and through the pointer and keys.
/// A target is a node's name, the end of its path, or a shown text. Points are pixels from the top left.
class Player {
 public:
  static constexpr Seconds kPatience = 60s;

  /// Runs the current application's frames on that host's clock.
  explicit Player(VirtualHost& host);
  Player(Action runFrame, uint64_t seed) : runFrame_(std::move(runFrame)), random_(seed) {}

  void Frames(int count = 1);
  void RunFor(Seconds time);
  /// Looks every few frames, and throws when patience runs out. `what` completes "Gave up waiting for".
  void WaitUntil(const std::string& what, const Function<bool()>& condition, Seconds limit = kPatience);

  std::vector<SeenNode> Screen() const { return Sight().Nodes(); }
  bool Sees(const std::string& target) const { return !Sight().Find(target).empty(); }
  bool CanTap(const std::string& target) const;
  /// Runs until the target shows, and gives it.
  Node& Wait(const std::string& target, Seconds limit = kPatience);
  void WaitGone(const std::string& target, Seconds limit = kPatience);
  /// Waits for the target, and gives the first text on it or below.
  std::string Read(const std::string& target);

  /// Runs until a press can reach the target and it has stopped moving, then taps it.
  void Tap(const std::string& target, Seconds limit = kPatience);
  void Tap(Ref<Node> node, Seconds limit = kPatience);
  void Click(Vec2 pixel);
  /// Puts the pointer down on the target and keeps it there, to see what a press shows, until `Release`.
  void Hold(const std::string& target);
  void Release();
  /// Released while still moving, so that a list goes on by inertia.
  void Drag(Vec2 from, Vec2 to, int frames = 12);
  /// From the middle of the target.
  void DragBy(const std::string& target, Vec2 pixels, int frames = 12);
  void Wheel(const std::string& target, float notches);
  /// A line end is the Enter key, and a backspace that key.
  void Type(const std::string& text);
  void Press(Key key);
  void Back() { Press(Key::Back); }
  /// As a phone does: without the focus, the application is paused too.
  void Focus(bool focused);
  void OpenLink(const std::string& url);

  /// Random taps, drags, back keys and focus changes, at random intervals, and what `mischief` adds. Ends with the
  /// focus on. Without mischief, a seed gives the inputs that it always gave.
  void Monkey(int inputs, const Mischief& mischief = {});
  /// From 0 to `count` - 1, apart from the application's own randomness.
  int Random(int count) { return static_cast<int>(random_() % count); }

  void Shot(const std::filesystem::path& file);

  /// Each adds a line to the message of a wait that gives up.
  std::vector<Function<std::string()>> diagnostics;

 private:
  void TapFirst(const std::string& what, const Function<std::vector<Node*>(const Sight&)>& find, Seconds limit);
  Vec2 RandomPixel();
  /// One of the points in sight where a tap reaches a node that takes input, or anywhere.
  Vec2 AimedPixel(Vec2 anywhere);
  void Mischievous(const Mischief& mischief, Vec2 anywhere);

  Action runFrame_;
  std::mt19937_64 random_;
  Vec2 held_;
};

}  // namespace zedivi::drive
