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
  ProgramUpdateDisplay();
  ChatSafeCanvasRoot->SetActive(false);
  gameOptionsStream_->Subscribe(*this, [this](const lobby::GameOptions& options) { gameOptions = options; });
  chatPanelVisibleStream_->Subscribe(*this, [this](const InGameChatPanelVisible& shown) { SetVisible(shown.Visible); });

  userMessages_->Subscribe(*this, [this](const UserMessageNotification& said) { AddUserMessageNotification(said); });
  const auto beforeTheGame = [this](const auto&) { return !gameStartedProvider_->GameStarted(); };
  npcs_->Filter(beforeTheGame).Subscribe(*this, [this](const NewNpcNotification& npc) { AddNewNpcNotification(npc); });
  games_->Subscribe(*this, [this](const GameOverNotification& game) { AddGameOverNotification(game); });
  rounds_->Subscribe(*this, [this](const RoundOverNotification& round) { AddRoundOverNotification(round); });
  declaredRounds_->Subscribe(*this, [this](const RoundOverWithDeclarationNotification& round) {
    AddRoundOverWithDeclarationNotification(round);
  });
  arrivals_->Filter(beforeTheGame).Subscribe(*this, [this](const PlayerIn& in) {
    AddPlayerInNotification(in).Forget(*this);
  });
  departures_->Filter(beforeTheGame).Subscribe(*this, [this](const PlayerOut& out) { AddPlayerOutNotification(out); });
  phrases_->Subscribe(
      *this, [this](const PredefinedUserMessageNotification& said) { AddPredefinedUserMessageNotification(said); });
}

void InGameChatController::SetVisible(bool visible) {
  chatIsVisible_ = visible;
  if (visible) {
    missedChatMessages_ = 0;
    views_->buttons->SetMissedChatMessage(0);
  }
  ChatSafeCanvasRoot->SetActive(visible);
  if (MainSafeCanvasRoot) {
    // The table keeps the left 70% of the screen while the side shows.
    if (!tablePlacement_) tablePlacement_ = MainSafeCanvasRoot->GetPlacement();
    Placement placement = *tablePlacement_;
    if (visible) placement.anchorMax.x = placement.anchorMin.x + (placement.anchorMax.x - placement.anchorMin.x) * 0.7f;
    MainSafeCanvasRoot->SetPlacement(placement);
  }
  if (visible) input->StartEditing();
}

void InGameChatController::ProgramUpdateDisplay() {
  updateDisplay_ = AfterFrames(2, [this] { UpdateDisplay(); });
}

void InGameChatController::UpdateDisplay() {
  constexpr float kLayoutHeight = 640;
  const Node& reference = MainSafeCanvasRoot ? *MainSafeCanvasRoot : *ChatSafeCanvasRoot;
  const Vec2 size = reference.Size();
  const bool narrow = size.y > 0 && size.x / size.y < 1.3333334f;
  const float margin = narrow ? (ChatSafeCanvasRoot->Size().y - kLayoutHeight) * 0.5f : 0;
  ChatSafePanelRoot->SetExtraSize({0, -margin});
  ChatScrollListContentLayoutElement->SetMinHeight(ChatSafeCanvasRoot->Size().y + ChatSafePanelRoot->ExtraSize().y +
                                                   ChatScrollListRoot->ExtraSize().y);
}

void InGameChatController::TypeSmiley(int number) {
  input->SetText(input->GetText() + emojiConverterService_->GetEmojiAtIndex(number - 1).Value());
  input->StartEditing();
}

