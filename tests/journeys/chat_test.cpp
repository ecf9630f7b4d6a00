#include "engine/canvas/draw_list.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/screen.h"
#include "engine/scene/scenes.h"
#include "journeys/table_journey.h"
#include "table/chat/chat_history.h"
#include "table/chat/chat_lists.h"
#include "table/chat/chat_panel.h"
#include "table/chat/player_shortcut.h"
#include "table/table_view.h"

namespace zedivi {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::FloatEq;
using testing::SizeIs;
using testing::StartsWith;

/// West is a friend of the player's, and north is not.
class ChatJourney : public TableJourney {
 protected:
  void SetUp() override {
    Start({.online = true});
    Do("goto lobby");
    Do("standin table turnSeconds 0");
    SitDown("Zedivi");
  }

  void TapAll(std::initializer_list<const char*> targets) {
    for (const char* target : targets) player().Tap(target);
  }
  /// The grid's cell that shows that emoji.
  static Ref<Node> EmojiCell(int id) {
    for (table::ChatEmojiExposer* cell : Scenes().Root()->GetAllInChildren<table::ChatEmojiExposer>()) {
      if (cell->Id() == id && cell->GetNode().IsActiveInHierarchy()) return cell->GetNode();
    }
    throw std::runtime_error(fmt::format("No cell shows emoji {}", id));
  }
  void Look(const std::string& stage) {
    player().Frames(30);
    Stage(stage);
  }
};

// The scene hears the panel as the history would, which nothing at the table opens: the panel tells no visibility.
TEST_F(ChatJourney, PhrasesAndEmojiShowInBubblesUnlessMuted) {
  int visibilities = 0;
  const Subscription heard = Scenes().Root()->Context().Resolve<IObservable<table::InGameChatPanelVisible>>().Subscribe(
      [&visibilities](const table::InGameChatPanelVisible&) { ++visibilities; });
  const table::ChatPanelScript& panel = *Scenes().Root()->GetAllInChildren<table::ChatPanelScript>().at(0);
  const auto tabColors = [&panel] { return std::pair(panel.phaseIcon->GetColor(), panel.emojiIcon->GetColor()); };
  player().Tap("Chat");
  Look("phrases");
  EXPECT_EQ(tabColors(), std::pair(panel.selectedColor, panel.notSelectedColor));
  player().Tap("Well played!");
  player().WaitGone("ChatPanel");
  EXPECT_EQ(player().Read("Player0/Body/Bubble"), "Well played!");

  TapAll({"Chat", "EmojiTab"});
  Look("emoji");
  EXPECT_EQ(tabColors(), std::pair(panel.notSelectedColor, panel.selectedColor));
  player().Tap(EmojiCell(102));
  Do("standin say 1 2");
  player().Wait("Good luck!");
  Look("bubbles");
  EXPECT_EQ(Number(Messages("PredefinedUserMessage").back(), "MsgId"), 102);
  player().WaitGone("Good luck!");

  player().Tap("Player1");
  Look("shortcuts");
  player().Tap("Mute");
  player().Wait("Player1/Body/Muted");
  Do("standin say 1 2");
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees("Good luck!"));
  TapAll({"Player1", "Unmute"});
  Do("standin say 1 2");
  player().Wait("Good luck!");

  player().Tap("Chat");
  player().Frames(30);
  player().Back();
  player().WaitGone("ChatPanel");
  EXPECT_EQ(visibilities, 0);
}

TEST_F(ChatJourney, AMutedPlayerWhoChangesSeatsKeepsTheMuteIcon) {
  player().Tap("Player1");
  player().Tap("Mute");
  player().Wait("Player1/Body/Muted");
  std::string uid;
  const Json seats = Messages("RoomStatus").back()["Players"];
  for (const Json& seat : seats.Items()) {
    if (Number(seat, "PlayerIndex") == 1) uid = seat["UserId"].ToText().value();
  }
  // Before the game starts, west leaves and sits down again at the empty east seat.
  const auto push = [&](const char* name, const std::string& fields) {
    Do(fmt::format(R"(standin push game {{"dir":"from","area":"Game","name":"{}","channel":1001,"fields":{}}})", name,
                   fields));
  };
  push("PlayerOut", fmt::format(R"({{"Uid":"{}","Reason":0}})", uid));
  push("PlayerIn", fmt::format(R"({{"Uid":"{}","PlayerIndex":3}})", uid));
  player().Wait("Player3/Body/Muted");
  Look("moved");
  Do("standin say 1 2");
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees("Good luck!"));
}

