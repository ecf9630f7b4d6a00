#pragma once

namespace zedivi::inline engine {
class Container;
class Node;
}  // namespace zedivi::inline engine

// Each builds the tutorial over a scene that has the back key. The player's own profile offers to replay a variant's
// tutorial through its buttons (`ReplayTutorialButtons`, `tutorial_streams.h`), named as below.

namespace zedivi::shell {

inline constexpr char kTutorialZediviButton[] = "tutorialZedivi";
inline constexpr char kTutorialCoincheButton[] = "tutorialCoinche";
inline constexpr char kTutorialTASAButton[] = "tutorialTASA";

/// Also opens it with the rooms of a variant that the account has not learnt yet, and tells the server afterwards.
void InstallLobbyTutorial(Node& root);
void InstallTableTutorial(Node& root);
// The tutorial's streams and controllers of each scene, bound in the order in which they start. The canvas's own
// controller is bound in the canvas's context when the canvas is first built, by the opener that each scene binds
// before these.

/// With the call that tells the server a tutorial was seen, and what it answers.
struct TutorialLobbyInstaller {
  static void InstallBindings(Container& container);
};
/// The table neither tells the server nor keeps which tutorials were closed.
struct TutorialInGameInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::shell
