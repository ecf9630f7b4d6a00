#include "engine/assets/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/shaping_library.h"
#include "engine/core/application.h"
#include "engine/io/text.h"

namespace zedivi::inline engine {
namespace {

/// Measured this large, whole pixels are precise enough.
constexpr int kMeasureSize = 2000;
constexpr char32_t kAsEmoji = 0xFE0F;

/// Whole pixels from a length in 64ths of one.
int Floor(FT_Pos length) { return static_cast<int>(length >> 6); }
int Ceil(FT_Pos length) { return static_cast<int>((length + 63) >> 6); }

int FloorDivide(int value, int divisor) { return value >= 0 ? value / divisor : -((divisor - 1 - value) / divisor); }

/// Reads a font file piece by piece: mapped whole, it would all stay in memory.
unsigned long ReadFont(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
  auto* const file = static_cast<std::FILE*>(stream->descriptor.pointer);
  // Asked for nothing, it only moves, and then zero means success.
  if (count == 0) return offset <= stream->size ? 0 : 1;
  if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return 0;
  return std::fread(buffer, 1, count, file);
}

/// The font engine, which lives as long as the faces that it opened.
class FontEngine {
 public:
  FontEngine() {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("The font engine did not start");
  }
  FontEngine(const FontEngine&) = delete;
  ~FontEngine() { FT_Done_FreeType(library_); }

  FT_Library get() const { return library_; }

 private:
  FT_Library library_ = nullptr;
};

/// One font file, opened when it is first needed, with a size to measure at and one to draw at.
class Face {
 public:
  Face(const FontEngine& engine, const char* name) : engine_(engine), name_(name) {}
  Face(const Face&) = delete;
  ~Face() {
    if (face_) FT_Done_Face(face_);
  }

  /// Sized to draw a font with fixed sizes at its first.
  FT_Face Rasteriser() {
    Open();
    FT_Activate_Size(rasterising_);
    return face_;
  }

  /// Sized so that a pixel is `pixelSize` tall and `Fonts::kPhases` samples wide.
  FT_Face RasteriserAt(float pixelSize) {
    FT_Face face = Rasteriser();
    const int dpi = static_cast<int>(std::lround(pixelSize * 8));
    if (std::exchange(dpi_, dpi) != dpi) FT_Set_Char_Size(face, 0, 9 * 64, dpi * Fonts::kPhases, dpi);
    return face;
  }

  /// Negative for a character that the face lacks.
  float Advance(char32_t character) {
    const auto [known, added] = advances_.try_emplace(character, -1.0f);
    if (added && FT_Get_Char_Index(Measurer(), character) != 0 &&
        FT_Load_Char(face_, character, FT_LOAD_NO_HINTING) == 0) {
      known->second = static_cast<float>(Ceil(face_->glyph->metrics.horiAdvance)) / kMeasureSize;
    }
    return known->second;
  }

  float Kerning(char32_t left, char32_t right) {
    // No character lies beyond 21 bits; whatever does is measured each time.
    if (left >= kPastCharacters || right >= kPastCharacters) return Pixels(MeasureKerning(left, right));
    const uint64_t key = (uint64_t{left} << 21 | right) + 1;
    uint64_t* pair = FindPair(key);
    if (*pair >> 16 == key) return Pixels(static_cast<int16_t>(*pair & 0xFFFF));
    // Up to seven places in eight filled: nearly every search finds a pair already measured, a few places on, and a
    // table with more room doubles again less often.
    if (8 * (pairs_ + 1) > 7 * kernings_.size()) {
      GrowPairs();
      pair = FindPair(key);
    }
    const int16_t kerning = MeasureKerning(left, right);
    *pair = key << 16 | static_cast<uint16_t>(kerning);
    ++pairs_;
    return Pixels(kerning);
  }

 private:
  static constexpr char32_t kPastCharacters = char32_t{1} << 21;

  static float Pixels(int16_t kerning) { return static_cast<float>(kerning) / kMeasureSize; }

  /// In whole pixels of the measuring size, which a pair's place holds in 16 bits.
  int16_t MeasureKerning(char32_t left, char32_t right) {
    FT_Face face = Measurer();
    FT_Vector kerning{};
    const FT_Error failed = FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                                           FT_KERNING_DEFAULT, &kerning);
    return static_cast<int16_t>(failed ? 0 : std::clamp(Floor(kerning.x), -32768, 32767));
  }

