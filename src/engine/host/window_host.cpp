#include "engine/host/window_host.h"

#include <SDL.h>
#include <malloc.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>
#include <thread>

#include "engine/canvas/draw/painter.h"
#include "engine/canvas/input/input.h"
#include "engine/canvas/screen.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/run_settings.h"
#include "engine/host/device_speaker.h"
#include "engine/io/text.h"

namespace zedivi::inline engine {
namespace {

using Kind = InputEvent::Kind;

/// However low the frame rate, input is answered this soon.
constexpr Seconds kResponsiveFrame{1.0 / 60};
/// Longer waits are for an event only.
constexpr std::chrono::hours kLongestWait{24};
constexpr int kLargeBlock = 128 << 10;
/// A rest at least this long after a frame that drew, or this period of frames, gives the heap's free pages back to the
/// system: the C library's walk of its free lists takes about a tenth of a millisecond, a fraction of a frame's own.
constexpr Seconds kTrimmingRest{0.25};
constexpr Seconds kTrimmingPeriod{1.0};

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

[[noreturn]] void FailToOpen(const std::string& reason) { throw std::runtime_error("cannot open a window: " + reason); }

Key KeyOf(const SDL_Keysym& key) {
  const bool command = key.mod & (KMOD_CTRL | KMOD_GUI);
  switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_c: return command ? Key::Copy : Key::Other;
    case SDLK_v: return command ? Key::Paste : Key::Other;
    default: return Key::Other;
  }
}

}  // namespace

HostSettings DesktopSettings(std::string_view folderName) {
  std::filesystem::path data = Environment("XDG_DATA_HOME");
  if (!data.is_absolute()) data = std::filesystem::path(Environment("HOME")) / ".local" / "share";
  std::random_device entropy;
  HostSettings settings{data / folderName, DefaultAssetFolder()};
  settings.seed = uint64_t{entropy()} << 32 | entropy();
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = Environment(name);
    if (locale.empty()) continue;
    if (locale.find('_') != locale.npos) settings.locale = locale.substr(0, locale.find_first_of(".@"));
    break;
  }
  return settings;
}

bool MayOpenUrl(std::string_view url) {
  const std::string lower = ToLower(url);
  const bool known = std::ranges::any_of(std::array{"http://", "https://", "mailto:", "market://"},
                                         [&](const char* scheme) { return lower.starts_with(scheme); });
  return known && std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

WindowHost::WindowHost(HostSettings settings, const std::string& title)
    : Host(std::move(settings)),
      // The sound devices are left open for the system to close with the process (see `LeaveToTheSystem`).
      library_([] { SDL_QuitSubSystem(SDL_WasInit(0) & ~SDL_INIT_AUDIO); }),
      window_(nullptr, SDL_DestroyWindow) {
  // Decoded pictures go back to the system when freed, in place of leaving holes in the heap.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
  // The game draws its own pixels, so the window's are the system's plain ones, with no graphics driver behind them.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());
  // With no display SDL falls back on a driver that shows nothing.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && driver != Environment("SDL_VIDEODRIVER")) {
    FailToOpen("there is no display");
  }

  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window_) FailToOpen(SDL_GetError());
  renderer_ = std::make_unique<Renderer>();
  speaker_ = MakeDeviceSpeaker();
  SDL_SetWindowMinimumSize(window_.get(), 480, 270);
  SDL_ShowWindow(window_.get());
  SDL_StopTextInput();
  SDL_EventState(SDL_DROPTEXT, SDL_ENABLE);
  wakeEvent_ = SDL_RegisterEvents(1);
}

WindowHost::~WindowHost() { LeaveToTheSystem(std::move(speaker_)); }

void WindowHost::Run(Application& application, const Action& start) {
  TheInput();
  FitScreen();
  start();
  bool painted = false;
  const Subscription drawing = OnPhase(Phase::Draw, [&] {
    if (!application.IsPaused()) painted = Paint();
  });
  Seconds rest{};
  // Whether a frame was drawn since the heap last gave its free pages back, and when that was.
  bool drawnSinceTrim = false;
  Seconds trimmed = Now();
  for (Seconds frame = Now(); !application.QuitRequested();) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, application);
    const bool running = application.IsFocused() || TheRunSettings().runInBackground;
    painted = false;
    if (running) application.RunFrame(rest);
    drawnSinceTrim |= painted;
    rest = {};
    // A frame that drew is followed by one more, for what looks at the frame before; pictures that are decoded in
    // the background are shown as they come.
    const bool busy = painted || renderer_->Textures().IsPreparing();
    const Seconds due = !running ? Seconds(std::numeric_limits<double>::infinity())
                        : busy   ? Seconds{}
                                 : application.NextWork() - RealTime();
    const int frameRate = application.targetFrameRate;
    const Seconds period = frameRate > 0 ? Seconds(1.0 / frameRate) : kResponsiveFrame;
    const Seconds untilFrame = std::max(Seconds{}, frame + period - Now());
    // What a scene's build and its frames free stays in the heap's free lists, resident, until it is asked for again:
    // the heap gives those pages back to the system when a screen rests after the frames that it drew, and every
    // second while it draws. Blocks in use and those that each thread keeps for its next requests stay where they are.
    if (drawnSinceTrim && (due - untilFrame >= kTrimmingRest || frame - trimmed >= kTrimmingPeriod)) {
      malloc_trim(0);
      drawnSinceTrim = false;
      trimmed = frame;
    }
    if (due <= untilFrame && period <= kResponsiveFrame) {
      frame = WaitForFrame(frame, period);
      continue;
    }
    // A screen at rest holds nothing for drawing; the frames in a row before it used the same memory again.
    if (due > untilFrame) renderer_->Release();
    // However low the frame rate, input is answered at once.
    const Seconds waited = Now();
    WaitForEvent(std::max(due, untilFrame), application);
    frame = Now();
    if (due > untilFrame) rest = frame - waited;
  }
}