/// The player sits on the server's seat 1.
class ChatFromSeatOne : public ChatJourney {
 protected:
  void SetUp() override {
    Start({.online = true});
    Do("goto lobby");
    Do("standin table seat 1");
    Do("standin table turnSeconds 0");
    SitDown("Zedivi");
  }
};

// The chat's start tells the list the player's seat, whose colours a picked phrase takes while the panel folds.
TEST_F(ChatFromSeatOne, APickedPhraseTakesTheColoursOfThePlayersSeat) {
  player().Tap("Chat");
  player().Wait("Well played!");
  table::ChatMessageExposer* picked = nullptr;
  for (table::ChatMessageExposer* item : Scenes().Root()->GetAllInChildren<table::ChatMessageExposer>()) {
    if (item->Id() == 3) picked = item;
  }
  ASSERT_NE(picked, nullptr);
  // The seats 1 and 3 have the second team's colours, whichever seat is the player's.
  EXPECT_EQ(picked->highlightImage->GetColor(), ui::theme::kThem);
  EXPECT_FALSE(picked->highlightImage->GetNode().IsActiveSelf());

  player().Tap("Well played!");
  EXPECT_TRUE(picked->highlightImage->GetNode().IsActiveSelf());
  EXPECT_NE(picked->message->GetColor(), kWhite);
  Stage("picked");
  player().WaitGone("ChatPanel");
  EXPECT_FALSE(picked->highlightImage->GetNode().IsActiveSelf());
  EXPECT_EQ(picked->message->GetColor(), kWhite);
  EXPECT_EQ(Number(Messages("PredefinedUserMessage").back(), "MsgId"), 3);
}

TEST_F(ChatJourney, AFailedFriendActionCanBeTriedAgain) {
  Do("standin fail AddFriend always");
  TapAll({"Player2", "Add as a friend"});
  player().RunFor(2s);
  Do("standin clear");
  player().Tap("Add as a friend");
  player().Wait("Request sent");
  player().RunFor(1s);
  // Switched off while the request is out: a press darkens it, and asks nothing.
  const size_t asked = Calls("AddFriend");
  const auto& overlay =
      *Scenes().Root()->GetAllInChildren<table::PlayerShortCutPanelScript>().at(0)->friendButton->canvasGroup;
  player().Hold("Friend");
  player().RunFor(0.5s);
  EXPECT_FLOAT_EQ(overlay.Alpha(), 1);
  player().Release();
  player().RunFor(1s);
  EXPECT_FLOAT_EQ(overlay.Alpha(), 0);
  EXPECT_EQ(Calls("AddFriend"), asked);
  EXPECT_TRUE(player().Sees("Request sent"));
  player().Back();
  player().WaitGone("PlayerShortCut");

  Do("standin fail RemoveFriend always");
  TapAll({"Player1", "Remove friend", "Yes"});
  player().RunFor(2s);
  Do("standin clear");
  TapAll({"Remove friend", "Yes"});
  player().Wait("Friend removed");
  TakeErrors();
}

// The friend button's picture and the mute button's pictogram follow their states, as their labels do.
TEST_F(ChatJourney, TheShortcutButtonsShowTheirStatesInPicturesAsInWords) {
  constexpr char kFriend[] = "PlayerShortCut/Content/Slide/Panel/Friend";
  constexpr char kMute[] = "PlayerShortCut/Content/Slide/Panel/Mute/Face";
  const auto picture = [this] { return player().Wait("Friend/Face/State").Get<Image>()->GetSprite().Name(); };

  player().Tap("Player2");
  player().Wait("Add as a friend");
  EXPECT_EQ(picture(), "table/friend_add");
  EXPECT_TRUE(player().Sees(std::string(kMute) + "/MuteIcon"));
  EXPECT_FALSE(player().Sees(std::string(kMute) + "/UnMuteIcon"));
  player().Tap(kFriend);
  player().Wait("Request sent");
  EXPECT_EQ(picture(), "table/friend_sent");
  TapAll({"Mute", "Player2"});
  player().Wait("Unmute");
  EXPECT_TRUE(player().Sees(std::string(kMute) + "/UnMuteIcon"));
  EXPECT_FALSE(player().Sees(std::string(kMute) + "/MuteIcon"));
  // The back key closes the panel once it waits for a tap: a press while it slides in is lost.
  player().RunFor(1s);
  player().Back();
  player().WaitGone("PlayerShortCut");

  player().Tap("Player1");
  player().Wait("Remove friend");
  EXPECT_EQ(picture(), "table/friend_remove");
}

