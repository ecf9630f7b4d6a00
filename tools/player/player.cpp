/*
 * Drives the running application from outside: each action pushes input events, then runs frames
 * so that the application can handle them. Time passes through `Frames` alone, and each wait goes
 * through `WaitUntil`, which alternates looks at the screen with a few frames. A look builds a new
 * `Sight`, since nodes can move or go while frames run. The monkey draws its choices from one
 * seeded generator, so adding, dropping or reordering a draw changes everything that follows for
 * the same seed.
 */
#include "player/player.h"

#include <fmt/format.h>

#include "engine/canvas/screen.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"
#include "engine/core/application.h"
#include "engine/host/offscreen.h"
#include "engine/io/files.h"
#include "engine/scene/scenes.h"

namespace zedivi::drive {
namespace {

using Kind = InputEvent::Kind;

/// Looking costs far more than a frame does.
constexpr int kFramesPerLook = 4;
/// A target that never rests is tapped after this many looks.
constexpr int kLooksAtMovingTarget = 20;

// Rounds up to whole frames. The small subtraction absorbs floating-point error: a quotient of
// 3.0000001 gives 3 frames, while 3.2 gives 4.
int FramesIn(Seconds time) { return static_cast<int>(std::ceil(time / VirtualHost::kFrame - 1e-6)); }

void PushAt(Kind kind, Vec2 pixel) { TheInput().Push({kind, TheScreen().ToCanvas(pixel)}); }

}  // namespace

Player::Player(VirtualHost& host)
    : Player(
          [&host] {
            // The clock moves first, so that the frame sees the new time. The host is held by
            // reference and must outlive the player.
            host.Advance(VirtualHost::kFrame);
            Application::Current().RunFrame();
          },
          host.Settings().seed) {}

void Player::Frames(int count) {
  for (int i = 0; i < count; ++i) runFrame_();
}

void Player::RunFor(Seconds time) { Frames(FramesIn(time)); }

void Player::WaitUntil(const std::string& what, const Function<bool()>& condition, Seconds limit) {
  // The condition is tested before any frame runs, so one that already holds costs no time, and a
  // limit of zero still gets one look. The limit is overrun to a whole look: 10 frames leave 10,
  // 6, 2, then -2, which gives up after 12.
  for (int left = FramesIn(limit); !condition(); left -= kFramesPerLook) {
    if (left <= 0) {
      std::string message = fmt::format("Gave up waiting for {} after {:g} s. Scene {} shows: {}", what, limit.count(),
                                        Scenes().CurrentIndex(), Sight().Describe());
      for (const auto& describe : diagnostics) message += '\n' + describe();
      throw PlayerError(message);
    }
    Frames(kFramesPerLook);
  }
}

bool Player::CanTap(const std::string& target) const {
  const Sight sight;
  return std::ranges::any_of(sight.Find(target), [&](Node* node) { return sight.TapPoint(*node).has_value(); });
}

Node& Player::Wait(const std::string& target, Seconds limit) {
  std::vector<Node*> found;
  WaitUntil('"' + target + '"', [&] { return !(found = Sight().Find(target)).empty(); }, limit);
  // No frame runs between the last look and this return, so the node is still there. Frames run
  // later may remove it.
  return *found.front();
}

void Player::WaitGone(const std::string& target, Seconds limit) {
  WaitUntil('"' + target + "\" to go", [&] { return !Sees(target); }, limit);
}

std::string Player::Read(const std::string& target) {
  // Waits for the target but not for its text: a target whose texts are empty or disabled gives an
  // empty string at once.
  for (const Text* text : Wait(target).GetAllInChildren<Text>()) {
    if (text->IsActiveAndEnabled() && !text->GetText().empty()) return text->PlainText();
  }
  return {};
}

void Player::Tap(const std::string& target, Seconds limit) {
  TapFirst(target, [&](const Sight& sight) { return sight.Find(target); }, limit);
}

void Player::Tap(Ref<Node> node, Seconds limit) {
  // The path is taken before the first look, so the reference must be set on the call. It is
  // tested again at each look, and an empty one leaves nothing to tap until the limit ends the
  // wait.
  TapFirst(node->Path(), [&](const Sight&) { return node ? std::vector{node.Get()} : std::vector<Node*>(); }, limit);
}

void Player::TapFirst(const std::string& what, const Function<std::vector<Node*>(const Sight&)>& find, Seconds limit) {
  std::optional<Vec2> point;
  int looks = 0;
  const auto isReady = [&] {
    // Clearing the point first means that a look which finds nothing breaks the comparison, and
    // two looks in a row must succeed.
    const std::optional<Vec2> before = std::exchange(point, std::nullopt);
    const Sight sight;
    for (Node* node : find(sight)) {
      point = sight.TapPoint(*node);
      if (point) break;
    }
    // Points 100, 130 and 130.5 along one axis are ready at the third look. The count grows just
    // when both points exist and lie at least 1 apart, so a resting target does not use it up.
    return point && before && ((*point - *before).Length() < 1 || ++looks > kLooksAtMovingTarget);
  };
  WaitUntil("a tap to reach \"" + what + '"', isReady, limit);
  Click(TheScreen().ToPixel(*point));
}

void Player::Click(Vec2 pixel) {
  PushAt(Kind::Down, pixel);
  // A frame between down and up lets the application see the press before its release.
  Frames();
  PushAt(Kind::Up, pixel);
  PushAt(Kind::Leave, pixel);
  Frames();
}

void Player::Hold(const std::string& target) {
  // Takes the middle of the target without checking that a press reaches it. The pixel is kept, so
  // the release happens there even if the target moves meanwhile.
  held_ = TheScreen().ToPixel(Wait(target).WorldBounds().Center());
  PushAt(Kind::Down, held_);
  Frames();
}

void Player::Release() {
  PushAt(Kind::Up, held_);
  PushAt(Kind::Leave, held_);
  Frames();
}

void Player::Drag(Vec2 from, Vec2 to, int frames) {
  PushAt(Kind::Down, from);
  for (int step = 1; step <= frames; ++step) {
    Frames();
    // The cast avoids integer division, which would give 0 until the last step. That step is
    // exactly 1, so the pointer reaches `to` before it is released.
    PushAt(Kind::Move, Lerp(from, to, static_cast<float>(step) / frames));
  }
  Frames();
  PushAt(Kind::Up, to);
  PushAt(Kind::Leave, to);
  Frames();
}

void Player::DragBy(const std::string& target, Vec2 pixels, int frames) {
  const Vec2 from = TheScreen().ToPixel(Wait(target).WorldBounds().Center());
  Drag(from, from + pixels, frames);
}

void Player::Wheel(const std::string& target, float notches) {
  const Vec2 point = Wait(target).WorldBounds().Center();
  // World bounds are already in canvas units, so this point skips the pixel conversion of
  // `PushAt`.
  TheInput().Push({Kind::Wheel, point, {0, notches}});
  Frames();
}

void Player::Type(const std::string& text) {
  for (size_t at = 0; at < text.size();) {
    // Cuts the text at each line end or backspace: "ab\nc" becomes the text "ab", Enter, then the
    // text "c". All of them are pushed before a single frame runs.
    const size_t key = std::min(text.find_first_of("\n\b", at), text.size());
    TheInput().Push({.kind = Kind::Text, .text = text.substr(at, key - at)});
    if (key < text.size()) TheInput().Push({.kind = Kind::Key, .key = text[key] == '\n' ? Key::Enter : Key::Backspace});
    at = key + 1;
  }
  Frames();
}

void Player::Press(Key key) {
  TheInput().Push({.kind = Kind::Key, .key = key});
  Frames();
}

void Player::Focus(bool focused) {
  Application::Current().SetFocused(focused);
  Application::Current().SetPaused(!focused);
  Frames();
}

void Player::OpenLink(const std::string& url) {
  Application::Current().linkOpened.Invoke(url);
  Frames();
}

Vec2 Player::RandomPixel() {
  const PictureSize size = TheScreen().Pixels();
  // Braces evaluate left to right, so the width is drawn before the height and a seed keeps giving
  // the same pixel.
  return {static_cast<float>(Random(size.width)), static_cast<float>(Random(size.height))};
}

Vec2 Player::AimedPixel(Vec2 anywhere) {
  const Sight sight;
  std::vector<Vec2> points;
  for (Node* node : sight.InputNodes()) {
    if (const auto point = sight.TapPoint(*node)) points.push_back(*point);
  }
  // Draws a number just when there is a point to choose, so what the screen shows also affects the
  // later draws.
  return points.empty() ? anywhere : TheScreen().ToPixel(points[Random(static_cast<int>(points.size()))]);
}

void Player::Monkey(int inputs, const Mischief& mischief) {
  // Rolls from 100 to 119, one in six, go to `Mischievous`. Without mischief the range stays 100,
  // which keeps the draws of a seed unchanged.
  const int kinds = mischief.more || !mischief.links.empty() ? 120 : 100;
  for (int i = 0; i < inputs; ++i) {
    const int roll = Random(kinds);
    const Vec2 anywhere = RandomPixel();
    if (roll < 65) {
      // Most taps are aimed, or little would ever be hit.
      Click(AimedPixel(anywhere));
    } else if (roll < 78) {
      Click(anywhere);
    } else if (roll < 88) {
      // Drawn in its own statement, because the order in which arguments are evaluated is
      // unspecified and would affect the seed's draws.
      const Vec2 to = RandomPixel();
      Drag(anywhere, to, 1 + Random(15));
    } else if (roll < 97) {
      Back();
    } else if (roll < 100) {
      Focus(false);
      Frames(Random(120));
      Focus(true);
    } else {
      Mischievous(mischief, anywhere);
    }
    // About one pause in five lasts up to 89 frames; the others last up to 11, so inputs also land
    // in the middle of animations.
    Frames(Random(Random(5) == 0 ? 90 : 12));
  }
}

void Player::Mischievous(const Mischief& mischief, Vec2 anywhere) {
  // Texts that a careless or a malicious player types: empty, far too long, in other scripts, with emoji, control
  // characters, markup, format specifiers and quotes.
  static const std::string kOddTexts[] = {
      "",
      std::string(300, 'W'),
      "\U0001F44D\U0001F3FD\U0001F1EB\U0001F1F7 \u200b\u202e\u0645\u0631\u062d\u0628\u0627",
      "<b>x</b><color=red>{0}</color> %s%n%d {}",
      "'; DROP TABLE users; --\"\\",
      "\t\r\x01\x7f tab",
      "line\nline\b\b\b",
  };
  static constexpr PictureSize kSizes[] = {{800, 360}, {1280, 720}, {2400, 1080}, {1024, 768}, {360, 800}};
  // A roll of 3 is possible just when there are links. With links but without `more`, every roll
  // opens a link.
  const int roll = Random(mischief.links.empty() ? 3 : 4);
  if (!mischief.more || roll == 3) {
    if (!mischief.links.empty()) OpenLink(mischief.links[Random(static_cast<int>(mischief.links.size()))]);
  } else if (roll == 0) {
    const Vec2 point = AimedPixel(anywhere);
    Click(point);
    Click(point);
  } else if (roll == 1) {
    TheScreen().Resize(kSizes[Random(std::size(kSizes))]);
    Frames();
  } else {
    const Sight sight;
    std::vector<Node*> fields;
    for (Node* node : sight.InputNodes()) {
      if (node->Get<TextField>() && sight.TapPoint(*node)) fields.push_back(node);
    }
    if (fields.empty()) return;
    Node& field = *fields[Random(static_cast<int>(fields.size()))];
    // The point was found for this node above and no frame has run since, so it is read without
    // another test.
    Click(TheScreen().ToPixel(*sight.TapPoint(field)));
    Type(kOddTexts[Random(std::size(kOddTexts))]);
    if (Random(2) == 0) Press(Key::Enter);
  }
}

void Player::Shot(const std::filesystem::path& file) { WriteFile(absolute(file), EncodePng(CaptureScreen())); }

}  // namespace zedivi::drive
