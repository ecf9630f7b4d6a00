#include "foundation/streams/scene_loader.h"

#include "engine/scene/scenes.h"

namespace zedivi::inline foundation {
namespace {

/// Starts a load, and reports its progress every frame until it has ended.
Observable<float> Load(const SceneData& request) {
  Scenes().LoadInBackground(request.idx);
  Scenes().AllowActivation();
  return rx::EveryFrame()
      .Map([] { return Scenes().BackgroundProgress(); })
      .Do([report = request.progress](float progress) {
        if (report) report(progress);
      })
      .TakeWhile([](float progress) { return progress < 1; });
}

}  // namespace

void SingleSceneLoaderController::InitializeController() {
  sceneLoaderStream_->ObserveOnMain().SwitchMap(&Load).Subscribe(*this, [] {});
}

}  // namespace zedivi::inline foundation
