/*
 * Runs the chat beside the table: it lists messages and game events, sends what the player types,
 * and divides the screen between table and side. InGameChatController listens to the notifications
 * and hands them to InGameChatExposer, which turns them into rich text on a limited, recycled set
 * of lines. Typed text goes from the field through Send to a request; Send adds no line itself, as
 * lines come from notifications. BuildChatHistory creates the nodes that both work on, and the
 * fields for the table's canvas stay empty when it is given no table.
 */
#include "table/chat/chat_history.h"

#include "engine/canvas/input/pointer.h"
#include "engine/canvas/layout/grid_layout.h"
#include "engine/canvas/screen.h"
#include "engine/canvas/text/rich_text.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/streams/bindings.h"
#include "table/chat/chat_panel.h"
#include "table/seats/player_panel.h"
#include "table/view_support.h"

namespace zedivi::table {

using namespace protocol;

void InGameChatSmileyButtonExposer::OnPointerEnter() {
  mouse_over_ = true;
  ScaleLight(1);
}

void InGameChatSmileyButtonExposer::OnPointerExit() {
  mouse_over_ = false;
  ScaleLight(0);
}

void InGameChatSmileyButtonExposer::ScaleLight(float scale) {
  // Ends the tween under way first, so that two do not pull at the same scale when the pointer
  // enters and leaves quickly.
  tween_.Complete();
  tween_ = TweenScale(*this, *backgroundSelectedImageRoot, scale, kHoverTime);
}

void InGameChatController::InitializeController() {
  InGameChatExposer& exposer = *inGameChatExposer_;
  ProgramUpdateDisplay();
  exposer.ChatSafeCanvasRoot->SetActive(false);
  // Keeps the latest options for Send, which needs their phrase ids. Until the first ones come,
  // Send treats all text as free text.
  gameOptionsStream_->Subscribe(*this, [this](const lobby::GameOptions& options) { gameOptions_ = options; });
  chatPanelVisibleStream_->Subscribe(*this, [this](const InGameChatPanelVisible& shown) { SetVisible(shown.Visible); });
  exposer.RichTextInputManager->onSubmit.Connect(*this, [this](const std::string& typed) {
    // Handled once the field has ended its edit, which then takes the next text at once.
    if (!Trim(typed).empty()) Post(*this, [this, typed] { Send(typed); });
  });

  // Only what users say, typed or predefined, counts as missed; the event lines below leave the
  // counter alone.
  userMessageNotification_->Subscribe(*this, [this, &exposer](const UserMessageNotification& said) {
    exposer.AddUserMessageNotification(said);
    AddMissedChatMessageIfNeeded();
  });
  // Asked anew for each notification, so arrivals and departures are listed until the game starts
  // and left out from then on.
  const auto beforeTheGame = [this](const auto&) { return !gameStartedProvider_->GameStarted(); };
  newNpcNotification_->Filter(beforeTheGame).Subscribe(*this, [&exposer](const NewNpcNotification& npc) {
    exposer.AddNewNpcNotification(npc);
  });
  gameOverNotification_->Subscribe(
      *this, [&exposer](const GameOverNotification& game) { exposer.AddGameOverNotification(game); });
  roundOverNotification_->Subscribe(
      *this, [&exposer](const RoundOverNotification& round) { exposer.AddRoundOverNotification(round); });
  roundOverWithDeclarationNotification_->Subscribe(*this,
                                                   [&exposer](const RoundOverWithDeclarationNotification& round) {
                                                     exposer.AddRoundOverWithDeclarationNotification(round);
                                                   });
  playerInNotification_->Filter(beforeTheGame).Subscribe(*this, [&exposer](const PlayerIn& in) {
    exposer.AddPlayerInNotification(in);
  });
  playerOutNotification_->Filter(beforeTheGame).Subscribe(*this, [&exposer](const PlayerOut& out) {
    exposer.AddPlayerOutNotification(out);
  });
  // The side alone follows the screen.
  if (exposer.MainSafeCanvasRoot) {
    // This root exists only if PlaceTable ran, that is, if BuildChatHistory was given a table.
    exposer.MainSafeCanvasRoot->Add<DimensionsWatch>().changed.Connect(*this, [this] { ProgramUpdateDisplay(); });
  } else {
    TheScreen().resized.Connect(*this, [this] { ProgramUpdateDisplay(); });
  }
  predefinedUserMessageNotification_->Subscribe(*this, [this, &exposer](const PredefinedUserMessageNotification& said) {
    exposer.AddPredefinedUserMessageNotification(said);
    AddMissedChatMessageIfNeeded();
  });
}

void InGameChatController::AddMissedChatMessageIfNeeded() {
  // Counts up before it shows the number, so the first missed message shows 1. SetVisible sets the
  // count back to 0.
  if (!chatIsVisible_) inGameMenuButtonsExposer_->SetMissedChatMessage(++missedChatMessages_);
}

void InGameChatController::SetVisible(bool visible) {
  InGameChatExposer& exposer = *inGameChatExposer_;
  chatIsVisible_ = visible;
  if (visible) {
    missedChatMessages_ = 0;
    inGameMenuButtonsExposer_->SetMissedChatMessage(0);
  }
  exposer.ChatSafeCanvasRoot->SetActive(visible);
  // The side takes the right 30% of the screen, the table the rest.
  if (exposer.MainCamera) {
    // The viewport is read, changed and written back, so that only its width differs: 0.7 beside
    // the open chat, 1 without it.
    ViewportRect table = exposer.MainCamera->Viewport();
    table.width = visible ? 0.7f : 1;
    exposer.MainCamera->SetViewport(table);
  }
  ViewportRect side = exposer.ChatCamera->Viewport();
  // Only the left edge moves. At 0.7 the side begins where the table's narrowed view ends.
  side.x = visible ? 0.7f : 0;
  exposer.ChatCamera->SetViewport(side);
  if (!visible) return;
  // MyInitialize turned the field's node off, so it is turned on before the edit starts. By now
  // its parent, the side, is active too.
  exposer.RichTextInputManager->GetNode().SetActive(true);
  exposer.RichTextInputManager->StartEditing();
}

void InGameChatController::ProgramUpdateDisplay() {
  // UpdateDisplay reads the sizes of nodes, so it runs two frames after the change rather than in
  // the middle of it.
  updateDisplay_ = AfterFrames(2, [this] { UpdateDisplay(); });
}

void InGameChatController::UpdateDisplay() {
  constexpr float kLayoutHeight = 640;
  const InGameChatExposer& exposer = *inGameChatExposer_;
  const Node& history = *exposer.ChatSafeCanvasRoot;
  const Node& reference = exposer.MainSafePanelRoot ? *exposer.MainSafePanelRoot : history;
  const Vec2 size = reference.Size();
  // Narrow means less than 4:3: 800 by 640 is 1.25 and narrow, 1024 by 640 is 1.6 and not. A
  // height of 0, as before any layout, counts as wide and avoids the division.
  const bool narrow = size.y > 0 && size.x / size.y < 1.3333334f;
  for (const Ref<CanvasScaler>& scaler : {exposer.MainSafeCanvasScaler, exposer.ChatSafeCanvasScaler}) {
    if (scaler) scaler->SetMatchWidthOrHeight(narrow ? 0 : 1);
  }
  // The table first, then the side, each after the height of its own root: the panel gives up what the bands take.
  const auto fit = [narrow](const Ref<Node>& root, const Ref<Node>& panel, const Ref<Node>& top,
                            const Ref<Node>& bottom) {
    // Without a table there is no main root, and only the side is fitted.
    if (!root) return;
    // A narrow root 800 high gives (800 - 640) * 0.5 = 80. A wide one gives 0, which also takes
    // back the margins of an earlier narrow layout.
    const float margin = narrow ? (root->Size().y - kLayoutHeight) * 0.5f : 0;
    if (panel) panel->SetExtraSize({0, -margin});
    for (const Ref<Node>& band : {top, bottom}) {
      if (band) band->SetExtraSize({0, margin});
    }
  };
  fit(exposer.MainSafeCanvasRoot, exposer.MainSafePanelRoot, exposer.MainSafeMarginTopRoot,
      exposer.MainSafeMarginBottomRoot);
  fit(exposer.ChatSafeCanvasRoot, exposer.ChatSafePanelRoot, exposer.ChatSafeMarginTopRoot,
      exposer.ChatSafeMarginBottomRoot);
  // Comes after the side's fit, because it reads the extra size that fit has just given the panel.
  // The minimum lets the content fill the list even when it has few lines.
  exposer.ChatScrollListContentLayoutElement->SetMinHeight(history.Size().y + exposer.ChatSafePanelRoot->ExtraSize().y +
                                                           exposer.ChatScrollListRoot->ExtraSize().y);
}

// Decides between a predefined phrase and free text. The field is emptied and its edit restarted
// first, so every way out leaves it ready for the next message.
void InGameChatController::Send(const std::string& text) {
  TextField& input = *inGameChatExposer_->RichTextInputManager;
  input.SetText("");
  input.StartEditing();
  // Used for comparing only: lower case, and without zero-width spaces, so that "Hello" finds the
  // phrase "hello". Free text is sent as it was typed.
  const std::string typed = ToLower(ReplaceAll(text, "\u200B", ""));
  if (!gameOptions_) return userMessageRequestActionScript_->SendUserMessageRequest(text);
  // The chat phrases are searched before the emoji phrases, and the first match wins.
  for (const auto* ids : {&gameOptions_->ChatMessagesIds, &gameOptions_->EmojiMessagesIds}) {
    // A phrase without a text is left out: its key is no phrase to send.
    const auto phrase = std::ranges::find_if(*ids, [&typed](int id) {
      // This is the phrase's own text, and it hides the outer one inside the lambda.
      const auto text = LocalizationManager::Instance().TryGet(ChatMessageKey(id));
      if (text.IsErr()) LogWarning("InGameChatController - The phrase {} has no text: it is left out", id);
      return text.IsOk() && ToLower(text.Value()) == typed;
    });
    // A phrase goes out as its id, and AddPredefinedUserMessageNotification looks the words up
    // again when such an id comes in.
    if (phrase != ids->end())
      return predefinedUserMessageRequestActionScript_->SendPredefinedUserMessageRequest(*phrase);
  }
  userMessageRequestActionScript_->SendUserMessageRequest(text);
}

void InGameChatExposer::TypeSmiley(int number) {
  TextField& input = *RichTextInputManager;
  // Smileys are numbered from 1 and the converter from 0, so smiley 1 asks for index 0. Value()
  // needs an emoji at that index. The emoticon goes to the end of the text.
  input.SetText(input.GetText() + emojiConverterService_->GetEmojiAtIndex(number - 1).Value());
  input.StartEditing();
}

// The field stays off until the chat is first shown, when SetVisible turns it on.
void InGameChatExposer::MyInitialize() { RichTextInputManager->GetNode().SetActive(false); }

std::string InGameChatExposer::GetPlayerStringColor(const game::IPlayerPanel& panel) const {
  const Color color = playerColors_->GetContractColorBySeatId(panel.SeatId());
  // Adding 0.5 rounds to the nearest step: a channel of 0.5 becomes 128, written as 80. Channels
  // have to lie between 0 and 1 to fit in two digits.
  const auto byte = [](float channel) { return static_cast<int>(channel * 255 + 0.5f); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::string InGameChatExposer::ColorizeStringForPlayer(const game::IPlayerPanel& panel, const std::string& text) const {
  // The text is escaped before the colour tag goes round it, so a bracket in a player's name shows
  // as a character and does not open a tag.
  return fmt::format("<color=#{}>{}</color>", GetPlayerStringColor(panel), EscapeRichText(text));
}

std::string InGameChatExposer::GetPlayerName(const game::IPlayerPanel& panel, bool withPicto) const {
  const std::string name = ColorizeStringForPlayer(panel, panel.Name());
  // Picture 0 is the pictogram that AddNewText puts first among the line's sprites; it is tinted
  // like the name.
  return withPicto ? fmt::format("<sprite index=0 color=#{}>{}", GetPlayerStringColor(panel), name) : name;
}

game::IPlayerPanel* InGameChatExposer::PanelOfUser(const std::string& uid) const {
  // An empty id belongs to nobody. Without this test it would match a panel whose own id is empty.
  if (uid.empty()) return nullptr;
  for (const auto& panel : gameModel->PlayerPanelList) {
    if (panel && panel->UserId() == uid) return panel.Get();
  }
  return nullptr;
}

void InGameChatExposer::AddUserMessageNotification(const UserMessageNotification& said) {
  AddChatLine(said.Uid, said.Msg);
}

void InGameChatExposer::AddPredefinedUserMessageNotification(const PredefinedUserMessageNotification& said) {
  AddChatLine(said.Uid, Localize(localizationPrefix + std::to_string(said.MsgId)));
}

void InGameChatExposer::AddNewNpcNotification(const NewNpcNotification& npc) {
  // The notification gives a seat and not a user id, so the panel is looked up by seat. If no
  // panel has that seat, no line is added.
  for (const auto& panel : gameModel->PlayerPanelList) {
    if (panel && panel->SeatId() == npc.PlayerId) return AddEventLine(*panel, "HISTORY_PLAYERIN_LABEL", npc.Username);
  }
}

void InGameChatExposer::AddPlayerInNotification(const PlayerIn& arrival) {
  if (auto* panel = PanelOfUser(arrival.Uid))
    AddPlayerInNotificationDelayed(*panel, usersInformationService_->GetUserInformation(arrival.Uid));
}

void InGameChatExposer::AddPlayerInNotificationDelayed(Ref<game::IPlayerPanel> panel,
                                                       const users::UserInformationPtr& user) {
  // A name already received is written at once. Otherwise the line waits for the first update of
  // that same user, and so appears once at most.
  if (user->InfoReceive) return AddEventLine(*panel, "HISTORY_PLAYERIN_LABEL", user->Name);
  const std::string uid = user->UId;
  singleUserUpdatedStream_->Filter([uid](const users::UserInformationPtr& updated) { return updated->UId == uid; })
      .First()
      .Subscribe(Disposable, [this, panel](const users::UserInformationPtr& updated) {
        // The panel may have gone while the name was awaited, so it is tested again before use.
        if (panel) AddEventLine(*panel, "HISTORY_PLAYERIN_LABEL", updated->Name);
      });
}

void InGameChatExposer::AddPlayerOutNotification(const PlayerOut& out) {
  if (const auto* panel = PanelOfUser(out.Uid))
    AddEventLine(*panel, fmt::format("CHAT_PLAYER_OUT_{0}", std::max(0, out.Reason)), panel->Name());
}

void InGameChatExposer::AddRoundOverNotification(const RoundOverNotification& round) {
  // The line goes to team2 only if it has strictly more points; with equal points it names team1.
  AddRoundOverMessage(round.T1 < round.T2 ? team2 : team1);
}

void InGameChatExposer::AddRoundOverWithDeclarationNotification(const RoundOverWithDeclarationNotification& round) {
  AddRoundOverMessage(round.RoundPointsTeam1 < round.RoundPointsTeam2 ? team2 : team1);
}

void InGameChatExposer::AddGameOverNotification(const GameOverNotification& game) {
  // Success is the player's own: if it is false, the other team is named as the winner.
  AddTeamLine("HISTORY_PLAYERWIN_LABEL", game.Success ? GetPlayerTeam() : GetOtherTeam());
}

void InGameChatExposer::AddRoundOverMessage(const Team& team) { AddTeamLine("HISTORY_ROUND_WIN_LABEL", team); }

const InGameChatExposer::Team& InGameChatExposer::GetPlayerTeam() const {
  // A player found in neither team counts as one of team1.
  return std::ranges::find(team2, gameModel->CurrentPlayerId) != team2.end() ? team2 : team1;
}

void InGameChatExposer::AddChatLine(const std::string& uid, const std::string& text) {
  const auto* panel = PanelOfUser(uid);
  // A message whose sender has no panel at the table is dropped, as there is no name or colour to
  // show it with.
  if (!panel) return;
  // One emoticon holds a bracket, so each piece between two of those is escaped by itself.
  constexpr std::string_view kWince = ">_<";
  std::string line = text, shown;
  // For "a>_<b", the loop handles "a" and then the emoticon, and cuts both off the line; the "b"
  // that is left is converted after the loop. The emoticon itself goes in unescaped, so that the
  // converter can recognise it.
  for (size_t at; (at = line.find(kWince)) != line.npos; line.erase(0, at + kWince.size())) {
    shown += emojiConverterService_->ConvertEmoji(EscapeRichText(line.substr(0, at)));
    shown += emojiConverterService_->ConvertEmoji(kWince);
  }
  shown += emojiConverterService_->ConvertEmoji(EscapeRichText(line));
  AddNewText(GetPlayerName(*panel, true) + " : " + shown);
}

void InGameChatExposer::AddEventLine(const game::IPlayerPanel& panel, const std::string& key, const std::string& name) {
  // The name is put into the sentence first, and the whole is then escaped and coloured, so the
  // name cannot bring in tags of its own.
  AddNewText(ColorizeStringForPlayer(panel, Localize(key, {{"%PLAYER_NAME%", name}})));
}

void InGameChatExposer::AddTeamLine(const char* key, const Team& team) {
  AddNewText(EscapeRichText(Localize(key, {{"%PLAYER_NAME1%", gameModel->GetPlayerNameFromSeatId(team[0])},
                                           {"%PLAYER_NAME2%", gameModel->GetPlayerNameFromSeatId(team[1])}})));
}

// Returns the line to write on, which is the last in both the list and the container. New lines
// are made until there are MaximumMessages; after that the oldest is moved to the end and
// overwritten. The limit has to be at least 1, since the front is taken without a test.
InGameChatItemExposer& InGameChatExposer::GetChatItemExposer() {
  if (chatListItems_.size() < MaximumMessages) {
    InGameChatItemExposer& line = Instantiate([this]() -> auto& { return ChatItemTemplate(*ChatItemsContainer); });
    chatListItems_.push_back(line);
    return line;
  }
  // A copy of the reference, because erasing the front shifts the others into its place.
  const Ref<InGameChatItemExposer> oldest = chatListItems_.front();
  chatListItems_.erase(chatListItems_.begin());
  oldest->GetNode().SetAsLastSibling();
  chatListItems_.push_back(oldest);
  return *oldest;
}

void InGameChatExposer::AddNewText(const std::string& text) {
  // The name's pictogram is the first picture, the emoticons the others.
  std::vector<Sprite> sprites = EmojiSprites();
  // Replaces slot 0 in this line's own copy of the list. The list must therefore not be empty, and
  // its first entry is not available as an emoticon.
  sprites[0] = FindSprite("table/chat_name");
  zedivi::Text& line = *GetChatItemExposer().Text;
  line.SetSprites(std::move(sprites));
  line.SetText(text);
}

namespace {

InGameChatItemExposer& BuildChatItem(Node& parent) {
  Text& text = ui::Paragraph(parent, "Line", "", theme::kBody.In(theme::kInk));
  text.SetAlign(TextAlign::Left);
  // The colour and sprite tags built above take effect only in rich text.
  text.SetRich(true);
  auto& item = text.GetNode().Add<InGameChatItemExposer>();
  item.Text = text;
  return item;
}

/// It types its emoticon, and is lit from behind under the pointer.
void AddSmileyButton(Node& parent, InGameChatExposer& history, int number) {
  Node& node = parent.AddChild(fmt::format("Smiley{}", number));
  node.Add<HitArea>();
  auto& smiley = node.Add<InGameChatSmileyButtonExposer>();
  smiley.backgroundSelectedImageRoot = ui::Decoration(node, "Light", {kFullyRound, theme::kGold}).GetNode();
  // Starts at the scale to which OnPointerExit returns it, so the light is unseen until the
  // pointer comes.
  smiley.backgroundSelectedImageRoot->SetScale(0);
  ui::Picture(node, "Face", fmt::format("emoji/emoji_{}", number), Stretch(4));
  auto& pointer = node.Add<PointerEvents>();
  pointer.onEnter.Connect(smiley, &InGameChatSmileyButtonExposer::OnPointerEnter);
  pointer.onExit.Connect(smiley, &InGameChatSmileyButtonExposer::OnPointerExit);
  smiley.Button = node.Add<Button>();
  smiley.Button->onClick.Connect(history, [&history, number] { history.TypeSmiley(number); });
}

/// As wide as the 30% of a screen whose other 70% are the table's least width: both canvases then show at one scale.
constexpr Vec2 kSideReference{Screen::kMinWidth * 0.3f / 0.7f, Screen::kHeight};

/// A camera over the whole window, and under it a canvas scaled for that reference.
CanvasScaler& AddCameraAndCanvas(Node& parent, const std::string& name, Vec2 reference, Ref<Camera>& camera) {
  Node& view = parent.AddChild(name + "Camera");
  camera = view.Add<Camera>();
  auto& scaler = view.AddChild(name + "Canvas").Add<CanvasScaler>();
  scaler.SetReferenceResolution(reference);
  return scaler;
}

/// The bands above and below, and the panel between them.
Node& AddPanelAndMargins(Node& root, Ref<Node>& top, Ref<Node>& panel, Ref<Node>& bottom) {
  // Both bands start with no height; UpdateDisplay gives them their margin on narrow screens.
  top = root.AddChild("MarginTop", TopBand(0));
  panel = root.AddChild("Panel");
  bottom = root.AddChild("MarginBottom", BottomBand(0));
  return *panel;
}

/// The table goes where it was drawn, under a camera and into the panel of a safe canvas of its own.
void PlaceTable(InGameChatExposer& history, Node& table) {
  Node& place = *table.Parent();
  auto& scaler = AddCameraAndCanvas(place, "Main", TheScreen().ReferenceResolution(), history.MainCamera);
  // The camera takes the table's position among its siblings. That index has to be read here,
  // before the table moves into the panel.
  history.MainCamera->GetNode().SetSiblingIndex(table.SiblingIndex());
  history.MainSafeCanvasScaler = scaler;
  Node& root = scaler.GetNode().AddChild("Safe");
  history.MainSafeCanvasRoot = root;
  table.SetParent(AddPanelAndMargins(root, history.MainSafeMarginTopRoot, history.MainSafePanelRoot,
                                     history.MainSafeMarginBottomRoot));
}

}  // namespace

InGameChatExposer& BuildChatHistory(Node& parent, game::GameLogicScript& gameModel, Node* table) {
  Node& node = parent.AddChild("ChatHistory");
  auto& history = node.Add<InGameChatExposer>();
  history.gameModel = gameModel;
  Container& context = node.AddContext();
  // The exposer is bound before the controller, which works on it through its own reference.
  context.BindInstance(history);
  BindController<InGameChatController>(context);
  if (table) PlaceTable(history, *table);

  auto& scaler = AddCameraAndCanvas(node, "Chat", kSideReference, history.ChatCamera);
  history.ChatSafeCanvasScaler = scaler;
  Node& canvas = ui::Plate(scaler.GetNode(), "Side", {.fill = theme::kPaperFill}).GetNode();
  history.ChatSafeCanvasRoot = canvas;
  Node& side = AddPanelAndMargins(canvas, history.ChatSafeMarginTopRoot, history.ChatSafePanelRoot,
                                  history.ChatSafeMarginBottomRoot);

  history.ChatItemsContainer = ui::ScrollingContent(side, "Lines", Stretch({12, 12, 12, 184}));
  history.ChatScrollListRoot = *history.ChatItemsContainer->Parent();
  // Anchors the content to the lower edge of the list, so that it grows upwards and the newest
  // line stays at the bottom.
  history.ChatItemsContainer->SetPlacement(BottomBand(0));
  history.ChatItemsContainer->Add<ColumnLayout>(LineStyle{.spacing = 6, .align = {0.5f, 0}, .stretch = true});
  history.ChatScrollListContentLayoutElement = history.ChatItemsContainer->Add<LayoutElement>();
  // GetChatItemExposer calls this for each new line until the limit is reached.
  history.ChatItemTemplate = BuildChatItem;

  TextField& input = ui::Plate(side, "Input", theme::kFieldShape, BottomBand(theme::kTouchTarget, 12, 12))
                         .GetNode()
                         .Add<TextField>(theme::kName.text);
  history.RichTextInputManager = input;

  Node& smileys = side.AddChild("Smileys", BottomBand(92, 84, 12));
  // Two rows fill the band's height exactly: 44 + 4 + 44 = 92.
  smileys.Add<GridLayout>(GridStyle{.cell = {44, 44}, .spacing = {4, 4}});
  // Starts at 1 because slot 0 of the sprites is kept for the name's pictogram: a list of 13
  // sprites gives the buttons 1 to 12.
  for (size_t number = 1; number < EmojiSprites().size(); ++number)
    AddSmileyButton(smileys, history, static_cast<int>(number));
  return history;
}

}  // namespace zedivi::table
