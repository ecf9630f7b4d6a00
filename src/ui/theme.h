#pragma once

#include "engine/anim/ease.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/text/text_style.h"
#include "engine/core/geometry.h"
#include "engine/core/time.h"

/// The game's look: green felt, warm wood, ivory cards, and gold for what to do next. Sizes are in canvas units.
namespace zedivi::ui::theme {

// Palette.
inline constexpr Color kFelt = Color::Hex(0x126342);
inline constexpr Color kNight = Color::Hex(0x071F1A);   // name plates, fields
inline constexpr Color kPanel = Color::Hex(0x0F342B);   // panels, bars
inline constexpr Color kRaised = Color::Hex(0x1E5445);  // secondary buttons
inline constexpr Color kWood = Color::Hex(0x7A4524);
inline constexpr Color kGold = Color::Hex(0xF4C35A);  // the primary action, a selection, the turn
inline constexpr Color kDeepGold = Color::Hex(0xC58A26);
inline constexpr Color kOnGold = Color::Hex(0x3A2404);  // labels on gold
inline constexpr Color kIvory = Color::Hex(0xFFFBF0);   // text, card faces
inline constexpr Color kMist = Color::Hex(0xA9CBBD);    // secondary text
inline constexpr Color kMuted = Color::Hex(0x628A7B);   // what is disabled
inline constexpr Color kInk = Color::Hex(0x1C2333);     // spades, clubs, text on ivory
inline constexpr Color kRuby = Color::Hex(0xCF2637);    // hearts, diamonds, Coinche, badges
inline constexpr Color kMint = Color::Hex(0x5FDB9B);    // a gain, a friend who is online
inline constexpr Color kUs = Color::Hex(0x55B8FF);
inline constexpr Color kThem = Color::Hex(0xFF8A65);
inline constexpr Color kVeil = kNight.WithAlpha(0.7f);  // behind a popup
// Behind the lines of a game's result: warm for a victory, wine for a defeat.
inline constexpr Color kVictoryTint = Lerp(kNight, kDeepGold, 0.4f);
inline constexpr Color kDefeatTint = Lerp(kNight, kRuby, 0.35f);
inline constexpr Color kDivider = kWhite.WithAlpha(0.13f);
inline constexpr Color kZediviColor = Color::Hex(0x0E6350);
inline constexpr Color kCoincheColor = Color::Hex(0x8C1830);
inline constexpr Color kAllTrumpColor = Color::Hex(0x283C92);

// What a trump's picture is multiplied by; the others stay white. A card that may not be played takes a veil.
inline constexpr Color kTrumpCardTint = Color::Hex(0xFFF4D2);

inline constexpr Gradient kGoldFill{Color::Hex(0xFFE49A), kGold, Color::Hex(0xE2A335)};
inline constexpr Gradient kPanelFill{Color::Hex(0x144136), Color::Hex(0x0A2821)};
inline constexpr Gradient kRaisedFill{Color::Hex(0x2A6A58), Color::Hex(0x1A4A3D)};
inline constexpr Gradient kRubyFill{Color::Hex(0xE8475A), Color::Hex(0xB51D30)};
inline constexpr Gradient kPaperFill{Color::Hex(0xFFFFFC), Color::Hex(0xF8F0DE)};

// Layout.
inline constexpr float kSpaceTiny = 4;
inline constexpr float kSpaceSmall = 8;
inline constexpr float kSpaceSnug = 12;
inline constexpr float kSpace = 16;
inline constexpr float kSpaceLarge = 24;
inline constexpr float kSpaceHuge = 32;
inline constexpr float kScreenMargin = 16;
/// The least that takes a press, even around a smaller drawing.
inline constexpr float kTouchTarget = 64;
/// On a small screen, where canvas units shrink, text and touch targets grow to these sizes in pixels: a caption that
/// reads without effort on a phone, and a press that a thumb hits.
inline constexpr float kLeastTextPixels = 12;
inline constexpr float kLeastTouchPixels = 44;
/// A knob drawn smaller than its press, as a panel's close, is drawn no smaller than this, in pixels.
inline constexpr float kLeastKnobPixels = 36;
inline constexpr float kButtonLip = 4;
inline constexpr float kTopBarHeight = 84;

inline constexpr float kPlateRadius = 12;   // and cards
inline constexpr float kButtonRadius = 14;  // and fields
inline constexpr float kRowRadius = 16;
inline constexpr float kPanelRadius = 20;
inline constexpr float kPopupRadius = 24;  // and tiles

inline constexpr Vec2 kCardSize{140, 196};
/// A card's picture, with the margin that holds its shadow.
inline constexpr Vec2 kCardSpriteSize{156, 216};
inline constexpr float kHandCardScale = 1.14f;
inline constexpr float kTrickCardScale = 0.74f;
inline constexpr float kHiddenCardScale = 0.27f;
inline constexpr float kPlayableCardRise = 30;
/// A frame's picture is this many times as wide as the portrait inside it.
inline constexpr float kAvatarFrameScale = 1.4f;

// Type.
struct LabelStyle {
  constexpr LabelStyle In(Color other) const { return {text, other}; }
  constexpr LabelStyle Sized(float size) const {
    LabelStyle sized = *this;
    sized.text.size = size;
    return sized;
  }

