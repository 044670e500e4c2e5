#include "platform/window/window.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/paste_keys.h"
#include "platform/sdl/sdl_library.h"
#include "platform/window/window_desktop.h"
#include "platform/window/window_keys.h"
#include "platform/yes_no_box.h"
#include "text/cp437.h"

namespace platform {

namespace {

using window::BlinkPhase;
using window::pictureHeight;
using window::pictureWidth;

// Events are looked at this often while the program computes without waiting.
constexpr Uint64 stopCheckMilliseconds = 10;

void discardLogMessage(void*, int, SDL_LogPriority, const char*) {}

// The text lines of the native box, the longest one widened with spaces: desktop boxes are as
// wide as their text, and a narrow box cuts its title (and the error number in it) short.
std::vector<std::string> linesWideForTitle(std::vector<std::string> lines, std::string_view title) {
  const std::size_t width = title.size() * 2 + 8;
  std::size_t longest = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].size() > lines[longest].size()) longest = i;
  if (!lines.empty() && lines[longest].size() < width) lines[longest].resize(width, ' ');
  return lines;
}

// The largest whole multiple of the picture that fits in nine tenths of the display.
int firstScale() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  const int scale = std::min(usable.w * 9 / 10 / pictureWidth, usable.h * 9 / 10 / pictureHeight);
  return std::max(scale, 1);
}

}  // namespace

// ---- Start and end ----

Window::Window() {
  if (!window::displayAvailable())
    throw WindowUnavailable("aucun affichage graphique (DISPLAY et WAYLAND_DISPLAY sont vides)");

  SDL_LogSetOutputFunction(discardLogMessage, nullptr);
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "YAGOPLAN");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The window takes the stop signals itself, whatever was set before it (a terminal that
  // could not be used, a --window): SDL's own handlers would only be installed in some cases.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  window::chooseVideoDrivers();

  if (!sdl::startSubSystem(SDL_INIT_VIDEO)) {
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw WindowUnavailable("impossible d'ouvrir l'affichage graphique : " + reason);
  }
  // X11 draws a window surface directly: no OpenGL context to start for it.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

  const int scale = firstScale();
  // Hidden until set up; placed by the window manager.
  window_ = SDL_CreateWindow("Untitled", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, pictureWidth * scale,
                             pictureHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (window_ != nullptr)
    picture_ = SDL_CreateRGBSurfaceWithFormatFrom(screen_.pixels(), pictureWidth, pictureHeight, 32, pictureWidth * 4,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (window_ == nullptr || picture_ == nullptr) {
    const std::string reason = SDL_GetError();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
    throw WindowUnavailable("impossible d'ouvrir la fenêtre : " + reason);
  }
  SDL_SetSurfaceBlendMode(picture_, SDL_BLENDMODE_NONE);
  SDL_SetWindowMinimumSize(window_, pictureWidth, pictureHeight);
  desktop_ = std::make_unique<window::Desktop>(window_);
  SDL_ShowWindow(window_);
  SDL_StartTextInput();

  startTicks_ = SDL_GetTicks64();
  draw();
}

Window::~Window() {
  tones_.close();
  desktop_.reset();
  SDL_StopTextInput();
  SDL_FreeSurface(picture_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

// ---- Drawing ----

BlinkPhase Window::phaseNow() const {
  return window::blinkPhaseAt(static_cast<double>(SDL_GetTicks64() - startTicks_));
}

int Window::millisecondsToNextPhase() const {
  return static_cast<int>(window::millisecondsToPhaseTurn(static_cast<double>(SDL_GetTicks64() - startTicks_)));
}

void Window::draw() {
  if (const auto area = screen_.draw(phaseNow())) {
    const window::PixelArea pixels = window::pixelAreaOf(*area);
    showPicture(SDL_Rect{pixels.x, pixels.y, pixels.width, pixels.height});
  }
}

void Window::showPicture(const SDL_Rect& area) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  const int scale = std::max(1, std::min(surface->w / pictureWidth, surface->h / pictureHeight));
  const int offsetX = std::max(0, (surface->w - pictureWidth * scale) / 2);
  const int offsetY = std::max(0, (surface->h - pictureHeight * scale) / 2);
  const bool whole = area.w == pictureWidth && area.h == pictureHeight;
  if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));

  SDL_Rect target{offsetX + area.x * scale, offsetY + area.y * scale, area.w * scale, area.h * scale};
  const Uint32 format = surface->format->format;
  if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
    // Whole multiples by hand: each pixel becomes a square of scale x scale.
    SDL_Rect clipped{};
    const SDL_Rect bounds{0, 0, surface->w, surface->h};
    if (!SDL_IntersectRect(&target, &bounds, &clipped)) return;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    auto* base = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = clipped.y; y < clipped.y + clipped.h; ++y) {
      const std::uint32_t* source = screen_.pixels() + static_cast<std::size_t>((y - offsetY) / scale) * pictureWidth;
      auto* line = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * surface->pitch);
      for (int x = clipped.x; x < clipped.x + clipped.w; ++x) line[x] = source[(x - offsetX) / scale];
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  } else {
    SDL_Rect source = area;
    SDL_BlitScaled(picture_, &source, surface, &target);
  }
  if (whole) SDL_UpdateWindowSurface(window_);
  else SDL_UpdateWindowSurfaceRects(window_, &target, 1);
}

