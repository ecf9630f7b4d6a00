#pragma once

#include <memory>
#include <utility>

#include "engine/io/json_record.h"
#include "foundation/streams/streams.h"

// What the lobby's start and its sign-in tell the lobby's features, which sit above the lobby and do not include it.
// The lobby binds both streams; neither replays, so a feature hears of the answers and sign-ins after its objects
// listen.

namespace zedivi::inline foundation {

/// The sign-in has ended, online or offline.
struct ILoginOverStream : virtual IObservable<Unit> {};

/// The lobby's start answer in its JSON form. A feature reads its own keys of it as a record of them, whose fields
/// name the keys of the answer's top level:
///
///   answers_->Map([](const LobbyStartAnswer& answer) { return answer.Read<ClubInitLobbyAnswerSection>(); })
class LobbyStartAnswer {
 public:
  explicit LobbyStartAnswer(Json json) : json_(std::make_shared<const Json>(std::move(json))) {}

  /// Keys that the answer lacks leave their fields as they were, as in every record.
  template <class Section>
  Section Read() const {
    Section section;
    JsonFields::Read(*json_, section);
    return section;
  }

 private:
  /// Shared by the answer's copies, one for each feature that hears it.
  std::shared_ptr<const Json> json_;
};

/// Each answer of the lobby's start call.
struct ILobbyStartAnswerStream : virtual IObservable<LobbyStartAnswer> {};

}  // namespace zedivi::inline foundation
