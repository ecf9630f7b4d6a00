#include "ui/screen_host.h"

#include "engine/canvas/canvas.h"
#include "engine/di/container.h"
#include "ui/kit.h"

namespace zedivi::ui {

Screen::Screen(ScreenHost& host, Node& canvas) : host_(host), canvas_(canvas) {}

void Screen::Show() const { host_->navigation->SwitchTo(canvas_); }

bool Screen::IsShown() const { return canvas_ && host_->navigation->IsCurrent(canvas_); }

Screen ScreenHost::AddScreen(Node& canvas, AtStart atStart) {
  screens_.push_back({canvas, atStart});
  return {*this, canvas};
}

FullscreenPopupScript& ScreenHost::AddPanel(const PanelEntry& entry) {
  Node& node = Root().AddChild(entry.name);
  node.SetActive(false);
  node.Add<Canvas>(kPanelOrder);
  auto& panel = node.Add<FullscreenPopupScript>();
  panel.allowBanner = entry.allowBanner;
  return panel;
}

void ScreenHost::HideScreens() const {
  for (const auto& [canvas, atStart] : screens_) {
    if (atStart == AtStart::Hidden && canvas) canvas->SetActive(false);
  }
}

ScreenHost& BuildScreenHost(Node& root, PopupManager& popups, std::string quitQuestionKey) {
  auto& host = root.Add<ScreenHost>();
  host.backKey = BuildBackKey(root, popups, std::move(quitQuestionKey));
  root.Context().BindInstance(host);
  return host;
}

}  // namespace zedivi::ui
