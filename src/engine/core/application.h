#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/frame.h"
#include "engine/core/global.h"
#include "engine/core/host.h"

namespace zedivi::inline engine {

/// The frame loop and all process-wide state. There is one at a time; when it ends, so does every `Global`.
class Application {
 public:
  explicit Application(Host& host);
  Application(const Application&) = delete;
  ~Application();

  /// Throws when there is none.
  static Application& Current();
  static bool Exists();

  Host& GetHost() const { return host_; }
  /// `rest` is how long the host waited on purpose, because nothing had work: game time steps over it whole, and the
  /// fixed steps that fell in it are not caught up.
  void RunFrame(Seconds rest = {});
  /// For the host, once a frame has run: when the next one has work, in real time. That is the moment of the frame,
  /// when anything is posted or moves from frame to frame; the earliest timer's; or never, an infinite moment.
  Seconds NextWork() const;

  /// Asks the host to end the application after this frame.
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Told by the host.
  void SetFocused(bool focused);
  void SetPaused(bool paused);
  bool IsFocused() const { return focused_; }
  bool IsPaused() const { return paused_; }

  Event<bool> focusChanged;
  Event<bool> pauseChanged;
  /// A link opened while the application runs.
  Event<std::string> linkOpened;
  /// Raised as the application ends, while everything still exists.
  Event<> quitting;
  /// Raised next: the scenes end, and the globals are still there.
  Event<> closing;

  /// The link that launched the application, if any.
  std::string launchLink;
  int targetFrameRate = 60;

 private:
  Host& host_;
  bool focused_ = true;
  bool paused_ = false;
  bool quitRequested_ = false;
};

inline Host& TheHost() { return Application::Current().GetHost(); }

}  // namespace zedivi::inline engine
