#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "drive/commands.h"
#include "engine/canvas/screen.h"
#include "engine/io/text.h"
#include "engine/scene/scenes.h"
#include "foundation/localization/localize.h"
#include "foundation/session/const.h"

namespace zedivi::drive {
namespace {

bool InScene(int index) { return Scenes().CurrentIndex() == index; }

/// The names of the buttons that close a screen, a panel or a sheet.
constexpr std::string_view kClosers[] = {"Close", "CloseButton", "ButtonClose", "Quit", "ButtonQuit"};
/// The answers that decline what a popup offers, or that only acknowledge it, by their names or texts; a notice is
/// acknowledged by a tap on it.
constexpr const char* kAnswers[] = {"PopupNotification", "Ok",    "OK",     "Continue", "Close",
                                    "Reactivate",        "Later", "NotNow", "Stay"};

bool IsCloser(const Node& node) { return std::ranges::find(kClosers, node.Name()) != std::end(kClosers); }

/// Finds its way by taps, dealing with whatever stands in it. On the way it closes what is open, by its close button
/// or the back key, declines what is offered, and claims or buys nothing: the one gift that it takes is the welcome
/// of a first sign-in, which has no other way on.
class Wayfinder {
 public:
  explicit Wayfinder(Player& player) : player_(player) {}

  /// Either way, what stops it is told: what shows, and the steps that it took last.
  void GoTo(const std::string& place) {
    try {
      place == "lobby" ? GoToLobby() : GoToTable(place);
    } catch (const PlayerError& error) {
      throw PlayerError(std::string(error.what()) + "\nThe last steps were: " + LastSteps());
    }
  }

 private:
  void GoToLobby() {
    Reach("the variant chooser", [this] { return player_.CanTap("ZediviTile"); }, [this] { StepTowardsLobby(); });
  }

  void GoToTable(const std::string& tile) {
    GoToLobby();
    if (!player_.Sees(tile)) throw PlayerError("The lobby does not offer that variant");
    Tap(tile);
    bool refused = false;
    Reach(
        "the table", [this] { return InScene(Const::LevelInGame) && !player_.Sees("CanvasTutorial"); },
        [&] {
          if (InScene(Const::LevelLoading)) return AwaitLoading();
          // The carousel opens on a cheap room; if even that is refused, a cheaper one is to its left. The Grand
          // Slam's room, which asks for a ticket, is passed by to the cheapest one, at its left too.
          if (TapAny({"PopupNotification", "Ok"})) {
            refused = true;
          } else if (Decline()) {
          } else if (player_.CanTap("Dot0")) {
            if ((std::exchange(refused, false) || GrandSlamInTheMiddle()) && TapAny({"PreviousRoom"})) return;
            Note("a tap on the middle room");
            player_.Click(TheScreen().ToPixel(TheScreen().Size() / 2));
          }
        });
  }

  static constexpr Seconds kGlance = 500ms;
  static constexpr size_t kStepsTold = 6;

  void StepTowardsLobby() {
    if (InScene(Const::LevelInGame)) {
      if (!TapAny({"LeaveTable", "Yes", "PopupNotification", "Ok"})) Back();
    } else if (InScene(Const::LevelLoading)) {
      AwaitLoading();
    } else if (!Decline() && !CloseTheFrontmost() && !TapAny({"TopMenu/Buttons/Home"})) {
      Back();
    }
  }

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

  /// Signs in as a guest and declines what a popup offers. The loading scene's "Yes" goes on with this version; an
  /// account about to be deleted is taken back, as its player would.
  bool Decline() {
    // In every language, not only where the button reads "Reactivate".
    if (player_.Sees(Localize("ACCOUNT_REACTIVATE_QUESTION")) && TapAny({"Yes"})) return true;
    if (TapAny(SignInAnswers())) return true;
    return TapWhere("the welcome gift", [](const Node& node) {
      return node.Name() == "Collect" && node.Path().find("/Welcome/") != std::string::npos;
    });
  }

