#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/sdl_support.h"
#include "engine/core/host.h"
#include "engine/core/lifetime.h"

struct SDL_Window;
union SDL_Event;

namespace zedivi::inline engine {

class Application;
class Renderer;

/// The settings of a run on this machine: the user's data folder and locale, and a fresh seed.
HostSettings DesktopSettings(std::string_view folderName);

/// Only web pages, mail and the store are handed to the system.
bool MayOpenUrl(std::string_view url);

/// A real window, with the machine's clock, mouse, touch screen, keyboard and sound.
class WindowHost final : public Host {
 public:
  /// Throws, with a message for the player, when no window can be opened.
  WindowHost(HostSettings settings, const std::string& title);
  ~WindowHost() override;

  /// Calls `start`, then runs frames until the window is closed or the application quits.
  void Run(Application& application, const Action& start);

  void SetIcon(const Bitmap& icon);

  void Wake() override;
  void OpenUrl(const std::string& url) override;
  Speaker& GetSpeaker() override { return *speaker_; }
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  void SetTyping(bool typing) override;
  void KeepScreenAwake(bool awake) override;
  bool ScreenKeptAwake() const override;

 private:
  void Handle(const SDL_Event& event, Application& application);
  void HandleWindowEvent(int kind, Application& application);
  void FitScreen();
  /// Draws into the window's pixels and shows them, if something visible changed; true if it did.
  bool Paint();
  Seconds WaitForFrame(Seconds last, Seconds period);
  /// Until an event comes, which it handles, or that much time has passed.
  void WaitForEvent(Seconds longest, Application& application);

  Subscription library_;
  SdlOwner<SDL_Window> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Speaker> speaker_;
  /// Above 1 on a dense display, whose pointer is not reported in pixels.
  float pixelsPerPoint_ = 1;
  /// The window's pixels could not be had, which was logged.
  bool surfaceLost_ = false;
  /// Pushed by other threads.
  uint32_t wakeEvent_ = 0;
};

}  // namespace zedivi::inline engine
