/*
 * Turns button taps, the catalogue answer and the own club's coat of arms into the streams that
 * hold the editor's state. Opening and closing intents, resets and the catalogue together make or
 * drop the working copy kept inside the coat of arms. Taps on entries and random draws then change
 * that same copy, whose pointer goes out again after each change, and a tap on save takes its
 * contents by value. Buttons are reached through Late holders, so a stream can be described before
 * the editor's view exists.
 */
#include "clubs/coat_of_arms/editor/editor_streams.h"

#include "engine/core/random.h"
#include "foundation/streams/panel_streams.h"

namespace zedivi::clubs::editor {

using namespace CoatOfArmHelpers;

namespace {

// A name that is neither the shape nor the pattern layer falls through to Symboles. The result
// refers into the catalogue, so it must not outlive the argument.
const CoatOfArmAssetsEditorList& ListOf(const GetCoatOfArmAssetsAnswer& catalogue, std::string_view layer) {
  if (layer == LayerShape) return catalogue.Shapes;
  if (layer == LayerPattern) return catalogue.Patterns;
  return catalogue.Symboles;
}

bool IsUsable(const GetCoatOfArmAssetsAnswer& catalogue) {
  return catalogue.Status == CoatOfArmAssetsAnswerStatus::Success;
}

Observable<Unit> LateClicks(Lifetime& owner, Late<ui::IBaseButton>& button) {
  return LateStream<Unit>(owner, [](ui::IBaseButton& built) { return built.OnClickAsObservable(); }, button);
}

Observable<Unit> LateTaps(Lifetime& owner, Late<Button>& button) { return LateEvent(owner, button, &Button::onClick); }

}  // namespace

Observable<bool> ClubsCoatOfArmEditorWantOpenOrCloseStream::Describe() {
  // The build step sits on the opening branch alone, so a closing does not build the panel.
  const Observable<bool> opens =
      rx::Merge(LateTaps(*this, *buttonMyCoatOfArms_), LateTaps(*this, *buttonEditCoatOfArm_))
          .Do([this](Unit) { editor_->panel.Built(); })
          .MapTo(true);
  const Observable<Unit> clubsScreenClosed =
      LateStream<Unit>(*this, [](ui::FullscreenPopupScript& screen) { return screen.BecameDisabled(); }, *clubsScreen_);
  const Observable<bool> closes =
      rx::Merge(LateClicks(*this, *buttonCoatOfArmsClose_),
                LateEvent(*this, *fullscreenPopupScript_, &ui::FullscreenPopupScript::onCloseFullscreenPopup),
                popupSaveSuccessClose_->AsObservable(), clubsScreenClosed)
          .MapTo(false);
  // Sharing keeps one subscription to the buttons for all listeners, so the build step runs once
  // per tap.
  return closes.Merge(opens).Share();
}

Observable<std::string> ClubsCoatOfArmEditorAssetsSelectedStream::Describe() {
  // This follows the root being enabled, not the wanted-open values, which may repeat true while
  // the editor is already open.
  const Observable<Unit> opened =
      LateStream<Unit>(*this, [](ui::FullscreenPopupScript& root) { return root.BecameEnabled(); }, *canvasEditorRoot_);
  return rx::Merge(LateTaps(*this, *buttonShape_).MapTo(std::string(LayerShape)),
                   LateTaps(*this, *buttonPattern_).MapTo(std::string(LayerPattern)),
                   LateTaps(*this, *buttonDecoration_).MapTo(std::string(LayerDecoration)),
                   opened.MapTo(std::string(LayerShape)))
      .Share();
}

Observable<std::string> ClubsCoatOfArmEditorSubSelectedStream::Describe() {
  // Whichever layer arrives, it maps to the shapes sub-menu: going to Pattern while Colors is
  // chosen gives shapes again.
  return rx::Merge(layers_->MapTo(std::string(EditorSubMenuShape)),
                   LateTaps(*this, *buttonSubShapes_).MapTo(std::string(EditorSubMenuShape)),
                   LateTaps(*this, *buttonSubColor_).MapTo(std::string(EditorSubMenuColor)))
      .Share();
}

std::vector<CoatOfArmAssetPtr> ClubsCoatOfArmEditorCurrentAssetsEnumerableStream::Shown(
    const GetCoatOfArmAssetsAnswer& catalogue, std::string_view layer, std::string_view subLayer) {
  const CoatOfArmAssetsEditorList& list = ListOf(catalogue, layer);
  std::vector<CoatOfArmAssetPtr> shown;
  const auto keep = [&shown](const auto& assets) {
    for (const auto& asset : assets) {
      // Null entries are skipped and locked ones stay. Textures of visible, null, invisible and
      // locked give the first and the last, in that order.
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
                        // An empty list gives a null, not silence: the selected-assets stream
                        // combines this value with three others and would not start without it.
                        return colours.empty() ? nullptr : colours.front();
                      })
      .Share();
}

Observable<CoatOfArmPtr> ClubsCoatOfArmEditorEditedClubStream::Describe() {
  // Runs again whenever one of the four inputs changes. DistinctUntilChanged matters because a
  // repeated true would rebuild the working copy and lose the player's changes; StartWith lets the
  // combination begin before the first reset.
  return rx::CombineLatest(
      [](bool open, const CoatOfArmPtr& coa, const GetCoatOfArmAssetsAnswer& catalogue, Unit) {
        if (!coa) return coa;
        if (!open) {
          // Also reached when the coat of arms or the catalogue changes while the editor is
          // closed, so no working copy appears then.
          coa->ResetToOrigin();
        } else if (IsUsable(catalogue)) {
          // Starts from the origin elements, not the current copy, so a reset or a new catalogue
          // while open discards unsaved choices. Without a usable catalogue this step is skipped
          // and the coat of arms passes on as it is.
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
    // All or nothing: one layer without textures or colours cancels the whole draw, even if
    // earlier layers were already drawn.
    if (list.Textures.empty() || list.Colors.empty()) return std::nullopt;
    const auto pick = [](const auto& assets) -> CoatOfArmAssetPtr {
      // The check above rules out an empty list. The index fits only while RandomInt leaves out
      // its upper bound: five assets need 0 to 4.
      return assets[static_cast<size_t>(RandomInt(0, static_cast<int>(assets.size())))];
    };
    drawn[std::string(layer)] = {pick(list.Textures), pick(list.Colors)};
  }
  return drawn;
}

// Only signals the tap; the edited-club stream does the reset by rebuilding the working copy.
Observable<Unit> ClubsCoatOfArmEditorReinitializeStream::Describe() { return LateClicks(*this, *buttonReinit_); }

Observable<DrawnCoatOfArmEditPtr> ClubsCoatOfArmEditorRandomCoatOfArmStream::Describe() {
  const Observable<Unit> taps = LateClicks(*this, *buttonRandomCoatOfArm_);
  return catalogue_->SwitchMap([taps](const GetCoatOfArmAssetsAnswer& catalogue) {
    // One map per catalogue, shared by its draws. Listeners get the same pointer each time, so
    // comparing pointers does not reveal a new draw.
    const auto drawn = std::make_shared<CoatOfArmEdit>();
    return taps.MapSome([catalogue, drawn](Unit) -> std::optional<DrawnCoatOfArmEditPtr> {
      std::optional<CoatOfArmEdit> draw = Draw(catalogue);
      // Leaves the previously drawn map untouched.
      if (!draw) return std::nullopt;
      *drawn = std::move(*draw);
      return drawn;
    });
  });
}

Observable<CoatOfArmAssetPtr> ClubsCoatOfArmEditorAssetsClickedStream::Describe() {
  return LateStream<CoatOfArmAssetPtr>(
      *this,
      [](IClubsCoatOfArmColumns& columns) {
        return lists::RowStreams<CoatOfArmAssetPtr>(
            columns, [](ClubsCoatOfArmColumnExposer& column) { return Observable<CoatOfArmAssetPtr>(column); });
      },
      *allElemsColumn_);
}

Observable<CoatOfArmEditPtr> ClubsCoatOfArmEditorSelectedAssetsStream::Describe() {
  struct Choice {
    CoatOfArmPtr coa;
    std::string layer;
    std::string subLayer;
    CoatOfArmAssetPtr defaultColor;
  };
  auto& clicks = *clicks_;
  auto& random = *random_;
  // A new combination replaces the inner stream, so a tap is applied with the latest layer,
  // sub-menu and default colour.
  return rx::CombineLatest(
             [](const CoatOfArmPtr& coa, const std::string& layer, const std::string& subLayer,
                const CoatOfArmAssetPtr& defaultColor) { return Choice{coa, layer, subLayer, defaultColor}; },
             *edited_, *layers_, *subLayers_, *defaultColor_)
      .SwitchMap([&clicks, &random](const Choice& choice) -> Observable<CoatOfArmEditPtr> {
        // A closed editor has no working copy: taps and draws change nothing.
        if (!choice.coa || choice.coa->GetAllTempAssets().empty()) return rx::Empty<CoatOfArmEditPtr>();
        const CoatOfArmPtr coa = choice.coa;
        // Each change is made in the coat of arms' own working copy, which is handed out again.
        const Observable<CoatOfArmEditPtr> changes =
            clicks
                .Map([choice](const CoatOfArmAssetPtr& asset) {
                  // A null asset changes nothing, yet the copy is still handed out again.
                  if (asset) choice.coa->ChangeTempAssets(asset, choice.defaultColor, choice.layer, choice.subLayer);
                  return choice.coa->TempAssetsEditor();
                })
                .Merge(random.Map([coa](const DrawnCoatOfArmEditPtr& drawn) {
                  // Unlike a tap on an entry, a draw ignores the chosen layer and sets all layers
                  // in one step.
                  coa->SetTempAssets(*drawn);
                  return coa->TempAssetsEditor();
                }));
        // The current copy goes out first, so listeners have something to show before any change.
        return rx::Return(coa->TempAssetsEditor()).Concat(changes);
      })
      .Share();
}

Observable<CoatOfArmEdit> ClubsCoatOfArmEditorRequestSaveCoatOfArmStream::Describe() {
  const Observable<Unit> taps = LateClicks(*this, *buttonSaveCoatOfArms_);
  // What the working copy holds at the tap.
  return workingCopies_->SwitchMap(
      [taps](const CoatOfArmEditPtr& workingCopy) { return taps.Map([workingCopy](Unit) { return *workingCopy; }); });
}

}  // namespace zedivi::clubs::editor
