/*
 * Binds the text commands that act on the game to their handlers. A handler turns its argument
 * text into a count, coordinates or a phrase, then calls the player; `resize` goes to the screen
 * and `restart` to the driver instead. Parsing comes first, so a malformed argument throws
 * BadArguments before anything in the game has moved. `enter`, `back` and `restart` ignore their
 * arguments.
 */
#include "drive/commands.h"
#include "engine/canvas/screen.h"
#include "engine/io/text.h"

namespace zedivi::drive {
namespace {

// Text that does not parse becomes -1, so "abc" and "-3" are refused by the same test, while 0 is
// accepted.
int Count(const std::string& arguments) {
  const int count = ParseInt(arguments).value_or(-1);
  if (count < 0) throw BadArguments();
  return count;
}

std::vector<float> Numbers(const std::string& arguments, size_t count) {
  std::vector<float> numbers;
  for (const std::string& word : Split(arguments, ' ')) {
    // Empty words, as a doubled space can give, do not count towards the expected number.
    if (word.empty()) continue;
    const auto number = ParseDouble(word);
    // Written as a negated "less than" so that NaN, which fails every such comparison, is refused
    // along with huge values.
    if (!number || !(std::abs(*number) < 1e6)) throw BadArguments();
    numbers.push_back(static_cast<float>(*number));
  }
  if (numbers.size() != count) throw BadArguments();
  return numbers;
}

/// The rest of the line, which may be quoted.
std::string Phrase(const std::string& arguments) {
  if (arguments.empty()) throw BadArguments();
  // The size test keeps a lone quote from serving as both ends, where size() - 2 would wrap
  // around. A bare pair of quotes gives an empty phrase.
  const bool quoted = arguments.size() > 1 && arguments.front() == '"' && arguments.back() == '"';
  return quoted ? arguments.substr(1, arguments.size() - 2) : arguments;
}

}  // namespace

void AddInputCommands(Commands& commands) {
  Player& player = commands.driver.GetPlayer();
  using Arguments = const std::string&;

  commands.AddAction("frames N", [&](Arguments count) { player.Frames(Count(count)); });
  commands.AddAction("tap TARGET", [&](Arguments target) { player.Tap(Phrase(target)); });
  commands.AddAction("wait TARGET", [&](Arguments target) { player.Wait(Phrase(target)); });
  commands.AddAction("gone TARGET", [&](Arguments target) { player.WaitGone(Phrase(target)); });
  commands.AddAction("click X Y", [&](Arguments point) {
    const auto at = Numbers(point, 2);
    player.Click({at[0], at[1]});
  });
  commands.AddAction("drag X1 Y1 X2 Y2", [&](Arguments points) {
    const auto at = Numbers(points, 4);
    player.Drag({at[0], at[1]}, {at[2], at[3]});
  });
  // A command is a single line, so a line break is typed as a backslash and an n, and is converted
  // after the quotes come off.
  commands.AddAction("type TEXT", [&](Arguments text) { player.Type(ReplaceAll(Phrase(text), "\\n", "\n")); });
  commands.AddAction("enter", [&](Arguments) { player.Press(Key::Enter); });
  commands.AddAction("back", [&](Arguments) { player.Back(); });
  commands.AddAction("focus on|off", [&](Arguments state) {
    if (state != "on" && state != "off") throw BadArguments();
    player.Focus(state == "on");
  });
  commands.AddAction("resize W H", [&](Arguments size) {
    const auto sides = Numbers(size, 2);
    // The limits apply before the cast drops the fraction: 0.5 is refused rather than becoming 0,
    // and 1280.9 becomes 1280.
    if (sides[0] < 1 || sides[1] < 1 || sides[0] > 8192 || sides[1] > 8192) throw BadArguments();
    TheScreen().Resize({static_cast<int>(sides[0]), static_cast<int>(sides[1])});
  });
  commands.AddAction("link URL", [&](Arguments url) { player.OpenLink(Phrase(url)); });
  commands.AddAction("monkey N", [&](Arguments count) { player.Monkey(Count(count)); });
  commands.AddAction("restart", [&driver = commands.driver](Arguments) { driver.Start(); });
}

}  // namespace zedivi::drive
