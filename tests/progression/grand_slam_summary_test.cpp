/*
 * Builds a grand slam summary by hand in a test scene and checks what it displays and which
 * notices it raises. The fixture wires tiles, images, a button and two notices into the script and
 * leaves the node inactive. A test describes a ticket with Ticket and hands it to Show, which
 * stores it in a GrandSlamInformation, shows the summary and runs the scene briefly. Notices go
 * from the script's showPopup signal to the popup manager, so the tests question and close them
 * there.
 */
#include "engine/scene/node.h"
#include "foundation/localization/localize.h"
#include "progression/grand_slam/grand_slam_popup.h"
#include "support/engine_test.h"
#include "ui/buttons/base_buttons.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::progression {
namespace {

using UserStatus = GrandSlamInformation::UserStatus;
using GameStatus = GrandSlamInformation::GameStatus;

/// A summary of seven tiles, with the shipped pictures and colours.
class GrandSlamSummary : public EngineTest {
 protected:
  GrandSlamSummary() {
    LoadScene([this](Node& root) {
      AddGrandSlamRepositories(root);
      popups = ui::BuildPopups(root);
      Node& node = root.AddChild("Summary");
      summary = &node.Add<GrandSlamSummaryScript>();
      // Only the total tile is built without a label, so its gameLabel stays unset.
      const auto tile = [&node](std::string name, bool label) {
        Node& each = node.AddChild(std::move(name));
        auto& item = each.Add<GrandSlamSummaryItemScript>();
        item.background = each.Add<Image>();
        if (label) item.gameLabel = each.AddChild("Label").Add<Text>();
        item.score = each.AddChild("Score").Add<Text>();
        return Ref<GrandSlamSummaryItemScript>(&item);
      };
      // Seven tiles against a ticket of five games leave indices 5 and 6 over, to check that spare
      // tiles hide. Names count from Game1, history from 0.
      for (int i = 0; i < 7; ++i) summary->history.push_back(tile("Game" + std::to_string(i + 1), true));
      summary->totalScore = tile("Total", false);
      for (Ref<Image>* image : {&summary->variantIcon, &summary->variantBackground, &summary->playButtonBackground,
                                &summary->chipsProgression}) {
        *image = node.AddChild("Image").Add<Image>();
      }
      summary->wingLeft = node.AddChild("WingLeft");
      summary->wingRight = node.AddChild("WingRight");
      Node& play = node.AddChild("Play");
      auto& button = play.Add<ui::BaseButtonScale>();
      button.button = play.Add<Button>();
      summary->playButton = button;
      summary->playButtonText = play.AddChild("Label").Add<Text>();
      summary->progressionText = node.AddChild("Progression").Add<Text>();
      summary->newHighscorePopup = ui::AddNotice(node, "", "");
      summary->renewTicketPopup = ui::AddNotice(node, "", "");
      // The script only signals that a notice is due. Without this connection no notice would
      // reach the manager that the tests question.
      summary->showPopup.Connect(*summary, [this](ui::PopupConfig& notice) { popups->ShowPopup(notice); });
      // Starts hidden, and tests that show the summary again for its notices first return it to
      // this state.
      node.SetActive(false);
    });
  }

  // Takes its own copy of the status, so a test can change one field and show the same status
  // again. The information object lives through the short run here but is gone when the test goes
  // on.
  void Show(GrandSlamInformation::UserGamesStatus status) {
    GrandSlamInformation info({}, 0);
    info.HandleGetGrandSlamUserGamesStatus(1, std::move(status));
    summary->Show(info, 1);
    RunFor(0.1s);
  }
  // GamesCount stays 5 however few games are listed, so a short list describes a ticket with games
  // missing from the answer. Each listed game carries 120, even one not played.
  static GrandSlamInformation::UserGamesStatus Ticket(UserStatus ps, std::vector<GameStatus> games) {
    GrandSlamInformation::UserGamesStatus status{.PlayerStatus = ps, .RenewTicketCost = 800, .GamesCount = 5};
    for (const GameStatus each : games) status.Games.push_back({each, 120});
    return status;
  }
  // Covers a queued notice as well as a visible one, so false rules out both.
  bool Asked(const Ref<ui::PopupConfig>& notice) const { return popups->IsPopupWaitingOrShowing(*notice); }
  // The run after going back gives a following notice time to appear, as the tests look for it
  // straight away.
  void CloseNotice() {
    popups->BackFromCurrentPopup();
    RunFor(1s);
  }
  // Reads the tile's own flag, so the answer does not depend on whether the summary above it is
  // active.
  bool TileShown(int index) const { return summary->history[index]->GetNode().IsActiveSelf(); }
  bool ScoreShown(int index) const { return summary->history[index]->score->GetNode().IsActiveSelf(); }

