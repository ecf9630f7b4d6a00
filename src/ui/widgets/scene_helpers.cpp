#include "ui/widgets/scene_helpers.h"

#include "engine/canvas/input/input.h"
#include "engine/core/application.h"
#include "engine/scene/node.h"
#include "foundation/localization/localize.h"

namespace zedivi::ui {

void DestroyerScript::DoDestroyNormal(Node& obj) const {
  obj.Hold(AtNext(Phase::EndOfFrame, [&obj] { obj.Destroy(); }));
}

void DestroyerScript::DoDestroyImmediate(Node& obj) const { obj.Destroy(); }

void OpenHyperlinks::OnCreated() {
  text_ = GetNode().Get<Text>();
  text_->takesPointer = true;
}

// Where the pointer is now, rather than where the click's event says it was.
void OpenHyperlinks::OnPointerClick(const PointerEvent& /*event*/) {
  const auto link = text_->LinkAt(TheInput().PointerPosition());
  const std::string address = link ? Localize(*link) : "";
  if (!address.empty()) TheHost().OpenUrl(address);
}

}  // namespace zedivi::ui