// The friend button leaves the panel open for what it sent; every other tap closes it.
TEST_F(ChatJourney, TheFriendButtonAloneLeavesTheShortcutPanelOpen) {
  const auto& shortCut = Scenes().Root()->Context().Resolve<table::IPlayerShortCut>();
  for (const char* tap : {"PlayerShortCut/Content/Slide/Panel/Mute", "PlayerShortCut/Content/Slide/Panel/Mute",
                          "PlayerShortCut/Content/Shadow", "PlayerShortCut/Content/Slide/Panel/Close"}) {
    SCOPED_TRACE(tap);
    player().Tap("Player2");
    player().RunFor(1s);
    EXPECT_TRUE(shortCut.IsOpen());
    player().Tap(tap);
    player().WaitGone("PlayerShortCut");
    EXPECT_FALSE(shortCut.IsOpen());
  }
  player().Tap("Player2");
  player().RunFor(1s);
  player().Tap("PlayerShortCut/Content/Slide/Panel/Friend");
  player().Wait("Request sent");
  player().RunFor(1s);
  EXPECT_TRUE(shortCut.IsOpen());
  EXPECT_TRUE(player().Sees("PlayerShortCut/Content/Slide/Panel"));
  player().Back();
  player().WaitGone("PlayerShortCut");
  EXPECT_FALSE(shortCut.IsOpen());
}

// The removal's question takes the back key first, and a "no" leaves the panel open with its button as it was.
TEST_F(ChatJourney, TheBackKeyAnswersTheRemovalQuestionBeforeItClosesThePanel) {
  const auto& shortCut = Scenes().Root()->Context().Resolve<table::IPlayerShortCut>();
  TapAll({"Player1", "Remove friend"});
  player().Wait("Yes");
  player().Back();
  player().WaitGone("Yes");
  player().RunFor(1s);
  EXPECT_TRUE(shortCut.IsOpen());
  EXPECT_EQ(Calls("RemoveFriend"), 0u);
  player().Tap("Remove friend");
  player().Wait("Yes");
  player().Tap("No");
  player().RunFor(1s);
  player().Back();
  player().WaitGone("PlayerShortCut");
  EXPECT_FALSE(shortCut.IsOpen());
  EXPECT_EQ(Calls("RemoveFriend"), 0u);
}

// A scene without the shadow and the cross leaves the panel to its actions and to the back key.
TEST_F(ChatJourney, WithoutItsShadowAndItsCrossThePanelClosesByItsActions) {
  auto& panel = *Scenes().Root()->GetAllInChildren<table::PlayerShortCutPanelScript>().at(0);
  const auto& shortCut = Scenes().Root()->Context().Resolve<table::IPlayerShortCut>();
  panel.playerShortCutShadowButton = nullptr;
  panel.btnExpendReduce = nullptr;
  player().Tap("Player2");
  player().RunFor(1s);
  player().Tap("PlayerShortCut/Content/Slide/Panel/Close");
  player().RunFor(1s);
  EXPECT_TRUE(shortCut.IsOpen());
  player().Back();
  player().WaitGone("PlayerShortCut");
  EXPECT_FALSE(shortCut.IsOpen());
  player().Tap("Player2");
  player().RunFor(1s);
  player().Tap("PlayerShortCut/Content/Slide/Panel/Mute");
  player().WaitGone("PlayerShortCut");
  EXPECT_FALSE(shortCut.IsOpen());
}

