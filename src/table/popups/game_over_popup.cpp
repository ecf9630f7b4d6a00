/*
 * Builds the popup that ends a game and fills it from each outcome it is given. ShowGameOver turns
 * the outcome into flags that the text, player and quit methods read, so those are set before
 * anything else is shown. One game can bring several outcomes: the fetch state makes the music and
 * the league request happen once, until an outcome with Score starts over. Leagues, computer
 * players' avatars and the countdown arrive through coroutines, each with its own cancellation
 * source. The button and the end of the countdown both leave through QuitClicked, which records
 * what the lobby needs before it asks to quit.
 */
#include "table/popups/game_over_popup.h"

#include "animbind/new_end_game_popup_top_flexible_animator_controller.h"
#include "animbind/new_end_popup_league_icon_controller.h"
#include "animbind/new_end_popup_league_text_controller.h"
#include "animbind/new_end_popup_next_game_controller.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localization_manager.h"
#include "table/view_support.h"
#include "webservice/webservice.h"

namespace zedivi::table {
namespace {

// Adds two players to the popup's parallel lists and returns the team's score label. A player's
// index in those lists is the slot that ShowPlayer and ShowLeague use, so each pass must push
// exactly one entry to every list.
Text& BuildTeam(Node& parent, NewEndPopupScript& popup, const Placement& placement, Color color) {
  Node& team = ui::Decoration(parent, "Team", theme::kFieldShape, placement).GetNode();
  for (const float x : {-64.f, 64.f}) {
    Node& ring = ui::Decoration(team, "Ring", {kFullyRound, color}, Centered({x, 0}, {72, 72})).GetNode();
    popup.playersAvatarExposer.push_back(ui::BuildUserAvatar(ring, Stretch(3)));
    Image& badge = ui::Picture(ring, "League", "", BottomRight({-10, -6}, {34, 34}));
    // Stays hidden until RequestUsersLeague has its answer; activating it then runs the reset
    // script, so the badge starts from no size.
    badge.GetNode().SetActive(false);
    badge.GetNode().Add<NewEndPopupLeagueIconResetScript>().targetRectTransform = badge.GetNode();
    animbind::AddAnimator<animbind::NewEndPopupLeagueIconController>(badge.GetNode());
    popup.playerLeagueImages.push_back(badge);
    popup.playerNameTexts.push_back(ui::Label(team, "Name", "", theme::kSmallName, BottomCenter({x, 30}, {122, 28})));
    Text& league = ui::Label(team, "LeagueName", "", theme::kCaption, BottomCenter({x, 6}, {126, 24}));
    league.GetNode().SetActive(false);
    league.GetNode().Add<NewEndPopupLeagueTextResetScript>().targetRectTransform = league.GetNode();
    animbind::AddAnimator<animbind::NewEndPopupLeagueTextController>(league.GetNode());
    popup.playerLeagueTexts.push_back(league);
  }
  return ui::Label(team, "TeamScore", "", theme::kHeading.In(color), TopBand(42, 6));
}

/// A column of the panel over a background that the result tints, `above` below the column's top.
Node& AddTopBlock(Node& panel, std::string name, Ref<Shape>& background, float above) {
  Node& block = panel.AddChild(std::move(name), Centered({0, 0}));
  // The padding and the background's inset both grow by `above`, so the strip left free at the top
  // stays untinted and the content keeps its 6 units inside the tint.
  block.Add<ColumnLayout>(LineStyle{.spacing = 2, .padding = {12, 6 + above, 12, 6}, .stretch = true});
  block.Add<SizeToContent>(ContentFit::Height);
  Shape& fill = ui::Decoration(block, "Background", {theme::kButtonRadius, kWhite}, Stretch({0, above, 0, 0}));
  // Left out of the column, or the background would take a row of its own instead of lying behind
  // the others.
  fill.GetNode().Add<LayoutElement>().SetIgnored(true);
  background = fill;
  return block;
}

// A banner heads the panel, its ribbon reaching over the panel's top edge.
void BuildTopFlexible(Node& panel, NewEndPopupScript& popup, bool win) {
  Node& node = panel.AddChild(win ? "WinBanner" : "LoseBanner", Centered({0, NewEndPopupScript::kTopFlexibleHeight}));
  // Both banners start hidden; ShowGameOver shows at most one of them, and neither for a Grand
  // Slam.
  node.SetActive(false);
  LayoutElement& layout = node.Add<LayoutElement>(LayoutWish{}, LayoutWish{NewEndPopupScript::kTopFlexibleHeight});
  Image& ribbon = ui::Picture(node, "Ribbon", win ? "rewards/banner_game_won" : "rewards/banner_lost",
                              TopCenter({0, -40}, {480, 96}));
  ui::Label(ribbon.GetNode(), "Verdict", Localize(win ? "INGAME_END_GAME_WON" : "INGAME_END_GAME_LOST"),
            theme::kScore.In(win ? theme::kOnGold : theme::kIvory), Centered({0, 10}, {360, 50}));
  auto& animator = *animbind::AddAnimator<animbind::NewEndGamePopupTopFlexibleAnimatorController>(node).receiver;
  (win ? popup.topFlexibleWinObject : popup.topFlexibleLoseObject) = node;
  (win ? popup.topFlexibleWinAnimator : popup.topFlexibleLoseAnimator) = animator;
  (win ? popup.topFlexibleWinLayoutElement : popup.topFlexibleLoseLayoutElement) = layout;
}

}  // namespace

// Can run again while the popup is already open. Everything visible is set anew from the outcome,
// except what the fetch state and the countdown's flag carry over from the results before.
void NewEndPopupScript::ShowGameOver(const Outcome& outcome) {
  GetNode().SetActive(true);
  isVictory_ = outcome.won;
  // The type is a set of flags, so one outcome can be, say, both Score and Waiting.
  isGrandSlam_ = outcome.type & GrandSlam;
  isFreeRoom_ = outcome.type & FreeRoom;
  const bool online = config->GetBoolean(kOnlineModeKey);
  quitGameProvider_->SetIsGameEnded(true);
  // A score opens a new round: leagues are to be fetched and the music played again, and the
  // countdown's line is forgotten. Any other outcome keeps what the earlier ones reached.
  if (outcome.type & Score) {
    fetchState_ = FetchState::NotFetched;
    nextTimeAlreadyShown_ = false;
  } else if (fetchState_ == FetchState::NotFetched) {
    nextTimeAlreadyShown_ = false;
  }
  variantId_ = outcome.variantId;
  for (const auto& background : {topClassicBackgroundImage, topGrandSlamBackgroundImage, nextGameInBackgroundImage}) {
    background->SetColor(isVictory_ ? winColor : loseColor);
  }

  ui::Show(*icon, !isGrandSlam_);
  icon->SetSprite(LoadSprite(isVictory_ ? "rewards/trophy" : "rewards/broken_heart"));
  // A win that pays nothing shows its text without the chip beside it.
  classicRewardChipsIconObject->SetActive(isVictory_ && outcome.chips > 0);
  for (const auto& grandSlam :
       {topGrandSlamContainerObject, grandSlamScoreTextObject, grandSlamTopTextObject, grandSlamIconObject}) {
    grandSlam->SetActive(isGrandSlam_);
  }
  topClassicContainerObject->SetActive(!isGrandSlam_);
  classicRewardObject->SetActive(!isGrandSlam_);
  topFlexibleWinObject->SetActive(isVictory_ && !isGrandSlam_);
  topFlexibleLoseObject->SetActive(!isVictory_ && !isGrandSlam_);
  // A paid room tells the league points once the next game is offered.
  classicTopTextObject->SetActive(((outcome.type & Waiting) && !isGrandSlam_) || !online || isFreeRoom_);
  // A wait of -1 means that the outcome brings no countdown. After one with a wait of 10, a later
  // one with -1 still leaves the line visible, because the flag is kept until the next score.
  nextTimeAlreadyShown_ = (outcome.waitTime != -1 && !isGrandSlam_) || nextTimeAlreadyShown_;
  nextGameInObject->SetActive(nextTimeAlreadyShown_);

  if (!isGrandSlam_) {
    // The result's banner unrolls as the next game is offered; both come to rest at each new result.
    if (outcome.type & Waiting) {
      TopFlexibleReceiver& shown = isVictory_ ? *topFlexibleWinAnimator : *topFlexibleLoseAnimator;
      // A reset still pending from an earlier result is withdrawn first, so that it can't undo the
      // unrolling asked for next.
      shown.ResetTrigger(TopFlexibleReset);
      shown.SetTrigger(TopFlexiblePlay);
    }
    if (outcome.type & Score) {
      // Both banners are reset, not just the one shown, since the next result may need the other.
      topFlexibleWinAnimator->SetTrigger(TopFlexibleReset);
      topFlexibleLoseAnimator->SetTrigger(TopFlexibleReset);
    }
  }
  grandSlamIconImage->SetSprite(
      grandSlamIconRepository_->GetVariantIcon(variantId_, LocalizationManager::Instance().LanguageIsEnglish()));
  quitOrContinueText->SetText(
      Localize(isGrandSlam_ ? "END_GAME_RETURN_TO_GRAND_SLAM_PANEL_TEXT" : "END_GAME_LEAVE_ROOM_TEXT"));
  ShowGrandSlamTexts(outcome);
  ShowClassicTexts(outcome);
  ourTeamScoreText->SetText(
      Localize("END_GAME_OUR_TEAM_SCORE_TEXT", {{"%OUR_SCORE%", LocalizeNumber(outcome.ourScore)}}));
  opponentTeamScoreText->SetText(
      Localize("END_GAME_OPPONENT_TEAM_SCORE_TEXT", {{"%OPPONENT_SCORE%", LocalizeNumber(outcome.theirScore)}}));

  // Emptied before the slots are filled, or a league could land on the slot of a player from an
  // earlier game.
  uidToIndex_.clear();
  for (int slot = 0; slot < game::kSeatCount; ++slot) ShowPlayer(slot, outcome.contestantIds[slot]);
  // Checked after the loop, because ShowPlayer reads the same state to hide the old leagues. Both
  // branches below leave NotFetched, so the later results of this game neither restart the music
  // nor send a second request.
  if (fetchState_ == FetchState::NotFetched) {
    soundManager_->StopMainMusic();
    soundManager_->PlaySound(isVictory_ ? ESounds::MUSIC_WIN : ESounds::MUSIC_LOSE);
    if (webservice_ && online) {
      // Set before the request starts, so that it can't overwrite the Fetched which the request
      // writes when it is done.
      fetchState_ = FetchState::Fetching;
      std::vector<int> uids;
      // Only people with a numeric id are in the map; computer players never get there.
      for (const auto& [uid, slot] : uidToIndex_) uids.push_back(uid);
      RequestUsersLeague(std::move(uids), usersLeagueRequestToken_.Renew()).Forget(*this);
    } else {
      // Offline there is nothing to ask for, and the leagues stay hidden.
      fetchState_ = FetchState::Fetched;
    }
  }
  if (outcome.waitTime != -1) {
    // A new wait replaces the running one. Two countdowns would write to the same text, and the
    // older would quit at its own time.
    CancelCountdown();
    CountDown(outcome.waitTime, countDownToken_.Renew()).Forget(*this);
  }
}

// The text keys are put together from the result and the kind of room, so every combination needs
// its entry in the localization. Offline goes before free room: a lost offline game takes
// "END_GAME_DEFEAT_OFFLINE_TOP_TEXT" even when the outcome also has the FreeRoom flag.
void NewEndPopupScript::ShowClassicTexts(const Outcome& outcome) const {
  const bool online = config->GetBoolean(kOnlineModeKey);
  const bool paid = online && !isFreeRoom_;
  const char* result = isVictory_ ? "VICTORY" : "DEFEAT";
  std::string top, reward;
  if (paid) {
    // A paid victory with a bonus of 100 percent takes
    // "END_GAME_CLASSIC_VICTORY_WITH_BOOST_TOP_TEXT"; with a bonus of 0, the part "_WITH_BOOST"
    // drops out.
    top =
        fmt::format("END_GAME_CLASSIC_{}{}_TOP_TEXT", result, outcome.eventScoreBonusPercent > 0 ? "_WITH_BOOST" : "");
    reward = isVictory_ ? "END_GAME_CLASSIC_VICTORY_CHIPS_GAINED_TEXT" : "END_GAME_CLASSIC_DEFEAT_TRY_AGAIN_TEXT";
  } else {
    const char* room = online ? "FREE_ROOM" : "OFFLINE";
    top = fmt::format("END_GAME_{}_{}_TOP_TEXT", result, room);
    reward = fmt::format("END_GAME_{}_{}_GAINED_TEXT", result, room);
  }
  // The bonus becomes a multiplier: 100 percent gives (100 + 100) / 100, which is 2.
  classicTopText->SetText(
      Localize(top, {{"%SCORE_BOOST_MULTIPLIER%", std::to_string((outcome.eventScoreBonusPercent + 100) / 100)},
                     {"%SCORE%", LocalizeNumber(outcome.eventScore)}}));
  classicRewardText->SetText(Localize(reward, {{"%CHIPS_GAINED%", LocalizeNumber(outcome.chips)}}));
}

void NewEndPopupScript::ShowGrandSlamTexts(const Outcome& outcome) const {
  const char* result = isVictory_ ? "VICTORY" : "DEFEAT";
  // Negative after a defeat. With 120 against 80 the lead is 40 and the total 160; with 80 against
  // 120 they are -40 and 40.
  const int lead = outcome.ourScore - outcome.theirScore;
  grandSlamTopText->SetText(Localize(fmt::format("END_GAME_GRAND_SLAM_{}_TOP_TEXT", result)));
  grandSlamScoreText->SetText(Localize(fmt::format("END_GAME_GRAND_SLAM_{}_SCORE_TEXT", result),
                                       {{"%DIFFERENCE_SCORE%", LocalizeNumber(lead)},
                                        {"%TOTAL_SCORE%", LocalizeNumber(outcome.ourScore + lead)},
                                        {"%OUR_SCORE%", LocalizeNumber(outcome.ourScore)}}));
}

// A seat holds either a person or a computer player, told apart by whether the npc id is empty. A
// seat that can't be resolved is logged and its slot left untouched, while the other slots are
// still filled.
void NewEndPopupScript::ShowPlayer(int slot, int seatId) {
  const auto seated = allPlayerUidProvider_->GetPlayerInfoFromSeatId(seatId);
  if (seated.IsErr()) return LogError("{}", seated.Error().what());
  const auto& [userId, npcId] = seated.Value();
  // Hides the leagues of the previous game until the new ones are known. Later results of the same
  // game skip this, so leagues already shown don't vanish.
  if (fetchState_ == FetchState::NotFetched) {
    playerLeagueImages[slot]->GetNode().SetActive(false);
    playerLeagueTexts[slot]->GetNode().SetActive(false);
  }
  if (npcId.empty()) {
    playerNameTexts[slot]->SetText(usersInformationService_->GetUserInformation(userId)->Name);
    playersAvatarExposer[slot]->SetAvatarInfo(*usersAvatarService_->GetUserAvatarInfo(userId));
    // Leagues are requested by number. A person whose id doesn't parse still has a name and an
    // avatar, but no league is asked for.
    if (const auto uid = ParseInt(userId)) {
      uidToIndex_[*uid] = slot;
    } else {
      LogError("NewEndGamePopup : can't parse playerId {0}", userId);
    }
  } else {
    const int npc = users::NPCRepoScript::ParseNPCId(npcId);
    playerNameTexts[slot]->SetText(npcRepoScript_->GetNPCName(npc));
    // Takes the current token rather than a renewed one, since the slots load side by side and
    // renewing for one would cancel those before it.
    LoadNpcAvatar(slot, npc, npcLoadingToken_.Token()).Forget(*this);
    // Filled in now but not yet visible: the slot is activated with all the others when the
    // leagues arrive.
    ShowLeague(slot, users::LeagueId::None);
  }
}

void NewEndPopupScript::ShowLeague(int slot, users::LeagueId league) {
  playerLeagueImages[slot]->SetSprite(leagueRepoScript_->GetLeagueSprite(league));
  playerLeagueTexts[slot]->SetText(leagueRepoScript_->GetFullLeagueName(league));
}

Task<> NewEndPopupScript::RequestUsersLeague(std::vector<int> uids, CancellationToken token) {
  const auto answer = co_await webservice_->GetUsersLeagueId(std::move(uids), token);
  // Set on failure as well, so a failed request isn't repeated for this game and the badges stay
  // hidden.
  fetchState_ = FetchState::Fetched;
  if (answer.IsErr()) co_return LogError("Error while getting the players' leagues: {0}", answer.Error().Message());
  for (const progression::UserLeagueJson& entry : answer.Value().UserLeagues) {
    // The answer need not follow the order of the request; entries are matched by user id, and
    // those of users not at this table are skipped.
    if (const auto found = uidToIndex_.find(entry.UserId); found != uidToIndex_.end()) {
      ShowLeague(found->second, entry.LeagueId);
    }
  }
  // All slots appear together, and only after their pictures and names are in place.
  for (int slot = 0; slot < game::kSeatCount; ++slot) {
    playerLeagueImages[slot]->GetNode().SetActive(true);
    playerLeagueTexts[slot]->GetNode().SetActive(true);
  }
}

// The name is already on show while the picture loads.
Task<> NewEndPopupScript::LoadNpcAvatar(int slot, int npcId, CancellationToken token) {
  const auto avatar = co_await npcRepoScript_->GetNPCSpriteInfoByIdAsync(npcId, token);
  playersAvatarExposer[slot]->SetAvatarInfo(*avatar);
}

Task<> NewEndPopupScript::CountDown(int seconds, CancellationToken token) {
  // Zero is shown for a second too: a wait of 3 shows 3, 2, 1 and 0, then quits after four
  // seconds.
  for (; seconds >= 0; --seconds) {
    nextGameInText->SetText(
        Localize("END_GAME_BACK_TO_LOBBY_IN_TEXT", {{"%REMAINING_SECONDS%", std::to_string(seconds)}}));
    co_await Delay(1s, token);
  }
  QuitClicked();
}

void NewEndPopupScript::QuitClicked() {
  PersistentData& data = *persistentData_;
  // Written before the quit is requested, so that whatever opens next finds the data of this game.
  data.MustShowGrandSlamSummary = isGrandSlam_;
  data.LastGameWasVictory = isVictory_;
  if (isGrandSlam_) {
    // Only a Grand Slam plays the popup's exit; when that state ends, the handler connected in
    // BuildGameOverPopup deactivates the node.
    endGamePopupControllerReceiver->HideSet();
    data.MustShowGrandSlamSummaryVariantId = variantId_;
  } else {
    // Any other game sends the lobby's carousel to the room that was just played.
    data.ForceCarousel = true;
    data.ForceRoomConfigIdToSearch = config->GetInt(kGameRoomConfigIdKey);
  }
  quitGameProvider_->UIQuitClicked();
}

void NewEndPopupScript::OnDisabled() {
  // A countdown that outlived the popup would still call QuitClicked at its end.
  CancelCountdown();
  topFlexibleWinLayoutElement->SetPreferredHeight(kTopFlexibleHeight);
  topFlexibleLoseLayoutElement->SetPreferredHeight(kTopFlexibleHeight);
}

void NewEndPopupLeagueIconResetScript::OnEnabled() {
  targetRectTransform->SetSize({});
  targetRectTransform->SetAnchors({}, {});
  if (targetLayoutElement) {
    for (int axis = 0; axis < 2; ++axis) {
      // Zeroes the first value of the wish on both axes and carries over its minimum and its
      // flexible share.
      const LayoutWish wish = targetLayoutElement->Wish(axis);
      targetLayoutElement->SetWish(axis, {0, wish.min, wish.flexible});
    }
  }
}

void NewEndPopupLeagueTextResetScript::OnEnabled() {
  targetRectTransform->SetSize({});
  targetRectTransform->SetAnchors({}, {});
  // Without this, the text would show at full scale before the graph begins to grow it.
  targetRectTransform->SetScale(0);
}

void NewEndPopupNextGameResetScript::OnEnabled() {
  targetRectTransform->SetSize({});
  targetRectTransform->SetAnchors({}, {});
  if (targetLayoutElement) {
    // The minimum goes to zero as well as the preferred height, since a minimum left in place
    // would hold the line open in the column.
    targetLayoutElement->SetMinHeight(0);
    targetLayoutElement->SetPreferredHeight(0);
  }
}

// The panel is a column, so the order in which its children are added is their order from top to
// bottom: banners, result, teams, countdown, button. Texts and pictures left empty here are filled
// by ShowGameOver.
NewEndPopupScript& BuildGameOverPopup(Node& parent) {
  Node& node = parent.AddChild("GameOver");
  node.SetActive(false);
  auto& popup = AddBound<NewEndPopupScript>(node);
  // Darker than usual: the trophy stands in front of the partner.
  ui::Veil(node).SetFill(theme::kNight.WithAlpha(0.92f));
  Node& panel = ui::DialogPanel(node, 620);
  panel.SetAnchoredPosition({0, -50});
  panel.Get<ColumnLayout>()->SetStyle({.spacing = 10, .padding = {28, 0, 28, 26}, .stretch = true});

  // The trophy stands above the panel whatever heads it, the banner of the result or, in a Grand Slam, its text.
  Node& head = panel.AddChild("Head", TopCenter({0, 0}, {0, 0}));
  head.Add<LayoutElement>().SetIgnored(true);
  popup.icon = ui::Picture(head, "Icon", "", TopCenter({0, -140}, {120, 112}));
  BuildTopFlexible(panel, popup, true);
  BuildTopFlexible(panel, popup, false);
  popup.winColor = theme::kVictoryTint;
  popup.loseColor = theme::kDefeatTint;

  Node& classic = AddTopBlock(panel, "Classic", popup.topClassicBackgroundImage, 0);
  popup.topClassicContainerObject = classic;
  popup.classicTopText = ui::Label(classic, "Top", "", theme::kName, Centered({0, 30}));
  popup.classicTopTextObject = popup.classicTopText->GetNode();
  Node& reward = ui::Row(classic, "Reward", Centered({0, 34}), theme::kSpaceSmall);
  popup.classicRewardObject = reward;
  popup.classicRewardChipsIconObject = ui::Picture(reward, "Chip", "chips/chip", Centered({32, 32})).GetNode();
  popup.classicRewardText = ui::Label(reward, "Text", "", theme::kButtonText.In(theme::kGold), Centered({0, 34}));
  // As wide as its text, so that the chip stays next to the amount however long it is.
  popup.classicRewardText->GetNode().Add<SizeToContent>(ContentFit::Width);

  // With no banner above it, it keeps clear of the panel's edge.
  Node& grandSlam = AddTopBlock(panel, "GrandSlam", popup.topGrandSlamBackgroundImage, theme::kSpaceLarge);
  popup.topGrandSlamContainerObject = grandSlam;
  popup.grandSlamIconImage = ui::Picture(grandSlam, "Icon", "", Centered({96, 96}));
  popup.grandSlamIconObject = popup.grandSlamIconImage->GetNode();
  popup.grandSlamTopText = ui::Label(grandSlam, "Top", "", theme::kTitle, Centered({0, 36}));
  popup.grandSlamTopTextObject = popup.grandSlamTopText->GetNode();
  popup.grandSlamScoreText = ui::Label(grandSlam, "Score", "", theme::kButtonText.In(theme::kGold), Centered({0, 34}));
  popup.grandSlamScoreTextObject = popup.grandSlamScoreText->GetNode();

  Node& teams = panel.AddChild("Teams", Centered({0, 184}));
  // Our team has to be built first: it takes slots 0 and 1 and the opponents 2 and 3, and
  // ShowGameOver matches those slots with the outcome's contestantIds in order.
  popup.ourTeamScoreText = BuildTeam(teams, popup, LeftHalf({.right = 6}), theme::kUs);
  popup.opponentTeamScoreText = BuildTeam(teams, popup, RightHalf({.left = 6}), theme::kThem);
  Node& countdown = panel.AddChild("NextGame", Centered({0, 32}));
  popup.nextGameInObject = countdown;
  popup.nextGameInBackgroundImage = ui::Decoration(countdown, "Background", {theme::kButtonRadius, kWhite});
  popup.nextGameInText = ui::Label(countdown, "Countdown", "", theme::kCaption, Stretch());
  countdown.Add<NewEndPopupNextGameResetScript>().targetRectTransform = countdown;
  animbind::AddAnimator<animbind::NewEndPopupNextGameController>(countdown);

  Node& buttons = ui::Row(panel, "Buttons", Centered({0, 72}));
  const Placement size = Centered({276, theme::kTouchTarget});
  popup.quitButton = ui::TextButton(buttons, "LeaveTable", "", ButtonLook::Secondary, size);
  popup.quitButton->Clicked().Connect(popup, &NewEndPopupScript::QuitClicked);
  popup.quitOrContinueText = popup.quitButton->label;

  auto [receiver, events] = animbind::AddAnimator<animbind::NewEndGamePopupController>(node);
  popup.endGamePopupControllerReceiver = receiver;
  // Deactivating the node also runs OnDisabled, which stops the countdown and puts the banners'
  // heights back for the next game.
  events->OnBaseLayerNewEndGamePopupExitExit.Connect(popup, [&node] { node.SetActive(false); });
  return popup;
}

}  // namespace zedivi::table
