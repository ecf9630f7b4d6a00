/*
 * Joins five streams of strings behind the lobby's request interface, so that its listeners need
 * to know none of the club screens.
 */
#pragma once

#include "clubs/chat_section/chat_times.h"
#include "clubs/discovery/club_information_contracts.h"
#include "clubs/discovery/user_information_requests.h"
#include "clubs/my_club/contracts.h"
#include "foundation/streams/streams.h"
#include "users/lobby_user_informations.h"

// What the club screens ask of the lobby's user information, in one stream.

namespace zedivi::clubs {

class ClubsUserInformationRequestsStream final
    : public AbstractBasicStream<std::string, users::ILobbyUserInformationRequestsStream> {
  Observable<std::string> Describe() override {
    // Requests pass on unchanged, with no check for duplicates here: the same string from the
    // members and from the chat goes through twice. A new source needs both an injected field and
    // a place in this call.
    return rx::Merge(*clubsInformationRequestUserInfo_, *clubsMembersRequestUserInfo_,
                     *chatBubbleUserInfoRequestStream_, *joinRequestsUserInformationStream_,
                     *recruitRequestUserInformationStream_);
  }
  Inject<IClubsInformationRequestUserInfo> clubsInformationRequestUserInfo_;
  Inject<IClubsMembersRequestUserInfo> clubsMembersRequestUserInfo_;
  Inject<chat_section::IChatBubbleUserInfoRequestStream> chatBubbleUserInfoRequestStream_;
  Inject<IJoinRequestsUserInformationStream> joinRequestsUserInformationStream_;
  Inject<IRecruitRequestUserInformationStream> recruitRequestUserInformationStream_;
};

}  // namespace zedivi::clubs
