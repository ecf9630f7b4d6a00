/*
 * Shows clubs' coats of arms during a game, on the player panels and on the table's background.
 * Both controllers follow the game's streams: a start asks the web service for clubs, the answers
 * go out through setters, and a coat is shown once its drawing is complete. The end of a game
 * drops wait_, which ends whatever still waits, and releases the drawings, so that each use taken
 * is given back once. InstallPlayersClubs must put the material on the background image before the
 * controllers run.
 */
#include "table/clubs/table_coat_of_arms.h"

#include <algorithm>

#include "clubs/clubs_installer.h"
#include "clubs/coat_of_arms/coat_of_arm_installer.h"
#include "clubs/records/coat_of_arm.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/culture.h"
#include "engine/io/text.h"
#include "foundation/config/setting_keys.h"
#include "foundation/helpers/time_stamps_converter.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/streams/bindings.h"
#include "table/seats/player_panel.h"
#include "table/table_view.h"

namespace zedivi::table {

namespace {

// Ids that are no integers are left out, so the result may be shorter than the input: "12", "x",
// "7" gives 12 and 7.
std::vector<int> Numbers(const auto& uids) {
  std::vector<int> numbers;
  for (const std::string& uid : uids) {
    if (const auto number = ParseInt(uid)) numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

void PlayerPanelCoatOfArmController::InitializeController() {
  inGamePlayersStream_->Subscribe(*this, [this](const std::set<std::string>& players) { players_ = players; });
  startingGameStream_->Subscribe(*this, [this](Unit) {
    inGame_ = true;
    AskClubs();
    AwaitDrawings();
  });
  inGameUsersClubStream_->Subscribe(*this,
                                    [this](const clubs::GetUsersClubAnswer& answer) { RequestDrawings(answer); });
  gameOverStream_->Subscribe(*this, [this](Unit) {
    inGame_ = false;
    // Ends the subscriptions and the reveal that AwaitDrawings tied to this lifetime.
    wait_.reset();
    Release();
  });
  quitGameStream_->Subscribe(*this, [this](Unit) {
    // After game over, or before a start, there is nothing to undo.
    if (!inGame_) return;
    inGame_ = false;
    wait_.reset();
    Release();
  });
}

// Asks nothing offline or before the players are known. The answer is published and not used here:
// RequestDrawings works from the stream of the users' clubs.
void PlayerPanelCoatOfArmController::AskClubs() {
  if (!config_->GetBoolean(kOnlineModeKey) || !players_) return;
  getUsersClubService_->GetUsersClub(Numbers(*players_),
                                     {*this, [this](const std::optional<clubs::GetUsersClubAnswer>& answer) {
                                        if (answer) inGameUsersClubSetter_->SetUsersCoatOfArm(*answer);
                                      }});
}

// Null, with a log entry, when the user has no panel; callers must check.
PlayerPanelScript* PlayerPanelCoatOfArmController::PanelOf(int uid) const {
  PlayerPanelScript* panel = playerPanelScripts_->PanelOfUser(std::to_string(uid));
  if (!panel) LogError("Error: User id {0} not found in panel, but requested by webservice get user club!", uid);
  return panel;
}

// Fetches the clubs' coats and makes one image request for each panel. Two players of club 5 make
// two requests and put 5 into requested_ twice, so Release gives back two uses. An entry without a
// panel or an image is skipped and adds nothing, which keeps requests and releases equal.
void PlayerPanelCoatOfArmController::RequestDrawings(const clubs::GetUsersClubAnswer& answer) {
  if (!config_->GetBoolean(kOnlineModeKey) || answer.List.empty()) return;
  std::vector<int64_t> clubIds;
  for (const clubs::UserClub& entry : answer.List) clubIds.push_back(entry.ClubId);
  clubsCoatOfArmService_->GetClubsCoatOfArm(clubIds,
                                            {*this, [this](const std::optional<clubs::GetClubsCoatOfArmAnswer>& coats) {
                                               if (coats) coatOfArmReceiveCoatOfArmSetter_->SetCoatOfArm(coats->List);
                                             }});
  // What an earlier answer asked for is let go, so that each request has its one release.
  Release();
  for (const clubs::UserClub& entry : answer.List) {
    PlayerPanelScript* panel = PanelOf(entry.Uid);
    if (!panel || !panel->ImageCoatOfArm()) continue;
    coatOfArmImageLowRequestSetter_->SetImageRequest({*panel->ImageCoatOfArm(), entry.ClubId});
    requested_.push_back(entry.ClubId);
  }
}

void PlayerPanelCoatOfArmController::AwaitDrawings() {
  // Replaced before inClub_ is emptied: this ends a reveal left from the last game, which reads
  // inClub_ when its drawings are done.
  wait_ = std::make_unique<Lifetime>();
  inClub_.reset();
  bool waiting = false;
  // The first set of the table's drawings that concerns a club member is awaited.
  auto look = [this, waiting]() mutable {
    if (waiting || !inClub_) return;
    std::vector<clubs::CoatOfArmMaterialPoolElem*> concerned;
    for (clubs::CoatOfArmMaterialPoolElem* elem : coatOfArmAllActiveMaterialStream_->Current()) {
      const bool member = std::ranges::any_of(
          *inClub_, [elem](const clubs::UserClub& entry) { return entry.ClubId == elem->ClubId(); });
      // The background's own element is High, so it is passed over here.
      if (elem->QualityRes() == clubs::CoatOfArmBundleType::Low && member) concerned.push_back(elem);
    }
    if (concerned.empty()) return;
    waiting = true;
    RevealWhenDrawn(std::move(concerned), wait_->Token()).Forget(*wait_);
  };
  // Both subscriptions share one copy, because the waiting flag lives inside the lambda: with a
  // copy each, both could start a reveal. Either stream may speak first; nothing starts until the
  // members are known and a drawing matches.
  auto shared = std::make_shared<decltype(look)>(look);
  inGameUserInActiveClubStream_->Subscribe(*wait_, [this, shared](const std::vector<clubs::UserClub>& inClub) {
    inClub_ = inClub;
    (*shared)();
  });
  coatOfArmAllActiveMaterialStream_->Subscribe(*wait_, [shared](const clubs::CoatOfArmMaterials&) { (*shared)(); });
}

// Waits for the drawings in turn, skipping the complete ones, so it goes on when the slowest is
// done. The coats then appear together, on the panel of each member in inClub_.
Task<> PlayerPanelCoatOfArmController::RevealWhenDrawn(std::vector<clubs::CoatOfArmMaterialPoolElem*> concerned,
                                                       CancellationToken token) {
  for (clubs::CoatOfArmMaterialPoolElem* elem : concerned) {
    if (!elem->IsComplete()) co_await elem->InformCoatOfArmIsComplete().FirstAsync(token);
  }
  for (const clubs::UserClub& entry : *inClub_) {
    if (PlayerPanelScript* panel = PanelOf(entry.Uid)) panel->ShowCoatOfArm();
  }
}

void PlayerPanelCoatOfArmController::Release() {
  // The exchange empties the list first, so a second call gives nothing back twice.
  for (int64_t clubId : std::exchange(requested_, {})) {
    coatOfArmDecreaseClubMaterialLowUseSetter_->SetDecreaseId(clubId);
  }
}

// Sets up the one pool element that serves each best club in turn, then ties it to the game's
// streams. The material is read from the image, so it must be there already.
void ClubsCoatOfArmInGameBackgroundController::InitializeController() {
  coatOfArmMaterialPoolElem_.Init(
      clubs::CoatOfArmMaterial(imageCoatOfArm_->GetNode().Get<clubs::CoatOfArmImageMaterial>()->material),
      *textureInvisible_, clubs::CoatOfArmBundleType::High, *coatOfArmTextureUseHighSetter_);
  coatOfArmMaterialPoolElem_.MaterialPool().ShowIn(*imageCoatOfArm_);
  LanguageBackgroundAtFirstFrame().Forget(*this);
  bestClubInfoStream_->Subscribe(*this, [this](const clubs::GetBestClubInfoAnswer& answer) { ShowBestClub(answer); });
  startingGameStream_->Subscribe(*this, [this](Unit) {
    if (config_->GetBoolean(kOnlineModeKey)) {
      getBestClubInfoService_->GetBestClubInfo(
          Numbers(allPlayerUidProvider_->AllPlayersUid()),
          {*this, [this](const std::optional<clubs::GetBestClubInfoAnswer>& answer) {
             if (answer) bestClubInfoSetter_->SetBestClubInfoAnswer(*answer);
           }});
    }
    wait_ = std::make_unique<Lifetime>();
    ShowAtFirstDeal(wait_->Token()).Forget(*wait_);
  });
  // Quitting only ends the wait and the use; game over also brings back the language print.
  gameOverStream_->Subscribe(*this, [this](Unit) {
    wait_.reset();
    LanguageBackground();
    Release();
  });
  quitGameStream_->Subscribe(*this, [this](Unit) {
    wait_.reset();
    Release();
  });
  coatOfArmWebserviceStream_->Subscribe(*this, [this](const std::vector<int64_t>& batch) {
    clubsCoatOfArmService_->GetClubsCoatOfArm(
        batch, {*this, [this](const std::optional<clubs::GetClubsCoatOfArmAnswer>& answer) {
                  if (answer) coatOfArmReceiveCoatOfArmSetter_->SetCoatOfArm(answer->List);
                }});
  });
}

void ClubsCoatOfArmInGameBackgroundController::SetBackground(const std::string& path) {
  // The same path again skips the load; an empty path clears the picture.
  if (currentPathBackground_ == path) return;
  currentPathBackground_ = path;
  currentBackground_ = path.empty() ? Sprite() : LoadSprite(path);
  imageBackground_->SetSprite(currentBackground_);
}

void ClubsCoatOfArmInGameBackgroundController::LanguageBackground() {
  SetBackground(LocalizationManager::Instance().LanguageIsEnglish() ? *spriteBackgroundEn_ : *spriteBackgroundFr_);
  backgroundCoatOfArmControllerReceiver_->VisibleSetFalse();
}

Task<> ClubsCoatOfArmInGameBackgroundController::LanguageBackgroundAtFirstFrame() {
  co_await NextFrame(Token());
  LanguageBackground();
}

// Prepares the background without making the coat visible, which is left to ShowAtFirstDeal. The
// id -1 stands for no club and falls back to the language print.
void ClubsCoatOfArmInGameBackgroundController::ShowBestClub(const clubs::GetBestClubInfoAnswer& answer) {
  if (answer.ClubId == -1) return LanguageBackground();
  auto coatOfArm = clubs::MakeCoatOfArm(answer.ClubId, answer.CoatOfArmElems);
  coatOfArmReceiveCoatOfArmSetter_->SetCoatOfArm({coatOfArm});
  ShowReward(answer.BestReward);
  // A club's name is its players' text, shown as it is.
  textClubName_->SetText(answer.Name);
  SetBackground(*spriteBackgroundEmpty_);
  clubs::CoatOfArmMaterialPoolElem& elem = coatOfArmMaterialPoolElem_;
  elem.MaterialPool().ShowIn(*imageCoatOfArm_);
  // One use for each best club shown, whichever comes before the game's end.
  if (!elem.IsUse()) elem.IncreaseUse();
  elem.SetRequestedClubId(answer.ClubId);
  elem.SetCurrentCoatOfArm(std::move(coatOfArm));
  // Comes last, so that the element goes out with its use, club id and coat already set.
  coatOfArmNewInfoMaterialSetter_->SetNewMaterialElem(elem);
}

void ClubsCoatOfArmInGameBackgroundController::ShowReward(const clubs::ClubReward& reward) {
  const int rank = static_cast<int>(reward.Rank);
  // Below 1 there is no reward to show. From 1 to 3 the rank picks the medal and ends the text's
  // key: 2 gives silver and CLUB_INGAME_BACKGROUND_REWARD2.
  if (rank < 1) return backgroundCoatOfArmControllerReceiver_->RewardSetFalse();
  imageRewardGold_->GetNode().SetActive(rank == 1);
  imageRewardSilver_->GetNode().SetActive(rank == 2);
  imageRewardBronze_->GetNode().SetActive(rank == 3);
  auto& localization = LocalizationManager::Instance();
  const std::string month = FormatDate(TimeStampsConverter::GetDateTimeFromUnixTimeStamps(reward.TimeStamp),
                                       "MMMM yyyy", CultureOf(localization.GetLanguageWithoutUnderScore()));
  // French, for one, writes months in lower case, so the first letter is raised: "mars" becomes
  // "Mars".
  const std::string text = ToUpper(Utf16Prefix(month, 1)) + Utf16Substring(month, 1);
  textReward_->SetText(
      ReplaceAll(localization.Get("CLUB_INGAME_BACKGROUND_REWARD" + std::to_string(rank)), "%DATE%", text));
  backgroundCoatOfArmControllerReceiver_->RewardSetTrue();
}

// Two conditions in turn: the first deal from either stream, then a finished drawing. A drawing
// that is ready early waits for the cards; a late one appears when it is done.
Task<> ClubsCoatOfArmInGameBackgroundController::ShowAtFirstDeal(CancellationToken token) {
  co_await rx::Merge(*distributeCards1Stream_, *distributeCardsStream_).FirstAsync(token);
  if (!coatOfArmMaterialPoolElem_.IsComplete()) {
    co_await coatOfArmMaterialPoolElem_.InformCoatOfArmIsComplete().FirstAsync(token);
  }
  backgroundCoatOfArmControllerReceiver_->VisibleSetTrue();
}

void ClubsCoatOfArmInGameBackgroundController::Release() {
  clubs::CoatOfArmMaterialPoolElem& elem = coatOfArmMaterialPoolElem_;
  // The counterpart of the guarded IncreaseUse in ShowBestClub: a game without a best club took no
  // use and gives none back.
  if (!elem.IsUse()) return;
  elem.Reset();
  elem.DecreaseCurrentUse();
  coatOfArmNewInfoMaterialSetter_->SetNewMaterialElem(elem);
}

void PlayerPanelCoatOfArmInstaller::InstallBindings(Container& container) {
  BindController<PlayerPanelCoatOfArmController>(container);
}

void InGameBackgroundInstaller::InstallBindings(Container& container) const {
  BindStream<BestClubInfoStream>(container);
  using Controller = ClubsCoatOfArmInGameBackgroundController;
  BindController<Controller>(container);
  container.Bind<std::string>(frResourceName).WithId(Controller::kBackgroundFr);
  container.Bind<std::string>(enResourceName).WithId(Controller::kBackgroundEn);
  container.Bind<std::string>(emptyResourceName).WithId(Controller::kBackgroundEmpty);
}

// The order matters: the material goes on the image before the background's controller, which
// reads it from there, is bound. A table without that image skips the step.
void InstallPlayersClubs(Container& container) {
  const clubs::CoatOfArmInstallerSO coatOfArms;
  coatOfArms.InstallBindings(container);
  // The background draws with the scene's shader, and its empty layers show the scene's invisible texture, which
  // draws nothing: with a texture of its own they would be drawn as layers of one pixel.
  if (Image* image = container.TryResolve<Image>(kBackgroundCoatOfArm)) {
    image->GetNode().Get<clubs::CoatOfArmImageMaterial>()->material =
        clubs::CoatOfArmMaterial(coatOfArms.textureInvisible, coatOfArms.shaderCoatOfArm);
  }
  clubs::InGameClubsInstallerSO::InstallBindings(container);
  PlayerPanelCoatOfArmInstaller::InstallBindings(container);
  InGameBackgroundInstaller{"table/print_fr", "table/print_en", "table/print_empty"}.InstallBindings(container);
}

}  // namespace zedivi::table
