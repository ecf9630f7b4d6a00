/*
 * Builds the music and sound switches, and a small drop-down panel that holds them with a way to
 * leave. Once the script starts, the stored preferences arrive on two streams and are raised as
 * events, which set the switch and the pictogram of each row. A tap takes the other way: from the
 * switch through the script to the preference setters. The rows also serve in another menu's
 * column, where the script has no animator.
 */
#include "lobby/menus/home_panel.h"

#include "engine/core/log.h"
#include "lobby/menus/menu_rows.h"
#include "ui/buttons/radio_button.h"
#include "ui/icons.h"

namespace zedivi::lobby {

void HomePanelScript::LoadPreferences() {
  updateMusicPreferenceStream_->Subscribe(*this, [this](bool on) { EMusicActivated.Invoke(on); });
  updateSoundEffectsPreferenceStream_->Subscribe(*this, [this](bool on) { ESoundActivated.Invoke(on); });
  LogDebug("Home panel active: {}", GetNode().IsActiveSelf());
}

void HomePanelScript::SetExpanded(bool exp) {
  // Needs the receiver that `BuildHomePanel` sets. Listeners of `EVisible` run before the animator
  // is told, so `Expanded()` still gives them the old state.
  EVisible.Invoke(exp);
  homePanelControllerReceiver->ExpandedSet(exp);
}

void HomePanelScript::QuitClickedHandler() const {
  LogDebug("QuitClickedHandler");
  QuitClicked.Invoke();
}

void HomePanelScript::ShowButton() const { throw std::logic_error("No more button home panel"); }

void AddSoundSwitches(Node& column, HomePanelScript& script) {
  const auto add = [&](const char* name, const char* glyph, const char* offGlyph, const char* key, Event<bool>& shown,
                       auto changed) {
    const MenuEntry entry = BuildMenuEntry(column, name, glyph, key);
    Button& row = entry.button;
    auto& knob = ui::BuildSwitch(row.GetNode(), "Switch", MiddleRight({12, 0}, ui::kSwitchSize));
    row.onClick.Connect(knob, &ui::RadioButtonScript::OnClick);
    knob.ESetOn.Connect(script, changed);
    shown.Connect(knob, &ui::RadioButtonScript::SetAnimOn);
    // The pictogram is struck through while the switch is off.
    Text& icon = entry.icon;
    // `icon` refers to the Text itself and not to the local `entry`, so the capture outlives this
    // call. Both events draw it, because a change may come from a tap or from the stored
    // preference.
    const auto draw = [&icon, glyph, offGlyph](bool on) { icon.SetText(on ? glyph : offGlyph); };
    knob.ESetOn.Connect(icon, draw);
    shown.Connect(icon, draw);
  };
  add("Music", ui::icons::kMusic, ui::icons::kMusicOff, "OPTIONS_MUSIC", script.EMusicActivated,
      &HomePanelScript::OnMusicChanged);
  add("Sounds", ui::icons::kSound, ui::icons::kSoundOff, "OPTIONS_SOUNDS", script.ESoundActivated,
      &HomePanelScript::OnSoundsChanged);
}

HomePanelScript& BuildHomePanel(Node& parent) {
  Node& root = parent.AddChild("HomePanel");
  auto& script = root.Add<HomePanelScript>();
  const DropMenu menu = BuildDropMenu(root);
  menu.outside.onClick.Connect(script, [&script] { script.SetExpanded(false); });
  AddSoundSwitches(menu.column, script);
  AddMenuDivider(menu.column);
  AddMenuEntry(menu.column, "Leave", ui::icons::kExit, "HOME_PANEL_QUIT")
      .onClick.Connect(script, &HomePanelScript::QuitClickedHandler);
  script.homePanelControllerReceiver = animbind::AddAnimator<animbind::HomePanelController>(root).receiver;
  return script;
}

}  // namespace zedivi::lobby
