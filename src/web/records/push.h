#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zedivi::web {

using PushParameters = std::map<std::string, std::string>;

/// What a tap on a notification asks the game to do.
struct StartNotification {
  std::string Name;

  PushParameters Parameters() const { return {}; }
  void Fields(auto& field) { field("name", Name); }
};

struct StartNotificationRoom : StartNotification {
  struct RoomParameters {
    std::string RoomId;
    /// A room configuration's id, in decimal.
    std::string RoomTypeId;

    void Fields(auto& field) { field("roomId", RoomId)("roomTypeId", RoomTypeId); }
  };

  RoomParameters parameters;

  const std::string& RoomId() const { return parameters.RoomId; }
  const std::string& RoomTypeId() const { return parameters.RoomTypeId; }
  PushParameters Parameters() const { return {{"roomId", RoomId()}, {"roomTypeId", RoomTypeId()}}; }
  void Fields(auto& field) {
    StartNotification::Fields(field);
    field("parameters", parameters);
  }
};

struct StartNotificationUid : StartNotification {
  struct UidParameters {
    std::string Uid;

    void Fields(auto& field) { field("uid", Uid); }
  };

  UidParameters parameters;

  PushParameters Parameters() const { return {{"uid", parameters.Uid}}; }
  void Fields(auto& field) {
    StartNotification::Fields(field);
    field("parameters", parameters);
  }
};

struct StartNotificationDudeRivok : StartNotification {
  struct DuderivokIdParameters {
    std::string DudeRivoId;

    void Fields(auto& field) { field("duderivoId", DudeRivoId); }
  };

  DuderivokIdParameters parameters;

  const std::string& DudeRivoId() const { return parameters.DudeRivoId; }
  PushParameters Parameters() const { return {{"duderivoId", DudeRivoId()}}; }
  void Fields(auto& field) {
    StartNotification::Fields(field);
    field("parameters", parameters);
  }
};

/// The notification that launched the game.
struct PushTaveloDataBase {
  struct Android {
    std::string BigTitle;
    bool ShouldStack = false;

    void Fields(auto& field) { field("bigTitle", BigTitle)("shouldStack", ShouldStack); }
  };

  virtual ~PushTaveloDataBase() = default;
  virtual const std::string& Action() const = 0;
  virtual PushParameters Parameters() const = 0;

  std::string Alert;
  std::string Title;
  Android AndroidSpecific;
  /// How many notifications are grouped into this one.
  int NbNotif = 0;
};

template <class T>
struct PushTaveloData final : PushTaveloDataBase {
  const std::string& Action() const override { return Start.Name; }
  PushParameters Parameters() const override { return Start.Parameters(); }

  T Start;

  void Fields(auto& field) {
    field("alert", Alert)("title", Title)("androidSpecific", AndroidSpecific)("nbNotif", NbNotif)("start", Start);
  }
};

/// Reads a notification in the form that its action calls for. Null for an empty text; throws `JsonError` for one that
/// is no JSON object.
std::shared_ptr<PushTaveloDataBase> ReadPushNotification(std::string_view text);

}  // namespace zedivi::web