void InGameChatController::Send(const std::string& text) {
  if (Trim(text).empty()) return;
  const std::string typed = ToLower(ReplaceAll(text, "\u200B", ""));
  if (!gameOptions) return textSender_->SendUserMessageRequest(text);
  for (const auto* ids : {&gameOptions->ChatMessagesIds, &gameOptions->EmojiMessagesIds}) {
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

std::string InGameChatController::GetPlayerStringColor(int seatId) const {
  const Color color = playerColors_->GetContractColorBySeatId(seatId);
  const auto byte = [](float channel) { return static_cast<int>(channel * 255 + 0.5f); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::string InGameChatController::ColorizeStringForPlayer(int seatId, const std::string& text) const {
  return fmt::format("<color=#{}>{}</color>", GetPlayerStringColor(seatId), EscapeRichText(text));
}

std::string InGameChatController::GetPlayerName(const PlayerPanelScript& panel, bool withPicto) const {
  const std::string name = ColorizeStringForPlayer(panel.SeatId(), panel.Name());
  return withPicto ? fmt::format("<sprite index=0 color=#{}>{}", GetPlayerStringColor(panel.SeatId()), name) : name;
}

void InGameChatController::AddUserMessageNotification(const UserMessageNotification& said) {
  AddChatLine(said.Uid, said.Msg);
}

void InGameChatController::AddPredefinedUserMessageNotification(const PredefinedUserMessageNotification& said) {
  AddChatLine(said.Uid, Localize(ChatMessageKey(said.MsgId)));
}

void InGameChatController::AddNewNpcNotification(const NewNpcNotification& npc) {
  AddEventLine(npc.PlayerId, "HISTORY_PLAYERIN_LABEL", npc.Username);
}

void InGameChatController::AddPlayerOutNotification(const PlayerOut& out) {
  if (const auto* panel = views_->PanelOfUser(out.Uid))
    AddEventLine(panel->SeatId(), fmt::format("CHAT_PLAYER_OUT_{0}", std::max(0, out.Reason)), panel->Name());
}

void InGameChatController::AddRoundOverNotification(const RoundOverNotification& round) {
  AddRoundOverMessage(round.T1 < round.T2);
}

void InGameChatController::AddRoundOverWithDeclarationNotification(const RoundOverWithDeclarationNotification& round) {
  AddRoundOverMessage(round.RoundPointsTeam1 < round.RoundPointsTeam2);
}

void InGameChatController::AddGameOverNotification(const GameOverNotification& game) {
  AddTeamLine("HISTORY_PLAYERWIN_LABEL", game.Success ? GetPlayerTeam() : GetOtherTeam());
}

void InGameChatController::AddRoundOverMessage(int team) { AddTeamLine("HISTORY_ROUND_WIN_LABEL", team); }

int InGameChatController::GetPlayerTeam() const { return views_->panels[0]->SeatId() % 2; }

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
  AddNewText(GetPlayerName(*panel, true) + " : " + shown);
  AddMissedChatMessageIfNeeded();
}

void InGameChatController::AddMissedChatMessageIfNeeded() {
  if (!chatIsVisible_) views_->buttons->SetMissedChatMessage(++missedChatMessages_);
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

Text& InGameChatController::GetChatItemExposer() {
  Node& lines = *ChatItemsContainer;
  Text& line =
      lines.Children().size() < MaximumMessages
          ? Instantiate([&]() -> Text& { return ui::Paragraph(lines, "Line", "", theme::kBody.In(theme::kInk)); })
          : *lines.Child(0).Get<Text>();
  line.GetNode().SetAsLastSibling();
  return line;
}

void InGameChatController::AddNewText(const std::string& text) {
  // The name's pictogram is the first picture, the emoticons the others.
  std::vector<Sprite> sprites = EmojiSprites();
  sprites[0] = FindSprite("table/chat_name");
  Text& line = GetChatItemExposer();
  line.SetAlign(TextAlign::Left);
  line.SetRich(true);
  line.SetSprites(std::move(sprites));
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
  Node& canvas = ui::Plate(node, "Side", {.fill = theme::kPaperFill}, Region({0.7f, 0}, {1, 1})).GetNode();
  canvas.SetActive(false);
  history.ChatSafeCanvasRoot = canvas;
  Node& side = canvas.AddChild("Panel");
  history.ChatSafePanelRoot = side;

  history.ChatItemsContainer = ui::ScrollingContent(side, "Lines", Stretch({12, 12, 12, 184}));
  history.ChatScrollListRoot = *history.ChatItemsContainer->Parent();
  history.ChatItemsContainer->SetPlacement(BottomBand(0));
  history.ChatItemsContainer->Add<ColumnLayout>(LineStyle{.spacing = 6, .align = {0.5f, 0}, .stretch = true});
  history.ChatScrollListContentLayoutElement = history.ChatItemsContainer->Add<LayoutElement>();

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
