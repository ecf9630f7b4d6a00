/*
 * Checks that the letter bar lights one indicator at a time, and that FirstLetter cuts a whole
 * character from a name. The bar is built in a loaded scene, and Lit gathers the letters whose
 * receivers are active, so two lit at once would show as two letters.
 */
#include "social/friends/friends_letters.h"
#include "support/engine_test.h"

namespace zedivi::social {
namespace {

class LetterBar : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadScene([this](Node& root) { bar = BuildFriendsLetterBar(root, Stretch()); });
    Frames(2);
  }
  /// The letters lit, in order.
  std::string Lit() const {
    std::string lit;
    for (const auto& indicator : bar->letterIndicatorList) {
      if (indicator->receiver && indicator->receiver->ActiveGet()) lit += indicator->Letter();
    }
    return lit;
  }
  // Takes a capital from A to Z, since the place in the list is its distance from 'A': 'C' gives
  // 2.
  FriendsListLetterIndicatorScript& Indicator(char letter) { return *bar->letterIndicatorList.at(letter - 'A'); }

  Ref<FriendsListScrollIndicatorScript> bar;
};

TEST_F(LetterBar, OneLetterIsLitAtATimeWhateverItsCaseAndAnUnknownOneLightsTheFirst) {
  EXPECT_EQ(Lit(), "");
  const std::pair<const char*, const char*> cases[] = {{"c", "C"}, {"Z", "Z"}, {"É", "A"}, {"7", "A"}, {"m", "M"}};
  for (const auto& [character, lit] : cases) {
    bar->SetActiveLetter(character);
    EXPECT_EQ(Lit(), lit) << character;
    EXPECT_EQ(bar->activeLetter.Get()->Letter(), lit);
  }
  // The pauses let the animators settle, first with M lit, then with C lit in its place.
  RunFor(1s);
  bar->SetActiveLetter("c");
  RunFor(1s);
  EXPECT_TRUE(Indicator('C').receiver->animator->IsIn("Active"));
  EXPECT_TRUE(Indicator('M').receiver->animator->IsIn("Inactive"));
}

TEST_F(LetterBar, WithoutIndicatorsTheLitLetterGoesOutAndNoneIsLit) {
  bar->SetActiveLetter("q");
  // The indicators are moved out and kept, so that Q can still be examined once the bar has lost
  // its list.
  auto letters = std::exchange(bar->letterIndicatorList, {});
  bar->SetActiveLetter("q");
  EXPECT_EQ(bar->activeLetter.Get(), nullptr);
  EXPECT_FALSE(letters.at('Q' - 'A')->receiver->ActiveGet());
}

TEST_F(LetterBar, AnIndicatorWithoutReceiversIgnoresBeingLit) {
  FriendsListLetterIndicatorScript& b = Indicator('B');
  b.receiver = {};
  bar->SetActiveLetter("b");
  EXPECT_EQ(bar->activeLetter.Get(), &b);
  EXPECT_EQ(Lit(), "");
}

TEST(FirstLetter, IsOneWholeCharacter) {
  EXPECT_EQ(FirstLetter("Éloïse"), "É");
  EXPECT_EQ(FirstLetter("hugo"), "h");
  EXPECT_EQ(FirstLetter(""), "");
}

}  // namespace
}  // namespace zedivi::social
