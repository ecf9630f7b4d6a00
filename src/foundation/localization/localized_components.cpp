#include "foundation/localization/localized_components.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "engine/scene/node.h"
#include "foundation/localization/localization_manager.h"

namespace zedivi::inline foundation {

TextLocalizationScript::TextLocalizationScript(std::string key)
    : Text(GetNode().Get<engine::Text>()), Key(std::move(key)) {}

void TextLocalizationScript::Apply(const char* errorWithoutField) {
  if (!Text) return LogError("{} ({})", errorWithoutField, GetNode().Path());
  if (!Key.empty()) Text->SetText(Localize(Key));
}

void RichTextLocalizationScript::OnStart() {
  if (Text) Text->SetRich(true);
  Apply("The rich-text field of the localization script is null");
}

std::string TextLocalizationWithParameterInConfig::ValueOf(const std::string& configKey, TypeConfigRequest type) const {
  if (type == TypeConfigRequest::Integer) return LocalizeNumber(_config->GetInt(configKey));
  if (type == TypeConfigRequest::Boolean) return _config->GetBoolean(configKey) ? "True" : "False";
  return _config->GetString(configKey);
}

void TextLocalizationWithParameterInConfig::OnStart() {
  if (_textKey.empty()) return;
  std::string shown = Localize(_textKey);
  const std::size_t count = std::min({_keysToReplace.size(), _valueToGetFromConfig.size(), _typeToRequest.size()});
  for (std::size_t i = 0; i < count; ++i) {
    shown = ReplaceAll(shown, _keysToReplace[i], ValueOf(_valueToGetFromConfig[i], _typeToRequest[i]));
  }
  _textArea->SetText(std::move(shown));
}

void TextLocalizationWithTextParameters::OnStart() {
  if (key.empty()) return;
  std::string shown = Localize(key);
  for (std::size_t i = 0; i < std::min(replaceKeys.size(), parameters.size()); ++i) {
    shown = ReplaceAll(shown, replaceKeys[i], LocalizationManager::Instance().Get(parameters[i], parameters[i]));
  }
  text->SetText(std::move(shown));
}

void ImageLocalizationScript::OnStart() {
  const auto found = std::ranges::find(spritesTab, LocalizationManager::Instance().GetDeviceLanguage(), &KeyImage::key);
  image->SetSprite(found == spritesTab.end() ? spritesTab.at(0).sprite : found->sprite);
}

void LocalizedBackgroundScript::OnStart() {
  background->SetSprite(
      LoadSprite(LocalizationManager::Instance().LanguageIsEnglish() ? enResourceName : frResourceName));
}

}  // namespace zedivi::inline foundation
