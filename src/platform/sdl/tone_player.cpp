#include "platform/sdl/tone_player.h"

#include "platform/platform.h"
#include "platform/sdl/sdl_library.h"
#include "platform/square_wave.h"

#include <SDL.h>
#ifndef _WIN32
#include <pthread.h>
#include <signal.h>

#include "platform/runtime/runtime_library.h"
#endif

#include <array>
#include <cmath>

namespace platform {

namespace {

void discardLogMessage(void*, int, SDL_LogPriority, const char*) {}

#ifndef _WIN32
// ALSA reports on standard error every sound card it does not find while SDL looks for an
// audio device; without one the program is quietly silent instead. The library opened here is
// the one SDL uses, and keeps the silent handler.
void silentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
  static const bool silenced = [] {
    constexpr std::array<const char*, 1> names = {"snd_lib_error_set_handler"};
    std::array<void*, 1> addresses{};
    if (!openRuntimeLibrary("libasound.so.2", {names, addresses}).loaded) return false;
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    return reinterpret_cast<SetErrorHandler>(addresses[0])(silentAlsaError) == 0;
  }();
  (void)silenced;
}
#endif

}  // namespace

bool TonePlayer::open() {
  state_ = State::unavailable;
  // SDL is loaded with its many dependencies only when the first tone is played, which keeps
  // them out of the program's start-up; without it the caller falls back to the bell.
  if (!sdl::load()) return false;
#ifndef _WIN32
  silenceAlsa();
#endif
  // With the window, SDL is already set up by the window.
  if (owner_ == SdlOwner::player) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "YAGOPLAN");
    SDL_LogSetOutputFunction(discardLogMessage, nullptr);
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
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ != 0 && obtained.freq > 0) {
      sampleRate_ = obtained.freq;
      SDL_PauseAudioDevice(device_, 0);
      opened = true;
    } else {
      if (device_ != 0) SDL_CloseAudioDevice(device_);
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
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
  return true;
}

double TonePlayer::queuedSeconds() const {
  if (state_ != State::open) return 0.0;
  return static_cast<double>(SDL_GetQueuedAudioSize(device_)) / sizeof(std::int16_t) / sampleRate_;
}

void TonePlayer::close() {
  if (state_ != State::open) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  releaseSdl();
  state_ = State::unavailable;
}

void TonePlayer::releaseSdl() {
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (owner_ == SdlOwner::player) SDL_Quit();
}

}  // namespace platform
