/*
 * Describes request records, and one answer, by letting each hand its JSON keys and members to a
 * visitor, `field`. The requests build on a common base and pass its fields on before their own.
 */
#pragma once

#include <string>

namespace zedivi::web {

/// What every request record starts with.
struct BuilderServiceUserToken {
  std::string UserToken;
  int Platform = 0;

  // The calls are chained, so what `field` returns must itself be callable.
  void Fields(auto& field) { field("userToken", UserToken)("platform", Platform); }
};

struct BuilderServiceUserTokenGuestId : BuilderServiceUserToken {
  std::string GuestId;

  // This hides the base's `Fields` rather than overriding it; without the explicit call below, the
  // token and the platform would be left out.
  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("guestId", GuestId);
  }
};

struct BuilderServiceSaveUserEmail : BuilderServiceUserToken {
  std::string email;

  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("email", email);
  }
};

struct BuilderServiceFrameId : BuilderServiceUserToken {
  int frameId = 0;

  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("frameId", frameId);
  }
};

struct UpdateUserNicknameRequest : BuilderServiceUserToken {
  std::string nickname;

  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("nickname", nickname);
  }
};

/// The answer of a call that only reports a status.
struct WebserviceStatusAnswer {
  std::string Status;

  void Fields(auto& field) { field("s", Status); }
};

}  // namespace zedivi::web
