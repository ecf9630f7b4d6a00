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

namespace zedivi::table {
namespace {

Text& BuildTeam(Node& parent, NewEndPopupScript& popup, const Placement& placement, Color color) {
  Node& team = ui::Decoration(parent, "Team", theme::kFieldShape, placement).GetNode();
  for (const float x : {-64.f, 64.f}) {
    Node& ring = ui::Decoration(team, "Ring", {kFullyRound, color}, Centered({x, 0}, {72, 72})).GetNode();
    popup.playersAvatarExposer.push_back(ui::BuildUserAvatar(ring, Stretch(3)));
    Image& badge = ui::Picture(ring, "League", "", BottomRight({-10, -6}, {34, 34}));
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

// A banner heads the panel, its ribbon reaching over the panel's top edge.
void BuildTopFlexible(Node& panel, NewEndPopupScript& popup, bool win) {
  Node& node = panel.AddChild(win ? "WinBanner" : "LoseBanner", Centered({0, NewEndPopupScript::kTopFlexibleHeight}));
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

void NewEndPopupScript::ShowGameOver(const Outcome& outcome) {
  outcome_ = outcome;
  GetNode().SetActive(true);
  quitGameProvider_->SetIsGameEnded(true);

  icon->SetSprite(outcome.type & GrandSlam ? grandSlamIconRepository_->GetVariantIcon(
                                                 outcome.variantId, LocalizationManager::Instance().LanguageIsEnglish())
                                           : LoadSprite(outcome.won ? "rewards/trophy" : "rewards/broken_heart"));
  const bool grandSlam = outcome.type & GrandSlam;
  topFlexibleWinObject->SetActive(outcome.won && !grandSlam);
  topFlexibleLoseObject->SetActive(!outcome.won && !grandSlam);
  grandSlam ? ShowGrandSlamTexts() : ShowClassicTexts();
  if (!grandSlam) {
    // The result's banner unrolls as the next game is offered; both come to rest at each new result.
    if (outcome.type & Waiting) {
      TopFlexibleReceiver& shown = outcome.won ? *topFlexibleWinAnimator : *topFlexibleLoseAnimator;
      shown.ResetTrigger(TopFlexibleReset);
      shown.SetTrigger(TopFlexiblePlay);
    }
    if (outcome.type & Score) {
      topFlexibleWinAnimator->SetTrigger(TopFlexibleReset);
      topFlexibleLoseAnimator->SetTrigger(TopFlexibleReset);
    }
  }
  classicRewardChipsIconObject->SetActive(outcome.won && outcome.chips > 0);
  quitButton->SetLabel(Localize(grandSlam ? "END_GAME_RETURN_TO_GRAND_SLAM_PANEL_TEXT" : "END_GAME_LEAVE_ROOM_TEXT"));
  ourTeamScoreText->SetText(
      Localize("END_GAME_OUR_TEAM_SCORE_TEXT", {{"%OUR_SCORE%", LocalizeNumber(outcome.ourScore)}}));
  opponentTeamScoreText->SetText(
      Localize("END_GAME_OPPONENT_TEAM_SCORE_TEXT", {{"%OPPONENT_SCORE%", LocalizeNumber(outcome.theirScore)}}));

  if (outcome.type & Score) {
    fetchState_ = FetchState::NotFetched;
    uidToIndex_.clear();
    for (int slot = 0; slot < game::kSeatCount; ++slot) ShowPlayer(slot, outcome.contestantIds[slot]);
    againButton->SetActive(false);
    ui::Show(*nextGameInText, false);
  }
  if (fetchState_ == FetchState::NotFetched) {
    soundManager_->StopMainMusic();
    soundManager_->PlaySound(outcome.won ? ESounds::MUSIC_WIN : ESounds::MUSIC_LOSE);
    if (webservice_ && MainConfig().GetBoolean(kOnlineModeKey)) {
      fetchState_ = FetchState::Fetching;
      std::vector<int> uids;
      for (const auto& [uid, slot] : uidToIndex_) uids.push_back(uid);
      RequestUsersLeague(std::move(uids), usersLeagueRequest_.Renew()).Forget(*this);
    } else {
      fetchState_ = FetchState::Fetched;
    }
  }
  if (outcome.waitTime != -1) {
    ui::Show(*nextGameInText, !grandSlam);
    CancelCountdown();
    StartRoutine(CountDown(outcome.waitTime));
  }
}

void NewEndPopupScript::ShowClassicTexts() const {
  const bool won = outcome_.won;
  const bool online = MainConfig().GetBoolean(kOnlineModeKey);
  const bool paid = online && !(outcome_.type & FreeRoom);
  const char* result = won ? "VICTORY" : "DEFEAT";
  std::string top, reward;
  if (paid) {
    top =
        fmt::format("END_GAME_CLASSIC_{}{}_TOP_TEXT", result, outcome_.eventScoreBonusPercent > 0 ? "_WITH_BOOST" : "");
    reward = won ? "END_GAME_CLASSIC_VICTORY_CHIPS_GAINED_TEXT" : "END_GAME_CLASSIC_DEFEAT_TRY_AGAIN_TEXT";
  } else {
    const char* room = online ? "FREE_ROOM" : "OFFLINE";
    top = fmt::format("END_GAME_{}_{}_TOP_TEXT", result, room);
    reward = fmt::format("END_GAME_{}_{}_GAINED_TEXT", result, room);
  }
  // A paid room tells the league points once the next game is offered, and only those that were earned.
  ui::Show(*classicTopText, !paid || ((outcome_.type & Waiting) && outcome_.eventScore > 0));
  classicTopText->SetText(
      Localize(top, {{"%SCORE_BOOST_MULTIPLIER%", std::to_string((outcome_.eventScoreBonusPercent + 100) / 100)},
                     {"%SCORE%", LocalizeNumber(outcome_.eventScore)}}));
  classicRewardText->SetText(Localize(reward, {{"%CHIPS_GAINED%", LocalizeNumber(outcome_.chips)}}));
}

void NewEndPopupScript::ShowGrandSlamTexts() const {
  const char* result = outcome_.won ? "VICTORY" : "DEFEAT";
  const int lead = outcome_.ourScore - outcome_.theirScore;
  ui::Show(*classicTopText, true);
  classicTopText->SetText(Localize(fmt::format("END_GAME_GRAND_SLAM_{}_TOP_TEXT", result)));
  classicRewardText->SetText(Localize(fmt::format("END_GAME_GRAND_SLAM_{}_SCORE_TEXT", result),
                                      {{"%DIFFERENCE_SCORE%", LocalizeNumber(lead)},
                                       {"%TOTAL_SCORE%", LocalizeNumber(outcome_.ourScore + lead)},
                                       {"%OUR_SCORE%", LocalizeNumber(outcome_.ourScore)}}));
}

void NewEndPopupScript::ShowPlayer(int slot, int seatId) {
  const auto seated = allPlayerUidProvider_->GetPlayerInfoFromSeatId(seatId);
  if (seated.IsErr()) return LogError("{}", seated.Error().what());
  const auto& [userId, npcId] = seated.Value();
  if (fetchState_ == FetchState::NotFetched) {
    playerLeagueImages[slot]->GetNode().SetActive(false);
    playerLeagueTexts[slot]->GetNode().SetActive(false);
  }
  if (npcId.empty()) {
    playerNameTexts[slot]->SetText(usersInformationService_->GetUserInformation(userId)->Name);
    playersAvatarExposer[slot]->SetAvatarInfo(*usersAvatarService_->GetUserAvatarInfo(userId));
    if (const auto uid = ParseInt(userId)) {
      uidToIndex_[*uid] = slot;
    } else {
      LogError("NewEndGamePopup : can't parse playerId {0}", userId);
    }
  } else {
    const int npc = users::NPCRepoScript::ParseNPCId(npcId);
    playerNameTexts[slot]->SetText(npcRepoScript_->GetNPCName(npc));
    LoadNpcAvatar(slot, npc, npcLoading_.Token()).Forget(*this);
    ShowLeague(slot, users::LeagueId::None);
  }
}

void NewEndPopupScript::ShowLeague(int slot, users::LeagueId league) {
  playerLeagueImages[slot]->SetSprite(leagueRepoScript_->GetLeagueSprite(league));
  playerLeagueTexts[slot]->SetText(leagueRepoScript_->GetFullLeagueName(league));
}

Task<> NewEndPopupScript::RequestUsersLeague(std::vector<int> uids, CancellationToken token) {
  const auto answer = co_await webservice_->GetUsersLeagueId(std::move(uids), token);
  fetchState_ = FetchState::Fetched;
  if (answer.IsErr()) co_return LogError("Error while getting the players' leagues: {0}", answer.Error().Message());
  for (const progression::UserLeagueJson& entry : answer.Value().UserLeagues) {
    if (const auto found = uidToIndex_.find(entry.UserId); found != uidToIndex_.end()) {
      ShowLeague(found->second, entry.LeagueId);
    }
  }
  for (int slot = 0; slot < game::kSeatCount; ++slot) {
    playerLeagueImages[slot]->GetNode().SetActive(true);
    playerLeagueTexts[slot]->GetNode().SetActive(true);
  }
}

Task<> NewEndPopupScript::LoadNpcAvatar(int slot, int npcId, CancellationToken token) {
  const auto avatar = co_await npcRepoScript_->GetNPCSpriteInfoByIdAsync(npcId, token);
  playersAvatarExposer[slot]->SetAvatarInfo(*avatar);
}

Task<> NewEndPopupScript::CountDown(int seconds) {
  for (; seconds >= 0; --seconds) {
    nextGameInText->SetText(
        Localize("END_GAME_BACK_TO_LOBBY_IN_TEXT", {{"%REMAINING_SECONDS%", std::to_string(seconds)}}));
    co_await Delay(1s);
  }
  QuitClicked();
}

void NewEndPopupScript::QuitClicked() {
  PersistentData& data = *persistentData_;
  data.MustShowGrandSlamSummary = outcome_.type & GrandSlam;
  data.LastGameWasVictory = outcome_.won;
  if (data.MustShowGrandSlamSummary) {
    endGamePopupControllerReceiver->HideSet();
    data.MustShowGrandSlamSummaryVariantId = outcome_.variantId;
  } else {
    data.ForceCarousel = true;
    data.ForceRoomConfigIdToSearch = MainConfig().GetInt(kGameRoomConfigIdKey);
  }
  quitGameProvider_->UIQuitClicked();
}

void NewEndPopupScript::Close() {
  CancelCountdown();
  quitGameProvider_->SetIsGameEnded(false);
  endGamePopupControllerReceiver->HideSet();
}

void NewEndPopupScript::OnDisabled() {
  topFlexibleWinLayoutElement->SetPreferredHeight(kTopFlexibleHeight);
  topFlexibleLoseLayoutElement->SetPreferredHeight(kTopFlexibleHeight);
}

void NewEndPopupLeagueIconResetScript::OnEnabled() {
  targetRectTransform->SetSize({});
  targetRectTransform->SetAnchors({}, {});
  if (targetLayoutElement) {
    for (int axis = 0; axis < 2; ++axis) {
      const LayoutWish wish = targetLayoutElement->Wish(axis);
      targetLayoutElement->SetWish(axis, {0, wish.min, wish.flexible});
    }
  }
}

void NewEndPopupLeagueTextResetScript::OnEnabled() {
  targetRectTransform->SetSize({});
  targetRectTransform->SetAnchors({}, {});
  targetRectTransform->SetScale(0);
}

void NewEndPopupNextGameResetScript::OnEnabled() {
  targetRectTransform->SetSize({});
  targetRectTransform->SetAnchors({}, {});
  if (targetLayoutElement) {
    targetLayoutElement->SetMinHeight(0);
    targetLayoutElement->SetPreferredHeight(0);
  }
}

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
  popup.classicTopText = ui::Label(panel, "Top", "", theme::kName, Centered({0, 30}));

  Node& reward = ui::Row(panel, "Reward", Centered({0, 34}), theme::kSpaceSmall);
  popup.classicRewardChipsIconObject = ui::Picture(reward, "Chip", "chips/chip", Centered({32, 32})).GetNode();
  popup.classicRewardText = ui::Label(reward, "Text", "", theme::kButtonText.In(theme::kGold), Centered({0, 34}));
  popup.classicRewardText->GetNode().Add<SizeToContent>(ContentFit::Width);

  Node& teams = panel.AddChild("Teams", Centered({0, 184}));
  popup.ourTeamScoreText = BuildTeam(teams, popup, LeftHalf({.right = 6}), theme::kUs);
  popup.opponentTeamScoreText = BuildTeam(teams, popup, RightHalf({.left = 6}), theme::kThem);
  popup.nextGameInText = ui::Label(panel, "Countdown", "", theme::kCaption, Centered({0, 24}));
  Node& countdown = popup.nextGameInText->GetNode();
  countdown.Add<NewEndPopupNextGameResetScript>().targetRectTransform = countdown;
  animbind::AddAnimator<animbind::NewEndPopupNextGameController>(countdown);

  Node& buttons = ui::Row(panel, "Buttons", Centered({0, 72}));
  const Placement size = Centered({276, theme::kTouchTarget});
  popup.quitButton = ui::TextButton(buttons, "LeaveTable", "", ButtonLook::Secondary, size);
  popup.quitButton->Clicked().Connect(popup, &NewEndPopupScript::QuitClicked);
  popup.againButton =
      ui::TextButton(buttons, "PlayAgain", Localize("END_GAME_PLAY_AGAIN_TEXT"), ButtonLook::Primary, size);

  auto [receiver, events] = animbind::AddAnimator<animbind::NewEndGamePopupController>(node);
  popup.endGamePopupControllerReceiver = receiver;
  events->OnBaseLayerNewEndGamePopupExitExit.Connect(popup, [&node] { node.SetActive(false); });
  return popup;
}

}  // namespace zedivi::table
