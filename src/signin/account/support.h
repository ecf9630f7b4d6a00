#pragma once

#include <string>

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

/// Opens the privacy policy in the browser, in the player's current language, at each click of the privacy button of
/// the view whose context installs it: the player's own profile, and the sign-in screen.
class WebPrivacyPolicyController final : public AbstractController {
 public:
  /// The id under which that view binds its button.
  static constexpr char kButtonId[] = "Confidentiality";

 private:
  void InitializeController() override;

  Inject<ui::BaseButtonScale> confidentiality_{kButtonId};
};

/// Installed by the view that holds the privacy button, once the button is bound.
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