// A tap on another player while the first one's friends are still on their way shows the second one; the end of the
// first menu, later, neither closes the panel nor takes its back key away.
TEST_F(ChatJourney, ASecondPlayerTappedWhileTheFirstLoadsKeepsThePanel) {
  const auto& shortCut = Scenes().Root()->Context().Resolve<table::IPlayerShortCut>();
  Do("standin stall GetFriends 1 3");
  player().Tap("Player1");
  player().RunFor(0.5s);
  EXPECT_TRUE(shortCut.IsOpen());
  EXPECT_FALSE(player().Sees("PlayerShortCut/Content/Slide/Panel"));
  player().Tap("Player2");
  player().RunFor(4s);
  EXPECT_TRUE(shortCut.IsOpen());
  EXPECT_EQ(player().Read("PlayerShortCut/Content/Slide/Panel/Name"), "Inès");
  player().Back();
  player().WaitGone("PlayerShortCut");
  EXPECT_FALSE(shortCut.IsOpen());
}

TEST_F(ChatJourney, APlayerIsReportedOnceAnHour) {
  TapAll({"Player1", "Report"});
  Look("question");
  player().Tap("Yes");
  player().Wait("Thank you. We will look into it.");
  TapAll({"PopupNotification", "Player1", "Report"});
  player().Wait("You have just reported this player.");
  player().Tap("PopupNotification");
  TapAll({"Player2", "Report"});
  player().Wait("Yes");
}

