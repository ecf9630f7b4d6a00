#pragma once

#include <optional>
#include <string>

#include "engine/io/json.h"
#include "engine/io/json_record.h"
#include "foundation/config/config_asset.h"
#include "lobby/last_game/pending_result_model.h"
#include "lobby/lobby_services.h"

namespace zedivi::users {
struct IUsersInformationService;
}
namespace zedivi::lobby {

class ChipsAmountController;
struct PendingGameResultJson;
struct PendingResultTeamJson;
struct PendingResultPlayerJson;
class PendingGameResultViewScript;

/// Fetches the pending result into the model, and tells the lobby's start how that went. The answer's balance is the
/// server's: the lobby's count takes it on every road out of the result, not only after a win's count.
class PendingGameResultManagerScript final : public Component {
 public:
  /// The start's look at whether a result waits: the lobby's answer has told it already.
  void CheckPendingGameResultAvailableHandler() {}
  void RequestGetPendingGameResultWS();
  void ParseGetPendingGameResultWS(const web::HttpExchange& request);
  void ShowPopupHandler();
  void SendChipsAnimationHandler();
  void HideGameResultHandler();
  void UserFullyReceived(const users::UserInformationPtr& userInfo) const;
  void StartUserInfo(const users::UserInformationPtr& userInfo) const { UserFullyReceived(userInfo); }
  void UserInfoUpdated(const users::UserInformationPtr& userInfo) const { UserFullyReceived(userInfo); }
  void UserAvatarUpdated(const users::UserInformationPtr& userInfo) const { UserFullyReceived(userInfo); }

  AbstractConfigAsset* config = &MainConfig();
  Ref<PendingGameResultModel> pendingGameResultModel;
  /// Builds the view, at the first result shown.
  Function<PendingGameResultViewScript&()> buildView;
  /// Empty until then.
  Ref<PendingGameResultViewScript> view;
  /// Either may come more than once for one answer.
  Event<std::string> onWSParsingError;
  Event<> onWSParsingOK;
  Event<> requestFailed, onChipsOnAnimationDone;
  /// No answer gave the balance, which the server may have changed all the same.
  Event<> balanceUnknown;

 private:
  void CheckUserInfos() const;
  /// Counts to the answer's balance, unless a count to it has begun.
  void CountToNewBalance();
  void RaiseError(bool logWarning, const std::string& desc) const;
  users::UserInformationPtr GetUserInfo(const std::string& uid) const;
  /// The key's value, or false once its absence is reported; `container` names what lacks it.
  template <class T>
  bool TryGetValueOrRaiseWarning(const Keyed<T>& field, const char* key, T& value,
                                 std::string_view container = {}) const {
    if (field.IsMissing()) {
      RaiseError(true, fmt::format("{0} node is missing{1}{2}", key, container.empty() ? "" : " in ", container));
      return false;
    }
    value = field.value;
    return true;
  }
  static PendingGameResultGrandSlam GetGrandSlamFromJsonDictionary(const PendingGameResultJson& answer);
  std::optional<PendingGameResultTeams> GetTeamsFromJsonDictionary(const PendingGameResultJson& answer) const;
  std::optional<PendingGameResultTeam> GetTeamFromJsonDictionary(const PendingResultTeamJson& team) const;
  std::optional<PendingGameResultPlayer> GetPlayerFromJsonDictionary(const PendingResultPlayerJson& player) const;

  Inject<lobby::IPendingGameResultService> webservice_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<ChipsAmountController> chipsAmountManager_;
  bool balanceCounted_ = true;
};

}  // namespace zedivi::lobby
