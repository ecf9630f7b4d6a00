#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/scene/scenes.h"
#include "foundation/session/const.h"
#include "journeys/table_journey.h"
#include "support/id_wiring.h"
#include "ui/screen_host.h"

// Every view and object that the lobby and the table reach by id, their late screens built too, is one bound object,
// and an id in the form of a path is the path of its node or a constant written once.

namespace zedivi {
namespace {

/// How many times each quoted text is written in the game's sources, and how many of those define a constant.
class QuotedTexts {
 public:
  QuotedTexts() {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZEDIVI_SOURCES)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path());
      for (std::string line; std::getline(file, line);) Read(line);
    }
  }

  bool WrittenOnceAsConstant(const std::string& text) const {
    const auto found = counts_.find(text);
    return found != counts_.end() && found->second.written == 1 && found->second.constants == 1;
  }

 private:
  struct Count {
    int written = 0;
    int constants = 0;
  };

  void Read(const std::string& line) {
    // A constant's definition may go on over several lines, as a list of ids does.
    if (line.find("constexpr ") != std::string::npos) inConstant_ = true;
    const bool constant = inConstant_;
    if (line.find(';') != std::string::npos) inConstant_ = false;
    for (size_t open = line.find('"'); open != std::string::npos; open = line.find('"', open)) {
      const size_t close = line.find('"', open + 1);
      if (close == std::string::npos) break;
      Count& count = counts_[line.substr(open + 1, close - open - 1)];
      ++count.written;
      count.constants += constant;
      open = close + 1;
    }
  }

  std::map<std::string, Count> counts_;
  bool inConstant_ = false;
};

class ViewIdsJourney : public TableJourney {
 protected:
  /// Builds every late screen and panel of that scene as soon as it has loaded.
  void BuildEveryLateOf(int scene) {
    driver->starting.Connect(hook_, [this, scene] {
      Scenes().sceneLoaded.Connect(hook_, [scene](int index) {
        if (index == scene) Scenes().Root()->Context().Resolve<ui::ScreenHost>().BuildEveryLate();
      });
    });
  }

  void ExpectEveryIdNamesOneObject() {
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    ASSERT_GT(lookups_.lookups.size(), 100u);
    static const QuotedTexts sources;
    EXPECT_THAT(IdWiringFaults(*Scenes().Root(), lookups_,
                               [&](const std::string& id) { return sources.WrittenOnceAsConstant(id); }),
                testing::IsEmpty());
  }

  void TearDown() override {
    hook_.End();
    TableJourney::TearDown();
  }

 private:
  IdLookups lookups_;
  Lifetime hook_;
};

TEST_F(ViewIdsJourney, EveryIdOfTheLobbyAndItsLateScreensNamesOneObject) {
  Prepare({.online = true});
  Do("standin player tutorialsSeen [1,2,6]");
  for (const char* line : {"club newcomers 42 president", "chat seed 42 5"}) Do(std::string("standin ") + line);
  BuildEveryLateOf(Const::LevelLobby);
  Start();
  PlayAsGuest();
  WaitForChooser();
  player().RunFor(3s);
  // The club's own screens fill their rows once shown.
  for (const char* target : {"Burger", "Online/Clubs", "ActionsButton"}) player().Tap(target);
  player().RunFor(3s);
  ExpectEveryIdNamesOneObject();
}

// The table's own panels, the players' profiles among them, are built as it loads; online, the best club shows on the
// felt and each member's club on their panel.
TEST_F(ViewIdsJourney, EveryIdOfTheOnlineTableNamesOneObject) {
  Prepare({.online = true});
  BuildEveryLateOf(Const::LevelInGame);
  Start();
  Do("goto lobby");
  SitDown("Zedivi");
  player().Tap("Play");
  WaitForOwnCard();
  player().RunFor(2s);
  ExpectEveryIdNamesOneObject();
}

TEST_F(ViewIdsJourney, EveryIdOfTheOfflineTableNamesOneObject) {
  Prepare();
  BuildEveryLateOf(Const::LevelInGame);
  Start();
  SitDown("Zedivi");
  player().Tap("Play");
  WaitForOwnCard();
  player().RunFor(2s);
  ExpectEveryIdNamesOneObject();
}

}  // namespace
}  // namespace zedivi
