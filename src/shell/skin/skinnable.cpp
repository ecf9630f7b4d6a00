/*
 * Puts a skin's pictures, texts, colours, sounds and animation clips on scene nodes. The shared
 * start subscribes to the update signal and then applies the current skin through the virtual call
 * without arguments, so a later signal runs the same path again; the sound component has its own
 * start and applies once. The overloads with a bundle key apply one named asset on request.
 * References to images, texts and animators must be set before the start, since they are used
 * without a check.
 */
#include "shell/skin/skinnable.h"

#include <cmath>
#include <limits>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "foundation/localization/localization_manager.h"

namespace zedivi::shell {
namespace {

/// What a skin's size may be: skins come from a server, and a number beyond any screen is a damaged file.
constexpr double kFarthest = 16384;

enum class Pair { Size, Place };

/// The two members of a size or of a place, or the fallback unless both are numbers. A size is the node's extra size,
/// which a stretched picture may have below zero. A damaged pair is logged, and the view keeps what it had.
Vec2 PairOr(const Json& parameter, Pair pair, Vec2 fallback, const std::string& name, int skin) {
  const bool size = pair == Pair::Size;
  const auto x = parameter[size ? "width" : "x"].ToDouble(), y = parameter[size ? "height" : "y"].ToDouble();
  // One bad member rejects both: a width of 80 with no height gives the whole fallback, without a
  // log.
  if (!x || !y) return fallback;
  // A place keeps whatever a float holds; a size is made whole, and beyond any screen it is a damaged file.
  const double farthest = size ? kFarthest : std::numeric_limits<float>::max();
  // The range is checked before the casts, since a double too large for a float has no defined
  // conversion. The bound applies to the magnitude, so a width of -20 passes and one of 16385 does
  // not.
  if (std::abs(*x) > farthest || std::abs(*y) > farthest) {
    LogWarning("\"{}\" of skin {} is no {} on a screen", name, skin, size ? "size" : "place");
    return fallback;
  }
  // A size is whole units, each member rounded to the nearest as a 32-bit integer; a place keeps its fraction.
  if (size) return {static_cast<float>(std::nearbyint(*x)), static_cast<float>(std::nearbyint(*y))};
  return {static_cast<float>(*x), static_cast<float>(*y)};
}

}  // namespace

// The first call is needed because a signal sent before this start is not otherwise seen here.
void SkinnableComponent::OnStart() {
  updateAssetsStream_->Subscribe(*this, [this](UpdateAssetsSignal) { SetFromAssetManager(); });
  SetFromAssetManager();
}

// Returns false when the skin has no such picture, even if `SetDefault` then shows another one.
bool SkinnableImageComponent::SetFromAssetManager() {
  if (NameToSearch.empty()) return false;
  const Found found = Find(assetsManager_->CurrentIdSkin(), NameToSearch);
  if (found.sprite) return SetSprite(found.sprite, found.size, found.position), true;
  SetDefault(found.size, found.position);
  return false;
}

// A miss does not go through `SetDefault` here: `SetSprite` logs it and changes nothing.
bool SkinnableImageComponent::SetFromAssetManager(int bundleKey, const std::string& assetName) {
  const Found found = Find(bundleKey, assetName);
  SetSprite(found.sprite, found.size, found.position);
  return static_cast<bool>(found.sprite);
}

// The picture goes through the variants first: with variants "a" and "b", the name "x" is tried as
// "x_a", "x_b", then "x". The fallback size and place are those the node has at the time of the
// call.
SkinnableImageComponent::Found SkinnableImageComponent::Find(int bundleKey, const std::string& assetName) const {
  const auto sprite = assetsManager_->GetWithVariant<Sprite>(bundleKey, assetName, variant);
  const auto parameter = [&](const std::string& name, Pair pair, Vec2 fallback) {
    return PairOr(assetsManager_->GetSkinParameterWithVariant(bundleKey, name, variant), pair, fallback, name,
                  bundleKey);
  };
  const Node& node = imageToSkin->GetNode();
  return {sprite.IsOk() ? sprite.Value() : Sprite(), parameter(SizeInformation, Pair::Size, node.ExtraSize()),
          parameter(PositionInformation, Pair::Place, node.AnchoredPosition())};
}

// Picture, size and place change together or not at all.
void SkinnableImageComponent::SetSprite(const Sprite& sprite, Vec2 size, Vec2 position) {
  if (!sprite) {
    return LogWarning("Could not find Sprite asset {0} in Asset Manager for current skin {1}", NameToSearch,
                      assetsManager_->CurrentIdSkin());
  }
  imageToSkin->SetSprite(sprite);
  imageToSkin->GetNode().SetExtraSize(size);
  imageToSkin->GetNode().SetAnchoredPosition(position);
}

// The size and place passed in belong to the picture that was not found, so they are ignored.
// While the skin is the default or another is loading, only the picture changes and the node keeps
// its layout.
void SkinnableImageWithFallBackComponent::SetDefault(Vec2, Vec2) {
  if (assetsManager_->IsSkinDefaultOrLoadingAnother() || fallbackResourceName.empty()) {
    if (!defaultResourceName.empty()) imageToSkin->SetSprite(FindSprite(defaultResourceName));
    return;
  }
  const Sprite sprite = FindSprite(fallbackResourceName);
  if (!sprite) LogError("Fallback sprite \"{}\" not found", fallbackResourceName);
  SetSprite(sprite, fallBackSize, fallBackPos);
}

bool SkinnableTextComponent::SetFromAssetManager() {
  return !NameToSearch.empty() && SetFromAssetManager(assetsManager_->CurrentIdSkin(), NameToSearch);
}

bool SkinnableTextComponent::SetFromAssetManager(int bundleKey, const std::string& assetName) {
  // The parameter is only the text to use when the localization has none for the key; if it is no
  // text either, that becomes an empty string.
  const Json value = assetsManager_->GetSkinParameterWithVariant(bundleKey, assetName, variant);
  textArea->SetText(LocalizationManager::Instance().Get(fmt::format("SKIN_NAME_{}", assetsManager_->CurrentIdSkin()),
                                                        value.ToText().value_or("")));
  const Vec2 lift{0, compensatePositionY};
  const Json position = assetsManager_->GetSkinParameter(bundleKey, PositionInformation);
  Node& node = textArea->GetNode();
  // The lift is taken off the fallback because it is added to either result. With a lift of 4 and
  // no position from the skin, a node at 10 gives 10 - 4 + 4 = 10 and stays there; otherwise it
  // would climb by 4 at each update. A skin's 20 gives 24.
  node.SetAnchoredPosition(
      PairOr(position, Pair::Place, node.AnchoredPosition() - lift, PositionInformation, bundleKey) + lift);
  return true;
}

bool SkinnableColorComponent::SetFromAssetManager() {
  // A set name wins over the picture's; with neither, nothing is applied.
  const std::string name =
      NameToSearch.empty() && imageToSkin->GetSprite() ? imageToSkin->GetSprite().Name() : NameToSearch;
  return !name.empty() && Apply(assetsManager_->GetCurrentSkinParameter(name));
}

bool SkinnableColorComponent::SetFromAssetManager(int bundleKey, const std::string& assetName) {
  if (Apply(assetsManager_->GetSkinParameter(bundleKey, assetName))) return true;
  LogWarning("Could not find Config parameter {0} in Asset Manager", assetName);
  return false;
}

// All four channels are read before the colour is set, so a bad one never leaves it half changed.
// A missing channel becomes -1 and fails the range check, alpha included; 255 becomes 1 and 51
// becomes 0.2.
bool SkinnableColorComponent::Apply(const Json& color) {
  std::vector<float> channels;
  for (const char* channel : {"r", "g", "b", "a"}) {
    const int value = color[channel].ToInt().value_or(-1);
    if (value < 0 || value > 255) return false;
    channels.push_back(value / 255.f);
  }
  imageToSkin->SetColor({channels[0], channels[1], channels[2], channels[3]});
  return true;
}

// The source must be found first, as `SetFromAssetManager` uses it at once. The clip and the loop
// flag are in place before playing starts.
void SkinnableAudioComponent::OnStart() {
  audioSourceComponent_ = GetNode().Get<SoundSource>();
  SetFromAssetManager();
  audioSourceComponent_->loop = Loop;
  if (AutoPlay && audioSourceComponent_->IsEnabled()) audioSourceComponent_->Play();
}

bool SkinnableAudioComponent::SetFromAssetManager() {
  SoundSource& source = *audioSourceComponent_;
  const std::string name = NameToSearch.empty() ? source.clip.Name() : NameToSearch;
  if (name.empty()) return false;
  const auto clip = assetsManager_->GetCurrentSkin<SoundClip>(name);
  if (clip.IsOk()) {
    // On a miss the source keeps its clip, which the start may still play.
    source.clip = clip.Value();
  } else {
    LogWarning("Could not find AudioClip asset {0} in Asset Manager fro skin \"{1}\"", name,
               assetsManager_->CurrentIdSkin());
  }
  return clip.IsOk();
}

bool SkinnableAudioComponent::SetFromAssetManager(int bundleKey, const std::string& assetName) {
  const auto clip = assetsManager_->GetAssetOrDefault<SoundClip>(bundleKey, assetName);
  if (clip.IsOk()) audioSourceComponent_->clip = clip.Value();
  if (clip.IsErr())
    LogWarning("Could not find Audio clip asset {0} in Asset Manager for skin {1}", assetName, bundleKey);
  return clip.IsOk();
}

bool SkinnableAnimationComponent::SetFromAssetManager() {
  bool changed = false;
  for (const auto& name : animationsNameToReplace) {
    // With no such clip in the skin, the animator goes back to its own.
    const auto clip = assetsManager_->GetCurrentSkin<AnimationClipPtr>(name);
    // `|=` makes the call for every name, where `||` would stop replacing clips after the first
    // change.
    changed |= animatorToChangeAnimation->OverrideClip(name, clip.IsOk() ? clip.Value() : nullptr);
  }
  return changed;
}

// Unlike the call without arguments, a miss here leaves the animator's present override alone.
bool SkinnableAnimationComponent::SetFromAssetManager(int bundleKey, const std::string& assetName) {
  const auto clip = assetsManager_->GetAssetOrDefault<AnimationClipPtr>(bundleKey, assetName);
  if (clip.IsOk()) animatorToChangeAnimation->OverrideClip(assetName, clip.Value());
  return clip.IsOk();
}

void LoadSpriteAtRuntime::OnStart() {
  const Sprite sprite = FindSprite(nameSpriteToLoad);
  if (!sprite) return LogError("Sprite named {0} not found in resource folder", nameSpriteToLoad);
  image->SetSprite(sprite);
}

}  // namespace zedivi::shell
