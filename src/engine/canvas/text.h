#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text/rich_text.h"
#include "engine/canvas/text/text_style.h"

namespace zedivi::inline engine {

struct ShapedText;
struct TextLayout;

/// A label. It lets the pointer through unless `takesPointer` is set.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, const TextStyle& style = {});
  ~Text() override;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  /// Without the tags, if it is rich.
  std::string PlainText() const;

  /// As authored. It is set no smaller than the screen's least text size.
  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  void SetFont(Font font);
  void SetFontSize(float size);
  void SetAlign(TextAlign align);
  void SetRich(bool rich);

  /// The pictures that `<sprite=N>` stands for.
  void SetSprites(std::vector<Sprite> sprites);

  /// At the style's full size. Text that wraps does so at `width`; with 0, at the rectangle's present width.
  Vec2 PreferredSize(float width = 0) const override;
  /// What another text would take here.
  Vec2 Measure(const std::string& text) const;

  /// How it is set in the rectangle now.
  const TextLayout& Layout() const;
  /// The id of the `<link>` under a point of the canvas.
  std::optional<std::string> LinkAt(Vec2 canvasPoint) const;

  void BuildMesh(Mesh& mesh, const MeshContext& context) const override;

 private:
  friend void RefitTexts(Node& root);

  /// The style as set on this screen.
  TextStyle SetStyleHere() const;
  const std::vector<Sprite>& Sprites() const;
  const ShapedText& Shaped() const;
  void Invalidate();
  template <class T>
  void SetStyleField(T TextStyle::* field, T value);

  std::string text_;
  TextStyle style_;
  /// Only for a text that has sprite tags: most have none.
  std::unique_ptr<const std::vector<Sprite>> sprites_;
  // The shaping keeps the least text size that it was made at, which its block has room for. The room that the
  // layout was made for stays here, where the label's one-byte font and alignments leave space for it: kept with the
  // layout, it would need a larger block for every layout.
  struct KeptShape;
  mutable std::unique_ptr<KeptShape> shaped_;
  mutable std::unique_ptr<TextLayout> layout_;
  mutable Vec2 layoutRoom_;
};

/// Sets every text of the subtree again, after the least text size changed.
void RefitTexts(Node& root);

}  // namespace zedivi::inline engine