  /// The place of a pair of characters measured, or the empty place where it goes: the pairs lie in a table open by
  /// their hash, each in eight bytes, its characters and kerning; 0 is an empty place. A text's pairs are few, and most
  /// of them come again.
  uint64_t* FindPair(uint64_t key) {
    if (kernings_.empty()) kernings_.resize(16);
    const size_t mask = kernings_.size() - 1;
    size_t at = static_cast<size_t>((key * 0x9E3779B97F4A7C15u) >> 32) & mask;
    while (kernings_[at] != 0 && kernings_[at] >> 16 != key) at = (at + 1) & mask;
    return &kernings_[at];
  }

  void GrowPairs() {
    std::vector<uint64_t> pairs(2 * kernings_.size());
    std::swap(pairs, kernings_);
    for (const uint64_t pair : pairs) {
      if (pair != 0) *FindPair(pair >> 16) = pair;
    }
  }

  void Open() {
    if (face_) return;
    const auto path = TheHost().Settings().assetFolder / "fonts" / name_;
    file_.reset(std::fopen(path.c_str(), "rb"));
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    stream_ = {.size = static_cast<unsigned long>(size), .descriptor = {.pointer = file_.get()}, .read = ReadFont};
    const FT_Open_Args from{.flags = FT_OPEN_STREAM, .stream = &stream_};
    if (!file_ || error || FT_Open_Face(engine_.get(), &from, 0, &face_) != 0) {
      face_ = nullptr;
      file_.reset();
      throw std::runtime_error("Cannot open the font " + path.string());
    }
    rasterising_ = face_->size;
    if (FT_HAS_FIXED_SIZES(face_) && !FT_IS_SCALABLE(face_)) FT_Select_Size(face_, 0);
  }

  FT_Face Measurer() {
    Open();
    if (!measuring_) {
      FT_New_Size(face_, &measuring_);
      FT_Activate_Size(measuring_);
      FT_Set_Char_Size(face_, 0, kMeasureSize * 64, 0, 0);
    }
    FT_Activate_Size(measuring_);
    return face_;
  }

  const FontEngine& engine_;
  const char* name_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
  FT_StreamRec stream_{};
  FT_Face face_ = nullptr;
  FT_Size rasterising_ = nullptr;
  FT_Size measuring_ = nullptr;
  int dpi_ = 0;
  std::unordered_map<char32_t, float> advances_;
  std::vector<uint64_t> kernings_;
  size_t pairs_ = 0;
};

/// A colour glyph with straight alpha, from the font's premultiplied blue, green, red and alpha.
GlyphPicture TakeColour(const FT_GlyphSlot slot) {
  const FT_Bitmap& colour = slot->bitmap;
  GlyphPicture glyph{Bitmap(static_cast<int>(colour.width), static_cast<int>(colour.rows)), slot->bitmap_left,
                     slot->bitmap_top};
  uint8_t* out = glyph.bitmap.bytes.data();
  for (int y = 0; y < glyph.bitmap.height; ++y) {
    const uint8_t* in = colour.buffer + y * colour.pitch;
    for (int x = 0; x < glyph.bitmap.width; ++x, in += 4, out += 4) {
      if (in[3] == 0) continue;
      for (int channel = 0; channel < 3; ++channel) {
        out[channel] = static_cast<uint8_t>(std::min(255, (in[2 - channel] * 255 + in[3] / 2) / in[3]));
      }
      out[3] = in[3];
    }
  }
  return glyph;
}

}  // namespace

struct Fonts::Faces {
  Face& operator[](Font font) { return text[static_cast<size_t>(font)]; }

  ~Faces() {
    if (shaper) Shaping()->font_destroy(shaper);
  }

