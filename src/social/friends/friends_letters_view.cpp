/*
 * Builds the bar, with one label and one animator for each letter, and keeps its lit letter in
 * step with a list. FollowFirstRowInSight puts a follower on the bar's own node; at each late
 * update it asks the callback for a letter and passes a changed one to SetActiveLetter.
 */
#include <algorithm>

#include "social/friends/friends_letters.h"
#include "ui/kit.h"
#include "ui/theme.h"

namespace zedivi::social {
namespace {

using namespace ui;

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// Looks at the list once a frame: a row's name may arrive after the row is shown.
class FirstRowLetter final : public Component {
 public:
  Ref<FriendsListScrollIndicatorScript> bar;
  Function<std::string()> letterOfFirst;

 private:
  void OnLateUpdate() override {
    std::string letter = letterOfFirst();
    // Empty text leaves the last letter lit. `shown_` holds the letter asked for, not the one lit,
    // so a "7" that falls back to A is passed on once and not at every frame.
    if (letter.empty() || letter == shown_) return;
    shown_ = std::move(letter);
    bar->SetActiveLetter(shown_);
  }

  // Makes the first update after the bar is enabled again light its letter, even an unchanged one.
  void OnDisabled() override { shown_.clear(); }

  std::string shown_;
};

}  // namespace

FriendsListScrollIndicatorScript& BuildFriendsLetterBar(Node& parent, const Placement& placement) {
  Node& strip = Plate(parent, "Letters", theme::kFieldShape, placement).GetNode();
  auto& bar = strip.Add<FriendsListScrollIndicatorScript>();
  const float count = static_cast<float>(kAlphabet.size());
  for (size_t i = 0; i < kAlphabet.size(); ++i) {
    // Equal shares of the width: B, at index 1, spans 1/26 to 2/26.
    const float from = static_cast<float>(i) / count, to = static_cast<float>(i + 1) / count;
    Text& text = Label(strip, std::string(1, kAlphabet[i]), std::string(1, kAlphabet[i]),
                       {{.font = Font::Black, .size = 20, .minSize = theme::kMinTextSize}, theme::kIvory},
                       Region({from, 0}, {to, 1}));
    auto& indicator = text.GetNode().Add<FriendsListLetterIndicatorScript>();
    indicator.letter = text;
    indicator.receiver = animbind::AddAnimator<animbind::LetterIndicatorController>(text.GetNode()).receiver;
    bar.letterIndicatorList.push_back(indicator);
  }
  return bar;
}

void FollowFirstRowInSight(FriendsListScrollIndicatorScript& bar, Function<std::string()> letterOfFirst) {
  auto& follower = bar.GetNode().Add<FirstRowLetter>();
  follower.bar = bar;
  follower.letterOfFirst = std::move(letterOfFirst);
}

}  // namespace zedivi::social
