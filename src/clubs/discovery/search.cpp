#include "clubs/discovery/search.h"

#include "foundation/localization/localize.h"

namespace zedivi::clubs::discovery {

std::string CutName(const std::string& name, int maxLength) {
  size_t end = 0;
  for (int count = 0; end < name.size() && count < maxLength; ++count) {
    ++end;
    // Continuation bytes belong to the character before them.
    while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
  }
  return name.substr(0, end);
}

void SearchClubResultExposer::Show(const SearchClubInformationResult& club, const SearchRowConfig& config) {
  name->SetText(club.Name);
  members->SetText(Localize("CLUB_SEARCH_ITEM_MEMBERS", {{"%COUNT%", std::to_string(club.MemberCount)},
                                                         {"%MAX%", std::to_string(config.maxMembers)}}));
  points->SetText(
      Localize("CLUB_SEARCH_ITEM_POINTS", {{"%POINTS%", LocalizeNumber(static_cast<double>(club.Points))}}));
  const bool friendsShown = config.showFriends && club.FriendCount >= 0;
  friendsGroup->SetActive(friendsShown);
  if (friendsShown) {
    friends->SetText(Localize("CLUB_SEARCH_ITEM_FRIENDS", {{"%COUNT%", std::to_string(club.FriendCount)}}));
  }
}

void SearchClubSectionScript::SetShownAsSection(bool shown) {
  shownAsSection_ = shown;
  SearchAtFirstShowing();
}

void SearchClubSectionScript::SearchAtFirstShowing() {
  if (searchedOnce_ || !shownAsSection_ || !GetNode().IsActiveInHierarchy()) return;
  searchedOnce_ = true;
  Search(SearchResultType::None, "").Forget(*this);
}

bool SearchClubSectionScript::CooledDown(SearchResultType kind) {
  const Seconds now = GameTime();
  const auto last = lastSent_.find(kind);
  if (last != lastSent_.end() && now - last->second < Seconds(coolDown)) return false;
  lastSent_[kind] = now;
  return true;
}

void SearchClubSectionScript::SearchByFriends() {
  if (CooledDown(SearchResultType::FriendResultType)) Search(SearchResultType::FriendResultType, "").Forget(*this);
}

void SearchClubSectionScript::SearchByCreationDate() {
  if (CooledDown(SearchResultType::MostRecentResultType)) {
    Search(SearchResultType::MostRecentResultType, "").Forget(*this);
  }
}

void SearchClubSectionScript::SearchByName(const std::string& typed) {
  nameField->InputField().SetText("");
  nameField->InputField().StopEditing();
  if (typed.empty()) return;
  Search(SearchResultType::NameResultType, CutName(typed, maxNameLength)).Forget(*this);
}

Task<> SearchClubSectionScript::Search(SearchResultType kind, std::string name) {
  // One search at a time: a second tap before the answer asks nothing more.
  if (searching_) co_return;
  searching_ = true;
  Result<SearchClubResult> answer;
  switch (kind) {
    case SearchResultType::None: answer = co_await defaultSearch_->GetDefaultSearchClubService(Token()); break;
    case SearchResultType::FriendResultType: answer = co_await byFriend_->SearchClubByFriend(Token()); break;
    case SearchResultType::MostRecentResultType: answer = co_await byDate_->SearchClubByCreationDate(Token()); break;
    case SearchResultType::NameResultType: answer = co_await byName_->SearchClubByName(name, Token()); break;
  }
  searching_ = false;
  // A failed search keeps the rows shown.
  if (answer.IsOk()) ShowResult(answer.Value());
}

void SearchClubSectionScript::ShowResult(const SearchClubResult& result) {
  shown_ = result.SearchType;
  friendsMark->SetActive(shown_ == SearchResultType::FriendResultType);
  recentMark->SetActive(shown_ == SearchResultType::MostRecentResultType);
  list->rowConfig = {maxMembers, shown_ == SearchResultType::FriendResultType};
  list->RepopulateList(result.List);
}

void SearchClubConfigController::InitializeController() {
  maxMembers_->Subscribe(*this, [this](int count) { section_->maxMembers = count; });
  maxNameLength_->Subscribe(*this, [this](int length) { section_->maxNameLength = length; });
  coolDown_->Subscribe(*this, [this](int seconds) { section_->coolDown = seconds; });
  sections_->Subscribe(
      *this, [this](ClubsMainSection section) { section_->SetShownAsSection(section == ClubsMainSection::Search); });
}

}  // namespace zedivi::clubs::discovery
