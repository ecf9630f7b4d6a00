/*
 * Keeps a scene's screens and panels, and builds the late ones when they are first needed. Copies
 * of a late screen or panel share one state, so building through one copy counts for them all, and
 * a builder that shows its own screen or panel does not start a second build. A shown screen is
 * built first and then handed to the navigation, while a panel is built and activated directly.
 * The scene must set `navigation` before a screen is shown.
 */
#include "ui/screen_host.h"

#include "engine/canvas/canvas.h"
#include "engine/di/container.h"
#include "foundation/streams/panel_streams.h"
#include "ui/kit.h"

namespace zedivi::ui {

// Without `late` the screen counts as built from the start.
Screen::Screen(ScreenHost& host, Node& canvas, std::shared_ptr<Late> late)
    : host_(host), canvas_(canvas), late_(std::move(late)) {}

void Screen::Show() const {
  Build();
  host_->navigation->SwitchTo(canvas_);
}

void Screen::Build() const {
  if (IsBuilt()) return;
  // Taken before the builder runs, so that what it shows at once does not build it again.
  const Function<void(Node&)> build = std::move(late_->build);
  // A move need not leave its source empty, and `IsBuilt` tests this very field.
  late_->build = {};
  Node& canvas = *canvas_;
  Instantiate([&] {
    // The context comes before the builder, so that what the builder binds lands in the screen's
    // own context.
    canvas.AddContext();
    build(canvas);
  });
}

// An empty screen answers false before its host, which is empty too, is touched.
bool Screen::IsShown() const { return canvas_ && host_->navigation->IsCurrent(canvas_); }

Screen ScreenHost::AddScreen(Node& canvas) {
  // The canvas keeps its state here; `HideScreens` deactivates it.
  screens_.push_back(canvas);
  return {*this, canvas};
}

Screen ScreenHost::AddLazyScreen(Node& canvas, Function<void(Node&)> build) {
  canvas.SetActive(false);
  screens_.push_back(canvas);
  const Screen screen(*this, canvas, std::make_shared<Screen::Late>(Screen::Late{std::move(build)}));
  lateScreens_.push_back(screen);
  return screen;
}

namespace {

FullscreenPopupScript& MakePanel(Node& node, const PanelEntry& entry) {
  node.Add<Canvas>(kPanelOrder);
  auto& panel = node.Add<FullscreenPopupScript>();
  panel.allowBanner = entry.allowBanner;
  return panel;
}

}  // namespace

FullscreenPopupScript& ScreenHost::AddPanel(const PanelEntry& entry) {
  Node& node = Root().AddChild(entry.name);
  node.SetActive(false);
  return MakePanel(node, entry);
}

LazyPanel ScreenHost::AddLazyPanel(PanelEntry entry, Function<void(FullscreenPopupScript&)> build) {
  // The name is read while `entry` is whole, since it is moved into the state below.
  Node& node = Root().AddChild(entry.name);
  node.SetActive(false);
  const LazyPanel panel(std::make_shared<LazyPanel::State>(
      LazyPanel::State{.node = node, .entry = std::move(entry), .build = std::move(build)}));
  latePanels_.push_back(panel);
  return panel;
}

FullscreenPopupScript& LazyPanel::Built() const {
  if (!state_) throw std::logic_error("An empty lazy panel");
  State& state = *state_;
  // Also answers a call made by the builder itself, which gets the panel still unfinished.
  if (state.panel) return *state.panel;
  FullscreenPopupScript& panel = Instantiate([&state]() -> FullscreenPopupScript& {
    Node& node = *state.node;
    node.AddContext().Bind<PanelStart>();
    FullscreenPopupScript& built = MakePanel(node, state.entry);
    // Kept before the builder runs, so that what it opens at once does not build it again.
    state.panel = built;
    state.build(built);
    // Ends inactive even if the builder opened it; `Open` activates it afterwards.
    built.GetNode().SetActive(false);
    return built;
  });
  // Cleared only now, because the builder ran from this field and must not be destroyed during its
  // own call.
  state.build = {};
  panel.GetNode().Context().Resolve<PanelStart>().Started();
  return panel;
}

void LazyPanel::Open() const { Built().GetNode().SetActive(true); }

void ScreenHost::HideScreens() const {
  for (const auto& canvas : screens_) {
    if (canvas) canvas->SetActive(false);
  }
}

void ScreenHost::BuildEveryLate() const {
  // By index and by copy: a builder may add late ones of its own.
  for (size_t index = 0; index < lateScreens_.size(); ++index) Screen(lateScreens_[index]).Build();
  // The size is read at each turn: if the second of two panels adds a third, index 2 is built in
  // this same loop.
  for (size_t index = 0; index < latePanels_.size(); ++index) LazyPanel(latePanels_[index]).Built();
  // Nothing here marks these as done, so another call runs them again.
  for (size_t index = 0; index < lateBuilds_.size(); ++index) {
    // A copy, since running it may add others to the list.
    const Function<void()> build = lateBuilds_[index];
    if (build) build();
  }
}

bool ScreenHost::OpenLink(const std::string& word, const std::string& rest) const {
  // `find` adds no entry for an unknown word. A word once passed to `Link` has an entry even
  // without listeners, hence the second test.
  const auto link = links_.find(word);
  if (link == links_.end() || !link->second.HasListeners()) return false;
  link->second.Invoke(rest);
  return true;
}

ScreenHost& BuildScreenHost(Node& root, PopupManager& popups, std::string quitQuestionKey) {
  auto& host = root.Add<ScreenHost>();
  host.backKey = BuildBackKey(root, popups, std::move(quitQuestionKey));
  root.Context().BindInstance(host);
  return host;
}

}  // namespace zedivi::ui
