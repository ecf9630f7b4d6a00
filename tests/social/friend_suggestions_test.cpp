/*
 * Checks how answering a friend suggestion changes the list that is left, the stored preference
 * and the order of the callbacks. The fixture fills friendsSuggestionsData by hand with the ids 7,
 * 8 and 7, so each test starts from the same three entries. A test answers one of them and reads
 * back the names that remain.
 */
#include "social/friends/friend_suggestions.h"
#include "engine/io/preferences.h"
#include "support/engine_test.h"

namespace zedivi::social {
namespace {

struct Suggestions : EngineTest {
  Suggestions() {
    auto& root = LoadScene();
    script = &root.AddChild("Suggestions").Add<FriendInvitationsSuggestionsScript>();
    // The id 7 comes twice so that removing one match can be told from removing both.
    for (const char* id : {"7", "8", "7"}) {
      script->friendsSuggestionsData.push_back(Json::Object(
          {{"id", id}, {"name", std::string("Friend ") + id}, {"picture", Json::Object({{"data", Json::Object()}})}}));
    }
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Json& suggestion : script->friendsSuggestionsData) names.push_back(*suggestion["name"].ToText());
    return names;
  }

  FriendInvitationsSuggestionsScript* script = nullptr;
};

TEST_F(Suggestions, AnAnsweredOneIsForgottenOnceAndWhatIsLeftIsStored) {
  // With no entry of id 9 nothing changes, and the preference must not even be written.
  script->RemoveSuggestion("9");
  EXPECT_FALSE(Prefs().Has(FriendInvitationsSuggestionsScript::PreferenceKey));

  // Of two with the same id, the first goes.
  script->RemoveSuggestion("7");
  EXPECT_THAT(Names(), testing::ElementsAre("Friend 8", "Friend 7"));
  const auto stored = Json::TryParse(Prefs().GetString(FriendInvitationsSuggestionsScript::PreferenceKey));
  ASSERT_TRUE(stored && stored->IsArray());
  EXPECT_EQ(stored->Items().size(), 2u);
  EXPECT_EQ((*stored)[0]["name"].ToText(), "Friend 8");
}

TEST_F(Suggestions, ASentOneIsReportedSentThenTheSharingEnds) {
  std::vector<std::string> steps;
  script->facebookSharingCompleted.Connect(owner, [&](const signin::FacebookAPIResult& result) {
    // A sent invitation ends with a plain result: no error, no text and no cancellation.
    EXPECT_TRUE(result.Error.empty() && result.Text.empty() && !result.Cancelled);
    steps.push_back("completed");
  });
  script->SendFacebookInvitation("8", [&](std::string id, bool sent) {
    EXPECT_TRUE(sent);
    steps.push_back("sent " + id);
  });
  EXPECT_THAT(steps, testing::ElementsAre("sent 8", "completed"));
  EXPECT_THAT(Names(), testing::ElementsAre("Friend 7", "Friend 7"));

  // The tab is given the list itself, which it only reads.
  const std::vector<Json>* given = nullptr;
  script->GetSuggestions([&](const std::vector<Json>& list) { given = &list; });
  EXPECT_EQ(given, &script->friendsSuggestionsData);
}

}  // namespace
}  // namespace zedivi::social
