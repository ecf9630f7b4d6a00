/*
 * Drives the open editor panel through streams: its controllers don't call one another, they
 * publish to setters and react to what comes back. Opening the root loads the catalogue, whose
 * answer triggers the texture pack requests, while the chosen layer and sub-menu steer the buttons
 * and the list. A save goes from the request stream to the service and then to the answer setter,
 * where one controller shows the popup and another updates the edited coat of arms. The streams
 * are bound in the lobby's container and the controllers in the panel's, so both sets of bindings
 * must agree on ids and kept streams.
 */
#include "clubs/coat_of_arms/editor/editor_controllers.h"

#include <set>

#include "engine/io/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"
#include "ui/popups/popup_config.h"

namespace zedivi::clubs::editor {

using namespace CoatOfArmHelpers;

namespace {
constexpr char kChipsKey[] = "NbChips";
}  // namespace

// Gives the marker's place for a layer: 1 for the pattern, 2 for the decoration, and 0 for the
// shape as well as for a name it does not know.
int ClubsCoatOfArmEditorController::GetPosFromSelected(std::string_view layer) {
  if (layer == LayerPattern) return 1;
  if (layer == LayerDecoration) return 2;
  return 0;
}

void ClubsCoatOfArmEditorController::InitializeController() {
  clubsCoatOfArmEditorWantOpenOrCloseStream_->Subscribe(*this, [this](bool open) {
    // The root goes active before the receiver is tested, because a receiver below an inactive
    // node would fail the test and miss the opening. A close request that finds the receiver
    // inactive does nothing.
    if (open) canvasCoatOfArmEditorRoot_->SetActive(true);
    auto& receiver = *canvasCoatOfArmEditorControllerReceiver_;
    if (receiver.IsActiveAndEnabled()) receiver.OpenSet(open);
  });
  auto& dispatcher = *canvasCoatOfArmEditorControllerDispatcher_;
  // The root is hidden when the closing state is left, not when closing is asked for, so that the
  // closing animation can still be seen.
  dispatcher.OnBaseLayerEditorClosingExit.Connect(*this, [this] {
    canvasCoatOfArmEditorRoot_->SetActive(false);
    coatOfArmEditorActiveSetter_->SetEditorActive(false);
  });
  dispatcher.OnBaseLayerEditorOpenningEnter.Connect(*this,
                                                    [this] { coatOfArmEditorActiveSetter_->SetEditorActive(true); });
  // Enabling the root, which the open request above does, starts the load. Its result comes back
  // through the answer stream subscribed to below.
  rootActivity_->BecameEnabled().Subscribe(*this, [this](Unit) { GetCoatOfArmAssets(Token()).Forget(*this); });

  clubsCoatOfArmAssetsAnswerStream_->Subscribe(*this, [this](const GetCoatOfArmAssetsAnswer& catalogue) {
    // Collects the pack ids of one answer so that a pack shared by several textures is asked for
    // once: ids 4, 4 and 7 give two requests. The set is local, so the next catalogue asks for its
    // packs again. Null textures are skipped.
    std::set<int> packs;
    for (const auto* list : {&catalogue.Shapes, &catalogue.Patterns, &catalogue.Symboles}) {
      for (const auto& texture : list->Textures) {
        if (texture && packs.insert(texture->GetPackId()).second) {
          coatOfArmEditorPackRequestSetter_->SetPackEditorRequest(texture->GetPackId());
        }
      }
    }
  });

  clubsCoatOfArmEditorAssetsSelectedStream_->Subscribe(*this, [this](const std::string& layer) {
    // The chosen layer's own button is disabled and the other two enabled, so a tap can only lead
    // to another layer.
    buttonShape_->SetInteractable(layer != LayerShape);
    buttonPattern_->SetInteractable(layer != LayerPattern);
    buttonDecoration_->SetInteractable(layer != LayerDecoration);
    triangleManager_->GoToPos(GetPosFromSelected(layer));
  });
  clubsCoatOfArmEditorSubSelectedStream_->Subscribe(*this, [this](const std::string& subLayer) {
    btnSubColorsReceiver_->checkSet(subLayer == EditorSubMenuColor);
    btnSubShapesReceiver_->checkSet(subLayer == EditorSubMenuShape);
    buttonSubColor_->SetInteractable(subLayer != EditorSubMenuColor);
    buttonSubShape_->SetInteractable(subLayer != EditorSubMenuShape);
  });

  myClubMyRoleStream_->Subscribe(*this, [this](Role role) { role_ = role; });
  clubsCoatOfArmEditorSaveAnswerStream_->Subscribe(*this, [this](const SaveCoatOfArmAnswer& answer) {
    // The popup's words depend on the role, so an answer that comes before a role is known is not
    // shown.
    if (role_) ShowSaveAnswer(answer, *role_);
  });
}

// A failed call is published as an answer with UnknownError, so subscribers hear of each load that
// finishes. That answer has empty lists, which lead to no pack request.
Task<> ClubsCoatOfArmEditorController::GetCoatOfArmAssets(CancellationToken token) {
  const Result<GetCoatOfArmAssetsAnswer> result = co_await coatOfArmEditorService_->GetCoatOfArmAssets(token);
  GetCoatOfArmAssetsAnswer answer;
  if (!result.TryUnwrap(answer)) answer = {.Status = CoatOfArmAssetsAnswerStatus::UnknownError};
  clubsCoatOfArmAssetsAnswerSetter_->SetCoatOfArmsAssetsAnswer(answer);
}

// On success, stores and animates the balance given by the answer, then words the popup by role:
// the president has saved the coat of arms, other members have unlocked its parts. Other statuses
// pick an error text and show the error popup.
void ClubsCoatOfArmEditorController::ShowSaveAnswer(const SaveCoatOfArmAnswer& answer, Role role) {
  auto& localization = LocalizationManager::Instance();
  if (answer.Status == SaveCoatOfArmAnswerStatus::Succes) {
    config_->SetInt(kChipsKey, answer.ChipsBalance);
    chipsAmountController_->AnimateChipsAmount(answer.ChipsBalance);
    const bool president = role == Role::President;
    ui::PopupConfig& popup = *popupCoatOfArmsSaveSuccess_;
    // Both texts are written at each success, since the one popup config serves both wordings.
    popup.UpText0 = localization.Get(president ? "CLUB_COAT_OF_ARMS_EDITOR_SAVE_POPUP_SUCCESS_TITLE"
                                               : "CLUB_COAT_OF_ARMS_EDITOR_UNLOCK_POPUP_SUCCESS_TITLE");
    popup.BottomText = localization.Get(president ? "CLUB_COAT_OF_ARMS_EDITOR_SAVE_POPUP_SUCCESS_DESC"
                                                  : "CLUB_COAT_OF_ARMS_EDITOR_UNLOCK_POPUP_SUCCESS_DESC");
    AskSaveSuccess(Token()).Forget(*this);
    return;
  }
  // Starts with the unknown error, which stays for a status that has no case of its own below.
  const char* key = "CLUB_COAT_OF_ARMS_EDITOR_UNLOCK_POPUP_ERROR_UNKNOWN";
  switch (answer.Status) {
    case SaveCoatOfArmAnswerStatus::NotEnoughChips:
      key = "CLUB_COAT_OF_ARMS_EDITOR_UNLOCK_POPUP_ERROR_NOT_ENOUGH_CHIPS";
      break;
    case SaveCoatOfArmAnswerStatus::NotPartOfAClub: key = "CLUB_COAT_OF_ARMS_EDITOR_UNLOCK_POPUP_ERROR_NO_CLUB"; break;
    case SaveCoatOfArmAnswerStatus::InvalideCoatOfArms:
      key = "CLUB_COAT_OF_ARMS_EDITOR_UNLOCK_POPUP_ERROR_INVALIDE";
      break;
    default: break;
  }
  ui::PopupConfig& popup = *popupCoatOfArmsSaveError_;
  popup.BottomText = localization.Get(key);
  popup.RemoveBackFunction();
  popup.RemoveCloseFunction();
  popupManager_->ShowPopup(popup);
}

// Waits for the popup's answer and signals the close for Closed alone; with another answer the
// method ends without a signal.
Task<> ClubsCoatOfArmEditorController::AskSaveSuccess(CancellationToken token) {
  if (co_await popupManager_->Ask(*popupCoatOfArmsSaveSuccess_, token) == ui::PopupAnswer::Closed) {
    clubsCoatOfArmEditorPopupSaveSuccessCloseSetter_->SetPopupSaveCoatOfArmsSuccessClosed();
  }
}

// Adds up both slots of each layer, texture and colour. An empty slot or an asset that is not
// Locked costs 0: a locked texture at 500 with an owned colour, plus a locked texture at 200 with
// a locked colour at 50, makes 750.
int ClubsCoatOfArmsEditorCoatOfArmController::PriceOf(const CoatOfArmEdit& workingCopy) {
  const auto price = [](const CoatOfArmAssetPtr& asset) {
    return asset && asset->Status == CoatOfArmAssetStatus::Locked ? asset->ChipsPrice : 0;
  };
  int total = 0;
  for (const auto& [layer, choice] : workingCopy) total += price(choice.AssetTexture) + price(choice.AssetColor);
  return total;
}

void ClubsCoatOfArmsEditorCoatOfArmController::InitializeController() {
  clubsCoatOfArmEditorRandomCoatOfArmStream_->Subscribe(*this, [](const DrawnCoatOfArmEditPtr&) {});
  // Subscribed before FollowPreview, which asks for the picture at the moment the image is enabled
  // and needs the club's id by then.
  myClubOverviewSuccessStream_->Subscribe(*this,
                                          [this](const IGetMyClubOverviewAnswer& overview) { clubId_ = overview.Id; });
  FollowPreview();

  myClubMyRoleStream_->Subscribe(*this, [this](Role role) { role_ = role; });
  clubsCoatOfArmEditorEditedClubStream_->Subscribe(*this, [this](const CoatOfArmPtr& coa) { edited_ = coa; });
  // Nothing is emitted until the working copy, the role and the edited coat of arms have each
  // arrived once; after that a change in one of them refreshes the text, the coin and the button
  // together.
  rx::CombineLatest([](const CoatOfArmEditPtr& workingCopy, Role role,
                       const CoatOfArmPtr& coa) { return std::tuple(workingCopy, role, coa); },
                    *clubsCoatOfArmEditorSelectedAssetsStream_, *myClubMyRoleStream_,
                    *clubsCoatOfArmEditorEditedClubStream_)
      .Subscribe(*this, [this](const std::tuple<CoatOfArmEditPtr, Role, CoatOfArmPtr>& state) {
        const auto& [workingCopy, role, coa] = state;
        const int price = PriceOf(*workingCopy);
        const bool president = role == Role::President;
        // Needs a change and something to do with it: a member without the president's role can
        // pay for locked parts but cannot save a free change. At price 0 a changed coat of arms
        // enables the button for the president and not for a member; at price 300 it is enabled
        // for both. A null coat of arms disables it.
        buttonSaveCoatOfArms_->SetInteractable(coa && coa->HasChangeInEditor() && (price > 0 || president));
        auto& localization = LocalizationManager::Instance();
        if (price < 1) {
          textSaveCoatOfArms_->SetText(
              localization.Get(president ? "CLUB_COAT_OF_ARMS_EDITOR_SAVE" : "CLUB_COAT_OF_ARMS_EDITOR_UNLOCK"));
          // With no price to show, the coin is hidden and the priced text below is skipped.
          iconCoinSaveCoatOfArms_->GetNode().SetActive(false);
          return;
        }
        textSaveCoatOfArms_->SetText(
            ReplaceAll(localization.Get(president ? "CLUB_COAT_OF_ARMS_EDITOR_SAVE_WITH_PRICE"
                                                  : "CLUB_COAT_OF_ARMS_EDITOR_UNLOCK_WITH_PRICE"),
                       "%NB_CHIPS%", localization.GetNumberStringFormat(price)));
        iconCoinSaveCoatOfArms_->GetNode().SetActive(true);
      });

  clubsCoatOfArmEditorRequestSaveCoatOfArmStream_->Subscribe(
      *this, [this](const CoatOfArmEdit& workingCopy) { SaveCoatOfArm(workingCopy, Token()).Forget(*this); });

  // The president's save keeps what was sent. The working copy is kept as it stands while it is what was sent; the
  // editor may also have been closed, and its working copy dropped, or changed again before the answer came.
  clubsCoatOfArmEditorSaveAnswerStream_->Subscribe(*this, [this](const SaveCoatOfArmAnswer& answer) {
    // A member's success unlocks parts without changing the club's coat of arms, so nothing is
    // kept. An unknown role also stops here, as an empty optional differs from President.
    if (answer.Status != SaveCoatOfArmAnswerStatus::Succes || role_ != Role::President || !edited_) return;
    // If the president sends shape A and picks shape B before the answer comes, the elements
    // differ and the other branch keeps A, the one that was sent.
    if (edited_->GetConvertedAssetsToCoatElems() == CoatOfArm::ElemsOf(sent_)) {
      edited_->SaveTempsAssets();
    } else {
      edited_->SaveAssets(sent_);
    }
  });
}

// Ties the preview's use of the club's picture to the image being enabled: one request when it
// appears, one release when it goes.
void ClubsCoatOfArmsEditorCoatOfArmController::FollowPreview() {
  Image& image = *imageCoatOfArmsEditor_;
  // Capturing the reference binds the Image itself and not the local name, so the handler stays
  // valid after this method returns, for as long as the image lives.
  const auto request = [this, &image] {
    // A picture already held is not requested twice, which would leave one request without its
    // release.
    if (shown_ || !clubId_) return;
    // The requested id is stored apart from clubId_, so the release names the same club even if a
    // later overview changes clubId_.
    shown_ = clubId_;
    coatOfArmImageHighRequestSetter_->SetImageRequest({image, *clubId_});
  };
  image.BecameEnabled().Subscribe(*this, [request](Unit) { request(); });
  image.BecameDisabled().Subscribe(*this, [this](Unit) {
    // Emptying shown_ while reading it lets the next enabling request again, and makes a disabling
    // without a request release nothing.
    if (const auto club = std::exchange(shown_, std::nullopt))
      coatOfArmDecreaseClubMaterialHighUseSetter_->SetDecreaseId(*club);
  });
}

// The working copy is taken by value because the coroutine outlives the stream's callback: a
// reference could dangle once the service call suspends.
Task<> ClubsCoatOfArmsEditorCoatOfArmController::SaveCoatOfArm(CoatOfArmEdit workingCopy, CancellationToken token) {
  const Result<SaveCoatOfArmAnswer> result = co_await coatOfArmEditorService_->SaveCoatOfArms(workingCopy, token);
  SaveCoatOfArmAnswer answer;
  if (!result.TryUnwrap(answer)) answer = {.Status = SaveCoatOfArmAnswerStatus::UnknownError};
  // Must come before the answer is published, since the subscriber in InitializeController reads
  // sent_ to decide what to keep. It must also follow the call, which is still using the copy
  // until then.
  sent_ = std::move(workingCopy);
  clubsCoatOfArmEditorSaveAnswerSetter_->SetSaveCoatOfArmsAnswer(answer);
}

// Cuts the list into columns of two in order: five assets give columns of 2, 2 and 1, and an empty
// list gives none.
std::vector<CoatOfArmAssetColumn> ClubsCoatOfArmEditorListController::Columns(
    const std::vector<CoatOfArmAssetPtr>& assets) {
  std::vector<CoatOfArmAssetColumn> columns;
  for (size_t i = 0; i < assets.size(); i += ClubsCoatOfArmsColumnSize) {
    columns.emplace_back(
        assets.begin() + static_cast<std::ptrdiff_t>(i),
        assets.begin() + static_cast<std::ptrdiff_t>(std::min(i + ClubsCoatOfArmsColumnSize, assets.size())));
  }
  return columns;
}

void ClubsCoatOfArmEditorListController::Initialize() {
  clubsCoatOfArmEditorCurrentAssetsEnumerableStream_->Subscribe(
      *this, [this](const std::vector<CoatOfArmAssetPtr>& assets) {
        // From the first column: the content at its start, and no column shown until it has its assets.
        std::vector<CoatOfArmAssetColumn> columns = Columns(assets);
        ScrollView& scroll = *coatOfArmsAssetsEditorScrollRect_;
        // Goes back to the start sideways and leaves the height alone. Stopping the movement next
        // keeps a scroll still under way from carrying the new content off its start.
        scroll.content->SetAnchoredPosition({0, scroll.content->AnchoredPosition().y});
        scroll.StopMovement();
        clubsCoatOfArmEditorAssetsList_->CheckForRepositionning();
        // The views are hidden before the new columns are set, because filling a view is what
        // shows it again; in the reverse order the filled views would end up hidden.
        clubsCoatOfArmEditorAssetsList_->ResetItems();
        clubsCoatOfArmEditorAssetsManagerList_->SetAllAssets(columns);
      });
  // The working copy is held before the columns are told, so that each column, also one made later, points into it.
  using Choice = std::pair<std::string, std::string>;
  const Observable<Choice> choices =
      rx::CombineLatest([](const CoatOfArmEditPtr& workingCopy, const std::string& layer,
                           const std::string& subLayer) { return std::tuple(workingCopy, layer, subLayer); },
                        *clubsCoatOfArmEditorSelectedAssetsStream_, *clubsCoatOfArmEditorAssetsSelectedStream_,
                        *clubsCoatOfArmEditorSubSelectedStream_)
          .Map([this](const std::tuple<CoatOfArmEditPtr, std::string, std::string>& state) {
            const auto& [workingCopy, layer, subLayer] = state;
            // The items keep a bare pointer into this copy, so it is held here for as long as they
            // show it. The emitted choice carries just the two names.
            shownCopy_ = workingCopy;
            return Choice(layer, subLayer);
          });
  lists::ToEveryRow(*listColumnExposer_, choices, *this,
                    [this](ClubsCoatOfArmColumnExposer& column, const Choice& choice) {
                      column.SetCurrentAssets(choice.first, choice.second, shownCopy_.get());
                    });
}

void ClubsCoatOfArmEditorSO::InstallBindings(Container& container) const {
  // These ids are the ones that ClubsCoatOfArmEditorController injects its two popups by.
  container.BindInstance(popupCoatOfArmSaveSucess).WithId(kPopupSaveSuccess);
  container.BindInstance(popupCoatOfArmSaveError).WithId(kPopupSaveError);
  // The views of the clubs screen and of the editor that the streams use, given by their builds.
  container.Bind<Late<Button>>().WithId(kMyClubCoatOfArmsImage);
  container.Bind<Late<Button>>().WithId(kEditCoatOfArmButton);
  container.Bind<Late<ui::FullscreenPopupScript>>().WithId(main_menu::kRootFullScreenPopup);
  container.Bind<Late<ui::IBaseButton>>().WithId(kClose);
  container.Bind<Late<ui::FullscreenPopupScript>>().WithId(kFullscreenPopup);
  container.Bind<Late<ui::FullscreenPopupScript>>().WithId(kRoot);
  container.Bind<Late<Button>>().WithId(kShapeButton);
  container.Bind<Late<Button>>().WithId(kPatternButton);
  container.Bind<Late<Button>>().WithId(kDecorationButton);
  container.Bind<Late<Button>>().WithId(kSubShapesButton);
  container.Bind<Late<Button>>().WithId(kSubColorsButton);
  container.Bind<Late<ui::IBaseButton>>().WithId(kReinitButton);
  container.Bind<Late<ui::IBaseButton>>().WithId(kRandomButton);
  container.Bind<Late<ui::IBaseButton>>().WithId(kSaveButton);
  container.Bind<Late<IClubsCoatOfArmColumns>>().WithId(kColumns);
  BindStream<ClubsCoatOfArmEditorPopupSaveSuccessCloseStream>(container);
  BindStream<ClubsCoatOfArmEditorSelectedAssetsStream>(container);
  BindStream<ClubsCoatOfArmEditorRequestSaveCoatOfArmStream>(container);
  BindStream<ClubsCoatOfArmEditorAssetsClickedStream>(container);
  BindStream<ClubsCoatOfArmEditorWantOpenOrCloseStream>(container);
  BindStream<ClubsCoatOfArmAssetsAnswerStream>(container);
  BindStream<ClubsCoatOfArmEditorAssetsSelectedStream>(container);
  BindStream<ClubsCoatOfArmEditorCurrentAssetsDefaultColorStream>(container);
  BindStream<ClubsCoatOfArmEditorSubSelectedStream>(container);
  BindStream<ClubsCoatOfArmEditorCurrentAssetsEnumerableStream>(container);
  BindStream<ClubsCoatOfArmEditorEditedClubStream>(container);
  BindStream<ClubsCoatOfArmEditorSaveAnswerStream>(container);
  BindStream<ClubsCoatOfArmEditorRandomCoatOfArmStream>(container);
  BindStream<ClubsCoatOfArmEditorReinitializeStream>(container);
  // The panel's installer reads these same three streams with ReadLatest, so the two lists must be
  // kept in step.
  KeepLatest<IMyClubMyRoleStream>(container);
  KeepLatest<IMyClubCoatOfArmStream>(container);
  KeepLatest<IMyClubOverviewSuccessStream>(container);
}

// The returned struct holds references to the popups made under the root, so they must outlive it.
ClubsCoatOfArmEditorSO AddClubsCoatOfArmEditorSO(Node& root) {
  // The answer writes its message below the title.
  auto& success = ui::AddNotice(root, "CLUB_COAT_OF_ARMS_EDITOR_SAVE_POPUP_SUCCESS_TITLE", "");
  success.BottomText = "CLUB_COAT_OF_ARMS_EDITOR_SAVE_POPUP_SUCCESS_DESC";
  return {.popupCoatOfArmSaveSucess = success,
          .popupCoatOfArmSaveError = ui::AddNotice(root, "CLUB_COAT_OF_ARMS_EDITOR_SAVE_POPUP_ERROR_TITLE", "")};
}

void CoatOfArmEditorPanelInstaller::InstallBindings(Container& container) {
  ReadLatest<IMyClubMyRoleStream>(container);
  ReadLatest<IMyClubCoatOfArmStream>(container);
  ReadLatest<IMyClubOverviewSuccessStream>(container);
  BindController<ClubsCoatOfArmEditorController>(container);
  BindController<ClubsCoatOfArmEditorListController>(container);
  BindController<ClubsCoatOfArmsEditorCoatOfArmController>(container);
}

}  // namespace zedivi::clubs::editor
