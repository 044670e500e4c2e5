#include "platform/sdl/tone_player.h"

#include "platform/platform.h"
#include "platform/sdl/sdl_library.h"
#include "platform/square_wave.h"

#include <SDL.h>

#include <cmath>

namespace platform {

namespace {

void discardLogMessage(void*, int, SDL_LogPriority, const char*) {}

}  // namespace

bool TonePlayer::open() {
  state_ = State::unavailable;
  // SDL is loaded with its many dependencies only when the first tone is played, which keeps
  // them out of the program's start-up; without it the caller falls back to the bell.
  if (!sdl::load()) return false;
  sdl::silenceSoundStack();
  // With the window, SDL is already set up by the window.
  if (owner_ == SdlOwner::player) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "YAGOPLAN");
    SDL_LogSetOutputFunction(discardLogMessage, nullptr);
  }

  bool opened = false;
  if (sdl::startSubSystem(SDL_INIT_AUDIO)) {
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
