/*
 * Drops an answered suggestion from the list and rewrites the stored JSON array to match. Sending
 * calls the removal first, so the callback and then the event find the list already shortened.
 */
#include "social/friends/friend_suggestions.h"

#include <algorithm>

#include "engine/io/preferences.h"

namespace zedivi::social {

void FriendInvitationsSuggestionsScript::SendFacebookInvitation(const std::string& id,
                                                                const Function<void(std::string, bool)>& callback) {
  RemoveSuggestion(id);
  callback(id, true);
  facebookSharingCompleted.Invoke({});
}

void FriendInvitationsSuggestionsScript::RemoveSuggestion(const std::string& userId) {
  const auto found = std::ranges::find_if(friendsSuggestionsData, [&](const Json& suggestion) {
    if (!suggestion.Has("id")) return false;
    const Json& id = suggestion["id"];
    // An id may be text or a number: the number 42 is dumped as "42" and so matches that user id.
    return (id.IsText() ? id.ToText().value_or("") : id.Dump()) == userId;
  });
  if (found == friendsSuggestionsData.end()) return;
  friendsSuggestionsData.erase(found);
  std::string stored = "[";
  for (const Json& suggestion : friendsSuggestionsData) {
    if (stored.size() > 1) stored += ",";
    stored += suggestion.Dump();
  }
  Prefs().SetString(PreferenceKey, stored + "]");
  Prefs().Save();
}

}  // namespace zedivi::social
