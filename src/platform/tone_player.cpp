#include "platform/tone_player.h"

#include "platform/platform.h"
#include "platform/square_wave.h"

#include <SDL.h>
#ifndef _WIN32
#include <dlfcn.h>
#include <pthread.h>
#include <signal.h>
#endif

#include <cmath>

namespace platform {

namespace {


void discardLogMessage(void*, int, SDL_LogPriority, const char*) {}

#ifndef _WIN32
// ALSA reports on standard error every sound card it does not find while SDL looks for an
// audio device; without one the program is quietly silent instead. Its library, loaded here
// first, is the one SDL loads afterwards, and keeps the silent handler.
void silentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
  static const bool silenced = [] {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return false;
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    const auto setHandler = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    return setHandler != nullptr && setHandler(silentAlsaError) == 0;
  }();
  (void)silenced;
}
#endif

// SDL is loaded with its many dependencies only when the first tone is played, which keeps
// them out of the program's start-up (and lets it run, with the bell, where SDL is missing).
struct SdlFunctions {
  decltype(&SDL_SetHint) setHint = nullptr;
  decltype(&SDL_LogSetOutputFunction) logSetOutputFunction = nullptr;
  decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
  decltype(&SDL_Quit) quit = nullptr;
  decltype(&SDL_OpenAudioDevice) openAudioDevice = nullptr;
  decltype(&SDL_CloseAudioDevice) closeAudioDevice = nullptr;
  decltype(&SDL_PauseAudioDevice) pauseAudioDevice = nullptr;
  decltype(&SDL_QueueAudio) queueAudio = nullptr;
  decltype(&SDL_GetQueuedAudioSize) getQueuedAudioSize = nullptr;
};
SdlFunctions sdl;

#ifdef _WIN32
// On Windows SDL is linked into the program.
bool loadSdl() {
  sdl = SdlFunctions{SDL_SetHint,          SDL_LogSetOutputFunction, SDL_InitSubSystem, SDL_QuitSubSystem,
                     SDL_Quit,             SDL_OpenAudioDevice,      SDL_CloseAudioDevice, SDL_PauseAudioDevice,
                     SDL_QueueAudio,       SDL_GetQueuedAudioSize};
  return true;
}
#else
template <typename Function>
bool loadFunction(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

bool loadSdl() {
  static const bool loaded = [] {
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return false;
    return loadFunction(library, "SDL_SetHint", sdl.setHint) &&
           loadFunction(library, "SDL_LogSetOutputFunction", sdl.logSetOutputFunction) &&
           loadFunction(library, "SDL_InitSubSystem", sdl.initSubSystem) &&
           loadFunction(library, "SDL_QuitSubSystem", sdl.quitSubSystem) &&
           loadFunction(library, "SDL_Quit", sdl.quit) &&
           loadFunction(library, "SDL_OpenAudioDevice", sdl.openAudioDevice) &&
           loadFunction(library, "SDL_CloseAudioDevice", sdl.closeAudioDevice) &&
           loadFunction(library, "SDL_PauseAudioDevice", sdl.pauseAudioDevice) &&
           loadFunction(library, "SDL_QueueAudio", sdl.queueAudio) &&
           loadFunction(library, "SDL_GetQueuedAudioSize", sdl.getQueuedAudioSize);
  }();
  return loaded;
}
#endif

}  // namespace

bool TonePlayer::open() {
  state_ = State::unavailable;
  if (!loadSdl()) return false;
#ifndef _WIN32
  silenceAlsa();
#endif
  // With the window, dlopen finds the SDL already linked in, set up by the window.
  if (owner_ == SdlOwner::player) {
    sdl.setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl.setHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "YAGOPLAN");
    sdl.logSetOutputFunction(discardLogMessage, nullptr);
  }

  // SDL starts threads; they inherit a full signal mask so that the program's signals
  // (Ctrl+C, resize, hang-up) keep reaching the main thread and wake its waits.
#ifndef _WIN32
  sigset_t all;
  sigset_t previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
#endif

  bool opened = false;
  if (sdl.initSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    device_ = sdl.openAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ != 0 && obtained.freq > 0) {
      sampleRate_ = obtained.freq;
      sdl.pauseAudioDevice(device_, 0);
      opened = true;
    } else {
      if (device_ != 0) sdl.closeAudioDevice(device_);
      device_ = 0;
      releaseSdl();
    }
  } else {
    releaseSdl();
  }

#ifndef _WIN32
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
#endif
  state_ = opened ? State::open : State::unavailable;
  return opened;
}

bool TonePlayer::queue(int frequencyHz, int durationTicks) {
  if (state_ == State::unopened) open();
  if (state_ != State::open) return false;
  const std::vector<std::int16_t> samples = squareWave(frequencyHz, durationTicks, sampleRate_);
  if (!samples.empty())
    sdl.queueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
  return true;
}

double TonePlayer::queuedSeconds() const {
  if (state_ != State::open) return 0.0;
  return static_cast<double>(sdl.getQueuedAudioSize(device_)) / sizeof(std::int16_t) / sampleRate_;
}

void TonePlayer::close() {
  if (state_ != State::open) return;
  sdl.closeAudioDevice(device_);
  device_ = 0;
  releaseSdl();
  state_ = State::unavailable;
}

void TonePlayer::releaseSdl() {
  sdl.quitSubSystem(SDL_INIT_AUDIO);
  if (owner_ == SdlOwner::player) sdl.quit();
}

}  // namespace platform
