#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "drive/commands.h"
#include "engine/di/container.h"
#include "engine/scene/scenes.h"

namespace zedivi {

/// The start of the game's own links.
inline const std::string kLinkScheme = "com.tavelogames.zedivi://";

/// The whole game, used by taps. A journey fails on a logged error that it does not take, and on a missing text.
/// With `ZEDIVI_SHOTS` naming a folder, each stage leaves its picture there.
class Journey : public testing::Test {
 protected:
  /// Sets the game up without starting it, so that the stand-in can be given a scenario first.
  void Prepare(drive::DriveOptions options = {});
  void Start() { driver->Start(); }
  void Start(drive::DriveOptions options);
  void TearDown() override;

  drive::Player& player() { return driver->GetPlayer(); }
  /// A line of `zedivi-drive`, such as "standin fail InitStartup". It must succeed.
  Json Do(const std::string& command);
  void WaitForScene(int index);
  void Stage(const std::string& name);
  /// A first start's sign-in: as a guest, staying one, and the welcome gift collected.
  void PlayAsGuest();
  /// Until the game-mode chooser takes a tap.
  void WaitForChooser();
  /// A first start online, the tutorials already seen and the stand-in given the scenario's lines ("club join 42
  /// member" for "standin club join 42 member"), before the sign-in.
  void LaunchOnline(const std::vector<std::string>& scenario = {}, drive::DriveOptions options = {});
  /// The same, signed in as a guest, up to the game-mode chooser.
  void ReachOnlineLobby(const std::vector<std::string>& scenario = {}, drive::DriveOptions options = {});
  /// The clubs screen, by the burger menu's entry, until its close button shows.
  void OpenClubs();
  /// How many calls of that name the stand-in has had.
  size_t Calls(const std::string& name);
  /// The channel of each message of that name sent to a server since the game's messages were last read.
  std::vector<int64_t> SentChannels(const std::string& name);
  /// Every text in sight is whole and at least of the smallest size that the look allows, and whatever takes a press
  /// there is at least a touch target.
  void ExpectUsable();

  /// What the running scene's context binds.
  template <class T>
  static T& The() {
    return Scenes().Root()->Context().Resolve<T>();
  }

  /// The errors logged since last asked.
  std::vector<std::string> TakeErrors();
  bool WasLogged(std::string_view text);
  /// How many lines logged so far hold the text.
  int TimesLogged(std::string_view text);

  std::optional<drive::Driver> driver;

 private:
  void ReadLog();

  std::optional<drive::Commands> commands_;
  std::vector<std::string> lines_, errors_;
};

/// The nodes in sight whose path holds `within` and ends with `ending`, from the top of the screen down, and from the
/// left along a line.
std::vector<drive::SeenNode> InSight(const drive::Player& player, std::string_view within, std::string_view ending);
/// Their texts, in the same order.
std::vector<std::string> TextsInSight(const drive::Player& player, std::string_view within, std::string_view ending);
/// The text of the node in sight whose path ends with `ending` on the same line as `seen`: a row's other column.
std::string TextBeside(const drive::Player& player, const drive::SeenNode& seen, std::string_view ending);

}  // namespace zedivi
