/*
 * Signs players in as guests, with a partner's token or with a quick token, and marks accounts for
 * deletion or takes that mark back. A sign-in route answers with a forced status if one is
 * waiting; otherwise its handler finds, links or creates an account in the shared World and lets
 * Admit write the answer. When a device that has an account presents a partner token linked to
 * another, Switch asks for the player's consent first. Statuses are flags, so one answer can carry
 * several.
 */
#include "standin/web/web_area.h"

namespace zedivi::standin {
namespace {

using enum signin::LoginStatusEnum;
using signin::LoginStatusEnum;
using Partner = signin::UserAccountLinkType;

Json Refusal(LoginStatusEnum why) { return Json::Object({{"ls", LoginKO | why}}); }

// Ors the partners' values together, so an account with two partners reports both, and 0 means
// that it has none.
int LinkTypes(const Account& account) {
  int types = 0;
  for (const auto& [partner, token] : account.partners) types |= static_cast<int>(partner);
  return types;
}

// Stored nowhere: SignInQuickly builds the same text again for each account and compares.
std::string AppleQuickToken(const Account& account) { return "quick-" + account.guestId; }

// The account's state is checked here, so every way of signing in to an existing account respects
// it. An account marked for deletion is refused but still gets its token.
Json Admit(World& world, const Account& account, LoginStatusEnum details = {}) {
  world.lastSignedIn = account.id;
  if (account.state == Account::State::Deactivated) return Refusal(AccountDeactivated);
  if (account.state == Account::State::ToBeDeleted) return Refusal(AccountToBeDeleted).Set("ut", account.token);
  Json answer = Json::Object(
      {{"ls", LoginOK | details}, {"lt", LinkTypes(account)}, {"ut", account.token}, {"gid", account.guestId}});
  if (HasAnyFlag(details, IsInstall)) answer.Set("ir", world.startUp.welcomePack);
  if (account.partners.contains(Partner::Apple)) answer.Set("ast", AppleQuickToken(account));
  return answer;
}

Json SignInAsGuest(World& world, const Json& body) {
  const std::string guestId = TextOf(body["guestId"]);
  if (const Account* known = world.FindByGuestId(guestId)) return Admit(world, *known);
  return Admit(world, world.SignUp(guestId), IsInstall);
}

/// Moves the device to an account other than its own, once the player has agreed. An account without a partner cannot
/// be reached again.
Json Switch(World& world, Account& local, const Account& wanted, const Json& body) {
  const bool lost = local.partners.empty();
  if (!body["confirmLogin"].ToBool().value_or(false)) {
    // Nothing has changed yet, and the empty token signs nobody in. The same call with
    // confirmLogin set to true carries out the switch.
    return Json::Object(
        {{"ls", lost ? AccountWillBeLost : AccountWillBeSwitched}, {"lt", LinkTypes(wanted)}, {"ut", ""}});
  }
  // Takes the device's guest id away from the abandoned account. One that has a partner keeps its
  // id, since it can still be reached through that partner.
  if (lost) local.guestId.clear();
  return Admit(world, wanted, lost ? AccountLost : AccountSwitched);
}

int IncentiveOf(const World& world, Partner partner) {
  return partner == Partner::Facebook ? world.startUp.incentiveReward
         : partner == Partner::Google ? world.startUp.googleIncentiveReward
                                      : world.startUp.appleIncentiveReward;
}

/// The name on the partner's profile: Apple's dialog sends it, the others' profiles are known by their token.
std::string PartnerName(Partner partner, const Json& body) {
  if (const std::string sent = TextOf(body["displayName"]); !sent.empty()) return sent;
  return partner == Partner::Google ? "Adèle" : partner == Partner::Facebook ? "Bastien" : "Apolline";
}

/// A partner's token stands for its account there; one that is empty or starts with "invalid" is refused.
Json SignInWith(Partner partner, std::string_view tokenKey, World& world, const Json& body) {
  const std::string token = TextOf(body[tokenKey]);
  if (token.empty() || token.starts_with("invalid")) return Refusal(InvalidPartnerToken);
  const std::string guestId = TextOf(body["guestId"]);
  Account* local = world.FindByGuestId(guestId);
  // A known token leads to its account without a new link or reward. Consent is needed only if the
  // guest id belongs to a different account.
  if (const Account* linked = world.FindByPartner(partner, token)) {
    return local && local != linked ? Switch(world, *local, *linked, body) : Admit(world, *linked);
  }
  // An account holds one token per partner. If the device's account already has another token of
  // this partner, a new account is made instead of overwriting the link.
  const bool signsUp = !local || local->partners.contains(partner);
  // The new account gets the guest id only if no account has it yet; otherwise it is signed up
  // with an empty one.
  Account& account = signsUp ? world.SignUp(local ? "" : guestId) : *local;
  account.partners[partner] = token;
  // An account without a name of its own takes the partner's, as the player's profile there gives it.
  if (account.nickname.empty()) account.nickname = PartnerName(partner, body);
  world.Credit(account, IncentiveOf(world, partner), "Account linked");
  return Admit(world, account, signsUp ? IsInstall | IsFirstPartnerLogin : IsFirstPartnerLogin);
}

Json SignInQuickly(World& world, const Json& body) {
  for (const auto& [id, account] : world.accounts) {
    const bool matches = AppleQuickToken(account) == TextOf(body["appleTaveloSignInToken"]);
    // The text alone is not enough: the account must also be linked to Apple.
    if (matches && account.partners.contains(Partner::Apple)) return Admit(world, account);
  }
  return Refusal(InvalidPartnerToken);
}

}  // namespace

void InstallSignInArea(StandIn& standIn) {
  World& world = standIn.Shared<World>();
  const auto route = [&](std::string name, Function<Json(World&, const Json&)> signIn) {
    // The handler outlives this function, so it keeps its own copy of signIn and refers only to
    // the shared World.
    standIn.OnCall(std::move(name), [&world, signIn](const Call& call) {
      // Forced statuses are used up one per call, on whichever route comes next. The real handler
      // is then skipped, so no account is created or linked.
      if (world.forcedSignIns.empty()) return Reply::OfJson(signIn(world, call.json));
      const Json answer = Json::Object({{"ls", world.forcedSignIns.front()}});
      world.forcedSignIns.erase(world.forcedSignIns.begin());
      return Reply::OfJson(answer);
    });
  };
  route("Login/Guest", SignInAsGuest);
  route("Login/Facebook", std::bind_front(SignInWith, Partner::Facebook, "facebookToken"));
  route("Login/Google", std::bind_front(SignInWith, Partner::Google, "googleToken"));
  route("Login/Apple", std::bind_front(SignInWith, Partner::Apple, "appleToken"));
  route("Login/AppleQuick", SignInQuickly);
  route("Security/AppleLogin", [](World&, const Json&) { return Refusal(InvalidPartnerToken); });

  OnPlayerCall(standIn, "Login/DeleteAccount", [](Account& me, const Json&) {
    // Only marks the account, which stays in the World so that the call below can restore it.
    me.state = Account::State::ToBeDeleted;
    return Status(true);
  });
  OnPlayerCall(standIn, "Login/ReactivateDeletedAccount", [](Account& me, const Json&) {
    // A deactivated account cannot be brought back this way.
    if (me.state != Account::State::ToBeDeleted) return Status(false);
    me.state = Account::State::Active;
    return Status(true);
  });
  for (const char* name : {"Security/SaveUserEmail", "Push/RegisterDevice", "Push/RegisterFirebaseDevice"}) {
    OnPlayerCall(standIn, name, [](Account&, const Json&) { return Status(true); });
  }
}

}  // namespace zedivi::standin
