/*
 * Keeps two node trees, a persistent one and the current scene's, and swaps the second on request.
 * A request only records an index; the Destroy phase then frees the old tree, builds the next from
 * its registered definition and announces both steps by events. The scene's context is a child of
 * the project's, which the persistent root holds.
 */
#include "engine/scene/scenes.h"

#include "engine/core/application.h"
#include "engine/scene/lifecycle.h"

namespace zedivi::inline engine {
namespace {

/// A 16:9 screen, until the host says otherwise.
constexpr Vec2 kDefaultCanvas{640.f * 16 / 9, 640};

}  // namespace

SceneManager& Scenes() { return Global<SceneManager>(); }

SceneManager::SceneManager() : persistent_(new Node("Persistent", nullptr, BottomLeft({}, kDefaultCanvas))) {
  Global<Lifecycle>();
  persistent_->context_ = std::make_unique<Container>();
  OnPhase(Phase::Destroy, *this, [this] { LoadRequested(); });

  auto& application = Application::Current();
  application.focusChanged.Connect(
      *this, [this](bool focused) { ForEachRoot([=](Node& root) { Lifecycle::TellFocus(root, focused); }); });
  application.pauseChanged.Connect(
      *this, [this](bool paused) { ForEachRoot([=](Node& root) { Lifecycle::TellPause(root, paused); }); });
  application.quitting.Connect(*this, [this] { ForEachRoot(Lifecycle::TellQuit); });
  application.closing.Connect(*this, [this] {
    Unload();
    Global<Lifecycle>().TearDown(*persistent_);
    // Freed here, while the globals that they use still exist.
    persistent_.reset(new Node("Persistent", nullptr, persistent_->GetPlacement()));
    persistent_->context_ = std::make_unique<Container>();
  });
}

SceneManager::~SceneManager() = default;

void SceneManager::ForEachRoot(const Function<void(Node&)>& visit) {
  visit(*persistent_);
  if (root_) visit(*root_);
}

void SceneManager::BuildProject(const SceneBuilder& build) {
  Instantiate([&] {
    Global<Lifecycle>().Added(Project());
    build(*persistent_);
  });
}

void SceneManager::Register(int index, std::string name, SceneBuilder build) {
  definitions_[index] = {std::move(name), std::move(build)};
}

// With duplicate names the lowest index wins, since the map is walked in key order.
int SceneManager::IndexOf(const std::string& name) const {
  for (const auto& [index, definition] : definitions_) {
    if (definition.name == name) return index;
  }
  return kNoScene;
}

void SceneManager::Load(int index) {
  if (!definitions_.contains(index)) throw std::out_of_range("There is no scene " + std::to_string(index));
  requested_ = index;
}

void SceneManager::LoadInBackground(int index) {
  if (!definitions_.contains(index)) throw std::out_of_range("There is no scene " + std::to_string(index));
  background_ = {index, FrameCount()};
}

// Asked on frame 10, it gives 0 for the rest of that frame and 0.9 from frame 11 on, whether or
// not activation is allowed.
float SceneManager::BackgroundProgress() const {
  return !background_ ? 1.f : background_->askedOnFrame < FrameCount() ? 0.9f : 0.f;
}

void SceneManager::AllowActivation() {
  if (background_) background_->allowed = true;
}

// A direct request wins over a background one, and `LoadNow` then drops both.
void SceneManager::LoadRequested() {
  if (requested_) {
    LoadNow(*requested_);
  } else if (background_ && background_->allowed && BackgroundProgress() > 0) {
    LoadNow(background_->index);
  }
}

void SceneManager::Unload() {
  if (!root_) return;
  Global<Lifecycle>().TearDown(*root_);
  root_.reset();
  // The index is cleared before listeners run, so they receive the old one while `CurrentIndex()`
  // already gives `kNoScene`.
  sceneUnloaded.Invoke(std::exchange(currentIndex_, kNoScene));
}

void SceneManager::LoadNow(int index) {
  // A copy, so the builder stays valid if it registers its own index again. An unknown index
  // throws before the current scene is touched.
  const Definition definition = definitions_.at(index);
  Unload();
  // Cleared before the build, so a load that the builder or a `sceneLoaded` listener asks for
  // stays pending for a later Destroy phase.
  requested_.reset();
  background_.reset();
  currentIndex_ = index;
  root_.reset(new Node(definition.name, nullptr, persistent_->GetPlacement()));
  root_->context_ = std::make_unique<Container>(&Project());
  Instantiate([&] {
    Global<Lifecycle>().Added(*root_->context_);
    definition.build(*root_);
  });
  sceneLoaded.Invoke(index);
}

void SceneManager::SetCanvasSize(Vec2 size) {
  ForEachRoot([size](Node& root) { root.SetSize(size); });
}

}  // namespace zedivi::inline engine
