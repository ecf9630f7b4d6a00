/*
 * Builds the popup for a pending game result and fills it from the model. BuildPendingResult
 * creates the nodes once and wires the buttons; each Show then picks the texts, colours and active
 * parts for a win, a loss or a grand slam, and hands the four players to their slots. A slot draws
 * a computer player from the NPC repository, or a person from a user record whose later changes it
 * follows. The buttons only raise events, and the view leaves hiding to whoever listens.
 */
#include "lobby/last_game/pending_result_view.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/text.h"
#include "ui/back_button.h"
#include "ui/kit.h"
#include "users/league_id.h"

namespace zedivi::lobby {
namespace {

using namespace ui;

using View = PendingGameResultViewScript;

// A win is worth our score plus the lead. With 1000 against 400, the detail reads "1000 + 600" and
// the total is 2 * 1000 - 400 = 1600. A loss shows our score alone. The 64-bit parameters keep the
// doubling of an int score from overflowing.
std::string GrandSlamHeader(bool won, int64_t ours, int64_t theirs) {
  if (!won) return Localize(View::HeaderDescGrandSlamLose, {{"%TOTAL%", std::to_string(ours)}});
  return Localize(View::HeaderDescGrandSlamWin, {{"%TOTAL%", std::to_string(2 * ours - theirs)},
                                                 {"%DETAIL%", fmt::format("{} + {}", ours, ours - theirs)}});
}

// A score of 0 takes the free text even if there is a bonus; the boost text needs a score and a
// bonus of at least 1. A bonus of 50 gives a multiplier of (50 + 100) / 100 = 1.5.
std::string Header(bool won, const PendingGameResultPlayer& me) {
  const bool free = me.eventScore == 0, boost = me.eventScoreBonusPercent >= 1;
  const char* key = won ? (free    ? View::HeaderDescWinFreeKey
                           : boost ? View::HeaderDescWinWithBoostKey
                                   : View::HeaderDescWinKey)
                        : (free    ? View::HeaderDescLoseFreeKey
                           : boost ? View::HeaderDescLoseWithBoostKey
                                   : View::HeaderDescLoseKey);
  return Localize(key, {{"%SCORE_BOOST_MULTIPLIER%", fmt::format("{}", me.GetScoreBoostMultiplier())},
                        {"%SCORE%", std::to_string(me.eventScore)}});
}

// Creates two layouts in one row: name above league with the league's icon, or a name alone with a
// faint shield. SetInfos shows one and hides the other.
PendingGameResultLeagueUser& BuildPlayer(Node& team, float fromTop, users::NPCRepoScript& npcRepo) {
  Node& node = team.AddChild("Player", TopBand(60, fromTop, 14));
  auto& user = node.Add<PendingGameResultLeagueUser>();
  user.npcRepo = npcRepo;
  user.avatar = BuildUserAvatar(node, MiddleLeft({4, 0}, {52, 52}));
  user.nameTxt = Label(node, "Name", "", theme::kName, Stretch({68, 2, 44, 28}), TextAlign::Left);
  user.leagueTxt = Label(node, "League", "", theme::kCaption, Stretch({68, 32, 44, 2}), TextAlign::Left);
  user.leagueIcon = Picture(node, "LeagueIcon", "", MiddleRight({}, {38, 41}));
  user.noLeagueNameText = Label(node, "NoLeagueName", "", theme::kName, Stretch({68, 0, 44, 0}), TextAlign::Left);
  user.noLeagueIcon = Picture(node, "NoLeagueIcon", "rewards/shield_silver", MiddleRight({}, {38, 41}));
  user.noLeagueIcon->SetAlpha(0.12f);
  return user;
}

}  // namespace

// Both handlers drop news about anyone but the person in this slot. A slot with a computer player
// holds no record, so Shows refuses everything there.
void PendingGameResultLeagueUser::MyInitialize() {
  singleUserUpdatedStream_->Subscribe(*this, [this](const users::UserInformationPtr& user) {
    if (Shows(user->UId)) UpdateInfo(user);
  });
  avatarSpriteInfoUpdatedStream_->Subscribe(*this, [this](const users::AvatarSpriteInfoPtr& info) {
    if (Shows(info->Uid)) UpdateAvatar(*info);
  });
}

void PendingGameResultLeagueUser::SetInfos(const PendingGameResultPlayer& player) {
  // A computer player's id is its NPC number in text, and text that does not parse falls back to
  // 0. A person must come with a user record, because UpdateInfo dereferences it.
  player.ai ? SetAiPlayer(ParseInt(player.playerId).value_or(0)) : UpdateInfo(player.userInfo);

  const bool ranked = player.leagueId != 0;
  Show(*noLeagueIcon, !ranked);
  Show(*noLeagueNameText, !ranked);
  Show(*leagueIcon, ranked);
  Show(*leagueTxt, ranked);
  Show(*nameTxt, ranked);
  // League 0 means none, so the league repository is not asked for it.
  if (!ranked) return;
  leagueIcon->SetSprite(leagueRepo_->GetLeagueSprite(player.leagueId));
  leagueTxt->SetText(leagueRepo_->GetFullLeagueName(player.leagueId));
}

void PendingGameResultLeagueUser::SetAiPlayer(int npc) {
  SetAvatarNPCAsync(npc).Forget(*this);
  SetName(npcRepo->GetNPCName(npc));
  // Drops the record of a person shown here earlier, whose updates would otherwise overwrite the
  // computer player.
  userInformation_.reset();
}

Task<> PendingGameResultLeagueUser::SetAvatarNPCAsync(int npc) {
  // The default frame is set before the wait, since the picture comes only once the repository has
  // delivered it.
  avatar->SetDefaultFrame();
  const Sprite sprite = co_await npcRepo->GetNPCByIdAsync(npc, Token());
  avatar->SetAvatar(sprite);
}

void PendingGameResultLeagueUser::UpdateInfo(const users::UserInformationPtr& userInfo) {
  userInformation_ = userInfo;
  SetName(userInfo->Name);
  avatar->SetAvatarInfo(*usersAvatarService_->GetUserAvatarInfo(userInfo->UId));
}

void PendingGameResultLeagueUser::UpdateAvatar(const users::AvatarSpriteInfo& spriteInfo) {
  avatar->SetAvatarInfo(spriteInfo);
}

// Both layouts get the name, so it is right whichever of them is visible.
void PendingGameResultLeagueUser::SetName(const std::string& name) {
  nameTxt->SetText(name);
  noLeagueNameText->SetText(name);
}

// Expects teams that were parsed, with the user among them. The node is activated last, after the
// parts are filled in.
void PendingGameResultViewScript::Show(const std::string& myUid) {
  const auto& model = *pendingGameResultModel;
  const bool won = model.LocalUserWon(myUid);
  const bool grandSlam = model.grandSlam.isGrandSlam;
  const PendingGameResultTeams ordered = model.GetOrderedTeams(myUid);
  const PendingGameResultPlayer me = model.teams.GetUserPendingResult(myUid);
  // The stored team that has the player; the other one when neither has them.
  const bool inFirst = model.teams.team1.HasPlayer(myUid);
  const PendingGameResultTeam& mine = inFirst ? model.teams.team1 : model.teams.team2;
  const PendingGameResultTeam& theirs = inFirst ? model.teams.team2 : model.teams.team1;
  const int chips = ordered.team1.chipsAmount;

  winDesc->SetActive(won && !grandSlam && chips > 0);
  winFreeDesc->SetActive(won && !grandSlam && chips == 0);
  loseDesc->SetActive(!won && !grandSlam);
  grandSlamDesc->SetActive(grandSlam);
  // A win that is free for the player, or a grand slam, is continued through the lose button.
  winBtn->SetActive(won && !grandSlam && me.eventScore > 0);
  // Must follow the line above, whose result it inverts: exactly one of the two buttons is active.
  loseBtn->SetActive(!winBtn->IsActiveSelf());
  backImg->SetColor(won ? backColorWin : backColorLose);

  if (grandSlam) grandSlamTitleTxt->SetText(Localize(won ? HeaderTitleGrandSlamWin : HeaderTitleGrandSlamLose));
  headerDescTxt->SetText(grandSlam ? GrandSlamHeader(won, mine.score, theirs.score) : Header(won, me));
  resultDescTxt->SetText(Localize(won ? ResultDescWinKey : ResultDescLoseKey));
  // A loss leaves the old amount in place, unseen because winDesc, the text's parent, is off.
  if (won) chipsTxt->SetText(fmt::format("+ {0}", chips));
  ourTeamTxt->SetText(Localize(ScoreUsKey, {{"%SCORE%", std::to_string(ordered.team1.score)}}));
  theirTeamTxt->SetText(Localize(ScoreThemKey, {{"%SCORE%", std::to_string(ordered.team2.score)}}));
  // Without all four slots the players are skipped, yet the popup still opens, so its continue
  // button can be reached.
  if (std::ranges::any_of(users, [](const Ref<PendingGameResultLeagueUser>& slot) { return !slot; })) {
    LogError("users tab has not been correctly initialized !");
    return GetNode().SetActive(true);
  }
  // The counter lives in the lambda and starts at 0 on each Show. Ordered teams put the user's
  // team in slots 0 and 1 and the other in 2 and 3.
  ordered.ApplyOnPlayers(
      [this, slot = 0](const PendingGameResultPlayer& player) mutable { users[slot++]->SetInfos(player); });
  GetNode().SetActive(true);
}

PendingGameResultViewScript& BuildPendingResult(Node& root, PendingGameResultModel& model) {
  root.Add<Canvas>(kPanelOrder);
  auto& view = root.Add<PendingGameResultViewScript>();
  view.pendingGameResultModel = model;
  view.backColorWin = theme::kDeepGold;
  view.backColorLose = theme::kCoincheColor;

  Node& panel = Dialog(root, 720);
  view.backImg = Decoration(panel, "Banner", {theme::kRowRadius, kWhite}, Centered({0, 64}));
  view.resultDescTxt = Label(view.backImg->GetNode(), "Result", "", theme::kScore);
  view.headerDescTxt = Paragraph(panel, "Header", "");

  // Shared by the prize, the trophy, the broken heart and the grand slam title, of which Show
  // activates at most one.
  const Placement line = Centered({0, 52});
  view.chipsTxt = ChipsAmount(panel, "Prize", line);
  // The parent is kept, so that switching it off hides the amount together with whatever else it
  // holds.
  view.winDesc = view.chipsTxt->GetNode().Parent();
  view.winFreeDesc = Picture(panel, "Trophy", "rewards/trophy", line).GetNode();
  view.loseDesc = Picture(panel, "Lost", "rewards/broken_heart", line).GetNode();
  view.grandSlamTitleTxt = Label(panel, "GrandSlam", "", theme::kTitle, line);
  view.grandSlamDesc = view.grandSlamTitleTxt->GetNode();

  auto& npcRepo = root.Add<users::NPCRepoScript>();
  Node& teams = panel.AddChild("Teams", Centered({0, 190}));
  for (const bool ours : {true, false}) {
    const Placement half = ours ? LeftHalf({.right = 8}) : RightHalf({.left = 8});
    Node& team = Decoration(teams, ours ? "Us" : "Them", theme::kPlateShape, half).GetNode();
    (ours ? view.ourTeamTxt : view.theirTeamTxt) =
        Label(team, "Score", "", theme::kButtonText.In(ours ? theme::kUs : theme::kThem), TopBand(40, 8));
    // These indexes must agree with the order in which Show hands out players: "Us" takes 0 and 1,
    // "Them" 2 and 3.
    view.users[ours ? 0 : 2] = BuildPlayer(team, 52, npcRepo);
    view.users[ours ? 1 : 3] = BuildPlayer(team, 118, npcRepo);
  }

  Node& buttons = Row(panel, "Buttons", Centered({0, theme::kTouchTarget + 4}));
  // The two buttons look alike and differ only in their handler, which decides the event raised.
  const auto button = [&](auto handler) -> Node& {
    auto& made = TextButton(buttons, "Continue", Localize("PENDING_GAME_RESULT_POPUP_CONTINUE"), ButtonLook::Primary,
                            Centered(kButtonSize));
    made.Clicked().Connect(view, handler);
    return made.GetNode();
  };
  view.winBtn = button(&PendingGameResultViewScript::WinContinueClickedHandler);
  view.loseBtn = button(&PendingGameResultViewScript::LoseContinuerClickedHandler);
  // Closing the popup counts as pressing the button now active, so listeners hear of it either
  // way. The captured view is a component on root, not a local object, so the capture stays valid
  // after this function returns.
  root.Add<FullscreenPopupScript>().onCloseFullscreenPopup.Connect(view, [&view] {
    view.winBtn->IsActiveSelf() ? view.WinContinueClickedHandler() : view.LoseContinuerClickedHandler();
  });
  return view;
}

}  // namespace zedivi::lobby
