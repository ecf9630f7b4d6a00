/*
 * Carries the player's own club from the server to the screens, and the staff's changes back to
 * the server. The overview splits in two: a base with the data, which the screens read, and a
 * derived answer that adds the keys and stamps the boosters with their time of arrival. Stamp them
 * after the answer is read, because their countdowns run from that moment. The other records come
 * in pairs, a request that extends the user token and an answer with the status codes of that one
 * call.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "clubs/records/boosters.h"
#include "clubs/records/coat_of_arm.h"
#include "clubs/records/members.h"
#include "clubs/records/status_answer.h"

// The player's own club, and what its staff can do to it.

namespace zedivi::clubs {

struct GetMyClubOverviewRequest : web::BuilderServiceUserToken {};

enum class MyClubOverviewAnswer { Success = 1, NoClubAssigned = 2, ErrorUnknown = 99 };

/// What the screens know of the player's club.
struct IGetMyClubOverviewAnswer {
  /// A booster that was running when the server answered.
  struct Booster final : IBooster {
    // The answer gives a running booster no id or price, so the interface gets fixed values here
    // and below.
    int Id() const override { return 0; }
    int RemainingSeconds() const override { return rs; }
    int BonusPercentage() const override { return bp; }
    clubs::Booster Type() const override { return t; }
    int Uid() const override { return uid; }
    float TimeReceived() const override { return timeReceived; }
    bool IsActive() const override;
    shop::PriceType MoneyToUse() const override { return shop::PriceType::None; }
    double Price() const override { return 0; }
    // The price is dropped, so Price() stays 0.
    void SetPrice(double) override {}
    /// Throws: a running booster is not for sale.
    BoosterPriceQuantity* GetQtyObjectByQtyValue(int quantity) override;

    int rs = 0;
    int bp = 0;
    // The namespace is needed: inside this struct, plain Booster means the struct itself.
    clubs::Booster t{};
    int uid = 0;
    // Not a key of the answer. Left at 0, a booster with 60 seconds would count as over once the
    // real-time clock passes 60.
    float timeReceived = 0;

    void Fields(auto& field) { field("rs", rs)("bp", bp)("t", t)("uid", uid); }
  };

  MyClubOverviewAnswer Status = MyClubOverviewAnswer::ErrorUnknown;
  CoatOfArmElems CoatOfArm;
  // Until an answer is read, the id of -1, the role NotAMember and the status ErrorUnknown all
  // stand for having no club.
  int64_t Id = -1;
  std::string Name;
  std::string Description;
  int64_t Score = 0;
  int MemberCount = 0;
  int LicenceCount = 0;
  std::vector<Booster> Boosters;
  clubs::Role Role = clubs::Role::NotAMember;
  bool CanEditDescription = true;
  bool IsPrivate = false;
};

struct GetMyClubOverviewAnswer : IGetMyClubOverviewAnswer {
  /// Starts the boosters' countdowns.
  void SetTimeReceived(float time);

  void Fields(auto& field) {
    // The key "s" is the status here and "sc" the score, whereas the club records of the searches
    // use "s" for the score.
    field("s", Status)("coa", CoatOfArm)("id", Id)("n", Name)("d", Description)("sc", Score)("mc", MemberCount);
    field("lc", LicenceCount)("bs", Boosters)("r", Role)("ced", CanEditDescription)("isp", IsPrivate);
  }
};

struct CreateClubRequest : web::BuilderServiceUserToken {
  std::string name;
  std::string description;
  CoatOfArmElems coa;

  void Fields(auto& field) {
    // This Fields hides the inherited one, so without this call the token's own fields would be
    // left out of the request.
    BuilderServiceUserToken::Fields(field);
    field("name", name)("description", description)("coa", coa);
  }
};

enum class CreateClubStatus {
  Success = 1,
  ErrorNameTooShort = 2,
  ErrorNameInvalid = 3,
  ErrorNameTooLong = 4,
  ErrorDescriptionInvalid = 5,
  ErrorDescriptionTooLong = 6,
  ErrorCoatOfArmsInvalid = 7,
  ErrorNotEnoughChips = 8,
  ErrorNotEnoughPlayedGames = 9,
  ErrorCreationError = 10,
  ErrorUnknown = 99,
};

struct CreateClubAnswer : StatusAnswer<CreateClubStatus> {};

struct EditClubRequest : web::BuilderServiceUserToken {
  std::string description;
  /// A text that the server does not use: a coat of arms is saved by a call of its own.
  std::string coa;

  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("description", description)("coa", coa);
  }
};

// Codes 1 to 7 match those of CreateClubStatus, but 8 to 10 exist only there, and 11 and 12 only
// here.
enum class EditClubStatus {
  Success = 1,
  ErrorNameTooShort = 2,
  ErrorNameInvalid = 3,
  ErrorNameTooLong = 4,
  ErrorDescriptionInvalid = 5,
  ErrorDescriptionTooLong = 6,
  ErrorCoatOfArmsInvalid = 7,
  ErrorInsufficientRights = 11,
  ErrorDescriptionDesactivated = 12,
  ErrorUnknown = 99,
};

struct EditClubAnswer : StatusAnswer<EditClubStatus> {};

struct SetClubPrivateRequest : web::BuilderServiceUserToken {
  bool isPrivate = false;

  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("isPrivate", isPrivate);
  }
};

// Numbers are particular to each call: missing rights are 4 here, 3 for sticky news and 11 for an
// edit. Compare enumerators, not raw numbers.
enum class SetClubIsPrivateAnswerStatusCode {
  Success = 1,
  NotInAClub = 2,
  ClubDoesntExists = 3,
  NotEnoughRights = 4,
  ErrorUnknown = 99
};
struct SetClubPrivateAnswer : StatusAnswer<SetClubIsPrivateAnswerStatusCode> {};

struct UpdateStickyNewsRequest : web::BuilderServiceUserToken {
  std::string content;

  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("content", content);
  }
};

enum class UpdateStickyNewsAnswerStatus {
  Success = 1,
  NotAMember = 2,
  InsuficientRights = 3,
  TooShort = 4,
  TooLong = 5,
  InvalidContent = 6,
  Unknown = 99
};
struct UpdateStickyNewsAnswer : StatusAnswer<UpdateStickyNewsAnswerStatus> {};

struct DeleteStickyNewsRequest : web::BuilderServiceUserToken {};

enum class DeleteStickyNewsAnswerStatus { Success = 1, NotAMember = 2, InsuficientRights = 3, Unknown = 99 };
struct DeleteStickyNewsAnswer : StatusAnswer<DeleteStickyNewsAnswerStatus> {};

struct IAcknowledgeStatusAnswer {
  // A plain yes or no instead of a status code, false until an answer says otherwise.
  bool Status = false;
};

struct AcknowledgeStatusAnswer : IAcknowledgeStatusAnswer {
  void Fields(auto& field) { field("s", Status); }
};

}  // namespace zedivi::clubs
