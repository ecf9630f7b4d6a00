/*
 * Assembles the lobby's sign-in around an animator graph whose states are its steps. Most of the
 * code hangs behaviours, messages and handlers on those states, so that entering one makes
 * `LoginManager` act or a check fire the trigger that picks the road. `BuildSignIn` creates the
 * manager, gives it the graph and then calls the wiring helpers, while `InstallSignIn` binds the
 * partner services at project level. States, triggers and messages are matched by plain strings,
 * so a rename here must be made in the graph or the receiving component too.
 */
#include "signin/sign_in.h"

#include "animbind/sign_in_flow.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/scene/scenes.h"
#include "foundation/animator/setting_behaviours.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "foundation/streams/bindings.h"
#include "progression/events/event_screens.h"
#include "sdk/kits.h"
#include "signin/account/delete_account.h"
#include "signin/account/support.h"
#include "signin/active_logins.h"
#include "signin/change_login_controller.h"
#include "signin/facebook/facebook_scripts.h"
#include "signin/facebook/facebook_status.h"
#include "signin/facebook/facebook_wrapper.h"
#include "signin/facebook/social_answers.h"
#include "signin/facebook/try_login_behaviour.h"
#include "signin/last_player.h"
#include "signin/login_analytics.h"
#include "signin/login_streams.h"
#include "signin/partner_credentials.h"
#include "signin/partners/apple.h"
#include "signin/partners/google_wrapper.h"
#include "web/collaborators.h"

namespace zedivi::signin {
namespace {

/// What the services below the sign-in may know of the partners.
class PartnerAccess final : public Implements<IPartnerCredentials> {
  // Each getter asks its wrapper at the time of the call, so a later sign-in or logout is seen.
  // With no Facebook token the answer is an empty string, not a missing value.
  std::string FacebookAccessToken() const override {
    return facebook_->CurrentFacebookStatus().AccessToken.value_or("");
  }
  std::string GoogleToken() const override { return google_->GetGoogleToken(); }
  signin::AppleAuthenticationData GetAppleAuthData() const override { return gameCenter_->GetAppleAuthData(); }