void Window::toggleFullScreen() {
  fullScreen_ = !fullScreen_;
  SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  screen_.drawAllAgain();
  draw();
}

void Window::present(const Frame& frame) {
  screen_.show(frame);
  draw();
}

// ---- Events ----

void Window::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: stop_ = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        stop_ = true;
      } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        screen_.drawAllAgain();
        draw();
      } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        SDL_UpdateWindowSurface(window_);
      }
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& pressed = event.key.keysym;
      const bool control = (pressed.mod & KMOD_CTRL) != 0;
      const bool alt = (pressed.mod & KMOD_ALT) != 0;
      if (alt && (pressed.sym == SDLK_RETURN || pressed.sym == SDLK_KP_ENTER)) {
        if (event.key.repeat == 0) toggleFullScreen();
      } else if ((control && !alt && pressed.sym == SDLK_c) ||
                 window::isBreakKey(pressed.sym, pressed.scancode, pressed.mod)) {
        stop_ = true;  // Ctrl+C, Ctrl+Break
      } else if (window::isPasteKey(pressed.sym, pressed.mod)) {
        if (event.key.repeat == 0) paste(SDL_GetClipboardText());
      } else if (const auto key = window::keyOfKeyPress(pressed.sym, pressed.mod)) {
        keys_.push_back(*key);
      }
      break;
    }
    case SDL_TEXTINPUT:
      for (const Key& key : window::keysOfText(event.text.text)) keys_.push_back(key);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_MIDDLE && desktop_->middleButtonPastes())
        paste(SDL_GetPrimarySelectionText());
      break;
    default: break;
  }
}

void Window::paste(char* utf8) {
  // Whole, as the terminal's bracketed paste: each key then goes through the answer check.
  if (utf8 == nullptr) return;
  for (const Key& key : keysOfPastedUtf8(utf8)) keys_.push_back(key);
  SDL_free(utf8);
}

void Window::processEvents(int milliseconds, bool untilKey) {
  const bool limited = milliseconds >= 0;
  const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(std::max(milliseconds, 0));
  if (milliseconds == 0) SDL_PumpEvents();  // a wait pumps by itself
  for (;;) {
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handleEvent(event);
    if (desktop_->stopRequested()) stop_ = true;
    if (screen_.blinkTurned(phaseNow())) draw();
    const bool blinks = screen_.blinks();
    const Uint64 now = SDL_GetTicks64();
    if (stop_ || (untilKey && !keys_.empty()) || (limited && now >= deadline)) return;
    // Asleep until an event comes, the deadline passes or the blink phase turns.
    int wait = limited ? static_cast<int>(deadline - now) : noTimeLimit;
    if (blinks) wait = wait < 0 ? millisecondsToNextPhase() : std::min(wait, millisecondsToNextPhase());
    desktop_->waitForEvents(wait < 0 ? noTimeLimit : std::max(wait, 1));
  }
}

std::vector<Key> Window::takeKeys(bool) {
  processEvents(0);
  std::vector<Key> keys;
  keys.swap(keys_);
  return keys;
}

void Window::waitForInput(int milliseconds) {
  // Keys and stop requests are window events and end the wait at once.
  if (stop_) return;
  processEvents(milliseconds < 0 ? noTimeLimit : milliseconds);
}

bool Window::stopRequested() {
  const Uint64 now = SDL_GetTicks64();
  if (!stop_ && now - lastEventCheck_ >= stopCheckMilliseconds) {
    lastEventCheck_ = now;
    processEvents(0);
  }
  return stop_;
}

// ---- Sound ----

void Window::queueTone(int frequencyHz, int durationTicks) {
  // Without an audio device the window stays silent.
  tones_.queue(frequencyHz, durationTicks);
}

void Window::waitForToneQueue(double seconds) {
  // Keys typed meanwhile wait for the program.
  for (double queued = tones_.queuedSeconds(); !stop_ && queued > seconds; queued = tones_.queuedSeconds())
    processEvents(static_cast<int>(std::ceil((queued - seconds) * 1000)), false);
}

// ---- The Yes/No box ----

std::optional<bool> Window::askNative(const std::string& title, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : linesWideForTitle(lines, title)) {
    if (!text.empty()) text += '\n';
    text += cp437::glyphsToUtf8(line);
  }
  const std::string utf8Title = cp437::glyphsToUtf8(title);
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
  };
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                               window_,
                               utf8Title.c_str(),
                               text.c_str(),
                               SDL_arraysize(buttons),
                               buttons,
                               nullptr};
  int pressed = -1;
  // The box reads its keys on a connection of its own.
  if (SDL_ShowMessageBox(&box, &pressed) != 0) return std::nullopt;
  return pressed == 1;  // closing the box counts as No
}

bool Window::askYesNo(const std::string& title, const std::vector<std::string>& lines) {
  if (stop_) return false;
  if (const auto answer = askNative(title, lines)) {
    // The keys typed before the desktop's box closed go with it, as they go with the drawn box.
    (void)takeKeys(false);
    return *answer;
  }
  return askDrawnYesNo(*this, screen_.shown().frame(), title, lines);
}

// ---- File names ----

std::optional<std::string> Window::fileSystemName(std::string_view cp437Name) {
  return desktop_->fileSystemName(cp437Name);
}

}  // namespace platform
