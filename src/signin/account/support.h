#pragma once

#include <string>

#include "engine/rx/observable.h"
#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/lobby_contracts.h"

// Help that lies outside the game. Every address is a text, so each language has its own.

namespace zedivi::inline engine {
class Container;
}
namespace zedivi::ui {
class BaseButtonScale;
}

namespace zedivi::signin {

/// In the browser, in the player's current language, looked up at each call.
void OpenPrivacyPolicy();

/// The player's own profile as the privacy policy sees it, which the profile answers. Its view is built at its first
/// opening.
struct IPlayerCurrentProfile {
  virtual ~IPlayerCurrentProfile() = default;
  /// The view's privacy button once the view is built, and at once to those who ask later.
  virtual Observable<Ref<ui::BaseButtonScale>> Confidentiality() const = 0;
};

/// Opens the privacy policy at each click of the own profile's privacy button.
class WebPrivacyPolicyController final : public AbstractController {
  void InitializeController() override;

  Inject<IPlayerCurrentProfile> currentPlayerProfileScript_;
};

/// Installed by the scene whose own profile has the privacy button.
struct WebPrivacyPolicyInstaller {
  static void InstallBindings(Container& container);
};

class SupportService final : public Component, public Implements<IHelpSections> {
 public:
  void ShowFAQ();
  void ShowFAQSection(const std::string& sectionId) override;
  void ShowSingleFAQ(const std::string& publishId) { ShowFAQSection(publishId); }
  void ShowFAQOrConversation() { ShowFAQ(); }
  void StartFlowShowFAQOrConversation() { ShowFAQ(); }
  void StartFlowOpenHelpDeskFAQ() { ShowFAQ(); }
};

class MailToSupport final : public Component {
 public:
  static std::string MyEscapeURL(std::string_view text);

  /// Opens a mail that already says who the player is, and on what device.
  void SendMailToSupport();

  AbstractConfigAsset* config = &MainConfig();
};

}  // namespace zedivi::signin
