#include <set>

#include "animbind/chat_club_animator.h"
#include "clubs/chat_section/chat_list.h"
#include "clubs/journal/journal_list.h"
#include "clubs/members/role_icons.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "journeys/journey.h"
#include "standin/stand_in.h"

namespace zedivi {
namespace {

constexpr char kClose[] = "Clubs/TopMenu/Header/CloseButton";
constexpr char kChatBadge[] = "ChatButton/Badge/Count";
using ChatView = clubs::chat_section::ChatBubbleExposer;

/// A Member of "Les As" in the club's chat.
class ClubChatJourney : public Journey {
 protected:
  void Launch(std::initializer_list<std::string> scenario = {}, drive::DriveOptions options = {}) {
    ReachOnlineLobby(scenario, std::move(options));
    player().RunFor(1s);
  }
  void Post(const std::string& sender, const std::string& text) {
    Do(R"(standin chat group chat_message {"senderId":")" + sender + R"(","content":")" + text + "\"}");
    player().RunFor(200ms);
  }
  void OpenClubs() {
    Journey::OpenClubs();
    player().RunFor(1s);
  }
  void CloseClubs() {
    player().Tap(kClose);
    player().WaitGone(kClose);
  }
  /// The bodies of the chat frames of one kind, in their order.
  std::vector<Json> Frames(const std::string& kind) {
    std::vector<Json> bodies;
    for (const auto& call : driver->StandIn().Calls()) {
      if (call.path == "chat/" + kind) bodies.push_back(call.body);
    }
    return bodies;
  }
  /// The values written to one read marker, in their order.
  std::vector<std::string> Written(const std::string& key = "lastReadChatMessageTimestamp") {
    std::vector<std::string> values;
    for (const Json& body : Frames("received 8")) {
      if (body["items"][0]["key"].ToText() == key) values.push_back(body["items"][0]["value"].ToText().value_or(""));
    }
    return values;
  }
  /// The journal's entries, scrolled through from the top: "title | description", and "(avatar)" for those that show
  /// their player's avatar.
  std::vector<std::string> Journal() {
    std::vector<std::string> entries;
    std::set<std::string> seen;
    for (int stale = 0, drags = 0; stale < 2 && drags < 60; ++drags) {
      std::vector<drive::SeenNode> titles;
      for (const auto& node : player().Screen()) {
        if (node.path.ends_with("DiaryBubble/TitleText")) titles.push_back(node);
      }
      std::ranges::sort(titles, {}, [](const drive::SeenNode& node) { return node.rect.min.y; });
      bool added = false;
      for (const auto& title : titles) {
        Node& bubble = *title.node->Parent();
        const std::string date = bubble.Find("DateText")->Get<Text>()->GetText();
        std::string entry = title.text + " | " + bubble.Find("MessageText")->Get<Text>()->GetText();
        if (bubble.Find("AvatarButton")->IsActiveSelf()) entry += " (avatar)";
        if (seen.insert(entry + date).second) {
          entries.push_back(entry);
          added = true;
        }
      }
      stale = added ? 0 : stale + 1;
      // Slowly, so that the list does not fling past an entry.
      player().DragBy("Diary", {0, -150}, 40);
      player().RunFor(1s);
    }
    return entries;
  }
  /// The bubble that shows this text.
  Node& Bubble(const std::string& content) {
    for (const auto& seen : player().Screen()) {
      if (seen.path.ends_with("/BackgroundImage/MessageText") && seen.text == content) return *seen.node->Parent();
    }
    throw drive::PlayerError("No bubble shows " + content);
  }
  static const Text& Part(Node& bubble, const char* name) { return *bubble.Find(name)->Get<Text>(); }
  static bool Shows(Node& bubble, const char* name) { return bubble.Find(name)->IsActiveSelf(); }
  /// The bubble's sender is shown present.
  static bool Online(Node& bubble) { return bubble.Parent()->Get<ChatView>()->IsOnline(); }
  static const Sprite& RoleMark(Node& bubble) { return bubble.Find("RoleImage")->Get<Image>()->GetSprite(); }
  /// The chat views whose avatars are active, whatever those views show now.
  size_t ActiveAvatars() {
    size_t count = 0;
    for (const auto& seen : player().Screen()) {
      if (!seen.path.ends_with("/Chat/Feed/Messages")) continue;
      for (ChatView* view : seen.node->GetAllInChildren<ChatView>()) {
        count += view->GetNode().Find("BackgroundImage/AvatarImage")->IsActiveInHierarchy();
      }
    }
    return count;
  }
  /// Where a node is in sight, in pixels.
  Rect Sight(const std::string& path) {
    for (const auto& seen : player().Screen()) {
      if (seen.path.ends_with(path)) return seen.rect;
    }
    throw drive::PlayerError("Nothing in sight at " + path);
  }
  /// The lines in sight, from the top.
  std::vector<std::string> Contents() { return TextsInSight(player(), "", "/BackgroundImage/MessageText"); }
};

TEST_F(ClubChatJourney, UnreadLinesAreCountedAndMarkedUntilTheChatOpens) {
  Launch();
  Post("1001", "Bonjour");
  OpenClubs();
  Stage("one line");
  const std::vector<std::string> first = Written();
  ASSERT_EQ(first.size(), 2u);
  // Nothing was ever read: the mark sits above the first line.
  EXPECT_EQ(first[0], "0");
  EXPECT_TRUE(player().Sees("New messages"));

  // Lines that come while another tab is open are counted on the chat tab.
  player().Tap("MembersButton");
  player().RunFor(1s);
  Post("1002", "On joue ce soir ?");
  Post("1001", "<color=red>Oui</color> [url=x]ici[/url]");
  EXPECT_EQ(player().Read(kChatBadge), "2");
  player().Tap("ChatButton");
  player().RunFor(1s);
  Stage("two unread");
  EXPECT_TRUE(player().Sees("New messages"));
  EXPECT_FALSE(player().Sees(kChatBadge));
  const std::vector<std::string> second = Written();
  ASSERT_EQ(second.size(), 4u);
  // The old reference first, then the newest line's time.
  EXPECT_EQ(second[2], first[1]);
  EXPECT_GT(second[3], second[2]);
  // Another player's markup shows as typed.
  EXPECT_THAT(Contents(), testing::Contains("<color=red>Oui</color> [url=x]ici[/url]"));
  CloseClubs();

  Post("1002", "Alors ?");
  EXPECT_EQ(player().Read("TopMenu/Buttons/Burger/Badge/Count"), "1");
  OpenClubs();
  EXPECT_TRUE(player().Sees("New messages"));
  CloseClubs();
  // Reopened with nothing new: the newest time again, and no mark.
  OpenClubs();
  EXPECT_FALSE(player().Sees("New messages"));
  EXPECT_EQ(Written().back(), Written()[Written().size() - 2]);
}

TEST_F(ClubChatJourney, TheChatComesInWithItsTabAndTheClubsPartAndGoesWithThem) {
  Launch();
  Post("1001", "Bonjour");
  OpenClubs();
  Node& chat = *player().Wait("Chat/Feed/Messages").Parent()->Parent();
  auto& panel = *chat.Get<animbind::ChatClubAnimatorReceiver>();
  const auto shown = [&](const std::string& step) {
    player().RunFor(1s);
    EXPECT_TRUE(panel.activeGet()) << step;
    EXPECT_THAT(Contents(), testing::ElementsAre("Bonjour")) << step;
  };
  shown("opened");
  player().Tap("Clubs/TopMenu/Tabs/MembersButton");
  player().RunFor(1s);
  EXPECT_FALSE(panel.activeGet());
  player().Tap("Clubs/TopMenu/Tabs/ChatButton");
  shown("back from the members");
  // Another section of the clubs screen, and back to the club: the chat comes back as it was.
  player().Tap("Clubs/TopMenu/Tabs/SearchButton");
  player().RunFor(1s);
  EXPECT_FALSE(panel.activeGet());
  EXPECT_FALSE(player().Sees("Chat/Feed/Messages"));
  player().Tap("Clubs/TopMenu/Tabs/ChatButton");
  shown("back from the search");
  CloseClubs();
  OpenClubs();
  shown("reopened");
}

TEST_F(ClubChatJourney, TheChatAndTheMembersTellTheClubsLifeOnTheSameDays) {
  Launch({"chat seed 42 12"});
  Post("1001", "Bonjour");
  OpenClubs();
  // The club's last days end today, when its members last connected: the seeded days lead up to the line just posted.
  const std::vector<std::string> days = TextsInSight(player(), "", "/SeparatorText");
  ASSERT_FALSE(days.empty());
  EXPECT_EQ(days.back(), "Monday 02 March");
  player().Tap("MembersButton");
  player().RunFor(1s);
  EXPECT_THAT(TextsInSight(player(), "", "/LastConnected"), testing::Contains("3/2/2026"));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ClubChatJourney, AValidatedTextLeavesCutAndItsEchoShowsOnTheRight) {
  Launch({"club config maxcml 250"}, {.locale = "fr_FR"});
  OpenClubs();
  // An empty chat shows no avatar of the views that wait in the list.
  EXPECT_EQ(ActiveAvatars(), 0u);
  player().Tap("MessageInput");
  player().Type("Bonsoir à tous 🎉\n");
  player().RunFor(1s);
  Stage("sent");
  const std::vector<Json> sent = Frames("received 3");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["groupId"].ToText(), "42");
  EXPECT_EQ(sent[0]["content"].ToText(), "Bonsoir à tous 🎉");
  EXPECT_THAT(Contents(), testing::ElementsAre("Bonsoir à tous 🎉"));
  // The player's own bubble shows no avatar, nor presence.
  EXPECT_EQ(ActiveAvatars(), 0u);
  EXPECT_EQ(player().Read("MessageInput"), "Écrire à votre club…");

