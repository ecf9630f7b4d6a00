#pragma once

#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"

namespace zedivi::inline foundation {

struct SceneData {
  int idx = 0;
  /// Hears the load's progress, from 0 to 1. It may be empty.
  Function<void(float)> progress{};
};

/// Lets anybody ask for a scene.
struct ISceneLoaderStream : virtual IObservable<SceneData> {
  virtual void LoadScene(const SceneData& sceneData) = 0;
};

class SceneLoaderStream final : public SubjectStream<SceneData, ISceneLoaderStream> {
 public:
  void LoadScene(const SceneData& sceneData) override { OnNext(sceneData); }
};

/// Replaces the current scene with each one asked for. Only the newest request hears of its progress.
class SingleSceneLoaderController final : public AbstractControllerOf<SingleSceneLoaderController> {
  void InitializeController() override;

  Inject<ISceneLoaderStream> sceneLoaderStream_;
};

}  // namespace zedivi::inline foundation

namespace zedivi::shell {

/// Tells the lobby where the player comes from.
struct ISceneUnloadedController {
  virtual ~ISceneUnloadedController() = default;
  /// A scene's index, or -1 before any has been unloaded.
  virtual int LastSceneUnloaded() const = 0;
};

}  // namespace zedivi::shell
