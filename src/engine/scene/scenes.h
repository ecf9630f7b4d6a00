#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/di/container.h"
#include "engine/scene/node.h"

namespace zedivi::inline engine {

/// Fills a scene: nodes under the root, and bindings in `root.Context()`.
using SceneBuilder = Function<void(Node& root)>;

/// Holds the one current scene, the persistent objects and the project context.
class SceneManager : public Lifetime {
 public:
  static constexpr int kNoScene = -1;

  SceneManager();
  ~SceneManager() override;

  /// Builds and starts the project context and the persistent objects, under `PersistentRoot()`.
  void BuildProject(const SceneBuilder& build);
  void Register(int index, std::string name, SceneBuilder build);

  /// Replaces the current scene, or reloads it, at the end of the frame. The last request of a frame holds.
  void Load(int index);
  /// Replaces it now: only from outside a frame.
  void LoadNow(int index);
  /// Gets a scene ready, which takes a frame, and holds it back until `AllowActivation`.
  void LoadInBackground(int index);
  /// 0 while getting ready, 0.9 while held back, 1 when nothing is loading.
  float BackgroundProgress() const;
  void AllowActivation();

  int CurrentIndex() const { return currentIndex_; }
  /// The index of a registered scene's name, or `kNoScene`.
  int IndexOf(const std::string& name) const;
  /// Null before the first scene.
  Node* Root() const { return root_.get(); }
  /// Drawn over the scene.
  Node& PersistentRoot() const { return *persistent_; }
  Container& Project() const { return persistent_->Context(); }

  Vec2 CanvasSize() const { return persistent_->Size(); }
  void SetCanvasSize(Vec2 size);

  /// After the scene's components are awake and its context is initialised, and before their start hooks.
  Event<int> sceneLoaded;
  /// After the scene is freed, and before the next is built.
  Event<int> sceneUnloaded;

 private:
  struct Definition {
    std::string name;
    SceneBuilder build;
  };
  struct Background {
    int index;
    int64_t askedOnFrame;
    bool allowed = false;
  };

  void Unload();
  void LoadRequested();
  void ForEachRoot(const Function<void(Node&)>& visit);

  std::map<int, Definition> definitions_;
  std::unique_ptr<Node> persistent_;
  std::unique_ptr<Node> root_;
  int currentIndex_ = kNoScene;
  std::optional<int> requested_;
  std::optional<Background> background_;
};

SceneManager& Scenes();

}  // namespace zedivi::inline engine
