#include "clubs/journal/diary_visitor.h"
#include "engine/scene/scenes.h"
#include "foundation/config/config_asset.h"
#include "standin/stand_in.h"
#include "standin/world.h"
#include "support/engine_test.h"
#include "support/stub_partners.h"
#include "users/users_installer.h"
#include "web/web_installer.h"

namespace zedivi::clubs::journal {
namespace {

using testing::ElementsAre;

/// The visitor over the real user cache, which the stand-in answers.
struct DiaryVisitor : EngineTest {
  struct Requests final : SubjectStream<std::string, chat_section::IChatBubbleUserInfoRequestStream,
                                        chat_section::IChatBubbleUserInfoRequestSetter> {
    void SetChatBubbleUserInfoRequestStream(const std::string& uid) override { OnNext(uid); }
  };

  DiaryVisitor() {
    auto& config = MainConfig();
    config.SetString("BaseWebServiceURL", server.Settings().at("BaseWebServiceURL"));
    config.SetString("uid", me.Uid());
    config.SetString("UserToken", me.token);
    config.SetBool("OnlineMode", true);
    Scenes().BuildProject([&](Node& root) {
      Container& context = root.Context();
      context.BindInstance(config);
      web::WebInstaller::InstallBindings(context);
      context.Bind<StubPartners>().WithoutSelf();
      users::UsersDataInstaller::InstallBindings(context);
      context.Bind<Requests>();
      // The order of these ids is the order of the pictures: the tests compare entries with
      // pictures[0] for the booster, [1] for the licence and [3] for the period.
      for (const char* id : {kSpriteClubBooster, kSpriteClubLicence, kSpriteClubChange, kSpriteClubPeriod}) {
        context.Bind<Sprite>(pictures.emplace_back(Sprite::FromBitmap(Bitmap(1, 1), id))).WithId(id);
      }
      context.Bind<DiaryMessageVisitor>();
    });
    visitor = Scenes().Project().Resolve<IDiaryMessageVisitor>();
    Scenes().Project().Resolve<Requests>().Subscribe(owner, [this](const std::string& uid) { asked.push_back(uid); });
  }

  // The message picks the visitor's overload in Accept. The reference returned is the same object
  // each time, so two results of one test are never separate entries.
  IDiaryMessageVisitor& Visit(const chat::IInnerGroupMessageVisitable& message) {
    message.Accept(*visitor);
    return *visitor;
  }

  // Members are built in this order, before the constructor's body: the account needs the world,
  // the world needs the server, and the body reads settings and token from them.
  standin::StandIn server{host};
  standin::World& world = server.Shared<standin::World>();
  standin::Account& me = world.SignUp("me");
  std::vector<Sprite> pictures;
  Ref<IDiaryMessageVisitor> visitor;
  std::vector<std::string> asked;
};

TEST_F(DiaryVisitor, ABoostersHoursAreWholeAndItsPictureIsTheBoosters) {
  // Hours are cut, not rounded: 3599 s is one second short of an hour and gives 0, and 5399 s,
  // almost an hour and a half, gives 1.
  for (const auto& [seconds, hours] : std::vector<std::pair<int, std::string>>{{3599, "0"}, {5399, "1"}, {7200, "2"}}) {
    chat::BoosterPurchased booster;
    booster.PurchaserId = 1002;
    booster.BoosterDuration = seconds;
    booster.BoosterBonusPercent = 10;
    booster.BoosterType = Booster::Collective;
    const IDiaryMessageVisitor& entry = Visit(booster);
    EXPECT_THAT(entry.Message, testing::HasSubstr("for " + hours + " h.")) << seconds;
    EXPECT_FALSE(entry.IsUserAvatar);
    EXPECT_FALSE(entry.AvatarInteractable);
    EXPECT_EQ(entry.Sprite, pictures[0]);
    EXPECT_EQ(entry.Uid, "1002");
  }
}

TEST_F(DiaryVisitor, AnUnknownPlayerIsAskedForAtEachVisitUntilTheDataArrives) {
  chat::MemberJoined joined;
  joined.MemberId = 1003;
  EXPECT_EQ(Visit(joined).Message, "Player joined the club. Welcome!");
  Visit(joined);
  EXPECT_THAT(asked, ElementsAre("1003", "1003"));
  EXPECT_TRUE(Visit(joined).IsUserAvatar);
  ASSERT_TRUE(RunUntil([&] { return Visit(joined).Message == "Léa joined the club. Welcome!"; }));
  // The visits above, and those made by the awaited condition itself, may all have asked; only a
  // request made after the name's arrival should count.
  asked.clear();
  Visit(joined);
  EXPECT_TRUE(asked.empty());
}

TEST_F(DiaryVisitor, ThePresidentStandsInForTheEntriesThatNameNobody) {
  // Before the members list, the president is 0.
  chat::ClubCoaUpdated arms;
  EXPECT_EQ(Visit(arms).Uid, "0");
  chat::ClubPeriodFinished period;
  // 11 ends in 1 and still takes "th", which a rule on the last digit alone would miss.
  period.Rank = 11;
  period.Score = 12345;
  period.Timestamp = 1'700'000'000;
  // Unlike Timestamp, so that the date checked below shows which of the two was used.
  period.MessageTimestamp = 5;
  visitor->PresidentId = 1001;
  const IDiaryMessageVisitor& entry = Visit(period);
  EXPECT_EQ(entry.Uid, "1001");
  EXPECT_EQ(entry.Message, "The club finished 11th with 12,345 points.");
  // Its date is its own, in seconds.
  EXPECT_EQ(entry.Date, IDiaryMessageVisitor::GetDateFormatFromSeconds(1'700'000'000));
  EXPECT_EQ(entry.Sprite, pictures[3]);

  chat::ClubPrivateStatusUpdatedByAdmin byAdmin;
  byAdmin.IsPrivate = true;
  // The visitor still holds 1001 from the visit before, so an empty Uid shows that this visit
  // replaced it.
  const IDiaryMessageVisitor& admin = Visit(byAdmin);
  EXPECT_EQ(admin.Message, "The game's team made the club private.");
  EXPECT_TRUE(admin.Uid.empty());
  EXPECT_TRUE(admin.Uid2.empty());
  EXPECT_EQ(admin.Sprite, pictures[1]);
}

TEST_F(DiaryVisitor, ADemotionNamesBothPlayersAndTheRole) {
  chat::MemberDemoted demoted;
  demoted.DemotedId = 1003;
  demoted.DemoterId = 1001;
  demoted.TargetRole = Role::Member;
  const IDiaryMessageVisitor& entry = Visit(demoted);
  EXPECT_EQ(entry.Uid, "1003");
  EXPECT_EQ(entry.Uid2, "1001");
  EXPECT_THAT(entry.Message, testing::HasSubstr("is now Member"));
  EXPECT_THROW(Visit(chat::ChatMessage{}), NotImplementedException);
}

}  // namespace
}  // namespace zedivi::clubs::journal
