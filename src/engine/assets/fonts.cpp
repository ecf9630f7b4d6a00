#include "engine/assets/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "engine/assets/sdl_support.h"
#include "engine/core/application.h"

namespace zedivi::inline engine {
namespace {

/// Measured this large, whole pixels are precise enough.
constexpr int kMeasureSize = 2000;
constexpr SDL_Color kInk{255, 255, 255, 255};

/// One font file, opened when it is first needed.
class Face {
 public:
  Face(const char* file) : file_(file) {}

  TTF_Font* Measurer() { return Open(measurer_, kMeasureSize); }
  TTF_Font* Rasteriser() { return Open(rasteriser_, 16); }

  /// Sized so that each pixel of the result is `Fonts::kPhases` samples wide.
  TTF_Font* RasteriserAt(float pixelSize) {
    TTF_Font* font = Rasteriser();
    const int dpi = static_cast<int>(std::lround(pixelSize * 8));
    if (std::exchange(dpi_, dpi) != dpi) TTF_SetFontSizeDPI(font, 72 / 8, dpi * Fonts::kPhases, dpi);
    return font;
  }

  /// Negative for a character that the face lacks.
  float Advance(char32_t character) {
    const auto [known, added] = advances_.try_emplace(character, -1.0f);
    int advance = 0;
    if (added && TTF_GlyphIsProvided32(Measurer(), character) &&
        TTF_GlyphMetrics32(Measurer(), character, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
      known->second = static_cast<float>(advance) / kMeasureSize;
    }
    return known->second;
  }

  float Kerning(char32_t left, char32_t right) {
    const auto [known, added] = kernings_.try_emplace(uint64_t{left} << 32 | right);
    if (added)
      known->second = static_cast<float>(TTF_GetFontKerningSizeGlyphs32(Measurer(), left, right)) / kMeasureSize;
    return known->second;
  }

 private:
  TTF_Font* Open(SdlOwner<TTF_Font>& font, int size) {
    if (font) return font.get();
    const auto path = TheHost().Settings().assetFolder / "fonts" / file_;
    font.reset(TTF_OpenFont(path.c_str(), size));
    if (!font) throw std::runtime_error("Cannot open the font " + path.string());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font.get();
  }

  const char* file_;
  SdlOwner<TTF_Font> measurer_{nullptr, TTF_CloseFont};
  SdlOwner<TTF_Font> rasteriser_{nullptr, TTF_CloseFont};
  int dpi_ = 0;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<uint64_t, float> kernings_;
};

struct FontLibrary {
  FontLibrary() { TTF_Init(); }
  ~FontLibrary() { TTF_Quit(); }
};

}  // namespace

struct Fonts::Faces {
  Face& operator[](Font font) { return text[static_cast<size_t>(font)]; }

  FontLibrary library;
  Face text[5] = {"Lato-Regular.ttf", "Lato-Bold.ttf", "Lato-Black.ttf", "Lato-BlackItalic.ttf",
                  "MaterialIcons-Regular.ttf"};
  Face emoji = "NotoColorEmoji.ttf";
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {}
Fonts::~Fonts() = default;

bool Fonts::Has(Font font, char32_t character) { return (*faces_)[font].Advance(character) >= 0; }

bool Fonts::HasEmoji(char32_t character) { return TTF_GlyphIsProvided32(faces_->emoji.Rasteriser(), character) != 0; }

float Fonts::Advance(Font font, char32_t character) { return std::max(0.0f, (*faces_)[font].Advance(character)); }

float Fonts::Kerning(Font font, char32_t left, char32_t right) { return (*faces_)[font].Kerning(left, right); }

GlyphPicture Fonts::Rasterise(Font font, char32_t character, float pixelSize, int phase) {
  TTF_Font* face = (*faces_)[font].RasteriserAt(pixelSize);
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  if (TTF_GlyphMetrics32(face, character, &minX, &maxX, &minY, &maxY, nullptr) != 0 || maxX <= minX) return {};
  const SdlOwner<SDL_Surface> line(TTF_RenderGlyph32_Blended(face, character, kInk), SDL_FreeSurface);
  if (!line) return {};

  // The surface is a whole line, grown where the glyph overhangs the pen or the ascent.
  const int pen = std::max(0, -minX);
  const int baseline = std::max(TTF_FontAscent(face), maxY);
  GlyphPicture glyph;
  glyph.left = static_cast<int>(std::floor(static_cast<float>(minX + phase - 1) / kPhases));
  glyph.top = maxY + 1;
  glyph.bitmap = Bitmap((maxX + phase) / kPhases + 1 - glyph.left, maxY - minY + 2);
  uint8_t* out = glyph.bitmap.bytes.data();
  for (int y = 0; y < glyph.bitmap.height; ++y) {
    const int row = baseline - glyph.top + y;
    const bool inside = row >= 0 && row < line->h;
    const auto* samples = inside ? static_cast<const uint32_t*>(line->pixels) + row * (line->pitch / 4) : nullptr;
    for (int x = 0; x < glyph.bitmap.width; ++x, out += 4) {
      uint32_t coverage = 0;
      const int first = pen + (glyph.left + x) * kPhases - phase;
      for (int column = first; inside && column < first + kPhases; ++column) {
        if (column >= 0 && column < line->w) coverage += samples[column] >> 24;
      }
      out[0] = out[1] = out[2] = 255;
      out[3] = coverage / kPhases;
    }
  }
  return glyph;
}

GlyphPicture Fonts::RasteriseEmoji(const std::string& sequence, float pixelSize) {
  const Bitmap full = TakeSurface(TTF_RenderUTF8_Blended(faces_->emoji.Rasteriser(), sequence.c_str(), kInk));
  if (full.bytes.empty()) return {};
  const int width = std::max(1, static_cast<int>(std::lround(pixelSize * kEmojiAdvance)));
  GlyphPicture glyph{Shrink(full, width, std::max(1, width * full.height / full.width))};
  glyph.top = static_cast<int>(std::lround(glyph.bitmap.height / 2.0f + pixelSize * 0.37f));
  BleedEdges(glyph.bitmap);
  return glyph;
}

}  // namespace zedivi::inline engine