  // Cut to the configuration's length, one unit shorter where the last would split a pair.
  player().Tap("MessageInput");
  player().Type(std::string(249, 'a') + "🎉" + std::string(50, 'b') + "\n");
  player().RunFor(1s);
  EXPECT_EQ(Frames("received 3").back()["content"].ToText(), std::string(249, 'a'));

  // An empty field at the end of an edit sends an empty text, which the server refuses; nothing shows.
  player().Tap("MessageInput");
  player().Type("\n");
  player().RunFor(1s);
  EXPECT_EQ(Frames("received 3").size(), 3u);
  EXPECT_EQ(Frames("received 3").back()["content"].ToText(), "");
  EXPECT_EQ(Frames("sent -5").size(), 1u);
  EXPECT_EQ(Contents().size(), 2u);
}

TEST_F(ClubChatJourney, LinesThatComeWhileTheChatIsOpenAreReadEvenWhenItOpenedEmpty) {
  Launch();
  OpenClubs();
  // The chat opens with no line at all; the player's own line and an answer are read as they come.
  player().Tap("MessageInput");
  player().Type("Salut\n");
  player().RunFor(1s);
  Post("1001", "Salut toi");
  Stage("own line in an open chat");
  EXPECT_THAT(Contents(), testing::ElementsAre("Salut", "Salut toi"));
  EXPECT_FALSE(player().Sees(kChatBadge));
  ASSERT_FALSE(Written().empty());
  CloseClubs();
  EXPECT_FALSE(player().Sees("TopMenu/Buttons/Burger/Badge/Count"));
  // Reopened, nothing is new.
  OpenClubs();
  EXPECT_FALSE(player().Sees("New messages"));
}

