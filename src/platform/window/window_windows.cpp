// The window on Windows: Ctrl+Break watched for in Windows' messages, the frame kept at least
// 640x400 inside, the icon from the program's resources.
#define NOMINMAX
#include <windows.h>

#include <SDL_syswm.h>

#include <algorithm>
#include <cstdlib>

#include "platform/window/window_desktop.h"
#include "platform/window/window_renderer.h"

namespace platform::window {

namespace {

// Ctrl+Break as Windows posts it (VK_CANCEL, or Pause with Ctrl where it does not translate),
// seen before SDL turns it into a key of its own.
void SDLCALL watchForBreak(void* breakPressed, void*, unsigned int message, Uint64 wParam, Sint64) {
  if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN) return;
  const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  if (wParam == VK_CANCEL || (control && wParam == VK_PAUSE)) *static_cast<bool*>(breakPressed) = true;
}

// The window's own procedure keeps the frame at least 640x400 inside. Windows itself clamps a
// size below the minimum SDL gives it; Wine clamps too but leaves its X window at the size
// refused, with the picture cut: the window is then sized once more, which Wine passes on.
WNDPROC sdlWindowProcedure = nullptr;
const UINT regrowMessage = WM_APP + 21;

LRESULT CALLBACK keepMinimumSize(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_WINDOWPOSCHANGING) {
    auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
    RECT frame{};
    RECT inside{};
    // Minimising, maximising and restoring (SWP_STATECHANGED) keep their own sizes.
    constexpr UINT stateChanged = 0x8000;
    if ((position->flags & (SWP_NOSIZE | stateChanged)) == 0 && !IsIconic(handle) && !IsZoomed(handle) &&
        GetWindowRect(handle, &frame) && GetClientRect(handle, &inside)) {
      const int smallestWidth = pictureWidth + (frame.right - frame.left) - inside.right;
      const int smallestHeight = pictureHeight + (frame.bottom - frame.top) - inside.bottom;
      if (position->cx < smallestWidth || position->cy < smallestHeight) {
        position->cx = std::max(position->cx, smallestWidth);
        position->cy = std::max(position->cy, smallestHeight);
        PostMessageW(handle, regrowMessage, 0, 0);
      }
    }
  } else if (message == regrowMessage) {
    RECT frame{};
    if (GetWindowRect(handle, &frame)) {
      const UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
      SetWindowPos(handle, nullptr, 0, 0, frame.right - frame.left + 1, frame.bottom - frame.top, flags);
      SetWindowPos(handle, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top, flags);
    }
    return 0;
  }
  return CallWindowProcW(sdlWindowProcedure, handle, message, wParam, lParam);
}

HWND handleOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_WINDOWS) return nullptr;
  return info.info.win.window;
}

}  // namespace

bool displayAvailable() { return true; }  // Windows always has its desktop

void chooseVideoDrivers() {
  if (const char* named = std::getenv("SDL_VIDEODRIVER"); named != nullptr && *named != 0) return;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "windows");
}

struct Desktop::State {
  HWND handle = nullptr;
  bool breakPressed = false;
};

Desktop::Desktop(SDL_Window* window) : state_(std::make_unique<State>()) {
  // The icon comes from the program's resources.
  SDL_SetWindowsMessageHook(watchForBreak, &state_->breakPressed);
  state_->handle = handleOf(window);
  if (state_->handle != nullptr)
    sdlWindowProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(state_->handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(keepMinimumSize)));
}

Desktop::~Desktop() {
  SDL_SetWindowsMessageHook(nullptr, nullptr);
  if (state_->handle != nullptr && sdlWindowProcedure != nullptr)
    SetWindowLongPtrW(state_->handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(sdlWindowProcedure));
}

void Desktop::waitForEvents(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

bool Desktop::stopRequested() const { return state_->breakPressed; }

bool Desktop::middleButtonPastes() const { return false; }

std::optional<std::string> Desktop::fileSystemName(std::string_view cp437Name) const { return std::string(cp437Name); }

}  // namespace platform::window
