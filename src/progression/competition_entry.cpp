#include "progression/competition_entry.h"

#include "engine/di/container.h"
#include "foundation/localization/localize.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/screen_host.h"

namespace zedivi::progression {

void EventOrGrandSlamEntryScript::ReceiveGameEventInformation(const GameEventInformation& info) {
  event_ = info.Id != GameEventInformation::UNKNOWN_EVENT_ID;
  Update();
}

void EventOrGrandSlamEntryScript::ReceiveGrandSlamInformation(const std::shared_ptr<GrandSlamInformation>& info) {
  grandSlam_ = info && !info->ActiveVariants().empty();
  Update();
}

void EventOrGrandSlamEntryScript::Update() {
  button->GetNode().SetActive(event_ || grandSlam_);
  label->SetText(Localize(event_ ? "BURGER_MENU_ZEDIVI_TOUR" : "BURGER_MENU_GRAND_SLAM"));
  gameEventIcon->SetActive(event_);
  grandSlamIcon->SetActive(!event_);
}

EventOrGrandSlamEntryScript& EventOrGrandSlamEntry(ui::ScreenHost& host) {
  Container& context = host.Root().Context();
  if (auto* entry = context.TryResolve<EventOrGrandSlamEntryScript>()) return *entry;
  Button& button =
      host.AddMenuRow({ui::kEventOrGrandSlamRow, ui::icons::kTrophy, "BURGER_MENU_ZEDIVI_TOUR", ui::RowShown::Online})
          .button;
  auto& entry = button.GetNode().Add<EventOrGrandSlamEntryScript>();
  entry.button = button;
  entry.label = button.GetNode().Find("Label")->Get<Text>();
  // The Grand Slam's shield, in the place of the event's trophy.
  Node& trophy = *button.GetNode().Find("Icon");
  entry.gameEventIcon = trophy;
  entry.grandSlamIcon =
      ui::Picture(button.GetNode(), "GrandSlam", "rewards/shield_gold", trophy.GetPlacement()).GetNode();
  entry.grandSlamIcon->SetActive(false);
  button.GetNode().SetActive(false);
  context.BindInstance(entry);
  return entry;
}

}  // namespace zedivi::progression