  TextStyle text;
  Color color;
};

inline constexpr float kMinTextSize = 18;
inline constexpr LabelStyle kScore{{.font = Font::Black, .size = 36, .minSize = kMinTextSize}, kIvory};
inline constexpr LabelStyle kHeading{{.font = Font::Black, .size = 30, .minSize = kMinTextSize}, kIvory};
inline constexpr LabelStyle kTitle{{.font = Font::Black, .size = 28, .minSize = kMinTextSize}, kGold};
inline constexpr LabelStyle kButtonText{{.font = Font::Black, .size = 24, .minSize = kMinTextSize}, kIvory};
inline constexpr LabelStyle kName{{.font = Font::Bold, .size = 22, .minSize = kMinTextSize, .ellipsis = true}, kIvory};
inline constexpr LabelStyle kSmallName{{.font = Font::Bold, .size = 20, .minSize = kMinTextSize, .ellipsis = true},
                                       kIvory};
inline constexpr LabelStyle kBody{{.size = 20, .wrap = true, .minSize = kMinTextSize, .lineSpacing = 1.12f}, kIvory};
inline constexpr LabelStyle kCaption{{.size = kMinTextSize}, kMist};
inline constexpr LabelStyle kBadgeText{{.font = Font::Black, .size = kMinTextSize}, kIvory};
inline constexpr LabelStyle kIcon{{.font = Font::Icons, .size = 34}, kIvory};
inline constexpr LabelStyle kSmallIcon{{.font = Font::Icons, .size = 26}, kIvory};

// Edges and shadows.
inline constexpr Stroke kGoldEdge{1.5f, kGold.WithAlpha(0.33f)};
inline constexpr Stroke kSelectedEdge{2, kGold};
inline constexpr Stroke kFaintEdge{1, kDivider};
inline constexpr Stroke kButtonEdge{1, kWhite.WithAlpha(0.2f)};
inline constexpr Shadow kCardShadow{4, 3, kBlack.WithAlpha(0.45f)};  // and avatars
inline constexpr Shadow kPanelShadow{6, 8, kBlack.WithAlpha(0.42f)};
inline constexpr Shadow kTileShadow{10, 8, kBlack.WithAlpha(0.55f)};

// Surfaces.
inline constexpr ShapeStyle kPanelShape{kPanelRadius, kPanelFill, kGoldEdge, {}, kPanelShadow};
inline constexpr ShapeStyle kPopupShape{kPopupRadius, kPanelFill, kGoldEdge, {}, kPanelShadow};
inline constexpr ShapeStyle kRowShape{kRowRadius, kPanelFill, kGoldEdge, {}, kCardShadow};
inline constexpr ShapeStyle kPlateShape{kPlateRadius, kNight, kFaintEdge, {}, kCardShadow};
inline constexpr ShapeStyle kFieldShape{kButtonRadius, kNight, kFaintEdge};
inline constexpr ShapeStyle kCounterShape{kFullyRound, kNight, kGoldEdge};
inline constexpr ShapeStyle kBubbleShape{kRowRadius, kIvory, {}, {}, kCardShadow};
inline constexpr ShapeStyle kBadgeShape{kFullyRound, kRubyFill, {2, kIvory}};
inline constexpr ShapeStyle kKnobShape{kFullyRound, kRaisedFill, {1.5f, kGold.WithAlpha(0.53f)}, {}, kCardShadow};

// Buttons stand on a solid lip, and sink onto it when pressed.
inline constexpr ShapeStyle kGoldButton{kButtonRadius, kGoldFill, kButtonEdge, {kButtonLip, Color::Hex(0x9A6414)}};
inline constexpr ShapeStyle kRaisedButton{kButtonRadius, kRaisedFill, kButtonEdge, {kButtonLip, Color::Hex(0x061C17)}};
inline constexpr ShapeStyle kRubyButton{kButtonRadius, kRubyFill, kButtonEdge, {kButtonLip, Color::Hex(0x741020)}};
inline constexpr ShapeStyle kDestructiveButton{
    kButtonRadius, kRaisedFill, {2, kRuby}, {kButtonLip, Color::Hex(0x061C17)}};
inline constexpr ShapeStyle kPaperButton{kButtonRadius, kPaperFill, kButtonEdge, {kButtonLip, Color::Hex(0xA99E82)}};
inline constexpr ShapeStyle kDisabledButton{kButtonRadius, kNight.WithAlpha(0.6f)};
/// What a tinting button's face is multiplied by while pressed.
inline constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};

// Motion.
struct Motion {
  Seconds duration;
  Ease ease;
};

inline constexpr Motion kPress{Seconds(0.08), Ease::Out};
inline constexpr Motion kCardRaise{Seconds(0.14), Ease::Out};
inline constexpr Motion kCardPlay{Seconds(0.26), Ease::Out};
inline constexpr Motion kCardDeal{Seconds(0.24), Ease::Out};
inline constexpr Motion kTrickLeave{Seconds(0.32), Ease::In};
inline constexpr Motion kPageTurn{Seconds(0.28), Ease::Out};
inline constexpr Motion kPopIn{Seconds(0.22), Ease::Pop};  // popups and bubbles
inline constexpr Motion kPopOut{Seconds(0.14), Ease::In};
inline constexpr Seconds kDealInterval{0.06};
inline constexpr Seconds kTrickRest{0.7};
inline constexpr Seconds kBubbleStay{2.5};
inline constexpr Seconds kHaloPulse{1.2};
inline constexpr int kHaloPulses = 3;
/// The timer's ring turns ruby when this much is left.
inline constexpr Seconds kTimerWarning{5};
inline constexpr Seconds kSpinnerTurn{0.9};

}  // namespace zedivi::ui::theme
