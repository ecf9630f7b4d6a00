/*
 * Plays the card table by looking at the screen and tapping a random choice among those it offers.
 * PlayGame runs PlayUntil, which repeats TakeTurn; that waits for a choice or the end condition
 * and passes what it found to Choose. The path of the tapped node travels back up, and an empty
 * path is the signal to stop. Nodes are recognised by name and path, so renaming them in the
 * scenes breaks the matching here.
 */
#include "drive/table_player.h"

#include <fmt/format.h>

#include "engine/canvas/screen.h"

namespace zedivi::drive {
namespace {

/// A choice that is still offered after this many looks was missed, and is made anew.
constexpr int kLooksForAnswer = 60;
/// Far more than the longest game has.
constexpr int kMostTurns = 2000;

// Keeps the nodes that pass the filter and also have a point where a tap can land now.
std::vector<Ref<Node>> Tappable(const Sight& sight, const Function<bool(Node&)>& wanted) {
  std::vector<Ref<Node>> nodes;
  for (Node* node : sight.InputNodes()) {
    if (wanted(*node) && sight.TapPoint(*node)) nodes.emplace_back(node);
  }
  return nodes;
}

bool IsAnswer(Node& node) { return node.Path().find("/Contract/") != std::string::npos; }

bool IsPlayableCard(Node& node) {
  // A face card "card_37" shows its picture "Face_37", which the edge of a playable card lines.
  const std::string_view name = node.Name();
  const size_t number = name.find('_');
  if (!name.starts_with("card_") || number == std::string::npos) return false;
  // The suffix keeps its underscore, so "card_37" looks for "Face_37/Edge". A missing edge counts
  // as not playable.
  const Node* edge = node.Find(fmt::format("Face{}/Edge", name.substr(number)));
  return edge && edge->IsActiveSelf();
}

bool IsChoice(Node& node) {
  return IsAnswer(node) || IsPlayableCard(node) || node.Name().View().starts_with("Declare") ||
         node.Path().ends_with("StartPopup/Play") || node.Path().ends_with("StartPopup/PlayAlone");
}

}  // namespace

std::vector<Ref<Node>> TablePlayer::Answers() { return Tappable(Sight(), &IsAnswer); }

std::vector<Ref<Node>> TablePlayer::PlayableCards() { return Tappable(Sight(), &IsPlayableCard); }

void TablePlayer::PlayGame() {
  PlayUntil("the game's result", [this] { return player_.Sees("GameOver"); });
}

void TablePlayer::PlayUntil(const std::string& what, const Function<bool()>& condition) {
  for (int turn = 0; turn < kMostTurns; ++turn) {
    if (TakeTurn(what, condition).empty()) return;
  }
  // Reached only after kMostTurns turns that each made a choice.
  player_.WaitUntil(what + " while the table went on asking", condition, 0s);
}

std::string TablePlayer::TakeTurn(const std::string& what, const Function<bool()>& condition) {
  std::vector<Ref<Node>> choices;
  // The condition is tested first, so once it holds no new choices are gathered and the list is
  // still empty, which makes TakeTurn return an empty path.
  const auto isAskedOrDone = [&] { return condition() || !(choices = Tappable(Sight(), &IsChoice)).empty(); };
  player_.WaitUntil(what + " or a turn to take", isAskedOrDone);
  return choices.empty() ? std::string() : Choose(choices);
}

std::string TablePlayer::Choose(const std::vector<Ref<Node>>& choices) {
  // Needs at least one choice, which TakeTurn ensures.
  const Ref<Node>& choice = choices[player_.Random(static_cast<int>(choices.size()))];
  // Read before the click, since the node may be gone afterwards.
  std::string path = choice->Path();
  const auto isGone = [&] { return !choice || !choice->IsActiveInHierarchy() || !IsChoice(*choice); };
  // The point is looked up afresh, and nothing is clicked if the node can no longer be tapped.
  if (const auto point = Sight().TapPoint(*choice)) player_.Click(TheScreen().ToPixel(*point));
  // Choosing the points leaves the panel open.
  if (choice && choice->Name().View().starts_with("Bid")) return path;
  // Waits at most 60 looks of 4 frames, 240 frames in all, so that the same choice is not taken
  // twice while the table reacts.
  for (int looks = 0; looks < kLooksForAnswer && !isGone(); ++looks) player_.Frames(4);
  return path;
}

}  // namespace zedivi::drive
