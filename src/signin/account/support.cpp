/*
 * Takes the player out of the game for help: to the privacy policy, to the help pages, or to a
 * mail addressed to support. Each path looks up a localized text, makes an address of it and hands
 * that to `OpenUrlService`. The mail first gathers facts about player and device from the
 * settings, the preferences and the host, fills them into its body and escapes the result.
 */
#include "signin/account/support.h"

#include "engine/core/application.h"
#include "engine/io/culture.h"
#include "engine/io/preferences.h"
#include "engine/io/system_language.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/device.h"
#include "foundation/platform/version.h"
#include "foundation/session/persistent_data.h"
#include "foundation/streams/bindings.h"
#include "shell/open_url_service.h"
#include "signin/setting_keys.h"
#include "ui/buttons/base_buttons.h"

namespace zedivi::signin {
namespace {

using shell::OpenUrlService;

// Cuts the clock to whole seconds, then adds the offset that holds at that very moment, so summer
// time is respected. With an offset of two hours, 12:00:00.7 becomes 14:00:00, written in the
// style of `locale`.
std::string LocalDateAndTime(std::string_view locale) {
  const auto now = std::chrono::floor<std::chrono::seconds>(TheHost().WallClock());
  return FormatDate(now + TheHost().UtcOffset(now), "G", CultureOf(locale));
}

// Fixed words, whatever the player's language.
std::string InWords(bool value) { return value ? "True" : "False"; }

}  // namespace

void OpenPrivacyPolicy() { OpenUrlService::OpenUrl(Localize("PRIVACY_POLICY_URL")); }

// `SwitchMap` listens to the latest button alone: should the view hand out a new one, clicks on
// the old one no longer count.
void WebPrivacyPolicyController::InitializeController() {
  // The profile is built at its first opening: its button's clicks count from then on.
  currentPlayerProfileScript_->Confidentiality()
      .SwitchMap([](const Ref<ui::BaseButtonScale>& confidentiality) { return confidentiality->OnClickAsObservable(); })
      .Subscribe(*this, [](Unit) { OpenPrivacyPolicy(); });
}

void WebPrivacyPolicyInstaller::InstallBindings(Container& container) {
  BindController<WebPrivacyPolicyController>(container);
}

void SupportService::ShowFAQ() { OpenUrlService::OpenUrl(Localize("SUPPORT_FAQ_URL")); }

void SupportService::ShowFAQSection(const std::string& sectionId) {
  // A help button whose section the settings leave empty opens the help's front page, not a text that is missing.
  if (sectionId.empty()) return ShowFAQ();
  // The id becomes the end of a text key: "12" looks up "SUPPORT_FAQ_SECTION_12". A new section
  // therefore needs its text in the localization first.
  OpenUrlService::OpenUrl(Localize("SUPPORT_FAQ_SECTION_" + sectionId));
}

// Works byte by byte, so a UTF-8 letter becomes several escapes: "é b" gives "%c3%a9%20b". A space
// must be "%20", since a mail address does not read "+" as a space.
std::string MailToSupport::MyEscapeURL(std::string_view text) {
  std::string escaped;
  // Unsigned, because `std::isalnum` takes no negative values and a signed byte would spoil the
  // two hex digits.
  for (const unsigned char c : text) {
    const bool plain = c < 0x80 && (std::isalnum(c) || std::string_view("()*-._~").find(c) != text.npos);
    escaped += plain ? std::string(1, c) : fmt::format("%{:02x}", c);
  }
  return escaped;
}

void MailToSupport::SendMailToSupport() {
  const std::string uid = config->GetStringRaw(PersistentData::UidKey);
  const std::string deviceId = DeviceUniqueIdentifier();
  const std::string locale = GetLocale::GetDefaultLocale();
  // An empty device id is replaced by words, so the mail shows that it was missing. For the push
  // permission the mere presence of the player's key counts, not its value. `locale` serves both
  // the language's name and the form of the date.
  const std::string body =
      Localize("BURGER_MENU_MAIL_SUPPORT_BODY",
               {{"%USER_ID%", uid},
                {"%DEVICE_ID%", deviceId.empty() ? "Empty device id" : deviceId},
                {"%LOCALE%", std::string(SystemLanguageName(SystemLanguageOf(locale)))},
                {"%CHIP_BALANCE%", config->GetInt(PersistentData::NbChipsKey)},
                {"%FACEBOOK_USER%", InWords(config->GetBoolean(kFacebookUserKey))},
                {"%HAS_NOTIF_PUSH_ACCEPTED%", InWords(Prefs().Has(signin::kIOSPushPermissionValidatedPrefix + uid))},
                {"%DATE%", LocalDateAndTime(locale)},
                {"%PLATFORM%", "Android"},
                {"%VERSION%", ApplicationVersion()}});
  // Escaping comes after the placeholders are filled, so the values are covered too: a bare "&" in
  // one of them would cut the body short.
  OpenUrlService::OpenUrl("mailto:" + Localize("BURGER_MENU_MAIL_SUPPORT_TO") + "?subject=" +
                          MyEscapeURL(Localize("BURGER_MENU_MAIL_SUPPORT_SUBJECT")) + "&body=" + MyEscapeURL(body));
}

}  // namespace zedivi::signin
