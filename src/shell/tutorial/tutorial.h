#pragma once

namespace zedivi::inline engine {
class Node;
}
namespace zedivi::ui {
class ScreenHost;
}

// Each builds the tutorial over a scene that has the back key. A scene offers to replay a variant's tutorial through a
// stream of `ILateReplayChoiceStream` (`tutorial_streams.h`); its replay buttons are named as below.

namespace zedivi::shell {

inline constexpr char kTutorialZediviButton[] = "tutorialZedivi";
inline constexpr char kTutorialCoincheButton[] = "tutorialCoinche";
inline constexpr char kTutorialTASAButton[] = "tutorialTASA";

/// Also opens it with the rooms of a variant that the account has not learnt yet, and tells the server afterwards.
void InstallLobbyTutorial(Node& root);
void InstallTableTutorial(Node& root);
/// The offline lobby's "Rules" row of the menu, and its dialog of each variant's tutorial, built at its first opening.
void InstallRulesMenu(ui::ScreenHost& host);

}  // namespace zedivi::shell
