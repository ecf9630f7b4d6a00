#include "table/chat/chat_history.h"

#include "engine/canvas/layout/grid_layout.h"
#include "engine/canvas/text/rich_text.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "foundation/localization/localization_manager.h"
#include "table/chat/chat_panel.h"
#include "table/seats/player_panel.h"
#include "table/view_support.h"

namespace zedivi::table {

using namespace protocol;

void InGameChatController::MyInitialize() {
  userMessages_->Subscribe(*this, [this](const UserMessageNotification& said) { AddChatLine(said.Uid, said.Msg); });
  phrases_->Subscribe(*this, [this](const PredefinedUserMessageNotification& said) {
    AddChatLine(said.Uid, Localize(ChatMessageKey(said.MsgId)));
  });

  const auto beforeTheGame = [this](const auto&) { return !gameStartedProvider_->GameStarted(); };
  arrivals_->Filter(beforeTheGame).Subscribe(*this, [this](const PlayerIn& in) {
    AddPlayerInNotification(in).Forget(*this);
  });
  npcs_->Filter(beforeTheGame).Subscribe(*this, [this](const NewNpcNotification& npc) {
    AddEventLine(npc.PlayerId, "HISTORY_PLAYERIN_LABEL", npc.Username);
  });
  departures_->Filter(beforeTheGame).Subscribe(*this, [this](const PlayerOut& out) {
    const auto* panel = views_->PanelOfUser(out.Uid);
    if (panel)
      AddEventLine(panel->SeatId(), fmt::format("CHAT_PLAYER_OUT_{0}", std::max(0, out.Reason)), panel->Name());
  });

  rounds_->Subscribe(*this, [this](const RoundOverNotification& round) {
    AddTeamLine("HISTORY_ROUND_WIN_LABEL", round.T1 < round.T2);
  });
  declaredRounds_->Subscribe(*this, [this](const RoundOverWithDeclarationNotification& round) {
    AddTeamLine("HISTORY_ROUND_WIN_LABEL", round.RoundPointsTeam1 < round.RoundPointsTeam2);
  });
  games_->Subscribe(*this, [this](const GameOverNotification& game) {
    AddTeamLine("HISTORY_PLAYERWIN_LABEL", (views_->panels[0]->SeatId() + !game.Success) % 2);
  });
}

void InGameChatController::SetVisible(bool visible) {
  ChatSafeCanvasRoot->SetActive(visible);
  if (!visible) return;
  missedChatMessages_ = 0;
  views_->buttons->SetMissedChatMessage(0);
  input->StartEditing();
}

void InGameChatController::TypeSmiley(int number) {
  input->SetText(input->GetText() + emojiConverterService_->GetEmojiAtIndex(number - 1).Value());
  input->StartEditing();
}

void InGameChatController::Send(const std::string& text) {
  if (Trim(text).empty()) return;
  const std::string typed = ToLower(ReplaceAll(text, "\u200B", ""));
  for (const auto* ids : {&gameOptions.ChatMessagesIds, &gameOptions.EmojiMessagesIds}) {
    // A phrase without a text is left out: its key is no phrase to send.
    const auto phrase = std::ranges::find_if(*ids, [&typed](int id) {
      const auto text = LocalizationManager::Instance().TryGet(ChatMessageKey(id));
      if (text.IsErr()) LogWarning("InGameChatController - The phrase {} has no text: it is left out", id);
      return text.IsOk() && ToLower(text.Value()) == typed;
    });
    if (phrase != ids->end()) return phraseSender_->SendPredefinedUserMessageRequest(*phrase);
  }
  textSender_->SendUserMessageRequest(text);
}

std::string InGameChatController::ColorizeStringForPlayer(int seatId, const std::string& text) const {
  const Color color = playerColors_->GetContractColorBySeatId(seatId);
  const auto byte = [](float channel) { return static_cast<int>(channel * 255 + 0.5f); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                     byte(color.a), EscapeRichText(text));
}

void InGameChatController::AddChatLine(const std::string& uid, const std::string& text) {
  const auto* panel = views_->PanelOfUser(uid);
  if (!panel) return;
  // One emoticon holds a bracket, so each piece between two of those is escaped by itself.
  constexpr std::string_view kWince = ">_<";
  std::string line = text, shown;
  std::ranges::replace(line, '\n', ' ');
  for (size_t at; (at = line.find(kWince)) != line.npos; line.erase(0, at + kWince.size())) {
    shown += emojiConverterService_->ConvertEmoji(EscapeRichText(line.substr(0, at)));
    shown += emojiConverterService_->ConvertEmoji(kWince);
  }
  shown += emojiConverterService_->ConvertEmoji(EscapeRichText(line));
  AddNewText(ColorizeStringForPlayer(panel->SeatId(), panel->Name()) + " : " + shown);
  if (!ChatSafeCanvasRoot->IsActiveSelf()) views_->buttons->SetMissedChatMessage(++missedChatMessages_);
}

void InGameChatController::AddEventLine(int seatId, const std::string& key, const std::string& name) {
  AddNewText(ColorizeStringForPlayer(seatId, Localize(key, {{"%PLAYER_NAME%", name}})));
}

Task<> InGameChatController::AddPlayerInNotification(PlayerIn arrival) {
  const auto user = co_await usersInformationService_->GetUserInformationTask(arrival.Uid, Token());
  AddEventLine(arrival.PlayerIndex, "HISTORY_PLAYERIN_LABEL", user->Name);
}

void InGameChatController::AddTeamLine(const char* key, int team) {
  AddNewText(EscapeRichText(Localize(key, {{"%PLAYER_NAME1%", names_->GetPlayerNameFromSeatId(team)},
                                           {"%PLAYER_NAME2%", names_->GetPlayerNameFromSeatId(team + 2)}})));
}

void InGameChatController::AddNewText(const std::string& text) {
  Node& lines = *ChatItemsContainer;
  Text& line =
      lines.Children().size() < MaximumMessages
          ? Instantiate([&]() -> Text& { return ui::Paragraph(lines, "Line", "", theme::kBody.In(theme::kInk)); })
          : *lines.Child(0).Get<Text>();
  line.GetNode().SetAsLastSibling();
  line.SetAlign(TextAlign::Left);
  line.SetRich(true);
  line.SetSprites(EmojiSprites());
  line.SetText(text);
}

namespace {

/// It types its emoticon, and is lit from behind under the pointer.
void AddSmileyButton(Node& parent, InGameChatController& history, int number) {
  constexpr Seconds kHoverTime{0.2};
  Node& node = parent.AddChild(fmt::format("Smiley{}", number));
  node.Add<HitArea>();
  Node& light = ui::Decoration(node, "Light", {kFullyRound, theme::kGold}).GetNode();
  light.SetScale(0);
  ui::Picture(node, "Face", fmt::format("emoji/emoji_{}", number), Stretch(4));
  auto& pointer = node.Add<PointerEvents>();
  for (const auto& [event, scale] : {std::pair{&pointer.onEnter, 1.f}, std::pair{&pointer.onExit, 0.f}}) {
    event->Connect(light, [&light, scale, kHoverTime] { TweenScale(light, light, scale, kHoverTime).Replace(); });
  }
  node.Add<Button>().onClick.Connect(history, [&history, number] { history.TypeSmiley(number); });
}

}  // namespace

InGameChatController& BuildChatHistory(Node& parent) {
  Node& node = parent.AddChild("ChatHistory");
  auto& history = node.Add<InGameChatController>();
  Node& side = ui::Plate(node, "Side", {.fill = theme::kPaperFill}, Region({0.7f, 0}, {1, 1})).GetNode();
  side.SetActive(false);
  history.ChatSafeCanvasRoot = side;

  history.ChatItemsContainer = ui::ScrollingContent(side, "Lines", Stretch({12, 12, 12, 184}));
  history.ChatItemsContainer->SetPlacement(BottomBand(0));
  history.ChatItemsContainer->Add<ColumnLayout>(LineStyle{.spacing = 6, .stretch = true});

  history.input = ui::Plate(side, "Input", theme::kFieldShape, BottomBand(theme::kTouchTarget, 12, 12))
                      .GetNode()
                      .Add<TextField>(theme::kName.text);
  history.input->onSubmit.Connect(history, [&history](const std::string& text) {
    history.Send(text);
    history.input->SetText("");
    Post(history, [&history] { history.input->StartEditing(); });
  });

  Node& smileys = side.AddChild("Smileys", BottomBand(92, 84, 12));
  smileys.Add<GridLayout>(GridStyle{.cell = {44, 44}, .spacing = {4, 4}});
  for (size_t number = 1; number < EmojiSprites().size(); ++number)
    AddSmileyButton(smileys, history, static_cast<int>(number));
  return history;
}

}  // namespace zedivi::table
