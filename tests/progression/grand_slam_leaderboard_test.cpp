/*
 * Builds the grand slam status popup by hand and checks what it says for each game variant.
 * `ShowUserStatus` is called twice on the same popup, so the second call also shows that nothing
 * remains of the first.
 */
#include <gmock/gmock.h>

#include "progression/grand_slam/grand_slam_leaderboard.h"
#include "support/engine_test.h"
#include "ui/kit.h"

namespace zedivi::progression {
namespace {

using Entry = GrandSlamUserStatus::VariantsUserInfos;

class GrandSlamUserStatus_ : public EngineTest {
 protected:
  GrandSlamUserStatus_() {
    LoadScene([this](Node& root) {
      Node& node = root.AddChild("UserStatus");
      popup = &node.Add<GrandSlamUserStatusPopup>();
      const auto text = [&node](const char* name) { return Ref<Text>(&node.AddChild(name).Add<Text>()); };
      popup->textRankZedivi = text("Zedivi");
      popup->textRankCoinche = text("Coinche");
      popup->textRankAtnt = text("Atnt");
      popup->atntSection = node.AddChild("AtntSection");
      popup->coincheSection = node.AddChild("CoincheSection");
      popup->coincheVerticalLayoutGroup = popup->coincheSection->Add<ColumnLayout>();
      popup->animatorReceiver =
          animbind::AddAnimator<animbind::GrandSlamLeaderboardUserStatusPopupController>(node).receiver;
      // The popup starts hidden once its parts are assigned, so the test can see that
      // `ShowUserStatus` itself makes it visible.
      node.SetActive(false);
    });
    Frames(2);
  }
  GrandSlamUserStatusPopup* popup = nullptr;
};

TEST_F(GrandSlamUserStatus_, EachVariantSaysItsRankItsRewardOrThatThePlayerWasNotThere) {
  // Variants 1, 2 and 6 fill the Zedivi, Coinche and Atnt texts. Variant 2 has no reward, so its
  // line stops after the rank. Variant 6 has a rank but no `Participated`, and the rank 4 is not
  // shown.
  const GrandSlamUserStatus status{
      .TypeIdGrandSlam = 1,
      .AllVariantsResult = {Entry{.VariantId = 1, .Rank = 3, .Reward = 6666, .Participated = true},
                            Entry{.VariantId = 2, .Rank = 1250, .Participated = true},
                            Entry{.VariantId = 6, .Rank = 4}}};
  popup->ShowUserStatus(status);
  EXPECT_TRUE(popup->GetNode().IsActiveSelf());
  EXPECT_EQ(popup->textRankZedivi->GetText(), "Ranked 3: +6,666 chips");
  EXPECT_EQ(popup->textRankCoinche->GetText(), "Ranked 1,250");
  // Listed but not entered, like a variant that is not listed at all.
  EXPECT_EQ(popup->textRankAtnt->GetText(), "You did not take part");
  // The section depends on the variant being listed, not on the player having entered it.
  EXPECT_TRUE(popup->atntSection->IsActiveSelf());

  // Only variant 1 is listed now. The Coinche text must lose its old "Ranked 1,250", and the Atnt
  // section, visible a moment ago, must be hidden.
  popup->ShowUserStatus({.TypeIdGrandSlam = 1, .AllVariantsResult = {Entry{.VariantId = 1}}});
  EXPECT_EQ(popup->textRankCoinche->GetText(), "You did not take part");
  EXPECT_FALSE(popup->atntSection->IsActiveSelf());
}

}  // namespace
}  // namespace zedivi::progression
