/*
 * Runs a whole game behind a driver and gives the journeys their shared steps: setting up, signing
 * in, waiting, reading the log and finding nodes on the screen. Prepare builds the driver and its
 * command runner, scenario lines go in through Do, and Start sets the game going. Log lines pass
 * from the driver into two lists: one keeps them for counting and for finding untranslated texts,
 * the other holds unexpected errors until they are taken. TearDown checks both, so a journey that
 * expects errors must take them first.
 */
#include "journeys/journey.h"

#include <cmath>

#include "engine/canvas/screen.h"
#include "engine/canvas/text.h"
#include "engine/scene/scenes.h"
#include "standin/stand_in.h"
#include "ui/theme.h"

namespace zedivi {

void Journey::Prepare(drive::DriveOptions options) {
  SetLogPrinted(std::getenv("ZEDIVI_LOG"));
  driver.emplace(std::move(options));
  // The runner works on the driver, so it is built after it, and TearDown resets it first.
  commands_.emplace(*driver);
}

void Journey::Start(drive::DriveOptions options) {
  Prepare(std::move(options));
  Start();
}

void Journey::TearDown() {
  // A journey may end its game itself to start another; the framework's call after the body then
  // has nothing left to do.
  if (!driver) return;
  driver->Stop();
  // Reads the log one last time, which needs the driver, so the resets come after.
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  // The log outlives a restart, which the texts' own list of missing keys does not.
  std::erase_if(lines_, [](const std::string& line) { return line.find("not found in trad dictionary") == line.npos; });
  EXPECT_THAT(lines_, testing::IsEmpty());
  if (HasFailure()) fmt::print("The seed of this journey was {}\n", driver->Options().seed);
  commands_.reset();
  driver.reset();
}

Json Journey::Do(const std::string& command) {
  Json answer = commands_->Run(command);
  // An answer whose ok is not true ends the journey with the command and its error, so callers
  // need not look at the result.
  if (answer["ok"] != Json(true)) throw drive::PlayerError(command + ": " + answer["error"].ToText().value_or(""));
  return answer;
}

void Journey::WaitForScene(int index) {
  player().WaitUntil(fmt::format("scene {}", index), [index] { return Scenes().CurrentIndex() == index; });
}

void Journey::Stage(const std::string& name) {
  const char* folder = std::getenv("ZEDIVI_SHOTS");
  if (!folder) return;
  const std::string journey = testing::UnitTest::GetInstance()->current_test_info()->name();
  // A parameterized journey's name carries its parameter after a slash: Journey/Rooms at the stage
  // open gives Journey-open.png. Without a slash find returns npos and the whole name is kept.
  player().Shot(std::filesystem::path(folder) / fmt::format("{}-{}.png", journey.substr(0, journey.find('/')), name));
}

void Journey::ExpectUsable() {
  const float pixels = TheScreen().PixelsPerUnit();
  for (const drive::SeenNode& seen : player().Screen()) {
    if (seen.tap && seen.hitSize != Vec2{}) {
      // The shorter side decides: a zone of 200 by 30 counts as 30, measured both in canvas units
      // and in real pixels, since a small screen shrinks the latter. The hundredth allows for
      // rounding.
      const float side = std::min(seen.hitSize.x, seen.hitSize.y);
      EXPECT_GE(side, ui::theme::kTouchTarget - 0.01f) << seen.path;
      EXPECT_GE(side * pixels, ui::theme::kLeastTouchPixels - 0.01f) << seen.path;
    }
    const auto* text = seen.node->Get<Text>();
    if (seen.text.empty() || !text || text->Style().font == Font::Icons) continue;
    EXPECT_GE(seen.textSize, ui::theme::kMinTextSize - 0.01f) << seen.path << ": " << seen.text;
    EXPECT_GE(seen.textSize * pixels, ui::theme::kLeastTextPixels - 0.01f) << seen.path << ": " << seen.text;
    EXPECT_FALSE(seen.textCut) << seen.path << ": " << seen.text;
  }
}

void Journey::ReadLog() {
  // A computer has no store, which its retries of the store's start log every five seconds.
  const bool desktopKits = !driver->Options().online || driver->Options().desktopKits;
  // Each line read is kept whatever its level, so TimesLogged can count warnings too; the errors
  // met on the way wait in errors_ for the next TakeErrors.
  for (const LogLine& line : driver->TakeLog()) {
    lines_.push_back(line.text);
    const bool noStore =
        desktopKits && line.text.find("Purchasing is not available on this computer") != line.text.npos;
    // The special offer reports as errors what a sound start meets: a lobby whose store has not given the products
    // (offline, or not yet), a start that offers nothing, and its first display ever, which finds no earlier one.
    const bool offer =
        line.text.find("Try to show ShopPromotion Popup with error init product") != line.text.npos ||
        line.text.find("Try to show ShopPromotion Popup with no product") != line.text.npos ||
        line.text.find("Impossible to parse Last time show Popup Shop Incentive: \"\"") != line.text.npos;
    // The variants' choice reports, in debug builds, a count of invitations that comes while it is hidden; it keeps
    // the count and shows it once enabled.
    const bool hiddenChoice =
        line.text.find("Try to set notification visible while GameModeAnimator disable") != line.text.npos;
    if (line.level == LogLevel::Error && !noStore && !offer && !hiddenChoice) errors_.push_back(line.text);
  }
}

std::vector<std::string> Journey::TakeErrors() {
  ReadLog();
  return std::exchange(errors_, {});
}

void Journey::PlayAsGuest() {
  for (const char* button : {"Guest", "StayGuest", "Collect"}) player().Tap(button);
}

void Journey::WaitForChooser() {
  player().WaitUntil("the chooser", [&] { return player().CanTap("ZediviTile"); });
}

void Journey::LaunchOnline(const std::vector<std::string>& scenario, drive::DriveOptions options) {
  options.online = true;
  Prepare(std::move(options));
  Do("standin player tutorialsSeen [1,2,6]");
  // The scenario goes in before Start, so that the start's first calls already meet it.
  for (const std::string& line : scenario) Do("standin " + line);
  Start();
}

void Journey::ReachOnlineLobby(const std::vector<std::string>& scenario, drive::DriveOptions options) {
  LaunchOnline(scenario, std::move(options));
  PlayAsGuest();
  WaitForChooser();
}

void Journey::OpenClubs() {
  player().Tap("TopMenu/Buttons/Burger");
  player().Tap("Online/Clubs");
  player().Wait("Clubs/TopMenu/Header/CloseButton");
}

size_t Journey::Calls(const std::string& name) { return driver->StandIn().Calls(name).size(); }

std::vector<int64_t> Journey::SentChannels(const std::string& name) {
  std::vector<int64_t> channels;
  const Json heard = Do("messages");
  for (const Json& message : heard["messages"].Items()) {
    if (message["dir"] == Json("to") && message["name"] == Json(name)) channels.push_back(*message["channel"].ToInt());
  }
  return channels;
}

bool Journey::WasLogged(std::string_view text) { return TimesLogged(text) > 0; }

int Journey::TimesLogged(std::string_view text) {
  ReadLog();
  // Counts lines, not occurrences: a line that holds the text twice adds one.
  return static_cast<int>(
      std::ranges::count_if(lines_, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

std::vector<drive::SeenNode> InSight(const drive::Player& player, std::string_view within, std::string_view ending) {
  std::vector<drive::SeenNode> found;
  for (auto& seen : player.Screen()) {
    if (seen.path.find(within) != std::string::npos && seen.path.ends_with(ending)) found.push_back(std::move(seen));
  }
  std::ranges::sort(found, {}, [](const drive::SeenNode& seen) { return std::pair(seen.rect.min.y, seen.rect.min.x); });
  return found;
}

std::vector<std::string> TextsInSight(const drive::Player& player, std::string_view within, std::string_view ending) {
  std::vector<std::string> texts;
  for (auto& seen : InSight(player, within, ending)) texts.push_back(std::move(seen.text));
  return texts;
}

std::string TextBeside(const drive::Player& player, const drive::SeenNode& seen, std::string_view ending) {
  // A pinned row may stand over the list's rows: the nearest middle is the row's own.
  std::string text;
  // The reach starts at half the row's height and shrinks to the nearest found: for a row 40 high
  // centred at 100, middles at 112 and 104 narrow it from 20 to 12 and then to 4, and the second
  // text wins. With none within reach the text stays empty.
  float nearest = seen.rect.Height() / 2;
  for (const drive::SeenNode& other : InSight(player, "", ending)) {
    const float distance = std::abs(other.rect.Center().y - seen.rect.Center().y);
    if (distance <= nearest) {
      nearest = distance;
      text = other.text;
    }
  }
  return text;
}

}  // namespace zedivi