  /// The glyphs that show an emoji, and where each lies from the pen in 64ths of a pixel.
  std::vector<std::pair<FT_UInt, FT_Pos>> EmojiGlyphs(const std::string& sequence) {
    FT_Face face = emoji.Rasteriser();
    std::u32string characters = ToUtf32(sequence);
    std::erase(characters, kAsEmoji);
    if (characters.empty()) return {};
    const ShapingLibrary* shaping = characters.size() > 1 ? Shaping() : nullptr;
    if (!shaping) return {{FT_Get_Char_Index(face, characters.front()), 0}};

    if (!shaper) shaper = shaping->ft_font_create_referenced(face);
    hb_buffer_t* buffer = shaping->buffer_create();
    shaping->buffer_add_utf8(buffer, sequence.data(), static_cast<int>(sequence.size()), 0, -1);
    shaping->buffer_guess_segment_properties(buffer);
    shaping->shape(shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = shaping->buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = shaping->buffer_get_glyph_positions(buffer, &count);
    std::vector<std::pair<FT_UInt, FT_Pos>> glyphs;
    FT_Pos pen = 0;
    for (unsigned i = 0; i < count; ++i) {
      glyphs.emplace_back(infos[i].codepoint, pen + positions[i].x_offset);
      pen += positions[i].x_advance;
    }
    shaping->buffer_destroy(buffer);
    return glyphs;
  }

  FontEngine engine;
  Face text[5] = {{engine, "Lato-Regular.ttf"},
                  {engine, "Lato-Bold.ttf"},
                  {engine, "Lato-Black.ttf"},
                  {engine, "Lato-BlackItalic.ttf"},
                  {engine, "MaterialIcons-Regular.ttf"}};
  Face emoji{engine, "NotoColorEmoji.ttf"};
  hb_font_t* shaper = nullptr;
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {}
Fonts::~Fonts() = default;

bool Fonts::Has(Font font, char32_t character) { return (*faces_)[font].Advance(character) >= 0; }

bool Fonts::HasEmoji(char32_t character) { return FT_Get_Char_Index(faces_->emoji.Rasteriser(), character) != 0; }

float Fonts::Advance(Font font, char32_t character) { return std::max(0.0f, (*faces_)[font].Advance(character)); }

float Fonts::Kerning(Font font, char32_t left, char32_t right) { return (*faces_)[font].Kerning(left, right); }

GlyphPicture Fonts::Rasterise(Font font, char32_t character, float pixelSize, int phase) {
  FT_Face face = (*faces_)[font].RasteriserAt(pixelSize);
  if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& samples = slot->bitmap;
  if (samples.width == 0 || samples.rows == 0 || samples.pixel_mode != FT_PIXEL_MODE_GRAY) return {};

  // A pixel averages `kPhases` samples, and each phase moves the glyph right by one.
  const int start = slot->bitmap_left + phase;
  GlyphPicture glyph;
  glyph.left = FloorDivide(start, kPhases);
  glyph.top = slot->bitmap_top;
  glyph.bitmap = Bitmap(FloorDivide(start + static_cast<int>(samples.width) - 1, kPhases) + 1 - glyph.left,
                        static_cast<int>(samples.rows));
  uint8_t* out = glyph.bitmap.bytes.data();
  for (int y = 0; y < glyph.bitmap.height; ++y) {
    const uint8_t* row = samples.buffer + y * samples.pitch;
    for (int x = 0; x < glyph.bitmap.width; ++x, out += 4) {
      const int first = (glyph.left + x) * kPhases - start;
      unsigned coverage = 0;
      for (int column = std::max(0, first); column < std::min<int>(first + kPhases, samples.width); ++column) {
        coverage += row[column];
      }
      out[0] = out[1] = out[2] = 255;
      out[3] = static_cast<uint8_t>(coverage / kPhases);
    }
  }
  return glyph;
}

GlyphPicture Fonts::RasteriseEmoji(const std::string& sequence, float pixelSize) {
  // Drawn on a line of the font's only size, which is then shrunk.
  FT_Face face = faces_->emoji.Rasteriser();
  const int ascent = Ceil(face->size->metrics.ascender);
  int minX = 0, maxX = 0, minY = -ascent, maxY = Ceil(face->size->metrics.height) - ascent;
  std::vector<GlyphPicture> pieces;
  for (const auto& [index, pen] : faces_->EmojiGlyphs(sequence)) {
    if (FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0 || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
      continue;
    GlyphPicture& piece = pieces.emplace_back(TakeColour(face->glyph));
    piece.left += Floor(pen);
    minX = std::min(minX, piece.left);
    maxX = std::max({maxX, piece.left + piece.bitmap.width, Ceil(pen + face->glyph->advance.x)});
    minY = std::min(minY, -piece.top);
    maxY = std::max(maxY, piece.bitmap.height - piece.top);
  }
  if (pieces.empty()) return {};
  Bitmap full(maxX - minX, maxY - minY);
  for (const GlyphPicture& piece : pieces) {
    for (int y = 0; y < piece.bitmap.height; ++y) {
      const uint8_t* in = piece.bitmap.At(0, y);
      uint8_t* out = full.At(piece.left - minX, y - piece.top - minY);
      for (int x = 0; x < piece.bitmap.width; ++x, in += 4, out += 4) {
        if (in[3] != 0) std::copy(in, in + 4, out);
      }
    }
  }

  const int width = std::max(1, static_cast<int>(std::lround(pixelSize * kEmojiAdvance)));
  GlyphPicture glyph{Shrink(full, width, std::max(1, width * full.height / full.width))};
  glyph.top = static_cast<int>(std::lround(glyph.bitmap.height / 2.0f + pixelSize * 0.37f));
  BleedEdges(glyph.bitmap);
  return glyph;
}

}  // namespace zedivi::inline engine
