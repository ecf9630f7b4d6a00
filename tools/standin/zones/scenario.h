#pragma once

#include <map>
#include <optional>
#include <set>

namespace zedivi::standin {

/// How the next all-trump deals are stacked, so that their declarations are settled one way.
enum class DeclarationScript { Any, Validated, Draw, Cancelled, None };

/// How tables are laid and played. The listed fields can be set by the "table" command.
struct TableScenario {
  /// Where the first player of a room sits.
  int seat = 0;
  /// The regulars that a player finds in a public room. Robots take what is left.
  int guests = 2;
  /// The points that win a game; 0 for the room's own.
  int points = 0;
  /// After this long the computer answers for a player; 0 for never.
  int turnSeconds = 20;
  double thinkSeconds = 1;
  /// The countdown before a game may be started.
  int startDelay = 0;
  bool hiddenFaces = false;
  /// The player's exit request is ignored: the table plays on and the connection stays open.
  bool exitIgnored = false;
  DeclarationScript declarations = DeclarationScript::Any;

  void Fields(auto& field) {
    field("seat", seat)("guests", guests)("points", points)("turnSeconds", turnSeconds);
    field("thinkSeconds", thinkSeconds)("startDelay", startDelay)("hiddenFaces", hiddenFaces);
    field("exitIgnored", exitIgnored);
  }
};

/// The steps of a player's way that a server can refuse.
enum class Step { Login, Channel, Assign, Join, Invite, Start, Stats, Reset };

/// What the zones have been told to do: `standIn.Shared<Scenario>()`.
struct Scenario {
  /// The code with which that step is to be refused, once.
  std::optional<int> TakeRefusal(Step step) {
    const auto refusal = refusals.extract(step);
    return refusal ? std::optional(refusal.mapped()) : std::nullopt;
  }

  /// Whether that step's request is to be left unanswered, once, while the connection goes on.
  bool TakeSilence(Step step) { return silences.erase(step) > 0; }

  TableScenario table;
  std::map<Step, int> refusals;
  std::set<Step> silences;
};

}  // namespace zedivi::standin
