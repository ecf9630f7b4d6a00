#pragma once

#include "engine/anim/animator.h"
#include "engine/assets/sound_source.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/component.h"
#include "shell/skin/assets_manager.h"

// Each makes what its node shows or plays follow the skin. What a skin does not give stays as the scene made it.

namespace zedivi::shell {

struct ISkinnable {
  virtual ~ISkinnable() = default;
  // True when something was applied.
  virtual bool SetFromAssetManager() = 0;
  virtual bool SetFromAssetManager(int bundleKey, const std::string& assetName) = 0;
};

/// Applies the skin when it starts, and again at each update.
class SkinnableComponent : public Component, public ISkinnable {
 public:
  explicit SkinnableComponent(std::string name = {}) : NameToSearch(std::move(name)) {}

  std::string NameToSearch;

 protected:
  void OnStart() override;

  Inject<IAssetsManager> assetsManager_;

 private:
  Inject<IObservable<UpdateAssetsSignal>> updateAssetsStream_;
};

class SkinnableImageComponent : public SkinnableComponent {
 public:
  using SkinnableComponent::SkinnableComponent;

  bool SetFromAssetManager() override;
  bool SetFromAssetManager(int bundleKey, const std::string& assetName) override;

  /// Names of parameters; empty for none.
  std::string SizeInformation, PositionInformation;
  Ref<Image> imageToSkin;
  Variants variant;

 protected:
  /// What to show when the skin has no such picture, given the size and the place that the skin has for it.
  virtual void SetDefault(Vec2 sizeInfo, Vec2 posInfo) {}
  void SetSprite(const Sprite& sprite, Vec2 size, Vec2 position);

 private:
  /// The picture of that name, or none, and its size and place: the skin's, or else the node's own.
  struct Found {
    Sprite sprite;
    Vec2 size, position;
  };
  Found Find(int bundleKey, const std::string& assetName) const;
};

class SkinnableImageWithFallBackComponent final : public SkinnableImageComponent {
 public:
  using SkinnableImageComponent::SkinnableImageComponent;

  /// For a downloaded skin that lacks the picture, and for the default skin.
  std::string fallbackResourceName, defaultResourceName;
  Vec2 fallBackSize, fallBackPos;

 private:
  /// The fallback has a size and a place of its own.
  void SetDefault(Vec2 sizeInfo, Vec2 posInfo) override;
};

/// Shows the skin's name: its text "SKIN_NAME_<id>", or else the parameter.
class SkinnableTextComponent final : public SkinnableComponent {
 public:
  using SkinnableComponent::SkinnableComponent;

  bool SetFromAssetManager() override;
  bool SetFromAssetManager(int bundleKey, const std::string& assetName) override;

  std::string PositionInformation;
  Ref<Text> textArea;
  Variants variant;
  float compensatePositionY = 0;
};

/// With no name, the parameter is that of the picture's name.
class SkinnableColorComponent final : public SkinnableComponent {
 public:
  using SkinnableComponent::SkinnableComponent;

  bool SetFromAssetManager() override;
  bool SetFromAssetManager(int bundleKey, const std::string& assetName) override;

  Ref<Image> imageToSkin;

 private:
  bool Apply(const Json& color);
};

/// Chooses its clip once, when it starts.
class SkinnableAudioComponent final : public SkinnableComponent {
 public:
  using SkinnableComponent::SkinnableComponent;

  bool SetFromAssetManager() override;
  bool SetFromAssetManager(int bundleKey, const std::string& assetName) override;

  bool AutoPlay = false;
  bool Loop = false;

 private:
  void OnStart() override;

  /// The node's own, found when the component starts.
  Ref<SoundSource> audioSourceComponent_;
};

class SkinnableAnimationComponent final : public SkinnableComponent {
 public:
  bool SetFromAssetManager() override;
  bool SetFromAssetManager(int bundleKey, const std::string& assetName) override;

  std::vector<std::string> animationsNameToReplace;
  Ref<Animator> animatorToChangeAnimation;
};

/// One of the game's own pictures, whatever the skin, loaded only once the node is shown.
class LoadSpriteAtRuntime final : public Component {
 public:
  explicit LoadSpriteAtRuntime(std::string name) : nameSpriteToLoad(std::move(name)) {}

  Ref<Image> image;
  std::string nameSpriteToLoad;

 private:
  void OnStart() override;
};

}  // namespace zedivi::shell
