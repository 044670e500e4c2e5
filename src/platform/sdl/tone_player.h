// Tones through SDL2's audio queue. SDL is loaded and the device opened at the first tone,
// never before; when there is no audio device the caller falls back to the terminal bell.
// When the window back-end owns SDL, the player only adds and removes the audio subsystem.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class TonePlayer {
 public:
  enum class SdlOwner { player, window };
  TonePlayer() = default;
  explicit TonePlayer(SdlOwner owner) : owner_(owner) {}
  TonePlayer(const TonePlayer&) = delete;
  TonePlayer& operator=(const TonePlayer&) = delete;
  ~TonePlayer() { close(); }

  // Appends a square wave (0 Hz: silence) of `durationTicks` clock ticks of 1/18.2 s to the
  // queue and returns at once. False when no audio device could be opened.
  bool queue(int frequencyHz, int durationTicks);
  // Seconds of sound still queued (0 without a device).
  double queuedSeconds() const;
  bool available() const { return state_ == State::open; }
  void close();

 private:
  enum class State { unopened, open, unavailable };
  bool open();

  void releaseSdl();

  SdlOwner owner_ = SdlOwner::player;
  State state_ = State::unopened;
  std::uint32_t device_ = 0;
  int sampleRate_ = 0;
};

}  // namespace platform
