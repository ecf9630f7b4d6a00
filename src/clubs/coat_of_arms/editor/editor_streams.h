#pragma once

#include <memory>
#include <string>
#include <vector>

#include "clubs/coat_of_arms/editor/editor_list.h"
#include "clubs/main_menu/main_menu.h"
#include "clubs/my_club/contracts.h"
#include "clubs/my_club/overview.h"
#include "clubs/records/coat_of_arm.h"
#include "engine/canvas/button.h"
#include "engine/di/late.h"
#include "foundation/streams/streams.h"
#include "ui/back_button.h"
#include "ui/buttons/base_buttons.h"
#include "ui/screen_host.h"

// The editor's state: whether it is wanted open, the layer and sub-menu chosen, the catalogue and what the list shows
// of it, the working copy of the own club's coat of arms, and the save's request and answer.

namespace zedivi::clubs::editor {

inline constexpr char kRoot[] = "CoatOfArmsEditor/Root";
inline constexpr char kFullscreenPopup[] = "CoatOfArmsEditor/FullscreenPopup";
inline constexpr char kClose[] = "CoatOfArmsEditor/Close";
inline constexpr char kEditCoatOfArmButton[] = "Clubs/EditClub/ClubStartCoatOfArmsButton";
inline constexpr char kShapeButton[] = "CoatOfArmsEditor/TopMenu/ShapeBackColor";
inline constexpr char kPatternButton[] = "CoatOfArmsEditor/TopMenu/Pattern";
inline constexpr char kDecorationButton[] = "CoatOfArmsEditor/TopMenu/Decoration";
inline constexpr char kLayerMarker[] = "CoatOfArmsEditor/TopMenu/LineTriangle";
inline constexpr char kSubShapesButton[] = "CoatOfArmsEditor/ListElems/MenuShapesColors/Shapes";
inline constexpr char kSubColorsButton[] = "CoatOfArmsEditor/ListElems/MenuShapesColors/Colors";
inline constexpr char kRandomButton[] = "CoatOfArmEditor/Content/Left/Random";
inline constexpr char kReinitButton[] = "CoatOfArmEditor/Content/Left/Reinit";
/// What the editor does for a player who is not the president.
inline constexpr char kSaveButton[] = "CoatOfArmsEditor/Save";
inline constexpr char kPreview[] = "CoatOfArmsEditor/Content/Left/CoatOfArms";
inline constexpr char kColumns[] = "CoatOfArmsEditor/ListElems/Elems";
inline constexpr char kList[] = "CoatOfArmsEditor/ListElems/List";

/// True to open, false to close; repeated values pass. The clubs screen's closing closes the editor too, so that
/// nothing over it stays half open.
struct IClubsCoatOfArmEditorWantOpenOrCloseStream : virtual IObservable<bool> {};
struct IClubsCoatOfArmAssetsAnswerStream : virtual IObservable<GetCoatOfArmAssetsAnswer> {};
struct IClubsCoatOfArmAssetsAnswerSetter {
  virtual ~IClubsCoatOfArmAssetsAnswerSetter() = default;
  virtual void SetCoatOfArmsAssetsAnswer(GetCoatOfArmAssetsAnswer answer) = 0;
};
/// The layer's name.
struct IClubsCoatOfArmEditorAssetsSelectedStream : virtual IObservable<std::string> {};
/// The sub-menu's name: the textures or the colours of the layer.
struct IClubsCoatOfArmEditorSubSelectedStream : virtual IObservable<std::string> {};
struct IClubsCoatOfArmEditorCurrentAssetsEnumerableStream : virtual IObservable<std::vector<CoatOfArmAssetPtr>> {};
/// The layer's first colour, or none.
struct IClubsCoatOfArmEditorCurrentAssetsDefaultColorStream : virtual IObservable<CoatOfArmAssetPtr> {};
struct IClubsCoatOfArmEditorEditedClubStream : virtual IObservable<CoatOfArmPtr> {};
struct IClubsCoatOfArmEditorReinitializeStream : virtual IObservable<Unit> {};
/// A catalogue's one drawn layer map, which each draw updates in place and hands out again.
using DrawnCoatOfArmEditPtr = std::shared_ptr<const CoatOfArmEdit>;
struct IClubsCoatOfArmEditorRandomCoatOfArmStream : virtual IObservable<DrawnCoatOfArmEditPtr> {};
struct IClubsCoatOfArmEditorAssetsClickedStream : virtual IObservable<CoatOfArmAssetPtr> {};
/// The own coat of arms' working copy itself, handed out again after each change.
using CoatOfArmEditPtr = std::shared_ptr<const CoatOfArmEdit>;
struct IClubsCoatOfArmEditorSelectedAssetsStream : virtual IObservable<CoatOfArmEditPtr> {};
/// The working copy at a tap on save.
struct IClubsCoatOfArmEditorRequestSaveCoatOfArmStream : virtual IObservable<CoatOfArmEdit> {};
struct IClubsCoatOfArmEditorSaveAnswerStream : virtual IObservable<SaveCoatOfArmAnswer> {};
struct IClubsCoatOfArmEditorSaveAnswerSetter {
  virtual ~IClubsCoatOfArmEditorSaveAnswerSetter() = default;
  virtual void SetSaveCoatOfArmsAnswer(SaveCoatOfArmAnswer answer) = 0;
};
struct IClubsCoatOfArmEditorPopupSaveSuccessCloseStream : virtual IObservable<Unit> {};
struct IClubsCoatOfArmEditorPopupSaveSuccessCloseSetter {
  virtual ~IClubsCoatOfArmEditorPopupSaveSuccessCloseSetter() = default;
  virtual void SetPopupSaveCoatOfArmsSuccessClosed() = 0;
};

/// The editor's panel, built at its first opening.
struct CoatOfArmEditorPanel {
  ui::LazyPanel panel;
};

// The lobby holds these from its start; the clubs screen and the editor give them their views once built.

/// The editor is built at an opening tap before the tap goes on, so that its own controllers hear the tap that opens
/// it.
class ClubsCoatOfArmEditorWantOpenOrCloseStream final
    : public AbstractBasicStream<bool, IClubsCoatOfArmEditorWantOpenOrCloseStream> {
  Observable<bool> Describe() override;

  Inject<Late<Button>> buttonMyCoatOfArms_{kMyClubCoatOfArmsImage};
  Inject<Late<ui::IBaseButton>> buttonCoatOfArmsClose_{kClose};
  Inject<Late<Button>> buttonEditCoatOfArm_{kEditCoatOfArmButton};
  Inject<Late<ui::FullscreenPopupScript>> fullscreenPopupScript_{kFullscreenPopup};
  Inject<IClubsCoatOfArmEditorPopupSaveSuccessCloseStream> popupSaveSuccessClose_;
  /// The clubs screen, which takes the editor with it when it closes.
  Inject<Late<ui::FullscreenPopupScript>> clubsScreen_{main_menu::kRootFullScreenPopup};
  Inject<CoatOfArmEditorPanel> editor_;
};

class ClubsCoatOfArmAssetsAnswerStream final
    : public SubjectStream<GetCoatOfArmAssetsAnswer, IClubsCoatOfArmAssetsAnswerStream,
                           IClubsCoatOfArmAssetsAnswerSetter> {
 public:
  void SetCoatOfArmsAssetsAnswer(GetCoatOfArmAssetsAnswer answer) override { OnNext(answer); }
};

/// Every opening starts on the shape layer.
class ClubsCoatOfArmEditorAssetsSelectedStream final
    : public AbstractBasicStream<std::string, IClubsCoatOfArmEditorAssetsSelectedStream> {
  Observable<std::string> Describe() override;

  Inject<Late<Button>> buttonShape_{kShapeButton};
  Inject<Late<Button>> buttonPattern_{kPatternButton};
  Inject<Late<Button>> buttonDecoration_{kDecorationButton};
  Inject<Late<ui::FullscreenPopupScript>> canvasEditorRoot_{kRoot};
};

/// A new layer shows its textures first.
class ClubsCoatOfArmEditorSubSelectedStream final
    : public AbstractBasicStream<std::string, IClubsCoatOfArmEditorSubSelectedStream> {
  Observable<std::string> Describe() override;

  Inject<IClubsCoatOfArmEditorAssetsSelectedStream> layers_;
  Inject<Late<Button>> buttonSubShapes_{kSubShapesButton};
  Inject<Late<Button>> buttonSubColor_{kSubColorsButton};
};

/// What the list shows of the catalogue: the visible textures or colours of the chosen layer, in catalogue order. A
/// catalogue that could not be had shows nothing.
class ClubsCoatOfArmEditorCurrentAssetsEnumerableStream final
    : public AbstractBasicStream<std::vector<CoatOfArmAssetPtr>, IClubsCoatOfArmEditorCurrentAssetsEnumerableStream> {
 public:
  static std::vector<CoatOfArmAssetPtr> Shown(const GetCoatOfArmAssetsAnswer& catalogue, std::string_view layer,
                                              std::string_view subLayer);

 private:
  Observable<std::vector<CoatOfArmAssetPtr>> Describe() override;

  Inject<IClubsCoatOfArmAssetsAnswerStream> catalogue_;
  Inject<IClubsCoatOfArmEditorAssetsSelectedStream> layers_;
  Inject<IClubsCoatOfArmEditorSubSelectedStream> subLayers_;
};

class ClubsCoatOfArmEditorCurrentAssetsDefaultColorStream final
    : public AbstractBasicStream<CoatOfArmAssetPtr, IClubsCoatOfArmEditorCurrentAssetsDefaultColorStream> {
  Observable<CoatOfArmAssetPtr> Describe() override;

  Inject<IClubsCoatOfArmEditorAssetsSelectedStream> layers_;
  Inject<IClubsCoatOfArmAssetsAnswerStream> catalogue_;
};

/// The own club's coat of arms, whose working copy is made from what was saved at each opening, reset and new
/// catalogue, and dropped at each closing. A catalogue that could not be had makes none, so the editor stays inert.
class ClubsCoatOfArmEditorEditedClubStream final
    : public AbstractHotStream<CoatOfArmPtr, IClubsCoatOfArmEditorEditedClubStream> {
  Observable<CoatOfArmPtr> Describe() override;

  Inject<IClubsCoatOfArmEditorWantOpenOrCloseStream> intents_;
  Inject<IMyClubCoatOfArmStream> myClubCoatOfArm_;
  Inject<IClubsCoatOfArmAssetsAnswerStream> catalogue_;
  Inject<IClubsCoatOfArmEditorReinitializeStream> resets_;
};

class ClubsCoatOfArmEditorReinitializeStream final
    : public AbstractHotStream<Unit, IClubsCoatOfArmEditorReinitializeStream> {
  Observable<Unit> Describe() override;

  Inject<Late<ui::IBaseButton>> buttonReinit_{kReinitButton};
};

/// At each tap, a texture and a colour drawn for each layer from the whole of the latest catalogue, locked and
/// invisible entries included. A catalogue with an empty list draws nothing.
class ClubsCoatOfArmEditorRandomCoatOfArmStream final
    : public AbstractHotStream<DrawnCoatOfArmEditPtr, IClubsCoatOfArmEditorRandomCoatOfArmStream> {
 public:
  static std::optional<CoatOfArmEdit> Draw(const GetCoatOfArmAssetsAnswer& catalogue);

 private:
  Observable<DrawnCoatOfArmEditPtr> Describe() override;

  Inject<IClubsCoatOfArmAssetsAnswerStream> catalogue_;
  Inject<Late<ui::IBaseButton>> buttonRandomCoatOfArm_{kRandomButton};
};

class ClubsCoatOfArmEditorAssetsClickedStream final
    : public AbstractHotStream<CoatOfArmAssetPtr, IClubsCoatOfArmEditorAssetsClickedStream> {
  Observable<CoatOfArmAssetPtr> Describe() override;

  Inject<Late<IClubsCoatOfArmColumns>> allElemsColumn_{kColumns};
};

/// While the editor is open, the working copy at once and after each tap on an entry and each random draw.
class ClubsCoatOfArmEditorSelectedAssetsStream final
    : public AbstractBasicStream<CoatOfArmEditPtr, IClubsCoatOfArmEditorSelectedAssetsStream> {
  Observable<CoatOfArmEditPtr> Describe() override;

  Inject<IClubsCoatOfArmEditorEditedClubStream> edited_;
  Inject<IClubsCoatOfArmEditorAssetsSelectedStream> layers_;
  Inject<IClubsCoatOfArmEditorSubSelectedStream> subLayers_;
  Inject<IClubsCoatOfArmEditorCurrentAssetsDefaultColorStream> defaultColor_;
  Inject<IClubsCoatOfArmEditorAssetsClickedStream> clicks_;
  Inject<IClubsCoatOfArmEditorRandomCoatOfArmStream> random_;
};

class ClubsCoatOfArmEditorRequestSaveCoatOfArmStream final
    : public AbstractHotStream<CoatOfArmEdit, IClubsCoatOfArmEditorRequestSaveCoatOfArmStream> {
  Observable<CoatOfArmEdit> Describe() override;

  Inject<IClubsCoatOfArmEditorSelectedAssetsStream> workingCopies_;
  Inject<Late<ui::IBaseButton>> buttonSaveCoatOfArms_{kSaveButton};
};

class ClubsCoatOfArmEditorSaveAnswerStream final
    : public SubjectStream<SaveCoatOfArmAnswer, IClubsCoatOfArmEditorSaveAnswerStream,
                           IClubsCoatOfArmEditorSaveAnswerSetter> {
 public:
  void SetSaveCoatOfArmsAnswer(SaveCoatOfArmAnswer answer) override { OnNext(answer); }
};

class ClubsCoatOfArmEditorPopupSaveSuccessCloseStream final
    : public SubjectStream<Unit, IClubsCoatOfArmEditorPopupSaveSuccessCloseStream,
                           IClubsCoatOfArmEditorPopupSaveSuccessCloseSetter> {
 public:
  void SetPopupSaveCoatOfArmsSuccessClosed() override { OnNext(Unit()); }
};

}  // namespace zedivi::clubs::editor
