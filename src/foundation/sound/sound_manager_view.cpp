/*
 * Builds one child node that carries the sound sources and the manager that plays them, fills the
 * manager's fields and lists, then binds it in the parent's context.
 */
#include "engine/assets/sound_source.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "foundation/sound/sound_manager_script.h"

namespace zedivi::inline foundation {
namespace {

// FX_CLICK, FX_POSE and FX_DONNE are absent because the manager takes them from fields of their
// own. An identifier may stand here only once, as the manager keeps just the first.
constexpr std::pair<ESounds, const char*> kOtherSounds[] = {
    {ESounds::MUSIC, "jingle"},
    {ESounds::MUSIC_LOSE, "defeat"},
    {ESounds::MUSIC_WIN, "victory"},
    {ESounds::FX_COUPE, "cut"},
    {ESounds::FX_EMPOCHE_WIN, "trick_won"},
    {ESounds::FX_EMPOCHE, "trick"},
    {ESounds::FX_PASSE, "pass"},
    {ESounds::FX_PREND, "take"},
    {ESounds::FX_REZEDIVI, "rezedivi"},
    {ESounds::FX_TIMER_END, "timer_end"},
    {ESounds::FX_TIMER_LOOP, "timer_tick"},
};

}  // namespace

SoundManagerScript& BuildSoundManager(Node& parent) {
  Node& node = parent.AddChild("SoundManager");
  const auto source = [&](const char* name) -> Ref<SoundSource> { return node.Add<SoundSource>(LoadSound(name)); };

  auto& script = node.Add<SoundManagerScript>();
  script.musicSource = source("music");
  script.musicSource->loop = true;
  script.clickSound = source("click");
  script.giveSounds = {source("deal_1"), source("deal_2"), source("deal_3")};
  script.putSounds = {source("play_1"), source("play_2"), source("play_3")};
  // Both lists must grow together, since the manager pairs them by index.
  for (const auto& [id, name] : kOtherSounds) {
    script.otherSoundsIds.push_back(id);
    script.otherSounds.push_back(source(name));
  }
  parent.Context().BindInstance(script);
  return script;
}

}  // namespace zedivi::inline foundation