bool WindowHost::Paint() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface) {
    // Lost, as while the window changes size: it is asked for again on the next frame.
    if (!surfaceLost_) LogWarning("The window has no pixels to draw into: {}", SDL_GetError());
    surfaceLost_ = true;
    RequestRedraw();
    return false;
  }
  surfaceLost_ = false;
  const uint32_t format = surface->format->format;
  const bool direct =
      (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) && !SDL_MUSTLOCK(surface);
  renderer_->DrawInto(
      direct ? PixelTarget{static_cast<uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4}
             : PixelTarget{});
  if (!Painter(*renderer_).PaintIfStale()) return false;
  const PixelTarget& picture = renderer_->Picture();
  if (picture.pixels != surface->pixels) {
    // Another format, or a size that the window has not caught up with: what both share is copied.
    if (SDL_LockSurface(surface) != 0) return false;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_ConvertPixels(std::min(picture.width, surface->w), std::min(picture.height, surface->h),
                      SDL_PIXELFORMAT_ARGB8888, picture.pixels, static_cast<int>(picture.pitch * 4), format,
                      surface->pixels, surface->pitch);
    SDL_UnlockSurface(surface);
  }
  if (SDL_UpdateWindowSurface(window_.get()) != 0) RequestRedraw();
  return true;
}

Seconds WindowHost::WaitForFrame(Seconds last, Seconds period) {
  if (Now() >= last + period) return Now();
  std::this_thread::sleep_for(last + period - Now());
  return last + period;
}

void WindowHost::WaitForEvent(Seconds longest, Application& application) {
  if (longest <= Seconds{}) return;
  SDL_Event event;
  const bool arrived = longest >= Seconds(kLongestWait)
                           ? SDL_WaitEvent(&event)
                           : SDL_WaitEventTimeout(&event, std::max(1, static_cast<int>(std::ceil(longest / 1ms))));
  if (arrived) Handle(event, application);
}

void WindowHost::FitScreen() {
  PictureSize pixels;
  int points = 1;
  SDL_GetWindowSizeInPixels(window_.get(), &pixels.width, &pixels.height);
  SDL_GetWindowSize(window_.get(), &points, nullptr);
  pixelsPerPoint_ = static_cast<float>(pixels.width) / std::max(1, points);
  TheScreen().Resize(pixels);
}

// SDL reports the first finger as the mouse too, which is all that the game needs of touch.
void WindowHost::Handle(const SDL_Event& event, Application& application) {
  if (event.type == wakeEvent_) return;
  Input& input = TheInput();
  const auto at = [this](int x, int y) { return TheScreen().ToCanvas(Vec2{x + 0.5f, y + 0.5f} * pixelsPerPoint_); };
  switch (event.type) {
    case SDL_QUIT: return application.Quit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event, application);
    case SDL_MOUSEMOTION: return input.Push({Kind::Move, at(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      input.Push({event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, at(event.button.x, event.button.y)});
      if (event.button.state == SDL_RELEASED && event.button.which == SDL_TOUCH_MOUSEID) input.Push({Kind::Leave});
      return;
    case SDL_MOUSEWHEEL:
      return input.Push(
          {Kind::Wheel, at(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_KEYDOWN: {
      const Key key = KeyOf(event.key.keysym);
      if (!event.key.repeat || (key != Key::Back && key != Key::Enter)) input.Push({.kind = Kind::Key, .key = key});
      return;
    }
    case SDL_TEXTINPUT: return input.Push({.kind = Kind::Text, .text = event.text.text});
    case SDL_DROPTEXT:
    case SDL_DROPFILE: {
      // Where the system hands a link to a running program, this is how it arrives.
      const std::string dropped = Trim(event.drop.file);
      SDL_free(event.drop.file);
      if (dropped.find("://") != dropped.npos) application.linkOpened.Invoke(dropped);
      return;
    }
  }
}

void WindowHost::HandleWindowEvent(int kind, Application& application) {
  switch (kind) {
    // The game's one window: closing it ends the game, whatever SDL counts as its last window.
    case SDL_WINDOWEVENT_CLOSE: return application.Quit();
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return FitScreen();
    case SDL_WINDOWEVENT_EXPOSED: return RequestRedraw();
    case SDL_WINDOWEVENT_FOCUS_GAINED: return application.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return application.SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED: return application.SetPaused(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: application.SetPaused(false); return RequestRedraw();
    case SDL_WINDOWEVENT_LEAVE:
      if (!(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK)) TheInput().Push({Kind::Leave});
      return;
  }
}

void WindowHost::Wake() {
  SDL_Event event{};
  event.type = wakeEvent_;
  SDL_PushEvent(&event);
}

void WindowHost::SetIcon(const Bitmap& icon) { SDL_SetWindowIcon(window_.get(), SurfaceOver(icon).get()); }

void WindowHost::OpenUrl(const std::string& url) {
  if (!MayOpenUrl(url)) return LogWarning("Refused to open an address that is no web page, mail or store link");
  if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open the address: {}", SDL_GetError());
}

std::string WindowHost::Clipboard() const {
  const SdlOwner<char> text(SDL_GetClipboardText(), [](char* owned) { SDL_free(owned); });
  return text ? text.get() : "";
}

void WindowHost::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void WindowHost::SetTyping(bool typing) { typing ? SDL_StartTextInput() : SDL_StopTextInput(); }

void WindowHost::KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

bool WindowHost::ScreenKeptAwake() const { return !SDL_IsScreenSaverEnabled(); }

}  // namespace zedivi::inline engine
