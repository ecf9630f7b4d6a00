#include "clubs/coat_of_arms/editor/editor_streams.h"

#include "engine/core/random.h"

namespace zedivi::clubs::editor {

using namespace CoatOfArmHelpers;

namespace {

const CoatOfArmAssetsEditorList& ListOf(const GetCoatOfArmAssetsAnswer& catalogue, std::string_view layer) {
  if (layer == LayerShape) return catalogue.Shapes;
  if (layer == LayerPattern) return catalogue.Patterns;
  return catalogue.Symboles;
}

bool IsUsable(const GetCoatOfArmAssetsAnswer& catalogue) {
  return catalogue.Status == CoatOfArmAssetsAnswerStatus::Success;
}

}  // namespace

Observable<bool> ClubsCoatOfArmEditorFromClubsStream::Describe() {
  const Observable<bool> opens =
      rx::Merge(buttonMyCoatOfArms_->onClick.Observe(), buttonEditCoatOfArm_->onClick.Observe()).MapTo(true);
  return opens.Do([this](bool) { editor_->panel.Built(); }).Merge(clubsScreen_->BecameDisabled().MapTo(false));
}

Observable<bool> ClubsCoatOfArmEditorWantOpenOrCloseStream::Describe() {
  const Observable<bool> closes =
      rx::Merge(buttonCoatOfArmsClose_->OnClickAsObservable(), fullscreenPopupScript_->onCloseFullscreenPopup.Observe(),
                popupSaveSuccessClose_->AsObservable())
          .MapTo(false);
  return closes.Merge(fromClubs_->AsObservable()).Share();
}

Observable<std::string> ClubsCoatOfArmEditorAssetsSelectedStream::Describe() {
  return rx::Merge(buttonShape_->onClick.Observe().MapTo(std::string(LayerShape)),
                   buttonPattern_->onClick.Observe().MapTo(std::string(LayerPattern)),
                   buttonDecoration_->onClick.Observe().MapTo(std::string(LayerDecoration)),
                   canvasEditorRoot_->BecameEnabled().MapTo(std::string(LayerShape)))
      .Share();
}

Observable<std::string> ClubsCoatOfArmEditorSubSelectedStream::Describe() {
  return rx::Merge(layers_->MapTo(std::string(EditorSubMenuShape)),
                   buttonSubShapes_->onClick.Observe().MapTo(std::string(EditorSubMenuShape)),
                   buttonSubColor_->onClick.Observe().MapTo(std::string(EditorSubMenuColor)))
      .Share();
}

std::vector<CoatOfArmAssetPtr> ClubsCoatOfArmEditorCurrentAssetsEnumerableStream::Shown(
    const GetCoatOfArmAssetsAnswer& catalogue, std::string_view layer, std::string_view subLayer) {
  const CoatOfArmAssetsEditorList& list = ListOf(catalogue, layer);
  std::vector<CoatOfArmAssetPtr> shown;
  const auto keep = [&shown](const auto& assets) {
    for (const auto& asset : assets) {
      if (asset && asset->Status != CoatOfArmAssetStatus::Invisible) shown.push_back(asset);
    }
  };
  if (subLayer == EditorSubMenuShape) {
    keep(list.Textures);
  } else {
    keep(list.Colors);
  }
  return shown;
}

Observable<std::vector<CoatOfArmAssetPtr>> ClubsCoatOfArmEditorCurrentAssetsEnumerableStream::Describe() {
  return rx::CombineLatest([](const GetCoatOfArmAssetsAnswer& catalogue, const std::string& layer,
                              const std::string& subLayer) { return Shown(catalogue, layer, subLayer); },
                           *catalogue_, *layers_, *subLayers_)
      .Share();
}

Observable<CoatOfArmAssetPtr> ClubsCoatOfArmEditorCurrentAssetsDefaultColorStream::Describe() {
  return layers_
      ->CombineLatest(*catalogue_,
                      [](const std::string& layer, const GetCoatOfArmAssetsAnswer& catalogue) -> CoatOfArmAssetPtr {
                        const auto& colours = ListOf(catalogue, layer).Colors;
                        return colours.empty() ? nullptr : colours.front();
                      })
      .Share();
}

Observable<CoatOfArmPtr> ClubsCoatOfArmEditorEditedClubStream::Describe() {
  return rx::CombineLatest(
      [](bool open, const CoatOfArmPtr& coa, const GetCoatOfArmAssetsAnswer& catalogue, Unit) {
        if (!coa) return coa;
        if (!open) {
          coa->ResetToOrigin();
        } else if (IsUsable(catalogue)) {
          coa->SetTempAssets(GetAssetsFromCoaElems(coa->GetAllOriginElems(), catalogue));
        }
        return coa;
      },
      intents_->DistinctUntilChanged(), *myClubCoatOfArm_, *catalogue_, resets_->StartWith(Unit()));
}

std::optional<CoatOfArmEdit> ClubsCoatOfArmEditorRandomCoatOfArmStream::Draw(
    const GetCoatOfArmAssetsAnswer& catalogue) {
  CoatOfArmEdit drawn;
  for (const std::string_view layer : Layers) {
    const CoatOfArmAssetsEditorList& list = ListOf(catalogue, layer);
    if (list.Textures.empty() || list.Colors.empty()) return std::nullopt;
    const auto pick = [](const auto& assets) -> CoatOfArmAssetPtr {
      return assets[static_cast<size_t>(RandomInt(0, static_cast<int>(assets.size())))];
    };
    drawn[std::string(layer)] = {pick(list.Textures), pick(list.Colors)};
  }
  return drawn;
}

Observable<DrawnCoatOfArmEditPtr> ClubsCoatOfArmEditorRandomCoatOfArmStream::Describe() {
  auto& button = *buttonRandomCoatOfArm_;
  return catalogue_->SwitchMap([&button](const GetCoatOfArmAssetsAnswer& catalogue) {
    const auto drawn = std::make_shared<CoatOfArmEdit>();
    return button.OnClickAsObservable().MapSome([catalogue, drawn](Unit) -> std::optional<DrawnCoatOfArmEditPtr> {
      std::optional<CoatOfArmEdit> draw = Draw(catalogue);
      if (!draw) return std::nullopt;
      *drawn = std::move(*draw);
      return drawn;
    });
  });
}

Observable<CoatOfArmAssetPtr> ClubsCoatOfArmEditorAssetsClickedStream::Describe() {
  return lists::RowStreams<CoatOfArmAssetPtr>(
      *allElemsColumn_, [](ClubsCoatOfArmColumnExposer& column) { return Observable<CoatOfArmAssetPtr>(column); });
}

Observable<CoatOfArmEdit> ClubsCoatOfArmEditorSelectedAssetsStream::Describe() {
  struct Choice {
    CoatOfArmPtr coa;
    std::string layer;
    std::string subLayer;
    CoatOfArmAssetPtr defaultColor;
  };
  auto& clicks = *clicks_;
  auto& random = *random_;
  return rx::CombineLatest(
             [](const CoatOfArmPtr& coa, const std::string& layer, const std::string& subLayer,
                const CoatOfArmAssetPtr& defaultColor) { return Choice{coa, layer, subLayer, defaultColor}; },
             *edited_, *layers_, *subLayers_, *defaultColor_)
      .SwitchMap([&clicks, &random](const Choice& choice) -> Observable<CoatOfArmEdit> {
        // A closed editor has no working copy: taps and draws change nothing.
        if (!choice.coa || choice.coa->GetAllTempAssets().empty()) return rx::Empty<CoatOfArmEdit>();
        const CoatOfArmPtr coa = choice.coa;
        const Observable<CoatOfArmEdit> changes =
            clicks
                .Map([choice](const CoatOfArmAssetPtr& asset) {
                  if (asset) choice.coa->ChangeTempAssets(asset, choice.defaultColor, choice.layer, choice.subLayer);
                  return choice.coa->GetAllTempAssets();
                })
                .Merge(random.Map([coa](const DrawnCoatOfArmEditPtr& drawn) {
                  coa->SetTempAssets(*drawn);
                  return coa->GetAllTempAssets();
                }));
        return rx::Return(coa->GetAllTempAssets()).Concat(changes);
      })
      .Share();
}

Observable<CoatOfArmEdit> ClubsCoatOfArmEditorRequestSaveCoatOfArmStream::Describe() {
  auto& button = *buttonSaveCoatOfArms_;
  return workingCopies_->SwitchMap(
      [&button](const CoatOfArmEdit& workingCopy) { return button.OnClickAsObservable().MapTo(workingCopy); });
}

}  // namespace zedivi::clubs::editor
