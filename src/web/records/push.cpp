/*
 * Reads a launch notification in two passes: a plain reading finds the action, and for three known
 * actions the same text is read again with their own parameters.
 */
#include "web/records/push.h"

#include "engine/io/json_record.h"

namespace zedivi::web {
namespace {

template <class Start>
std::shared_ptr<PushTaveloDataBase> ReadAs(std::string_view text) {
  return std::make_shared<PushTaveloData<Start>>(ReadJson<PushTaveloData<Start>>(text));
}

}  // namespace

std::shared_ptr<PushTaveloDataBase> ReadPushNotification(std::string_view text) {
  if (text.empty()) return nullptr;
  auto plain = ReadAs<StartNotification>(text);
  if (plain->Action() == "GameInvitation") return ReadAs<StartNotificationRoom>(text);
  if (plain->Action() == "InviteFriend") return ReadAs<StartNotificationUid>(text);
  if (plain->Action() == "Duderivo") return ReadAs<StartNotificationDudeRivok>(text);
  // An action that matches none of the names above exactly keeps the plain form, whose
  // `Parameters` are empty.
  return plain;
}

}  // namespace zedivi::web
