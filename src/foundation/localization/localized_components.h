#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"

namespace zedivi::inline engine {
class Image;
class Text;
}  // namespace zedivi::inline engine

// Each of these sets its label or picture once, when it starts.

namespace zedivi::inline foundation {

/// `node.Add<TextLocalizationScript>("KEY")` localizes the label that the node already has.
class TextLocalizationScript : public Component {
 public:
  explicit TextLocalizationScript(std::string key = {});

  Ref<engine::Text> Text;
  std::string Key;

 protected:
  void Apply(const char* errorWithoutField);

 private:
  void OnStart() override { Apply("Text localization script is null"); }
};

/// The same for a text with tags.
class RichTextLocalizationScript final : public TextLocalizationScript {
 public:
  using TextLocalizationScript::TextLocalizationScript;

 private:
  void OnStart() override;
};

enum class TypeConfigRequest { String = 0, Integer = 1, Boolean = 2 };

/// A text whose placeholders take configuration values. The three lists run in parallel.
class TextLocalizationWithParameterInConfig final : public Component {
 public:
  Ref<Text> _textArea;
  std::string _textKey;
  std::vector<std::string> _keysToReplace;
  std::vector<std::string> _valueToGetFromConfig;
  std::vector<TypeConfigRequest> _typeToRequest;
  AbstractConfigAsset* _config = &MainConfig();

 private:
  void OnStart() override;
  std::string ValueOf(const std::string& configKey, TypeConfigRequest type) const;
};

/// A text whose placeholders take other texts. A parameter that is no key stands for itself.
class TextLocalizationWithTextParameters final : public Component {
 public:
  Ref<Text> text;
  std::string key;
  std::vector<std::string> replaceKeys;
  std::vector<std::string> parameters;

 private:
  void OnStart() override;
};

struct KeyImage {
  /// A language code.
  std::string key;
  Sprite sprite;
};

/// Shows the sprite of the current language, or else the first.
class ImageLocalizationScript final : public Component {
 public:
  Ref<Image> image;
  std::vector<KeyImage> spritesTab;

 private:
  void OnStart() override;
};

/// Loads only the picture of the current language.
class LocalizedBackgroundScript final : public Component {
 public:
  Ref<Image> background;
  std::string frResourceName;
  std::string enResourceName;

 private:
  void OnStart() override;
};

}  // namespace zedivi::inline foundation
