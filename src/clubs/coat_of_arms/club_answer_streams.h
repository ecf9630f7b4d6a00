/*
 * Each class takes a club answer through its setter interface and emits it to those subscribed
 * through its stream interface. Creating and editing pass on the status alone; the privacy switch
 * passes the whole answer.
 */
#pragma once

#include "clubs/coat_of_arms/coat_of_arm_contracts.h"
#include "foundation/streams/streams.h"

// The answers of the three club-changing calls, as their controllers publish them.

namespace zedivi::clubs {

class CreateClubAnswerStream final
    : public SubjectStream<CreateClubStatus, ICreateClubAnswerStream, ICreateClubAnswerSetter> {
 public:
  void SetCreateClubAnswer(CreateClubAnswer answer) override { OnNext(answer.Status); }
};

class EditClubAnswerStream final : public SubjectStream<EditClubStatus, IEditClubAnswerStream, IEditClubAnswerSetter> {
 public:
  void SetEditClubAnswer(EditClubAnswer answer) override { OnNext(answer.Status); }
};

class SetClubPrivateAnswerStream final
    : public SubjectStream<SetClubPrivateAnswer, ISetClubPrivateAnswerStream, ISetClubPrivateAnswerSetter> {
 public:
  // The type needs its namespace here, since inside the class the method's own name hides it.
  void SetClubPrivateAnswer(clubs::SetClubPrivateAnswer answer) override { OnNext(answer); }
};

}  // namespace zedivi::clubs