TEST_F(ClubChatJourney, TheStaffPinsAndRemovesTheNewsThatEveryMemberSees) {
  Launch({"club newcomers 42 member"});
  Do(R"(standin chat group sticky_news_deleted {"deleterId":1001})");
  Do(R"(standin chat group sticky_news_updated {"senderId":1001,"content":"Tournoi <b>samedi</b>"})");
  Post("1001", "Bonjour");
  OpenClubs();
  Stage("member");
  EXPECT_EQ(player().Read("StickyNews/Text"), "Tournoi <b>samedi</b>");
  // The lines scroll below the pinned news, never under it.
  EXPECT_GE(Sight("/Chat/Feed/Messages").min.y, Sight("StickyNews/Text").max.y);
  EXPECT_FALSE(player().Sees("StickyNewsInput"));
  EXPECT_FALSE(player().Sees("StickyNewsDeleteButton"));

  // Promoted, the player gets the controls.
  Do("standin club member 5001 assistant");
  Do(R"(standin chat group member_promoted {"clubId":42,"promoterId":1001,"promotedId":5001,"targetRole":2})");
  player().RunFor(1s);
  player().Tap("StickyNewsInput");
  player().Type("ab");
  player().Tap("StickyNewsSubmitButton");
  player().RunFor(1s);
  // Under the minimum: no call, the field cleared.
  EXPECT_EQ(Calls("UpdateStickyNews"), 0u);
  player().Tap("StickyNewsInput");
  player().Type("Entraînement jeudi");
  player().Tap("StickyNewsSubmitButton");
  player().RunFor(1s);
  Stage("pinned");
  EXPECT_EQ(Calls("UpdateStickyNews"), 1u);
  EXPECT_EQ(player().Read("StickyNews/Text"), "Entraînement jeudi");
  // The staff's controls lie between the news and the lines, over neither.
  EXPECT_GE(Sight("StickyNewsInput").min.y, Sight("StickyNews/Text").max.y);
  EXPECT_GE(Sight("/Chat/Feed/Messages").min.y, Sight("StickyNewsInput").max.y);

  player().Tap("StickyNewsDeleteButton");
  player().Tap("No");
  player().RunFor(500ms);
  EXPECT_EQ(Calls("DeleteStickyNews"), 0u);
  EXPECT_TRUE(player().Sees("StickyNews/Text"));
  player().Tap("StickyNewsDeleteButton");
  Stage("removal asked");
  player().Tap("Yes");
  player().RunFor(1s);
  EXPECT_EQ(Calls("DeleteStickyNews"), 1u);
  EXPECT_FALSE(player().Sees("StickyNews/Text"));
  EXPECT_GE(Sight("/Chat/Feed/Messages").min.y, Sight("StickyNewsInput").max.y);
}