TEST_F(ChatJourney, TheHistoryShowsTagsAsTypedAndSendsPhrasesByTheirId) {
  Node& table = *Scenes().Root()->Find("Table");
  auto& gameModel = Scenes().Root()->Context().Resolve<game::GameLogicScript>();
  auto& history = Instantiate(
      [&table, &gameModel]() -> auto& { return table::BuildChatHistory(*Scenes().Root(), gameModel, &table); });
  auto& chat = *Scenes().Root()->GetAllInChildren<table::ChatPanelScript>().at(0);
  history.MaximumMessages = 2;
  const auto lines = [&] {
    std::vector<std::string> texts;
    for (const Text* line : history.ChatItemsContainer->GetAllInChildren<Text>()) texts.push_back(line->GetText());
    return texts;
  };

  Do("standin say 1 </color><br>:)>_<");
  player().WaitUntil("a line", [&] { return !lines().empty(); });
  EXPECT_THAT(lines(), ElementsAre(AllOf(StartsWith("<sprite index=0 color=#"),
                                         EndsWith(" : <lt>/color><lt>br><sprite=11><sprite=6>"))));
  EXPECT_EQ(Scenes().Root()->Context().Resolve<table::TableViews>().buttons->missedMessagesText->GetText(), "1");
  // A line break that a player sent stays one.
  protocol::UserMessageNotification twoLines;
  twoLines.Uid = (*std::ranges::find_if(gameModel.PlayerPanelList, [&](const auto& panel) {
                   return !panel->UserId().empty() && panel->UserId() != gameModel.Uid;
                 }))->UserId();
  twoLines.Msg = "two\nlines";
  history.AddUserMessageNotification(twoLines);
  EXPECT_THAT(lines().back(), EndsWith(" : two\nlines"));
  // The field shows with the side.
  EXPECT_FALSE(history.RichTextInputManager->GetNode().IsActiveSelf());

  // The side follows what the chat panel tells; the phrases count once they are known.
  // The side takes the right 30% of the screen from the table, which is drawn and hit only in the rest.
  const auto reached = [&] {
    const Graphic* hit = HitTest(CollectDrawList(), TheScreen().Size() * Vec2{0.85f, 0.5f});
    return !hit                                        ? ""
           : hit->GetNode().IsUnder(history.GetNode()) ? "history"
           : hit->GetNode().IsUnder(table)             ? "table"
                                                       : "";
  };
  const auto tableShownUpTo = [&] {
    float right = 0;
    for (const DrawItem& item : CollectDrawList()) {
      if (item.graphic->GetNode().IsUnder(table)) right = std::max(right, item.clip.max.x / TheScreen().Size().x);
    }
    return right;
  };
  EXPECT_STREQ(reached(), "table");
  EXPECT_FLOAT_EQ(tableShownUpTo(), 1);
  chat.Subject<table::InGameChatPanelVisible>::OnNext({.Visible = true});
  EXPECT_TRUE(history.ChatSafeCanvasRoot->IsActiveSelf());
  EXPECT_FLOAT_EQ(history.MainCamera->Viewport().width, 0.7f);
  EXPECT_FLOAT_EQ(history.ChatCamera->Viewport().x, 0.7f);
  player().Frames(1);
  EXPECT_STREQ(reached(), "history");
  EXPECT_FLOAT_EQ(tableShownUpTo(), 0.7f);
  EXPECT_FLOAT_EQ(table.WorldBounds().max.x / TheScreen().Size().x, 0.7f);
  player().Type("well PLAYED!\n");
  player().RunFor(500ms);
  // A phrase without a text sends nothing in its key's place.
  lobby::GameOptions options;
  options.ChatMessagesIds = {999, 3};
  chat.Subject<lobby::GameOptions>::OnNext(options);
  for (const char* text : {"well PLAYED!\n", "chat_message_999\n", "Hi there\n"}) {
    player().Type(text);
    player().RunFor(500ms);
  }
  player().Tap("Smiley11");
  EXPECT_EQ(history.RichTextInputManager->GetText(), ":)");
  // A blank text is no message: it stays as typed, and nothing is sent.
  history.RichTextInputManager->SetText("");
  player().Type(" \n");
  player().RunFor(500ms);
  EXPECT_EQ(history.RichTextInputManager->GetText(), " ");
  Look("history");
  EXPECT_THAT(Messages("PredefinedUserMessage"), SizeIs(1));
  ASSERT_THAT(Messages("UserMessage"), SizeIs(3));
  EXPECT_EQ(Messages("UserMessage").front()["Msg"], Json("well PLAYED!"));
  EXPECT_EQ(Messages("UserMessage").at(1)["Msg"], Json("chat_message_999"));
  EXPECT_THAT(lines(), ElementsAre(EndsWith(" : chat_message_999"), EndsWith(" : Hi there")));
  EXPECT_TRUE(WasLogged("The phrase 999 has no text"));
  // The lines gather at the bottom of a list as high as the side.
  EXPECT_GE(history.ChatItemsContainer->Size().y, history.ChatScrollListRoot->Size().y);

  // On a table narrower than 4:3 both canvases follow the width, and the side keeps a layout 640 units high between a
  // band above and one below; on a wider one they follow the height, and the bands go.
  const auto bands = [&] {
    return std::vector{history.ChatSafeMarginTopRoot->Size().y, history.ChatSafeMarginBottomRoot->Size().y};
  };
  const auto matches = [&] {
    return std::vector{history.MainSafeCanvasScaler->MatchWidthOrHeight(),
                       history.ChatSafeCanvasScaler->MatchWidthOrHeight()};
  };
  TheScreen().Resize({2000, 720});
  player().Frames(2);
  EXPECT_THAT(matches(), Each(1.f));
  EXPECT_THAT(bands(), Each(0.f));
  EXPECT_FLOAT_EQ(history.ChatSafeCanvasRoot->Size().y, 640);
  TheScreen().Resize({900, 900});
  player().Frames(2);
  EXPECT_THAT(matches(), Each(0.f));
  const float band = (history.ChatSafeCanvasRoot->Size().y - 640) * 0.5f;
  EXPECT_GT(band, 0);
  EXPECT_THAT(bands(), Each(FloatEq(band)));
  EXPECT_FLOAT_EQ(history.ChatSafePanelRoot->ExtraSize().y, -band);

  chat.Subject<table::InGameChatPanelVisible>::OnNext({.Visible = false});
  EXPECT_FALSE(history.ChatSafeCanvasRoot->IsActiveSelf());
  EXPECT_FLOAT_EQ(history.MainCamera->Viewport().width, 1);
  EXPECT_FLOAT_EQ(history.ChatCamera->Viewport().x, 0);
  player().Frames(1);
  EXPECT_STREQ(reached(), "table");
  EXPECT_FLOAT_EQ(tableShownUpTo(), 1);
}

}  // namespace
}  // namespace zedivi
