#include <algorithm>
#include <map>
#include <vector>

#include "drive/commands.h"
#include "engine/canvas/screen.h"
#include "engine/scene/scenes.h"
#include "foundation/session/const.h"

namespace zedivi::drive {
namespace {

bool InScene(int index) { return Scenes().CurrentIndex() == index; }

/// Finds its way by taps, dealing with whatever stands in it.
class Wayfinder {
 public:
  explicit Wayfinder(Player& player) : player_(player) {}

  void GoToLobby() {
    Reach(
        "the variant chooser", [this] { return player_.CanTap("ZediviTile"); },
        [this] {
          if (InScene(Const::LevelInGame)) {
            if (!TapAny({"LeaveTable", "Yes", "Ok"})) player_.Back();
          } else if (InScene(Const::LevelLoading)) {
            AwaitLoading();
          } else if (!Dismiss() && !TapAny({"TopMenu/Buttons/Home"}) && player_.Sees("BurgerMenu/Content")) {
            player_.Back();
          }
        });
  }

  void GoToTable(const std::string& tile) {
    GoToLobby();
    if (!player_.Sees(tile)) throw PlayerError("The lobby does not offer that variant");
    player_.Tap(tile);
    bool refused = false;
    Reach(
        "the table", [this] { return InScene(Const::LevelInGame) && !player_.Sees("CanvasTutorial"); },
        [&] {
          // The carousel opens on a cheap room; if even that is refused, a cheaper one is to its left.
          if (TapAny({"Ok"})) {
            refused = true;
          } else if (!Dismiss() && player_.CanTap("Dot0") &&
                     !(std::exchange(refused, false) && TapAny({"PreviousRoom"}))) {
            player_.Click(TheScreen().ToPixel(TheScreen().Size() / 2));
          }
        });
  }

 private:
  static constexpr Seconds kGlance = 500ms;

  /// Takes steps until it has stayed there for a glance, since a popup may follow the arrival.
  void Reach(const std::string& what, const Function<bool()>& isThere, const Action& step) {
    for (Seconds spent{}; spent < Player::kPatience; spent += kGlance) {
      const bool wasThere = isThere();
      if (!wasThere) step();
      player_.RunFor(kGlance);
      if (wasThere && isThere()) return;
    }
    player_.WaitUntil(what, isThere, 0s);
  }

  /// Signs in as a guest, and declines what is offered. The loading scene's "Yes" goes on with this version; an
  /// account about to be deleted is taken back, as its player would.
  bool Dismiss() { return TapAny(Dismissals()); }

  static std::vector<const char*> Dismissals() {
    return {"StayGuest", "Guest", "Collect",    "Ok",
            "Continue",  "Close", "Reactivate", InScene(Const::LevelLoading) ? "Yes" : "No"};
  }

  /// The loading scene, after a restart among others, takes its time before the sign-in comes: that time is not
  /// spent from the patience of the way on, as long as the scene runs without asking anything.
  void AwaitLoading() {
    if (Dismiss()) return;
    player_.WaitUntil("the loading scene to end or ask", [this] {
      return !InScene(Const::LevelLoading) ||
             std::ranges::any_of(Dismissals(), [this](const char* target) { return player_.CanTap(target); });
    });
  }

  bool TapAny(const std::vector<const char*>& targets) {
    for (const char* target : targets) {
      if (!player_.CanTap(target)) continue;
      try {
        player_.Tap(target, 1s);
      } catch (const PlayerError&) {
        // It was already on its way out.
      }
      return true;
    }
    return false;
  }

  Player& player_;
};

}  // namespace

void AddGotoCommand(Commands& commands) {
  commands.AddAction("goto lobby|table zedivi|coinche|alltrump", [&commands](const std::string& place) {
    const std::map<std::string, std::string> tiles{
        {"table zedivi", "ZediviTile"}, {"table coinche", "CoincheTile"}, {"table alltrump", "AllTrumpTile"}};
    Wayfinder way(commands.driver.GetPlayer());
    if (place == "lobby") return way.GoToLobby();
    if (!tiles.contains(place)) throw BadArguments();
    way.GoToTable(tiles.at(place));
  });
}

}  // namespace zedivi::drive
