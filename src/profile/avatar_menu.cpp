/*
 * Runs the menu in which a player picks an avatar or a frame, from the open request to the
 * clean-up. The cell and tab classes at the top only paint what they are given; the controller
 * below decides. An open request counts only while isClose_ is true, and starts one coroutine that
 * loads the data, then waits for one choice, carries it out and waits again until the choice is to
 * close. The waits leave their details in members such as nextCategory_ and frameClickedInfo_,
 * which the matching action then reads. Tabs and allCategory_ are matched by index, so both must
 * be built in the same order. Each way out except the controller's own end must set isClose_ again
 * and call CleanAfterClose, or the menu could not open afresh.
 */
#include "profile/avatar_menu.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "engine/scene/node.h"
#include "foundation/helpers/animation_helper.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/result/exception.h"
#include "foundation/session/persistent_data.h"
#include "lobby/menus/chips_amount_controller.h"
#include "profile/profile_view.h"
#include "progression/league.h"
#include "signin/active_logins.h"
#include "ui/theme.h"
#include "webservice/webservice.h"

namespace zedivi::profile {

using users::CustomisationItemState;
using users::CustomisationUnlockType;
using users::LeagueId;
using enum MenuCustomAvatarAction;

void AvatarCategoryButtonExposer::Init(const std::string& catName, const Sprite& sprite, float sizeX, float sizeY,
                                       bool isSelected) {
  icon->SetSprite(sprite);
  iconTransform->SetSize({sizeX, sizeY});
  text->SetText(catName);
  SetSelected(isSelected);
}

void AvatarCategoryButtonExposer::SetSelected(bool isSelected) {
  selected->SetActive(isSelected);
  button->SetSelected(isSelected);
}

// Merges two sources: taps on the profile's portrait, and calls to OpenCustomAvatar, which do not
// depend on the profile being built. SwitchMap listens to the latest built profile only.
Observable<Unit> WantToOpenMenuCustomAvatarStream::Describe() {
  // The profile is built at its first opening: its portrait's clicks join the requests from then on.
  return currentPlayerProfileScript_->WhenBuilt()
      .SwitchMap(
          [](const Ref<PlayerCurrentProfileScript>& own) { return own->editAvatarScreenButton->OnClickAsObservable(); })
      .Merge(subject_.AsObservable());
}

Task<> AvatarCategoryButtonExposer::OnClickAsync(CancellationToken token) {
  // The tab plays its own click: its kit button only paints it.
  co_await button->button->onClick.NextAsync(token);
  // Reached only by the tab that was tapped: WaitForRequestChangeList cancels the waits of the
  // other tabs, and a cancelled wait throws before this line.
  PlaySound();
}

// Sets everything that SetLoading and Deactivate change, so it may follow either of them on the
// same cell.
void AvatarListGridCellExposer::SetImage(const Sprite& sprite, bool isSelected) {
  container->SetActive(true);
  layoutElement->SetIgnored(false);
  image->SetSprite(sprite);
  selected->SetActive(isSelected);
  image->GetNode().SetActive(true);
  loading->SetActive(false);
}

void AvatarListGridCellExposer::Inject(Container& context) {
  FillInjections(context);
  button->FillInjections(context);
}

void AvatarListGridCellExposer::SetLoading() {
  container->SetActive(true);
  selected->SetActive(false);
  image->GetNode().SetActive(false);
  loading->SetActive(true);
}

void FrameListGridCellExposer::SetImage(const Sprite& frame, int price, const Sprite* lockSprite,
                                        CustomisationItemState state) {
  // Stored before UpdateState runs, because SetNotPurchased reads it to decide whether the price
  // shows.
  priceUnlock = price;
  // A price of 0 leaves the former text in place, which stays unseen since SetNotPurchased then
  // hides the price area.
  if (price > 0) priceText->SetText(LocalizationManager::Instance().GetNumberStringFormat(price));
  // Without a lock picture an empty sprite is set, so that a cell filled before for another frame
  // does not keep that one's league.
  lockTypeImage->SetSprite(lockSprite ? *lockSprite : Sprite());
  layoutElement->SetIgnored(false);
  frameImage->SetSprite(frame);
  UpdateState(state);
}

void FrameListGridCellExposer::Inject(Container& context) {
  FillInjections(context);
  button->FillInjections(context);
}

// Blanks the cell and stops its taps. The state methods below only switch parts on, so one called
// without this first would leave the parts of the former state showing. The background is not
// touched here; each state method fills it.
void FrameListGridCellExposer::Reset() {
  for (const Ref<Node>& node : {container, lockArea, priceContainer, loading, equipContainer}) node->SetActive(false);
  frameImage->GetNode().SetActive(false);
  button->SetInteractable(false);
}

void FrameListGridCellExposer::UpdateState(CustomisationItemState state) {
  using enum CustomisationItemState;
  Reset();
  switch (state) {
    case Loading: return SetLoading();
    case Available: return SetAvailable();
    case NotPurchased: return SetNotPurchased();
    case Locked: return SetLocked();
    case Selected: return SetSelected();
    // A state without a look, None included, leaves the cell as Reset made it, blank and deaf to
    // taps, and is reported with the cell's place in the scene.
    default: {
      const std::string value = state == None ? "None" : std::to_string(static_cast<int>(state));
      LogExceptionWithContext(std::make_exception_ptr(ArgumentOutOfRangeException(
                                  "state", value, "A frame cell has no look for the state " + value)),
                              GetNode().Path());
    }
  }
}

// Does not make the button interactable again after Reset, so a frame that is loading cannot be
// tapped.
void FrameListGridCellExposer::SetLoading() {
  container->SetActive(true);
  backgroundImage->SetFill(unselectedColor);
  loading->SetActive(true);
}

void FrameListGridCellExposer::SetAvailable() {
  container->SetActive(true);
  backgroundImage->SetFill(unselectedColor);
  frameImage->GetNode().SetActive(true);
  equipContainer->SetActive(true);
  equipText->SetText(Localize(LocalizationEquip));
  button->SetInteractable(true);
}

void FrameListGridCellExposer::SetNotPurchased() {
  container->SetActive(true);
  backgroundImage->SetFill(unselectedColor);
  frameImage->GetNode().SetActive(true);
  // A frame with price 0 shows no price area but can still be tapped, and goes through the same
  // purchase question.
  priceContainer->SetActive(priceUnlock > 0);
  button->SetInteractable(true);
}

void FrameListGridCellExposer::SetLocked() {
  container->SetActive(true);
  backgroundImage->SetFill(unselectedColor);
  frameImage->GetNode().SetActive(true);
  lockArea->SetActive(true);
  // A locked frame stays tappable, because the tap is what brings up the explanation in
  // InformLockFrame.
  button->SetInteractable(true);
}

void FrameListGridCellExposer::SetSelected() {
  container->SetActive(true);
  backgroundImage->SetFill(selectedColor);
  frameImage->GetNode().SetActive(true);
  equipContainer->SetActive(true);
  equipText->SetText(Localize(LocalizationUnEquip));
  // Tapping the frame that is worn takes it off: SelectFrameAction answers this state with frame
  // id 0.
  button->SetInteractable(true);
}

// Gives the look of a frame from the shop's data, or None for one that the menu leaves out.
CustomisationItemState MenuCustomAvatarController::GetVisualStateFromModel(int currentUserFrameId,
                                                                           LeagueId currentUserLeague,
                                                                           const users::FrameJson& frame) {
  using enum CustomisationItemState;
  switch (frame.Status) {
    case users::CustomisationStatus::NotPurchased: {
      // The unlock value is the number of the lowest league allowed. With "3", a player whose
      // league has the value 2 gets Locked, and one at 3 gets NotPurchased. Another unlock type,
      // or a value that is not a number, gives None.
      const std::optional<int> least = ParseInt(frame.UnlockValue);
      if (frame.UnlockType != CustomisationUnlockType::MinLeague || !least) return None;
      return static_cast<int>(currentUserLeague) < *least ? Locked : NotPurchased;
    }
    // A purchased frame is Selected only if the player wears it: with frame 7 worn, frame 7 is
    // Selected and frame 8 is Available.
    case users::CustomisationStatus::Purchased: return frame.Id == currentUserFrameId ? Selected : Available;
    default: return None;
  }
}

void MenuCustomAvatarController::InitializeController() {
  // Requests that arrive while the menu is open or still closing are dropped, not kept for later.
  wantToOpenMenuCustomAvatarStream_->Filter([this](Unit) { return isClose_; }).Subscribe(*this, [this](Unit) {
    isClose_ = false;
    // The last close cancelled this source, so it is renewed, then linked to the controller's
    // token so that the controller's end cancels it too. The life handler gets the controller's
    // token instead, since CleanAfterClose cancels this one from within the handler.
    subTaskToken_.Renew();
    subTaskToken_.Link(Token());
    MenuCustomAvatarLifeHandler(Token()).Forget(*this);
  });
  // Keeps the models current even for frames out of sight, so that a cell filled later starts from
  // the right state.
  frameStatusUpdateStream_->Subscribe(*this, [this](const users::FrameStatusUpdate& update) {
    for (auto& category : allCategory_) {
      // Avatar models keep the default ID 0, so without this test an update for frame id 0 would
      // match them all.
      if (category.PictureType != CustomItemType::Frame) continue;
      for (auto& cell : category.CustomItems) {
        if (cell->ID == update.FrameId) cell->UpdateState(update.Status);
      }
    }
  });
}

// Holds one whole opening of the menu. Its outcomes are a failed opening, a normal close, an error
// that Recover cleans up after, and the controller's end, which is passed on by rethrowing.
Task<> MenuCustomAvatarController::MenuCustomAvatarLifeHandler(CancellationToken token) {
  try {
    if (!co_await MenuCustomAvatarOpening(token)) {
      // A failed opening plays no closing animation. Hiding the avatar grid is enough here, since
      // MenuCustomAvatarOpening gives false only before PopulateList has shown a grid.
      auto& view = View();
      view.GetNode().SetActive(false);
      view.gridAvatarList->GetNode().SetActive(false);
      isClose_ = true;
      CleanAfterClose();
      co_return;
    }
    // An action runs to its end before the next wait begins, so choices never overlap. A cell
    // tapped in the meantime finds nobody listening, and its tap is lost.
    for (MenuCustomAvatarAction action = co_await WaitForAction(token); action != Close;
         action = co_await WaitForAction(token)) {
      switch (action) {
        case ChangeSection: co_await ChangeSectionAction(token); break;
        case SelectCustomAvatar: co_await SelectCustomAvatarAction(token); break;
        case SelectPartnerAvatar: co_await SelectPartnerAvatarAction(token); break;
        case SelectFrame: co_await SelectFrameAction(token); break;
        default:
          Exception(ArgumentOutOfRangeException("action", std::to_string(static_cast<int>(action)),
                                                "Unknown action in CustomAvatarMenu"))
              .Log();
          break;
      }
    }
    co_await MenuCustomAvatarClosing(token);
  } catch (const OperationCanceled&) {
    // The end of the controller, or of the view's scene, which cancels the waits first.
    if (token.IsCancellationRequested()) throw;
    // Also reached when a save was cancelled on its own: the action then throws OperationCanceled
    // while this token is still live.
    Recover();
  } catch (const std::exception& error) {
    LogError("The avatar menu stopped: {0}", error.what());
    Recover();
  }
}

void MenuCustomAvatarController::Recover() {
  // The error may have come between showing and hiding the spinner, for example from a load that
  // failed during the opening.
  spinnerScript_->ShowSpinner(false);
  auto& view = View();
  view.GetNode().SetActive(false);
  view.gridAvatarList->GetNode().SetActive(false);
  view.gridFrameList->GetNode().SetActive(false);
  CleanAfterClose();
  isClose_ = true;
}

Task<MenuCustomAvatarAction> MenuCustomAvatarController::WaitForAction(CancellationToken token) {
  // The first wait to end gives the action; leaving ends the others.
  const CancellationSource pass(token);
  Task<MenuCustomAvatarAction> waits[] = {WaitFoRequestExit(pass.Token()), WaitForRequestChangeList(pass.Token()),
                                          WaitForRequestCustomAvatar(pass.Token()),
                                          WaitForRequestPartnerAvatar(pass.Token()), WaitForRequestFrame(pass.Token())};
  // Gives the index of the wait that ended; awaiting that one again below fetches its action, or
  // throws its error. A tapped tab ends waits[1], so first is 1 and the result is ChangeSection,
  // with nextCategory_ already set.
  const int first = co_await WhenAny(waits[0], waits[1], waits[2], waits[3], waits[4]);
  co_return co_await waits[first];
}

Task<MenuCustomAvatarAction> MenuCustomAvatarController::WaitFoRequestExit(CancellationToken token) {
  auto& view = View();
  // A source of its own, linked to the caller's token: whichever of the two ways to close comes
  // first, leaving the function ends the wait for the other.
  const CancellationSource exit(token);
  co_await WhenAny(view.fullScreenPopupScript->onCloseFullscreenPopup.NextAsync(exit.Token()),
                   view.closeButton->OnClickAsync(exit.Token()));
  co_return Close;
}

Task<MenuCustomAvatarAction> MenuCustomAvatarController::WaitForRequestChangeList(CancellationToken token) {
  const CancellationSource clicks(token);
  std::vector<Task<>> buttons;
  for (const auto& button : avatarCategoryButtonExposers_) buttons.push_back(button->OnClickAsync(clicks.Token()));
  // The index of the tapped tab among all the tabs made, which is also its category's index in
  // allCategory_. ChangeSectionAction checks its range.
  nextCategory_ = co_await WhenAny(std::move(buttons));
  co_return ChangeSection;
}

Task<MenuCustomAvatarAction> MenuCustomAvatarController::WaitForRequestCustomAvatar(CancellationToken token) {
  // The wait can return only the kind of action, so the tap's details go through this member to
  // SelectCustomAvatarAction.
  avatarClickedInfo_ = co_await avatarClicked_->FirstAsync(token);
  co_return SelectCustomAvatar;
}

Task<MenuCustomAvatarAction> MenuCustomAvatarController::WaitForRequestPartnerAvatar(CancellationToken token) {
  co_await View().profileButton->Clicked().NextAsync(token);
  co_return SelectPartnerAvatar;
}

Task<MenuCustomAvatarAction> MenuCustomAvatarController::WaitForRequestFrame(CancellationToken token) {
  frameClickedInfo_ = co_await frameClicked_->FirstAsync(token);
  co_return SelectFrame;
}

// Loads and fills the whole menu, then animates it in. Gives false when there is nothing to show:
// the loads ran out of time, there are neither avatars nor frames, or there is no tab. Other
// failures leave as exceptions, for the life handler to catch.
Task<bool> MenuCustomAvatarController::MenuCustomAvatarOpening(CancellationToken token) {
  auto& view = View();
  currentCategory_ = 0;
  AnimationHelper::InitBeforeOpen(*view.header, *view.contentArea);
  view.GetNode().SetActive(true);
  const std::string uid = config_->GetString(PersistentData::UidKey);
  // An id that is not a number becomes 0, and the league request is then made for 0.
  const int numericUid = ParseInt(uid).value_or(0);
  spinnerScript_->ShowSpinner(true);

  // Leaving the function cancels this source, which stops the loads still running after a
  // time-out.
  const CancellationSource opening(token);
  Task<users::UserInformationPtr> information = usersInformationService_->GetUserInformationTask(uid, opening.Token());
  Task<users::AvatarSpriteInfoPtr> avatar = usersAvatarService_->GetUserAvatarTask(uid, opening.Token());
  Task<std::vector<users::AvatarCategoryJson>> avatars = usersAvatarService_->GetCustomAvatarConfig(opening.Token());
  Task<std::vector<users::FrameCategoryJson>> frames = usersAvatarService_->GetCustomFrameConfig(opening.Token());
  Task<users::CustomisationShopJson> shop = usersCustomisationService_->GetCustomisationShopConfig(opening.Token());
  Task<Result<progression::UsersLeagueJson>> league = webservice_->GetUsersLeagueId({numericUid}, opening.Token());
  using Loaded = std::tuple<users::UserInformationPtr, users::AvatarSpriteInfoPtr,
                            std::vector<users::AvatarCategoryJson>, std::vector<users::FrameCategoryJson>,
                            users::CustomisationShopJson, Result<progression::UsersLeagueJson>>;
  std::optional<Loaded> loaded;
  try {
    // The six loads share one limit of five seconds; it is not five seconds for each.
    loaded = co_await WithTimeout(WhenAll(std::move(information), std::move(avatar), std::move(avatars),
                                          std::move(frames), std::move(shop), std::move(league)),
                                  TimeOutOpening, Clock::Game);
  } catch (const OperationCanceled&) {
    // A load that the time-out stopped ends so too: the menu does not open.
    if (token.IsCancellationRequested()) throw;
  }
  if (!loaded) {
    // None after a time-out: the last opening's values do not stay.
    currentUserInfos_ = {};
    currentUserAvatar_ = {};
    spinnerScript_->ShowSpinner(false);
    co_return false;
  }
  const auto& [user, userAvatar, avatarCategories, frameCategories, frameShop, leagues] = *loaded;
  currentUserInfos_ = user;
  currentUserAvatar_ = userAvatar;
  InitializeUserAvatar(currentUserAvatar_);
  if (avatarCategories.empty() && frameShop.Frames.empty()) {
    spinnerScript_->ShowSpinner(false);
    co_return false;
  }
  // The league is optional: an error result, or an answer that is not exactly one entry for this
  // player, leaves None and the menu still opens.
  LeagueId playerLeague = LeagueId::None;
  if (leagues.IsOk() && leagues.Value().UserLeagues.size() == 1 &&
      leagues.Value().UserLeagues.front().UserId == numericUid) {
    playerLeague = leagues.Value().UserLeagues.front().LeagueId;
  }

  // Avatar categories come first and the single frame category last, the same order as the tabs
  // built below. With two avatar categories, tabs 0 and 1 show avatars and tab 2 shows frames.
  allCategory_.clear();
  for (const auto& category : avatarCategories) {
    CustomisationCategory shown{CustomItemType::Avatar, {}};
    for (const auto& key : category.Keys) shown.CustomItems.push_back(std::make_shared<CustomisationCellModel>(key));
    allCategory_.push_back(std::move(shown));
  }
  CustomisationCategory frameCategory{CustomItemType::Frame, {}};
  for (const auto& frame : frameShop.Frames) {
    const std::string key = usersAvatarService_->GetFrameKeyFromId(frame.Id);
    // Without user information the worn frame counts as 0, the id that also stands for no frame in
    // SelectFrameAction.
    const auto state = GetVisualStateFromModel(user ? user->FrameId : 0, playerLeague, frame);
    // A frame without a picture key, or without a look, is left out of the menu.
    if (key.empty() || state == CustomisationItemState::None) continue;
    frameCategory.CustomItems.push_back(std::make_shared<CustomisationCellModel>(frame.Id, key, frame.Price, state,
                                                                                 frame.UnlockType, frame.UnlockValue));
  }
  // Added even when it holds no frame, so allCategory_ is never empty and PopulateList can always
  // find category 0.
  allCategory_.push_back(std::move(frameCategory));

  std::vector<std::pair<std::string, users::CustomisationIconConfig>> buttons;
  for (const auto& category : avatarCategories) buttons.emplace_back(category.Localization, category.Icon);
  for (const auto& category : frameCategories) buttons.emplace_back(category.Localization, category.Icon);
  if (buttons.empty()) {
    spinnerScript_->ShowSpinner(false);
    co_return false;
  }
  // Must come before PopulateList, because the grids hand this id to each cell as they fill it.
  view.gridAvatarList->SetCurrentUser(uid);
  view.gridFrameList->SetCurrentUser(uid);
  co_await WhenAll(InitializeMenuButtons(buttons, token), InitializeHeader(uid, token));

  // Uses the source that lasts until the menu closes, not the one of the loads, which ends with
  // this function. It starts after the last place that gives false.
  UpdateUserAvatar(uid, subTaskToken_.Token()).Forget(*this);
  co_await PopulateList(token);
  // The spinner covers the filling of the list too, so the menu slides in with its content ready.
  spinnerScript_->ShowSpinner(false);
  co_await AnimationHelper::GetOpeningTask(*view.header, *view.contentArea, AnimationHelper::DefaultDuration, token);
  co_return true;
}

// Takes the list by value, as the coroutine reads it again after each load.
Task<> MenuCustomAvatarController::InitializeMenuButtons(
    std::vector<std::pair<std::string, users::CustomisationIconConfig>> allConfig, CancellationToken token) {
  auto& view = View();
  // Tabs are kept from one opening to the next and only added to. If four exist and three are
  // wanted, the fourth is hidden below and stays ready for later.
  while (avatarCategoryButtonExposers_.size() < allConfig.size()) {
    // Made by the container, so that its own injections are filled.
    auto& button = Instantiate(*diContainer_, [&]() -> AvatarCategoryButtonExposer& {
      return view.avatarCategoryButtonTemplate(*view.menuTransform);
    });
    avatarCategoryButtonExposers_.emplace_back(button);
  }
  for (size_t index = 0; index < avatarCategoryButtonExposers_.size(); ++index) {
    AvatarCategoryButtonExposer& button = *avatarCategoryButtonExposers_[index];
    button.SetActive(index < allConfig.size());
    if (index >= allConfig.size()) continue;
    const auto& [key, icon] = allConfig[index];
    const auto sprite = co_await remoteAssetLoader_->LoadRemoteAsset(icon.Name, token);
    if (sprite.IsErr()) {
      // A tab whose icon fails to load is hidden but keeps its place, so the indices of the tabs
      // after it still match their categories.
      button.SetActive(false);
      continue;
    }
    button.Init(key.empty() ? "" : Localize(key), sprite.Value(), icon.Size.x, icon.Size.y,
                static_cast<int>(index) == currentCategory_);
  }
}

void MenuCustomAvatarController::ResetHeaderButton() {
  auto& view = View();
  for (const Ref<Node>& button : {view.facebookButton, view.googleButton, view.appleButton}) button->SetActive(false);
  view.profileButton->GetNode().SetActive(false);
}

// Shows at most one partner account, the first in the order of the table that the player has a
// login for. With both Google and Apple logins, the Google picture appears. With no login, the
// button for choosing the partner picture stays hidden.
Task<> MenuCustomAvatarController::InitializeHeader(std::string uid, CancellationToken token) {
  auto& view = View();
  // The view outlives a closing, so the last opening's partner button may still be showing.
  ResetHeaderButton();
  using signin::LoginType;
  const std::tuple<LoginType, Ref<Node>, Ref<Image>> partners[] = {
      {LoginType::Facebook, view.facebookButton, view.facebookAvatar},
      {LoginType::Google, view.googleButton, view.googleAvatar},
      {LoginType::AppleSignIn, view.appleButton, view.appleAvatar}};
  for (const auto& [kind, button, image] : partners) {
    if (!activeLoginsService_->HasLoginType(kind, uid)) continue;
    button->SetActive(true);
    view.profileButton->GetNode().SetActive(true);
    co_await SetPartnerSprite(uid, image, token);
    co_return;
  }
}

Task<> MenuCustomAvatarController::SetPartnerSprite(std::string uid, Ref<Image> image, CancellationToken token) {
  const auto [isDefault, sprite] = co_await usersAvatarService_->GetUserPartnerAvatar(uid, token);
  image->SetSprite(sprite);
  // Set only after the picture has arrived, so a load cancelled midway leaves nothing for
  // CleanAfterClose to give back.
  toCleanAvatar_ = sprite;
  // A picture downloaded for the menu is given back when it closes; the shared default one never is.
  mustCleanAvatar_ = !isDefault;
}

// Loops until its token is cancelled, which ends it by an exception from the wait. It also keeps
// currentUserAvatar_ fresh for the preview in the purchase question.
Task<> MenuCustomAvatarController::UpdateUserAvatar(std::string userId, CancellationToken token) {
  // The header follows the player's avatar while the menu is open.
  const auto ofThePlayer = [userId](const users::AvatarSpriteInfoPtr& info) { return info && info->Uid == userId; };
  while (true) {
    currentUserAvatar_ = co_await avatarSpriteUpdateStream_->Filter(ofThePlayer).FirstAsync(token);
    InitializeUserAvatar(currentUserAvatar_);
  }
}

void MenuCustomAvatarController::InitializeUserAvatar(const users::AvatarSpriteInfoPtr& avatarSpriteInfo) {
  // Without information the avatar already shown is left as it is.
  if (avatarSpriteInfo) View().userAvatar->SetAvatarInfo(*avatarSpriteInfo);
}

Task<> MenuCustomAvatarController::PopulateList(CancellationToken token) {
  auto& view = View();
  // This reference is held across the waits below, so allCategory_ must not be rebuilt while this
  // runs. Only MenuCustomAvatarOpening rebuilds it, before its own call here.
  const CustomisationCategory& category = allCategory_.at(currentCategory_);
  const bool avatars = category.PictureType == CustomItemType::Avatar;
  if (!avatars && category.PictureType != CustomItemType::Frame) {
    Exception(ArgumentOutOfRangeException("PictureType", std::to_string(static_cast<int>(category.PictureType)),
                                          "Unknown avatar type"))
        .Log();
    co_return;
  }
  view.gridAvatarList->GetNode().SetActive(avatars);
  view.gridFrameList->GetNode().SetActive(!avatars);
  if (avatars) {
    // A grid shown for the first time may not have been started yet, and it can be filled only
    // once it has.
    co_await WaitUntil([&view] { return view.gridAvatarList->IsInitialized(); }, token);
    view.gridAvatarList->RepopulateList(category.CustomItems);
  } else {
    co_await WaitUntil([&view] { return view.gridFrameList->IsInitialized(); }, token);
    view.gridFrameList->RepopulateList(category.CustomItems);
  }
}

Task<> MenuCustomAvatarController::ChangeSectionAction(CancellationToken token) {
  // Ignores a tap on the current tab, and a tab without a category: with three categories, only
  // indices 0 to 2 pass.
  if (nextCategory_ == currentCategory_ || nextCategory_ < 0 || nextCategory_ >= std::ssize(allCategory_)) co_return;
  currentCategory_ = nextCategory_;
  for (size_t index = 0; index < avatarCategoryButtonExposers_.size(); ++index) {
    avatarCategoryButtonExposers_[index]->SetSelected(static_cast<int>(index) == currentCategory_);
  }
  co_await PopulateList(token);
}

Task<> MenuCustomAvatarController::SelectCustomAvatarAction(CancellationToken token) {
  spinnerScript_->ShowSpinner(true);
  // UnlessCanceled turns a cancellation into an empty result, so the spinner is hidden before the
  // cancellation is thrown on. A save that fails is only logged, and the menu stays open.
  const auto saved = co_await UnlessCanceled(usersInformationService_->UpdateAvatarId(avatarClickedInfo_.Id, token));
  spinnerScript_->ShowSpinner(false);
  if (!saved) throw OperationCanceled();
  saved->LogIfException();
}

// Switches the player to the partner account's picture, with the same handling of spinner,
// cancellation and failure as SelectCustomAvatarAction.
Task<> MenuCustomAvatarController::SelectPartnerAvatarAction(CancellationToken token) {
  spinnerScript_->ShowSpinner(true);
  const auto saved =
      co_await UnlessCanceled(usersInformationService_->UpdatePictureType(users::PictureType::PictureUrl, token));
  spinnerScript_->ShowSpinner(false);
  if (!saved) throw OperationCanceled();
  saved->LogIfException();
}

Task<> MenuCustomAvatarController::SelectFrameAction(CancellationToken token) {
  using enum CustomisationItemState;
  auto& view = View();
  // Acts on the state recorded with the tap. A frame in any state not listed, such as Loading,
  // gets the general error popup.
  switch (frameClickedInfo_.State) {
    case Available: co_await UpdateFrame(frameClickedInfo_.Id, token); break;
    case NotPurchased: co_await RequestPurchaseFrame(frameClickedInfo_, token); break;
    case Locked: InformLockFrame(frameClickedInfo_); break;
    case Selected: co_await UpdateFrame(0, token); break;
    default: popupManager_->ShowPopup(*view.popupErrorUnknown); break;
  }
}

Task<> MenuCustomAvatarController::UpdateFrame(int frameId, CancellationToken token) {
  spinnerScript_->ShowSpinner(true);
  const auto status = co_await UnlessCanceled(usersCustomisationService_->UpdateFrame(frameId, token));
  spinnerScript_->ShowSpinner(false);
  if (!status) throw OperationCanceled();
  // The cells are not repainted here; their new look comes with the frame status updates.
  if (*status != users::FrameUpdateStatus::Ok) popupManager_->ShowPopup(*View().popupErrorUnknown);
}

// Asks the player, then buys the frame. The tap's details are taken by value, because they are
// needed again after the waits.
Task<> MenuCustomAvatarController::RequestPurchaseFrame(FrameClickedInfo info, CancellationToken token) {
  using enum users::FramePurchaseStatus;
  auto& view = View();
  // Spares a request that the chips known here cannot cover: 500 chips do not reach a price of
  // 800, but do reach 500. The service can still answer NotEnoughChips below.
  if (config_->GetInt(PersistentData::NbChipsKey) < info.Price) {
    popupManager_->ShowPopup(*view.popupErrorNotEnoughChips);
    co_return;
  }
  (*popupPurchaseFrame_)
      ->SetUserAvatarAndFrame(currentUserAvatar_ ? currentUserAvatar_->Avatar : Sprite(), info.sprite, info.Price);
  // The player's answer; the back key refuses.
  const auto playerAnswer = std::make_shared<Subject<bool>>();
  // Both callbacks share ownership of the subject, so it stays alive for them even if this
  // coroutine ends first.
  popupPurchaseFrameConfig_->AddOnBackFunction(*this, [playerAnswer] { playerAnswer->OnNext(false); }, true);
  popupPurchaseFrameConfig_->AddOnAnswer(*this, [playerAnswer](bool accepted) { playerAnswer->OnNext(accepted); });
  popupManager_->ShowPopup(*popupPurchaseFrameConfig_);
  const bool accepted = co_await Observable<bool>(*playerAnswer).FirstAsync(token);
  // From here on, a late answer from a callback that is still registered reaches nobody.
  playerAnswer->OnCompleted();
  if (!accepted) co_return;
  spinnerScript_->ShowSpinner(true);
  const auto answer = co_await UnlessCanceled(usersCustomisationService_->PurchaseFrame(info.Id, token));
  spinnerScript_->ShowSpinner(false);
  if (!answer) throw OperationCanceled();
  const auto [status, balance] = *answer;
  // The chips counter is optional, so a purchase also works where there is none.
  const auto count = [this](int chips) {
    if (chipsAmountController_) chipsAmountController_->AnimateChipsAmount(chips);
  };
  switch (status) {
    case None: break;
    case Ok: count(balance); break;
    case NotEnoughChips: popupManager_->ShowPopup(*view.popupErrorNotEnoughChips); break;
    // The service may judge the league differently from the state the cell had, and the player
    // then gets the same explanation as for a locked frame.
    case UnlockRequirementNotMet: InformLockFrame(info); break;
    // Bought before: the counter keeps its value.
    case AlreadyPurchased: break;
    // The chips are spent, so the counter follows the new balance even though the player also sees
    // an error.
    case PurchasedButNotEquipped:
      count(balance);
      Exception("Frame purchased but not equipped").Log();
      popupManager_->ShowPopup(*view.popupErrorUnknown);
      break;
    case Error: popupManager_->ShowPopup(*view.popupErrorUnknown); break;
    default:
      popupManager_->ShowPopup(*view.popupErrorUnknown);
      Exception(
          ArgumentOutOfRangeException("Item1", std::to_string(static_cast<int>(status)),
                                      fmt::format("Unknown FramePurchaseStatus \"{0}\"", static_cast<int>(status))))
          .Log();
      break;
  }
}

// Only the league requirement has its own message; another unlock type gets the general error. The
// league's name must be put into the text before the popup is shown.
void MenuCustomAvatarController::InformLockFrame(const FrameClickedInfo& info) {
  auto& view = View();
  if (info.UnlockType != CustomisationUnlockType::MinLeague) return popupManager_->ShowPopup(*view.popupErrorUnknown);
  view.popupErrorMinLeague->SetKeyValueToReplace(
      {{"%LEAGUE_NAME%", leagueRepoScript_->GetLeagueName(info.UnlockValue)}});
  popupManager_->ShowPopup(*view.popupErrorMinLeague);
}

Task<> MenuCustomAvatarController::MenuCustomAvatarClosing(CancellationToken token) {
  auto& view = View();
  co_await AnimationHelper::GetClosingTask(*view.header, *view.contentArea, AnimationHelper::DefaultDuration, token);
  view.GetNode().SetActive(false);
  view.gridAvatarList->GetNode().SetActive(false);
  view.gridFrameList->GetNode().SetActive(false);
  // Put no wait between this and the clean-up: a request accepted in between would renew
  // subTaskToken_, and the clean-up would then cancel the new opening's source.
  isClose_ = true;
  CleanAfterClose();
}

void MenuCustomAvatarController::CleanAfterClose() {
  remoteAssetLoader_->Release();
  if (mustCleanAvatar_) usersAvatarService_->ClearPartnerSprite(toCleanAvatar_);
  // Cleared so that a second call does not give the same picture back twice.
  mustCleanAvatar_ = false;
  toCleanAvatar_ = Sprite();
  // A grid that the list kit never started is left as it is.
  auto& view = View();
  if (view.gridAvatarList->IsInitialized()) view.gridAvatarList->RepopulateList({});
  if (view.gridFrameList->IsInitialized()) view.gridFrameList->RepopulateList({});
  // Ends UpdateUserAvatar, which otherwise would go on painting the header of a closed menu.
  subTaskToken_.Cancel();
}

void MenuCustomAvatarController::Log(std::string_view log) { LogDebug("#MenuCustomAvatarController# - {0}", log); }

}  // namespace zedivi::profile