  Inject<FacebookWrapperAPI> facebook_;
  Inject<GoogleWrapperAPI> google_;
  Inject<GameCenterAuthentication> gameCenter_;
};

/// The partner's name when this device cannot sign in with it.
std::optional<std::string> AbsentPartner(LoginType route) {
  if (route == LoginType::Facebook && !sdk::Kit<sdk::IFacebook>().IsAvailable()) return "Facebook";
  if (route == LoginType::Google && !sdk::Kit<sdk::IGoogleSignInPlugin>().IsAvailable()) return "Google";
  if (route == LoginType::AppleSignIn && !sdk::Kit<sdk::IAppleSignIn>().IsAvailable()) return "Apple";
  // Game Center is judged by its local player: without one, the route counts as absent.
  if (route == LoginType::AppleGameCenter && !sdk::Kit<sdk::IGameCenter>().LocalPlayer()) return "Game Center";
  // Guest ends here too, so an empty result means that there is no absent partner to name, not
  // that a partner is ready.
  return std::nullopt;
}

// The notice's own text is left empty and the description goes to `UpText2`. `UpText1` stays free
// for the caller, as for the chips amount of the Facebook incentive.
ui::PopupConfig& AddIncentive(Node& node, const char* titleKey) {
  auto& popup = ui::AddNotice(node, titleKey, "", {.sizeImage = {180, 136}, .type = ui::TypePopup::Transaction});
  popup.UpText2 = "LOGIN_INCENTIVE_DESC";
  popup.ImgPopup = LoadSprite("chips/pile_2");
  return popup;
}

// Each call adds a behaviour of its own, so a state can send several messages. `parameters` stays
// an empty `std::any` for a message without an argument.
void Send(Animator& flow, const char* state, std::string message, std::any parameters = {}) {
  auto& behaviour = AddOnEnter<ComponentMessageBehaviour>(flow, state);
  behaviour.message = std::move(message);
  behaviour.parameters = std::move(parameters);
}

/// The states that decide which road to take.
void WireChoice(LoginManager& manager, animbind::SignInFlowDispatcher& events) {
  Animator& flow = *manager.animator;
  events.OnBaseLayerCheckAlreadyDoneEnter.Connect(manager, [&manager] {
    // Read on each entry to the state, not while wiring, so the value is the current one when the
    // graph asks.
    const bool over = manager.GetNode().Context().Resolve<PersistentData>().LoginOver;
    over ? manager.flow->TrueSet() : manager.flow->FalseSet();
  });

  auto& connection = AddOnEnter<CheckConditionInConfigBehaviour>(flow, "CheckConnection");
  connection.configKey = kConnectionAvailableKey;
  WireToTrigger(connection.configTrue, flow, "CheckConnection", "True");
  WireToTrigger(connection.configFalse, flow, "CheckConnection", "False");

  // Only the presence of the key is tested here, and its value is read in `ReadKind`. That is why
  // `ForgetKind` deletes the key: a neutral value written in its place would still count as
  // stored.
  auto& stored = AddOnEnter<CheckHasPlayerPrefsBehaviour>(flow, "CheckStoredKind");
  stored.playerPrefKey = LoginTypePrefHelper::kKey;
  WireToTrigger(stored.configTrue, flow, "CheckStoredKind", "True");
  WireToTrigger(stored.configFalse, flow, "CheckStoredKind", "False");

  auto& read = AddOnEnter<SetAnimatorFromPlayerPrefsBehaviour>(flow, "ReadKind");
  // One string names both the preference and the animator's parameter. `ReadKind` copies the first
  // to the second and `StoreKind` goes the other way, both as an int, so the two must keep the
  // same key and type.
  read.playerPrefKey = read.animatorParameterKey = LoginTypePrefHelper::kKey;
  read.intType = true;
  auto& write = AddOnEnter<SetPlayerPrefsParameterValueBehaviour>(flow, "StoreKind");
  write.playerPrefKey = write.parameterName = LoginTypePrefHelper::kKey;
  write.intType = true;
  AddOnEnter<DeletePlayerPrefsBehaviour>(flow, "ForgetKind").playerPrefKey = LoginTypePrefHelper::kKey;
}

void WireOperations(Animator& flow) {
  // Pairs of a state and the message sent on entering it. A state may appear several times, and
  // its messages are added in the order of the rows: `Online` gets `ShowLoading`, then
  // `ActivateOnlineLobby`.
  static constexpr std::pair<const char*, const char*> kCalls[] = {
      {"AlreadyDone", "LoginOver"},
      {"Choice", "HideLoading"},
      {"Choice", "ShowCanvasLogin"},
      {"Route", "ShowLoading"},
      {"Guest", "SendDeviceToken"},
      {"Facebook", "SendFacebookAndDeviceToken"},
      {"GameCenter", "AppleLogin"},
      {"Google", "GoogleLogin"},
      {"GoogleAgain", "SendGoogleToken"},
      {"Apple", "AppleSignIn"},
      {"AskToSwitch", "HideLoading"},
      {"AskToSwitch", "ShowLoginChangeAccountConfirmationPopup"},
      {"Failed", "HideLoading"},
      {"Deactivated", "HideLoading"},
      {"AwaitingDeletion", "HideLoading"},
      {"AwaitingDeletion", "ShowReactivateDeletedAccountPopup"},
      {"SignedIn", "InformUIDReceivedMessage"},
      {"Welcome", "HideLoading"},
      {"Welcome", "ShowFirstConnectionPopup"},
      {"FacebookIncentive", "ShowFacebookIncentivePopup"},
      {"GoogleIncentive", "ShowGoogleIncentivePopup"},
      {"AppleIncentive", "ShowAppleIncentivePopup"},
      {"Online", "ShowLoading"},
      {"Online", "ActivateOnlineLobby"},
      {"Offline", "ActivateOfflineLobby"},
      {"End", "AtLoginEndMessage"},
  };
  for (const auto& [state, operation] : kCalls) Send(flow, state, operation);
}

void WireFacebook(Animator& flow, animbind::SignInFlowDispatcher& events, FacebookWrapperAPI& facebook) {
  auto& logIn = AddOnEnter<TryLoginWithFacebookBehaviour>(flow, "FacebookSession");
  logIn.wrapperAPI = facebook;
  // The behaviour reports its result by a trigger's name, so the graph needs both `Next` and
  // `False` on the way out of this state.
  logIn.successTriggerName = "Next";
  logIn.failureTriggerName = "False";
  // A session left open would make a Facebook user of whoever signs in next.
  events.OnBaseLayerForgetKindEnter.Connect(facebook, [&facebook] {
    if (facebook.CurrentFacebookStatus().IsLoggedIn) facebook.FBLogout();
  });
}

// Needs `manager.animator` and `manager.config` to be set, as both are dereferenced during the
// wiring.
void WirePopups(LoginManager& manager, ui::IPopupManager& popups) {
  Node& node = manager.GetNode();
  Animator& flow = *manager.animator;
  manager.popupEvent.Connect(manager, [&popups](ui::PopupConfig& popup) { popups.ShowPopup(popup); });
  manager.popupFacebookIncentive = AddIncentive(node, "LOGIN_INCENTIVE_FACEBOOK_TITLE");
  // The amount is read once, during the wiring; nothing here refreshes it if the configuration
  // changes later.
  manager.popupFacebookIncentive->UpText1 = LocalizeNumber(manager.config->GetInt(kFBIncentiveChipsAmountKey));
  manager.popupGoogleIncentive = AddIncentive(node, "LOGIN_INCENTIVE_GOOGLE_TITLE");
  manager.popupAppleIncentive = AddIncentive(node, "LOGIN_INCENTIVE_APPLE_TITLE");

  auto& knowMore = ui::AddNotice(node, "LOGIN_KNOW_MORE", "LOGIN_KNOW_MORE_DESC");
  // `popups` and `knowMore` are references, so the capture reaches the objects themselves and
  // outlasts this function. A popup held here by value would be gone by the time the event is
  // raised.
  manager.ShowKnowMorePopup.Connect(manager, [&] { popups.ShowPopup(knowMore); });

  using Popup = Ref<ui::PopupConfig>;
  // The config is wrapped in a `Ref` because `std::any` stores a decayed copy of what it is given:
  // the bare config would be copied, and a receiver must ask for exactly the stored type.
  Send(flow, "WarnOnce", "ShowPopup",
       Popup(ui::AddNotice(node, "LOGIN_RISKY_UPDATE_TITLE", "LOGIN_RISKY_UPDATE_DESC")));
  Send(flow, "Deactivated", "ShowPopup",
       Popup(ui::AddNotice(node, "LOGIN_DEACTIVATED_TITLE", "LOGIN_DEACTIVATED_DESC", ui::TypePopup::Error)));

  manager.popupAccountKept = ui::AddNotice(node, "LOGIN_SETTINGS_UNREAD_TITLE", "LOGIN_SETTINGS_UNREAD_KEPT_DESC");
  manager.popupNoNewGuest =
      ui::AddNotice(node, "LOGIN_SETTINGS_UNREAD_TITLE", "LOGIN_SETTINGS_UNREAD_NO_GUEST_DESC", ui::TypePopup::Error);

  auto& failed = ui::AddNotice(node, "LOGIN_FAILED_TITLE", "LOGIN_FAILED_DESC", ui::TypePopup::Error);
  auto& absent = ui::AddNotice(node, "LOGIN_UNAVAILABLE_TITLE", "LOGIN_UNAVAILABLE_DESC");
  // Picks one of three notices. The Google route on a device without Google shows `absent` with
  // "Google" filled in; the guest route with its id lost shows `popupNoNewGuest`; other failures
  // show `failed`.
  flow.OnEnter("Failed", manager, [&] {
    const auto partner = AbsentPartner(manager.Route());
    // One notice serves all the partners, so the name is set again at each failure, before it is
    // shown.
    if (partner) absent.SetKeyValueToReplace({{"%PARTNER_NAME%", *partner}});
    const bool guestClosed = manager.GuestIdLost() && manager.Route() == LoginType::Guest;
    manager.ShowPopup(partner ? absent : guestClosed ? *manager.popupNoNewGuest : failed);
  });
}

// Keeps a copy of the last player for offline use: the online states write it and `Offline` reads
// it back.
void AddLastPlayer(Node& node, Animator& flow) {
  auto& info = node.Add<LastPlayerInfoToPrefsScript>();
  auto& avatar = node.Add<LastPlayerAvatarToPersistentDataScript>();
  node.Context().BindInstance(info);
  node.Context().BindInstance(avatar);
  flow.OnEnter("Offline", info, [&info] { info.RetrievePlayerInfoInOfflineMode(); });
  flow.OnEnter("Offline", avatar, [&avatar] { avatar.RetrievePlayerAvatarInOfflineMode(); });
  // `AlreadyDone` saves as well, so a return to the lobby with the sign-in already over also
  // refreshes the copy.
  for (const char* state : {"Online", "AlreadyDone"}) {
    flow.OnEnter(state, info, [&info] { info.SaveLastPlayerInfoInOnlineMode(); });
    flow.OnEnter(state, avatar, [&avatar] { avatar.SaveLastPlayerAvatarInOnlineMode(); });
  }
}

}  // namespace

// Binds into the context of the given node and needs no `LoginManager`, so it can serve a scene
// that has no sign-in flow.
void AddAccountServices(Node& node, ui::IPopupManager& popups) {
  auto& facebook = Global<FacebookWrapperAPI>();
  Container& context = node.Context();
  const DeleteAccountInstaller deletion(node);
  deletion.InstallBindings(context);

  context.BindInstance(node.Add<SupportService>());
  context.BindInstance(node.Add<MailToSupport>());

  auto& friends = node.Add<CheckFacebookFriendsPermissionScript>();
  friends.fapi = facebook;
  friends.popupManager = popups;
  friends.popupModalConfig = ui::AddQuestion(node, "FACEBOOK_FRIENDS_PERMISSION_QUESTION", "COMMON_NO", "COMMON_YES");
  friends.onEnableCheck = false;
  context.BindInstance(friends);
  // The own profile's invitation to the game.
  context.BindInstance(node.Add<ShareApplicationOnFacebookScript>());
  // What the social feature deletes from the social network.
  context.Bind<SocialAppRequests>().As<social::ISocialAppRequests>();
}

void InstallSignIn(Node& projectRoot) {
  Container& project = projectRoot.Context();
  auto& facebook = Global<FacebookWrapperAPI>();
  project.Bind<GameCenterAuthentication>();
  project.Bind<AppleSigninInfoAsset>();
  // Bound by its interface alone: the class is local to this file, and its users should depend on
  // `IPartnerCredentials`.
  project.Bind<PartnerAccess>().WithoutSelf();
  ActiveLoginsInstaller::InstallBindings(project);
  projectRoot.AddChild("ActivateApplication").Add<ActivateApplicationScript>()._facebookWrapper = facebook;
}

SignIn BuildSignIn(Node& parent, ui::IPopupManager& popups) {
  Container& context = parent.Context();
  Node& node = parent.AddChild("SignIn");
  auto& manager = node.Add<LoginManager>();
  context.BindInstance(manager);
  const auto animated = animbind::AddAnimator<animbind::SignInFlow>(node);
  // `flow` and `animator` must be set before the wiring below, which dereferences the animator at
  // once and uses the receiver in its handlers.
  manager.flow = animated.receiver;
  manager.animator = manager.flow->animator;
  Animator& flow = *manager.animator;
  auto& facebook = Global<FacebookWrapperAPI>();
  WireChoice(manager, *animated.events);
  WireOperations(flow);
  WireFacebook(flow, *animated.events, facebook);
  WirePopups(manager, popups);
  AddLastPlayer(node, flow);
  auto& analytics = node.Add<RegisterUIdAndSendLoginEventScript>();
  // Hung on `Online` and not on `AlreadyDone`, so coming back with the sign-in over registers no
  // second login here.
  flow.OnEnter("Online", analytics, [&analytics] { analytics.RegisterUIdAndSendLoginEvent(); });
  AddAccountServices(node, popups);

  // The values follow the order of the members of `SignIn`. The first two pairs of canvas and
  // builder have the same types, so swapping them would still compile and show the wrong screen.
  // The builders run later and hold the manager by reference, so it must still be alive at each
  // first showing.
  return {manager,
          AddPartnerLoginCanvas(parent),
          [&manager](Node& canvas) { BuildPartnerLogin(canvas, manager); },
          AddFirstLoginCanvas(parent),
          [](Node& canvas) { BuildFirstLogin(canvas); },
          AddSwitchAccountCanvas(parent),
          [&manager](Node& canvas) -> CanvasLoginConfirmSwitchAccountScript& {
            // The explicit return type keeps the script a reference, which the navigation needs to
            // listen to its `answered`; a deduced type would ask for a copy.
            return BuildSwitchAccountConfirmation(canvas, manager);
          }};
}

}  // namespace zedivi::signin