  static std::vector<const char*> SignInAnswers() {
    std::vector<const char*> answers = {"StayGuest", "Guest"};
    answers.insert(answers.end(), std::begin(kAnswers), std::end(kAnswers));
    answers.push_back(InScene(Const::LevelLoading) ? "Yes" : "No");
    return answers;
  }

  /// The close button of whatever is in front. The purchase's chest closes at a tap anywhere.
  bool CloseTheFrontmost() {
    return TapWhere("a close button", IsCloser) || TapWhere("the chest", [](const Node& node) {
             return node.Path().ends_with("CanvasAnimationFullScreen/Shadow");
           });
  }

  /// The loading scene, after a restart among others, takes its time before the sign-in comes: that time is not
  /// spent from the patience of the way on, as long as the scene runs without asking anything.
  void AwaitLoading() {
    if (Decline()) return;
    Note("waiting for the loading scene");
    player_.WaitUntil("the loading scene to end or ask", [this] {
      return !InScene(Const::LevelLoading) ||
             std::ranges::any_of(SignInAnswers(), [this](const char* target) { return player_.CanTap(target); });
    });
  }

  /// Whether the room in the middle of the carousel is the Grand Slam's.
  static bool GrandSlamInTheMiddle() {
    const float middle = TheScreen().Size().x / 2;
    return std::ranges::any_of(Sight().Find("Card/GrandSlam"), [&](const Node* block) {
      const Rect bounds = block->Parent()->WorldBounds();
      return block->Path().find("Rooms/") != std::string::npos && bounds.min.x <= middle && middle <= bounds.max.x;
    });
  }

  bool TapAny(const std::vector<const char*>& targets) {
    for (const char* target : targets) {
      if (player_.CanTap(target)) return Tap(target);
    }
    return false;
  }

  /// The frontmost node that takes a tap and that `fits`.
  bool TapWhere(const std::string& what, const Function<bool(const Node&)>& fits) {
    const Sight sight;
    const std::vector<Node*> nodes = sight.InputNodes();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
      if (!fits(**node) || !sight.TapPoint(**node)) continue;
      Note("a tap on " + what + " " + (*node)->Path());
      TapSafely([&] { player_.Tap(Ref<Node>(**node), 1s); });
      return true;
    }
    return false;
  }

  bool Tap(const std::string& target) {
    Note("a tap on \"" + target + '"');
    TapSafely([&] { player_.Tap(target, 1s); });
    return true;
  }

  void TapSafely(const Action& tap) {
    try {
      tap();
    } catch (const PlayerError&) {
      // It was already on its way out.
    }
  }

  void Back() {
    Note("the back key");
    player_.Back();
  }

  void Note(std::string step) {
    // A step taken again and again is told once, with its count.
    if (!steps_.empty() && steps_.back().first == step) {
      ++steps_.back().second;
      return;
    }
    steps_.emplace_back(std::move(step), 1);
    if (steps_.size() > kStepsTold) steps_.pop_front();
  }

  std::string LastSteps() const {
    std::vector<std::string> told;
    for (const auto& [step, times] : steps_)
      told.push_back(times > 1 ? fmt::format("{} ({} times)", step, times) : step);
    return told.empty() ? "none" : Join(told, "; ");
  }

  Player& player_;
  std::deque<std::pair<std::string, int>> steps_;
};

}  // namespace

void AddGotoCommand(Commands& commands) {
  commands.AddAction("goto lobby|table zedivi|coinche|alltrump", [&commands](const std::string& place) {
    const std::map<std::string, std::string> tiles{
        {"table zedivi", "ZediviTile"}, {"table coinche", "CoincheTile"}, {"table alltrump", "AllTrumpTile"}};
    if (place != "lobby" && !tiles.contains(place)) throw BadArguments();
    Wayfinder(commands.driver.GetPlayer()).GoTo(place == "lobby" ? place : tiles.at(place));
  });
}

}  // namespace zedivi::drive