TEST_F(ClubChatJourney, TheJournalCountsTheClubsEventsAndSumsItsBoosters) {
  Launch({"club booster 1001 10 3600 collective", "club booster 1002 25 7200 collective"}, {.locale = "fr_FR"});
  OpenClubs();
  Do(R"(standin chat group member_joined {"clubId":42,"memberId":1003})");
  Do(R"(standin chat group club_description_updated {"clubId":42,"updaterId":1001,"description":"x"})");
  // A personal booster and a chat line are no journal entries.
  Do(R"(standin chat group booster_purchased {"clubId":42,"purchaserId":1001,"boosterType":1,"boosterDuration":60,)"
     R"("boosterBonusPercent":5})");
  Post("1001", "Salut");
  player().RunFor(500ms);
  EXPECT_EQ(player().Read("ActionsButton/Badge/Count"), "2");
  player().Tap("ActionsButton");
  player().RunFor(1s);
  Stage("journal");
  EXPECT_FALSE(player().Sees("ActionsButton/Badge/Count"));
  EXPECT_EQ(Written("lastDiaryChatMessageTimestamp").size(), 1u);
  // 10 and 25 % make 1.35, with the decimals that the language writes.
  EXPECT_EQ(player().Read("Boosters/Infos"), "Boosters du club : ×1,35");
  EXPECT_TRUE(player().Sees("Boosters/Infos/Countdown"));

  // An entry that comes while the journal is open is seen at once.
  Do(R"(standin chat group member_left {"clubId":42,"memberId":1003})");
  player().RunFor(500ms);
  EXPECT_FALSE(player().Sees("ActionsButton/Badge/Count"));
  EXPECT_EQ(Written("lastDiaryChatMessageTimestamp").size(), 2u);
}

