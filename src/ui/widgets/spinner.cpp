/*
 * Builds the waiting sign and keeps its ring turning. BuildSpinner puts a canvas, the ring and a
 * caption on a veil's node, and ShowTextSpinner later shows or hides that whole node.
 */
#include "ui/widgets/spinner.h"

#include "ui/kit.h"

namespace zedivi::ui {
namespace {

class Turning final : public Component {
  void OnUpdate() override {
    // fmod keeps just the fraction of the current turn, so the angle stays between -360 and 0
    // however long the program runs: a quarter of the way through, it is -90.
    GetNode().SetRotation(static_cast<float>(-360 * std::fmod(UnscaledTime() / theme::kSpinnerTurn, 1)));
    RequestFrame();
  }
};

}  // namespace

void SpinnerScript::ShowTextSpinner(bool active, const std::string& textKey) {
  GetNode().SetActive(active);
  // An empty key clears the caption, so an earlier one does not linger.
  textSpinner->SetText(textKey.empty() ? "" : Localize(textKey));
}

Node& BuildTurningRing(Node& parent, const Placement& placement) {
  Node& ring = parent.AddChild("Ring", placement);
  ring.Add<Arc>(7.f).SetColor(theme::kRaised);
  Node& arc = ring.AddChild("Arc");
  arc.Add<Arc>(7.f, 0.62f).SetColor(theme::kGold);
  arc.Add<Turning>();
  return ring;
}

SpinnerScript& BuildSpinner(Node& parent, std::string name) {
  Node& node = Veil(parent, std::move(name)).GetNode();
  node.Add<Canvas>(kSpinnerOrder);
  BuildTurningRing(node, Centered({64, 64}));
  auto& script = node.Add<SpinnerScript>();
  script.textSpinner = Label(node, "Caption", "", theme::kName, Centered({0, -68}, {700, 36}));
  node.SetActive(false);
  return script;
}

}  // namespace zedivi::ui
