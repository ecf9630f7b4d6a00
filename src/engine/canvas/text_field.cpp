/*
 * Edits one line of text, which is kept in the label. Changes go through Replace, which sets the
 * label before it moves the caret, since caret positions are read back from the label's layout.
 * Offsets count bytes. Whether `editing_` is still set when the keyboard goes decides whether
 * OnKeyboardLost raises `onEndEdit`.
 */
#include "engine/canvas/text_field.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/text/text_layout.h"
#include "engine/core/application.h"
#include "engine/io/text.h"
#include "engine/scene/node.h"

namespace zedivi::inline engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr Seconds kBlink = 530ms;

TextStyle Hint(const TextStyle& style) {
  return {.font = style.font, .size = style.size, .align = TextAlign::Left, .minSize = style.minSize, .ellipsis = true};
}

// Without wrapping, shrinking, ellipsis or tags, a glyph's offset leads straight back to the typed
// bytes, and a long line scrolls instead.
TextStyle Typed(const TextStyle& style) { return {.font = style.font, .size = style.size, .align = TextAlign::Left}; }

}  // namespace

// The caret and the selection hang under the label's node, so they scroll with it; `label_` must
// be declared before them, as members are initialised in that order.
TextField::TextField(TextStyle style, Insets padding)
    : viewport_(GetNode().AddChild("Viewport", Stretch(padding))),
      placeholder_(viewport_.AddChild("Placeholder").Add<Text>("", Hint(style))),
      label_(viewport_.AddChild("Text").Add<Text>("", Typed(style))),
      caret_(label_.GetNode().AddChild("Caret", MiddleLeft({}, {kCaretWidth, style.size * 1.3f})).Add<Shape>()),
      selection_(label_.GetNode().AddChild("Selection", MiddleLeft({}, {0, style.size * 1.3f})).Add<Shape>()) {
  viewport_.Add<RectMask>();
  viewport_.Add<HitArea>();
  placeholder_.SetAlpha(0.5f);
  caret_.SetEnabled(false);
  selection_.SetColor(kWhite.WithAlpha(0.3f));
  selection_.SetEnabled(false);
}

void TextField::SetText(const std::string& text) {
  Replace(0, GetText().size(), characterLimit > 0 ? Utf16Prefix(text, characterLimit) : text);
}

void TextField::Replace(size_t from, size_t to, const std::string& with) {
  const std::string text = std::string(GetText()).replace(from, to - from, with);
  if (text == GetText()) return;
  label_.SetText(text);
  placeholder_.GetNode().SetActive(text.empty());
  MoveCaret(from + with.size());
  onValueChanged.Invoke(text);
}

void TextField::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) Abandon();
}

bool TextField::AcceptsPress() const { return interactable_ && GroupsAllowInput(GetNode()); }

void TextField::StartEditing() {
  if (editing_ || !IsActiveAndEnabled() || !interactable_) return;
  editing_ = true;
  TheInput().GiveKeyboard(this);
  MoveCaret(GetText().size());
  onBeginEdit.Invoke();
}

void TextField::SelectAll() {
  if (!editing_ || GetText().empty()) return;
  // Must come before the flag is set, as MoveCaret drops the selection.
  MoveCaret(GetText().size());
  allSelected_ = true;
  selection_.GetNode().SetSize({Stops().back().second, selection_.GetNode().Size().y});
  selection_.SetEnabled(true);
}

void TextField::Deselect() {
  allSelected_ = false;
  selection_.SetEnabled(false);
}

void TextField::StopEditing() {
  if (editing_) TheInput().GiveKeyboard(nullptr);
}

void TextField::Abandon() {
  // Cleared before the keyboard goes, so that OnKeyboardLost finds no editing to report.
  if (std::exchange(editing_, false)) TheInput().GiveKeyboard(nullptr);
}

void TextField::OnKeyboardLost() {
  const bool wasEditing = std::exchange(editing_, false);
  MoveCaret(caretOffset_);
  if (wasEditing) onEndEdit.Invoke(std::string(GetText()));
}

void TextField::OnResized() {
  // The viewport takes its new size after this call.
  if (editing_) Post(*this, [this] { MoveCaret(caretOffset_); });
}

void TextField::OnPointerClick(const PointerEvent& event) {
  if (!AcceptsPress()) return;
  const Node& line = label_.GetNode();
  // Measured first: StartEditing puts the caret at the end, which can scroll the label.
  const float x = line.ToLocal(event.position).x - line.LocalRect().min.x;
  StartEditing();
  MoveCaret(std::ranges::min(Stops(), {}, [x](const auto& stop) { return std::abs(stop.second - x); }).first);
}

