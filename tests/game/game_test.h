#pragma once

#include "net/dispatcher_scripts.h"
#include "net/offline_messenger.h"
#include "support/engine_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/input_disabler.h"

namespace zedivi::game {

/// A server that says only what the test tells it to.
class ScriptedMessenger final : public net::OfflineMessengerSO {
 public:
  ScriptedMessenger() : OfflineMessengerSO("Scripted") {}

  void Connect() override { ++connects; }
  void Report(net::LocalMessageID id) { localMessagesToProcess.push_back(id); }

  int connects = 0;
  std::vector<std::string> requests;

 private:
  void GenerateResponse(const protocol::IToServerMessage& message) override { requests.push_back(message.ToString()); }
};

/// A scene with popups and a pumped messenger. The scenes 0 to 2 are empty ones.
class GameTest : public EngineTest {
 protected:
  void Build(const SceneBuilder& build) {
    LoadScene([&](Node& root) {
      root.Context().BindInstance(data);
      popups = ui::BuildPopups(root);
      inputDisabler = root.Add<ui::InputDisablerScript>();
      net::AddFor<net::MessengerPoolerScript>(root, messenger);
      build(root);
    });
    for (int index = 0; index < 3; ++index) {
      Scenes().Register(index, std::to_string(index), [this, index](Node&) { loaded = index; });
    }
  }

  void ClosePopup() {
    RunFor(1s);
    ASSERT_TRUE(popups->PopupOpen());
    popups->CloseCurrentPopup();
    RunFor(1s);
  }

  ScriptedMessenger messenger;
  PersistentData data;
  Ref<ui::PopupManager> popups;
  Ref<ui::InputDisablerScript> inputDisabler;
  /// The scene that has replaced the test's own.
  std::optional<int> loaded;
};

}  // namespace zedivi::game