TEST_F(ClubChatJourney, TheJournalTellsTheClubsPastWithNamesNumbersAndPictures) {
  for (const char* locale : {"en_US", "fr_FR"}) {
    SCOPED_TRACE(locale);
    Launch({"chat seed 42 12"}, {.locale = locale});
    // Neither a personal booster, a removal for want of a licence, nor a chat line is an entry.
    Do(R"(standin chat group booster_purchased {"clubId":42,"purchaserId":1003,"boosterType":1,)"
       R"("boosterDuration":5399,"boosterBonusPercent":5})");
    Do(R"(standin chat group member_kicked_by_licence_update {"clubId":42,"kickedId":1004,"customMessage":""})");
    Post("1001", "Salut");
    OpenClubs();
    player().Tap("ActionsButton");
    player().RunFor(2s);
    Stage(std::string("journal ") + locale);
    const std::vector<std::string> entries = Journal();
    EXPECT_EQ(entries.size(), 24u);
    // Titles and descriptions are white, dates grey; an avatar takes taps, a picture has none to take.
    for (const auto& seen : player().Screen()) {
      if (!seen.path.ends_with("DiaryBubble/TitleText")) continue;
      Node& bubble = *seen.node->Parent();
      EXPECT_EQ(bubble.Get<clubs::journal::DiaryBubbleExposer>()->AvatarInteractable(),
                bubble.Find("AvatarButton")->IsActiveSelf());
      EXPECT_EQ(Part(bubble, "TitleText").GetColor(), kWhite);
      EXPECT_EQ(Part(bubble, "MessageText").GetColor(), kWhite);
      EXPECT_EQ(Part(bubble, "DateText").GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    }
    const bool english = std::string(locale) == "en_US";
    const auto has = [&](const std::string& entry) { EXPECT_THAT(entries, testing::Contains(entry)); };
    if (english) {
      has("Announcement pinned | Hugo pinned an announcement for the club. (avatar)");
      has("Club booster | Hugo started a booster: +10 % points for 2 h.");
      has("Ranking period over | The club finished 11th with 12,345 points.");
      has("Promotion | Camille made Hugo Deputy. (avatar)");
      has("Member excluded | Camille excluded Marie-Antoinette from the club. (avatar)");
      has("Joining changed by the team | The game's team opened the club to everyone.");
    } else {
      has("Annonce épinglée | Hugo a épinglé une annonce pour le club. (avatar)");
      has("Booster du club | Hugo a lancé un booster : +10\u00a0% de points pendant 2 h.");
      has("Fin de la période de classement | Le club termine 11ème avec 12\u00a0345 points.");
      has("Nouveau membre | Léa a rejoint le club. Bienvenue ! (avatar)");
    }
    // An entry's avatar opens that player's profile; a picture takes no tap.
    if (english) {
      player().Tap("DiaryBubble/AvatarButton");
      player().Wait("PlayerProfileOther/Top/Close");
      Stage("profile from the journal");
      player().Tap("PlayerProfileOther/Top/Close");
      player().WaitGone("PlayerProfileOther/Top/Close");
    }
    // A former member's name comes after the entry was drawn.
    has(english ? "Member left | Guest 1012 left the club. (avatar)"
                : "Départ | Invité 1012 a quitté le club. (avatar)");
    driver.reset();
  }
}

TEST_F(ClubChatJourney, LeavingTheClubEmptiesTheChatAndTheJournalAndTheNextClubFillsThem) {
  Launch({"chat seed 42 12", "chat seed 99 2"});
  OpenClubs();
  EXPECT_FALSE(Contents().empty());
  EXPECT_TRUE(player().Sees("StickyNews/Text"));
  player().Tap("ActionsButton");
  player().RunFor(1s);
  EXPECT_FALSE(Journal().empty());

  // Kicked while the screen is open: everything of the club goes.
  Do("standin club leave");
  Do(R"(standin chat user user_kicked_from_club {"userId":5001,"clubId":42,"kickerId":1001})");
  player().RunFor(1s);
  Stage("kicked");
  player().Tap("PopupNotification");
  CloseClubs();

  // In another club, its own past fills both anew, and nothing of the first is left.
  Do("standin club join 99 member");
  Do(R"(standin chat user club_join_request_accepted {"clubId":99})");
  player().Tap("PopupNotification");
  player().RunFor(2s);
  OpenClubs();
  Stage("new club");
  EXPECT_EQ(Contents().size(), 2u);
  EXPECT_TRUE(player().Sees("StickyNews/Text"));
  player().Tap("ActionsButton");
  player().RunFor(1s);
  EXPECT_EQ(Journal().size(), 24u);
}

TEST_F(ClubChatJourney, BubblesFollowTheSendersRolePresenceAndName) {
  Launch({"chat seed 42 200"});
  OpenClubs();
  Stage("200 lines");
  // The newest of the past lines is at the bottom.
  ASSERT_FALSE(Contents().empty());
  EXPECT_EQ(Contents().back(), "Bonne nuit le club 🌙");
  Post("1003", "Coucou");
  Post("x1", "Qui suis-je ?");
  player().RunFor(1s);
  Stage("live lines");
  Node* lea = &Bubble("Coucou");
  EXPECT_EQ(Part(*lea, "NameText").GetText(), "Léa");
  EXPECT_TRUE(Shows(*lea, "AvatarImage"));
  EXPECT_FALSE(Shows(*lea, "RoleImage"));
  EXPECT_FALSE(Online(*lea));

  // Presence comes and goes.
  Do("standin chat online 1003 on");
  player().RunFor(500ms);
  EXPECT_TRUE(Online(Bubble("Coucou")));
  Do("standin chat online 1003 off");
  player().RunFor(500ms);
  EXPECT_FALSE(Online(Bubble("Coucou")));

  // Promoted, the sender's bubbles take the assistant's mark within a second; excluded, the former member's look.
  Do("standin club member 1003 assistant");
  Do(R"(standin chat group member_promoted {"clubId":42,"promoterId":1001,"promotedId":1003,"targetRole":2})");
  player().RunFor(1200ms);
  lea = &Bubble("Coucou");
  EXPECT_TRUE(Shows(*lea, "RoleImage"));
  EXPECT_EQ(RoleMark(*lea), FindSprite("clubs/role_assistant"));
  Do(R"(standin chat group member_kicked {"clubId":42,"kickerId":1001,"kickedId":1003})");
  player().RunFor(1200ms);
  Stage("kicked");
  lea = &Bubble("Coucou");
  EXPECT_EQ(RoleMark(*lea), FindSprite("clubs/role_not_a_member"));
  EXPECT_EQ(Part(*lea, "NameText").GetColor(), clubs::GetRoleColor(clubs::Role::NotAMember));

  // A sender id that is no number is an unknown player, with no mark.
  Node& unknown = Bubble("Qui suis-je ?");
  EXPECT_EQ(Part(unknown, "NameText").GetText(), "Player");
  EXPECT_FALSE(Shows(unknown, "RoleImage"));
}

TEST_F(ClubChatJourney, ScrolledUpANewLineMovesNothingAndBackAtTheBottomNewLinesPush) {
  Launch({"chat seed 42 40"}, {.size = {800, 360}, .locale = "fr_FR"});
  OpenClubs();
  const std::vector<std::string> newest = Contents();
  ASSERT_FALSE(newest.empty());
  // Slowly, so that the list does not fling back.
  player().DragBy("Chat/Feed/Messages", {0, 150}, 40);
  // Until the list has coasted to rest.
  player().RunFor(4s);
  Stage("scrolled up");
  const std::vector<std::string> older = Contents();
  ASSERT_NE(older, newest);
  const Rect place = Sight("/BackgroundImage/MessageText");

  Post("1002", "Quelqu'un est là ?");
  player().RunFor(1s);
  EXPECT_EQ(Contents(), older) << "what the player reads stays in sight";
  EXPECT_EQ(Sight("/BackgroundImage/MessageText"), place) << "and where it was";

  for (int drag = 0; drag < 4; ++drag) player().DragBy("Chat/Feed/Messages", {0, -200}, 20);
  player().RunFor(2s);
  ASSERT_EQ(Contents().back(), "Quelqu'un est là ?") << "the newest line, at the bottom";
  Post("1003", "Me voilà 🎉");
  player().RunFor(1s);
  Stage("pushed");
  const std::vector<std::string> pushed = Contents();
  ASSERT_GE(pushed.size(), 2u);
  EXPECT_EQ(pushed.back(), "Me voilà 🎉");
  EXPECT_EQ(pushed[pushed.size() - 2], "Quelqu'un est là ?");
}

TEST_F(ClubChatJourney, UnreadableMarkersCountEverythingAndTheChatStaysUsableWhenItsServerFails) {
  Launch({"chat pref 5001 lastReadChatMessageTimestamp abc", "chat pref 5001 lastDiaryChatMessageTimestamp abc",
          "chat seed 42 5"});
  EXPECT_THAT(TakeErrors(),
              testing::IsSupersetOf({"LastReadChatMessageTimestampStream - Impossible parse abc to long",
                                     "LastDiaryChatMessageTimestampStream - Impossible parse abc to long"}));
  // Read as 0: everything is unread until seen.
  // The chat's five lines and the journal's 24 entries.
  EXPECT_EQ(player().Read("TopMenu/Buttons/Burger/Badge/Count"), "29");
  OpenClubs();
  Stage("all unread");
  EXPECT_EQ(player().Read("ActionsButton/Badge/Count"), "24");
  EXPECT_FALSE(player().Sees(kChatBadge));
  const std::vector<std::string> lines = Contents();

  // A tab tapped while another section opens is dropped.
  player().Tap("MembersButton");
  player().Tap("ActionsButton");
  player().RunFor(1s);
  EXPECT_TRUE(player().Sees("Members/Area/Members/List"));
  EXPECT_FALSE(player().Sees("Boosters/Infos"));
  player().Tap("ChatButton");
  player().RunFor(1s);

  // Closed and opened twice: the same lines, each once, and the new-messages mark at most once.
  for (int again = 0; again < 2; ++again) {
    CloseClubs();
    OpenClubs();
    EXPECT_EQ(Contents(), lines);
    EXPECT_LE(std::ranges::count_if(player().Screen(), [](const auto& seen) { return seen.text == "New messages"; }),
              1);
  }
  Stage("reopened");

  // The socket gone, the chat falls silent, and the screen still opens and closes.
  Do("standin chat drop");
  player().RunFor(1s);
  Post("1001", "Personne ?");
  player().RunFor(1s);
  EXPECT_EQ(Contents(), lines);
  CloseClubs();
  OpenClubs();
  CloseClubs();
  EXPECT_THAT(TakeErrors(), testing::Each(testing::Not(testing::StartsWith("Uncaught exception"))));
}

TEST_F(ClubChatJourney, NoStoredMarkersAnswerLeavesTheCountsAtZero) {
  Launch({"chat prefs off", "chat seed 42 5"});
  EXPECT_FALSE(player().Sees(kChatBadge));
  EXPECT_FALSE(player().Sees("ActionsButton/Badge/Count"));
  EXPECT_FALSE(player().Sees("TopMenu/Buttons/Burger/Badge/Count"));
}

}  // namespace
}  // namespace zedivi