  GrandSlamSummaryScript* summary = nullptr;
  Ref<ui::PopupManager> popups;
};

TEST_F(GrandSlamSummary, TilesFollowTheTicketsGamesAndThePlayButtonItsStatus) {
  using enum GameStatus;
  // The finished and the running game count as progress and the unplayed one does not, hence 2 of
  // 5.
  Show(Ticket(UserStatus::CanPlay, {Finished, OnGoing, NotPlayed}));
  EXPECT_EQ(summary->progressionText->GetText(), "2/5");
  EXPECT_TRUE(summary->playButton->Interactable());
  EXPECT_FALSE(summary->chipsProgression->GetNode().IsActiveSelf());
  // Tiles past the ticket's games hide; games missing from the answer show as not played.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(TileShown(i)) << i;
  EXPECT_FALSE(TileShown(5));
  EXPECT_FALSE(TileShown(6));
  EXPECT_TRUE(ScoreShown(0));
  // The status holds 120 for the running game too, but its tile shows a label in place of the
  // number.
  EXPECT_EQ(summary->history[1]->score->GetText(), Localize(GrandSlamSummaryItemScript::OnGoingLabel));
  EXPECT_FALSE(ScoreShown(3));
  EXPECT_FALSE(ScoreShown(4));

  // Shown again without hiding first, so the text and button state left by the previous status
  // must be overwritten.
  Show(Ticket(UserStatus::MustWait, {Finished, Finished, OnGoing}));
  EXPECT_EQ(summary->playButtonText->GetText(), Localize(GrandSlamSummaryScript::MustWaitButtonKey));
  EXPECT_FALSE(summary->playButton->Interactable());

  // With a renewable ticket the progress line gives way to the price, 800 from RenewTicketCost.
  Show(Ticket(UserStatus::CanRenewTicket, {Finished, Finished, Finished, Finished, Finished}));
  EXPECT_EQ(summary->playButtonText->GetText(), Localize(GrandSlamSummaryScript::PlayAgainButtonKey));
  EXPECT_TRUE(summary->playButton->Interactable());
  EXPECT_TRUE(summary->chipsProgression->GetNode().IsActiveSelf());
  EXPECT_EQ(summary->progressionText->GetText(),
            Localize(GrandSlamSummaryScript::BuyInKey, {{"%COST%", LocalizeNumber(800)}}));
}

TEST_F(GrandSlamSummary, ANewBestScoreIsToldFirstThenTheTicketToRenewOncePerShow) {
  const auto& best = summary->newHighscorePopup;
  const auto& renew = summary->renewTicketPopup;
  // One finished game of five is enough here: the renewal notice follows the ticket's status, not
  // the number of games played.
  auto status = Ticket(UserStatus::CanRenewTicket, {GameStatus::Finished});
  status.HighScoreBeaten = true;
  status.SubscriptionNumber = 1;
  Show(status);
  // A first ticket has no earlier best to beat.
  EXPECT_FALSE(Asked(best));
  EXPECT_TRUE(popups->IsPopupShowing(*renew));
  CloseNotice();
  EXPECT_FALSE(popups->PopupOpen());

  status.SubscriptionNumber = 2;
  summary->GetNode().SetActive(false);
  Show(status);
  EXPECT_TRUE(popups->IsPopupShowing(*best));
  // The renewal waits for the best score to go, not in the popups' queue.
  EXPECT_FALSE(Asked(renew));
  CloseNotice();
  EXPECT_TRUE(popups->IsPopupShowing(*renew));
  CloseNotice();
  EXPECT_FALSE(popups->PopupOpen());
  // Each once per show.
  summary->GetNode().SetActive(false);
  // Becoming active again without a new Show brings no new status, so both notices stay away.
  summary->GetNode().SetActive(true);
  RunFor(0.1s);
  EXPECT_FALSE(popups->PopupOpen());

  // Closing the first notice raises the second even when the summary was hidden under it, and only once.
  summary->GetNode().SetActive(false);
  // The same status raises the best score again, since what has been told is forgotten with each
  // Show.
  Show(status);
  summary->GetNode().SetActive(false);
  CloseNotice();
  EXPECT_TRUE(popups->IsPopupShowing(*renew));
  CloseNotice();
  // Becoming active is another moment at which a leftover renewal could come up, so it is tried
  // after the notice has already been seen.
  summary->GetNode().SetActive(true);
  RunFor(0.1s);
  EXPECT_FALSE(popups->PopupOpen());
}

}  // namespace
}  // namespace zedivi::progression
