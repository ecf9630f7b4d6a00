#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "animbind/letter_indicator_always_visible_controller.h"
#include "animbind/letter_indicator_controller.h"
#include "engine/canvas/text.h"
#include "engine/core/function.h"
#include "engine/scene/component.h"
#include "engine/scene/placement.h"

// The alphabetical bar beside a friends list: the letter of the rows in sight is lit.

namespace zedivi::social {

/// The first character of the text, or empty text.
std::string FirstLetter(std::string_view text);

/// One letter of the bar.
class FriendsListLetterIndicatorScript final : public Component {
 public:
  std::string Letter() const { return letter ? FirstLetter(letter->GetText()) : std::string(); }
  void SetLetterActive(bool active);

  Ref<Text> letter;
  Ref<animbind::LetterIndicatorControllerReceiver> receiver;
  Ref<animbind::LetterIndicatorAlwaysVisibleControllerReceiver> alwaysVisibleReceiver;
};

class FriendsListScrollIndicatorScript final : public Component {
 public:
  /// Lights the letter that matches, whatever its case, or the first one when none does.
  void SetActiveLetter(std::string_view character);

  std::vector<Ref<FriendsListLetterIndicatorScript>> letterIndicatorList;
  Ref<FriendsListLetterIndicatorScript> activeLetter;

 private:
  void OnStart() override;
};

/// The bar of the letters A to Z across `placement`, all faint until one is lit.
FriendsListScrollIndicatorScript& BuildFriendsLetterBar(Node& parent, const Placement& placement);

/// Lights, as the list moves and as its rows are filled, the letter that `letterOfFirst` gives for the first row in
/// sight: empty text while there is none.
void FollowFirstRowInSight(FriendsListScrollIndicatorScript& bar, Function<std::string()> letterOfFirst);

}  // namespace zedivi::social