void TextField::OnKey(Key key) {
  switch (key) {
    case Key::Enter: {
      const std::string text = GetText();
      // With the flag cleared, losing the keyboard raises nothing, so `onSubmit` comes before
      // `onEndEdit`. Both get the copy, whatever a listener does to the field.
      Abandon();
      onSubmit.Invoke(text);
      return onEndEdit.Invoke(text);
    }
    case Key::Back: return StopEditing();
    case Key::Backspace:
      if (readOnly) return;
      return allSelected_ ? Replace(0, GetText().size(), "") : Replace(Neighbour(-1), caretOffset_, "");
    case Key::Delete:
      if (readOnly) return;
      return allSelected_ ? Replace(0, GetText().size(), "") : Replace(caretOffset_, Neighbour(1), "");
    case Key::Left: return MoveCaret(Neighbour(-1));
    case Key::Right: return MoveCaret(Neighbour(1));
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(GetText().size());
    case Key::Copy: return TheHost().SetClipboard(GetText());
    case Key::Paste: return OnTextTyped(TheHost().Clipboard());
    case Key::Other: return;
  }
}

void TextField::OnTextTyped(const std::string& text) {
  if (readOnly) return;
  std::u32string characters = ToUtf32(text);
  // Done before the filter, which would drop a line break and join the words around it.
  std::ranges::replace(characters, U'\n', U' ');
  std::erase_if(characters, [this](char32_t c) { return digitsOnly ? c < '0' || c > '9' : c < ' ' || c == 0x7F; });
  std::string typed = ToUtf8(characters);
  const size_t from = allSelected_ ? 0 : caretOffset_, to = allSelected_ ? GetText().size() : caretOffset_;
  // What is about to be replaced counts as free: with a limit of 10 and 8 units typed there is
  // room for 2, or for 10 if all is selected.
  const int room = characterLimit - static_cast<int>(Utf16Length(GetText())) +
                   static_cast<int>(Utf16Length(GetText().substr(from, to - from)));
  if (characterLimit > 0) typed = Utf16Prefix(typed, std::max(0, room));
  if (typed.empty()) return;
  Replace(from, to, typed);
}

std::vector<std::pair<size_t, float>> TextField::Stops() const {
  std::vector<std::pair<size_t, float>> stops{{0, 0}};
  const TextLayout& layout = label_.Layout();
  for (const auto& [glyph, pen] : layout.glyphs) {
    stops.emplace_back(glyph.offset + glyph.length, pen.x + glyph.advance * layout.fontSize);
  }
  // Characters without a glyph at the end have no stop of their own; this one makes the last stop
  // the end of the text, so that MoveCaret's search finds a stop for any offset within it.
  if (stops.back().first < GetText().size()) stops.emplace_back(GetText().size(), stops.back().second);
  return stops;
}

size_t TextField::Neighbour(int direction) const {
  size_t before = 0;
  for (const auto& [offset, x] : Stops()) {
    if (direction > 0 && offset > caretOffset_) return offset;
    if (offset < caretOffset_) before = offset;
  }
  return direction > 0 ? caretOffset_ : before;
}

void TextField::MoveCaret(size_t offset) {
  Deselect();
  caretOffset_ = offset;
  if (editing_) {
    const auto stops = Stops();
    const float x = std::ranges::lower_bound(stops, offset, {}, &std::pair<size_t, float>::first)->second;
    const float room = std::max(0.0f, viewport_.Size().x - kCaretWidth);
    // Scrolls no further than the caret needs, and leaves no gap on the right after a deletion.
    // With room for 100 and a text of 250, a caret at the end gives a scroll of 150; moving it
    // back to 200 keeps 150.
    scroll_ = std::clamp(std::min(scroll_, std::max(0.0f, stops.back().second - room)), x - room, x);
    caret_.GetNode().SetAnchoredPosition({x, 0});
  } else {
    scroll_ = 0;
  }
  label_.GetNode().SetOffsets({{-scroll_, 0}, {}});
  Blink(editing_);
}

void TextField::Blink(bool shown) {
  caret_.SetEnabled(shown);
  // Sets up the next call with the opposite state in place of the timer that was waiting, so a
  // caret that moves starts anew as visible. The unscaled clock keeps it blinking at a time scale
  // of 0.
  blinking_ = editing_ ? After(kBlink, [this, shown] { Blink(!shown); }, Clock::Unscaled) : Subscription();
}

}  // namespace zedivi::inline engine
