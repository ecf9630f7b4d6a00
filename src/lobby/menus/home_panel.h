#pragma once

#include "animbind/home_panel_controller.h"
#include "engine/scene/placement.h"
#include "foundation/sound/sound_preferences.h"
#include "ui/back_button.h"
#include "users/settings.h"

namespace zedivi::lobby {

/// The music and sound switches, and a way out.
class HomePanelScript final : public Component, public ui::IExpandablePanel {
 public:
  using BoolEvent = Event<bool>;

  bool Expanded() const override { return homePanelControllerReceiver->ExpandedGet(); }
  void SetExpanded(bool exp) override;
  void HomeClickedHandler() { SetExpanded(!Expanded()); }
  void OnMusicChanged(bool value) { updateMusicPreferenceSetter_->UpdateMusic(value); }
  void OnSoundsChanged(bool value) { updateSoundEffectsPreferenceSetter_->UpdateSounds(value); }
  void QuitClickedHandler() const;
  /// Always throws.
  void ShowButton() const;

  /// Empty where the switches are part of another menu.
  Ref<animbind::HomePanelControllerReceiver> homePanelControllerReceiver;
  BoolEvent EMusicActivated, ESoundActivated, EVisible;
  Event<> QuitClicked;

 private:
  void OnStart() override { LoadPreferences(); }
  void LoadPreferences();

  Inject<IUpdateMusicPreferenceController> updateMusicPreferenceStream_;
  Inject<IUpdateSoundEffectsPreferenceController> updateSoundEffectsPreferenceStream_;
  Inject<users::IUpdateMusicPreferenceSetter> updateMusicPreferenceSetter_;
  Inject<users::IUpdateSoundEffectsPreferenceSetter> updateSoundEffectsPreferenceSetter_;
};

/// The rows "Music" and "Sounds" of a menu's column.
void AddSoundSwitches(Node& column, HomePanelScript& script);
/// "HomePanel", which unfolds below the upper right corner, with the entry "Leave". A tap beside it folds it.
HomePanelScript& BuildHomePanel(Node& parent);

}  // namespace zedivi::lobby
