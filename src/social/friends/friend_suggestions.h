#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/function.h"
#include "engine/io/json.h"
#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/sign_in_contracts.h"

// The friends of the player on the social network who could be invited to play, as the requests' tab shows them.

namespace zedivi::social {

/// Keeps the suggestions, hands them to the requests' tab and forgets each one once answered.
class FriendInvitationsSuggestionsScript final : public Component {
 public:
  static constexpr char PreferenceKey[] = "FriendsSuggestions";

  using SuggestionsCallback = Function<void(const std::vector<Json>&)>;

  /// Gives the list itself to the callback.
  void GetSuggestions(const SuggestionsCallback& callback) { ShowSuggestions(callback); }
  /// Forgets the suggestion and reports it sent, which it always is.
  void SendFacebookInvitation(const std::string& id, const Function<void(std::string, bool)>& callback);
  /// Forgets the first suggestion with that id, and stores what is left; without one, nothing changes.
  void RemoveSuggestion(const std::string& userId);

  /// Each is an object with "id", "name" and "picture" → "data" → "url".
  std::vector<Json> friendsSuggestionsData;
  AbstractConfigAsset* config = &MainConfig();
  /// Raised with an empty result once a suggestion has been sent.
  signin::FacebookSharingFinishedEvent facebookSharingCompleted;

 private:
  void ShowSuggestions(const SuggestionsCallback& callback) { callback(friendsSuggestionsData); }
};

}  // namespace zedivi::social
