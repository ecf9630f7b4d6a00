/*
 * Adds the commands that report on the running game, and two actions beside them. `screen` and
 * `log` build a JSON answer from what the player sees and what the driver has logged, while
 * `sample` loads a scene and `shot` hands a file name to the player. Optional facts are left out
 * of the JSON rather than written as empty values, so a reader must treat a missing key as "none".
 */
#include "drive/commands.h"
#include "engine/scene/scenes.h"
#include "foundation/session/const.h"
#include "lists/reactive/sample_list.h"

namespace zedivi::drive {
namespace {

Json DescribeScreen(const Player& player) {
  Json nodes = Json::Array();
  for (const SeenNode& seen : player.Screen()) {
    Json rect = Json::Array();
    for (const float value : {seen.rect.min.x, seen.rect.min.y, seen.rect.Width(), seen.rect.Height()}) {
      // Position and size are rounded separately, so their sum can miss the rounded far edge by
      // one: a left of 10.4 and a width of 20.4 give 10 and 20, though the edge at 30.8 is nearer
      // 31.
      rect.Append(std::lround(value));
    }
    Json node = Json::Object({{"path", seen.path}, {"text", seen.text}, {"rect", rect}, {"tap", seen.tap}});
    if (!seen.text.empty()) {
      node.Set("size", std::lround(seen.textSize));
      if (seen.textCut) node.Set("cut", true);
    }
    // A node whose hit size equals a default Vec2 gets no "hit" key.
    if (seen.hitSize != Vec2{})
      node.Set("hit", Json::Array({std::lround(seen.hitSize.x), std::lround(seen.hitSize.y)}));
    nodes.Append(std::move(node));
  }
  return Json::Object({{"scene", Scenes().CurrentIndex()}, {"nodes", nodes}});
}

Json DescribeLog(const std::vector<LogLine>& log, size_t dropped) {
  // Indexed by the numeric value of the line's level, so the order must match the enumerators, and
  // a new level needs its name here.
  constexpr const char* kLevels[] = {"info", "warning", "error"};
  Json lines = Json::Array();
  for (const LogLine& line : log) {
    lines.Append(Json::Object({{"level", kLevels[static_cast<int>(line.level)]}, {"text", line.text}}));
  }
  Json answer = Json::Object({{"lines", lines}});
  if (dropped > 0) answer.Set("dropped", static_cast<int64_t>(dropped));
  return answer;
}

}  // namespace

void AddInspectionCommands(Commands& commands) {
  Driver& driver = commands.driver;
  commands.Add("screen", [&](const std::string&) { return DescribeScreen(driver.GetPlayer()); });
  commands.Add(fmt::format("log  (what was logged since last asked: the newest {} lines, and how many older ones were "
                           "dropped)",
                           Driver::kLogWindow),
               [&](const std::string&) {
                 // Taken in a statement of its own because C++ leaves the order of evaluating
                 // function arguments open; this way the count is always fetched before the lines.
                 const size_t dropped = driver.TakeDroppedLogLines();
                 return DescribeLog(driver.TakeLog(), dropped);
               });
  // After the game's own scenes, for trying the reactive list.
  commands.AddAction("sample  (the reactive list's sample scene: the key A adds a row at its head)",
                     [](const std::string&) {
                       constexpr int kSampleScene = Const::LevelInGame + 1;
                       // Registers the scene on first use only; asking for the sample again goes
                       // straight to loading it.
                       if (Scenes().IndexOf("SampleList") == SceneManager::kNoScene) {
                         Scenes().Register(kSampleScene, "SampleList", lists::sample::BuildSampleListScene);
                       }
                       Scenes().Load(kSampleScene);
                     });
  commands.AddAction("shot FILE", [&](const std::string& file) {
    if (file.empty()) throw BadArguments();
    driver.GetPlayer().Shot(file);
  });
}

}  // namespace zedivi::drive
