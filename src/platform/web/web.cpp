/*
 * Connects the Platform interface to the page's script through EM_JS calls. Frames go to screen_,
 * and only the area it reports as changed is copied to the canvas. Keydowns and pastes queued by
 * the page become keys_ through web_keys. Every wait runs through processEvents, which suspends in
 * waitForPageEvent until a page event, the deadline or the next blink turn. Once stop_ is set,
 * waits return at once and askYesNo answers No.
 */
#include "platform/web/web.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/paste_keys.h"
#include "platform/square_wave.h"
#include "platform/steady_clock.h"
#include "platform/web/web_keys.h"
#include "platform/yes_no_box.h"
#include "text/cp437.h"

namespace platform {

namespace {

using window::BlinkPhase;
using window::pictureHeight;
using window::pictureWidth;

// The page's script, Module.page in web/page.js.
EM_JS(void, drawOnCanvas,
      (const std::uint32_t* pixels, int imageWidth, int imageHeight, int x, int y, int width, int height), {
        const picture = new Uint8ClampedArray(HEAPU8.buffer, pixels, imageWidth * imageHeight * 4);
        Module.page.drawPicture(new ImageData(picture, imageWidth, imageHeight), x, y, width, height);
      });
// Rows are numbered from 1, as showScreenText passes them.
EM_JS(void, setScreenRowText, (int row, const char* utf8), { Module.page.setScreenRow(row, UTF8ToString(utf8)); });
// The next keydown or paste: its key value or pasted text into `buffer`, and the bits of
// keyEventBit.
EM_JS(int, takeKeyEvent, (char* buffer, int size), {
  const keyEvent = Module.page.takeKeyEvent();
  if (!keyEvent) return 0;
  stringToUTF8(keyEvent.key, buffer, size);
  return keyEvent.bits;
});
EM_ASYNC_JS(void, waitForPageEvent, (double milliseconds), { await Module.page.waitForEvent(milliseconds); });
EM_JS(int, soundSampleRate, (), { return Module.page.soundSampleRate(); });
// HEAP16 counts 2-byte elements, so the byte address is halved: samples at byte 1000 start at
// index 500.
EM_JS(void, playSamples, (const std::int16_t* samples, int count),
      { Module.page.playSamples(HEAP16.subarray(samples >> 1, (samples >> 1) + count)); });
EM_JS(double, queuedSoundSeconds, (), { return Module.page.queuedSoundSeconds(); });
EM_JS(void, endInPage, (const char* utf8), { Module.page.end(UTF8ToString(utf8)); });

namespace keyEventBit {
// The page ORs these together; a result without `present` (0 when the queue is empty) ends
// takeKeyEvents' loop.
constexpr int present = 1, control = 2, alt = 4, meta = 8, shift = 16, paste = 32;
}

// The longest paste taken whole; a key value is a few bytes.
constexpr std::size_t longestKeyEvent = 4096;

}  // namespace

double steadyMilliseconds() { return emscripten_get_now(); }

Web::Web() : startMilliseconds_(emscripten_get_now()) {}

// ---- Drawing ----

BlinkPhase Web::phaseNow() const { return window::blinkPhaseAt(emscripten_get_now() - startMilliseconds_); }

double Web::millisecondsToNextPhase() const {
  return window::millisecondsToPhaseTurn(emscripten_get_now() - startMilliseconds_);
}

void Web::draw() {
  if (const auto area = screen_.draw(phaseNow())) {
    // Cells become a pixel rectangle; the whole picture is passed with it, and only that rectangle
    // is drawn.
    const window::PixelArea pixels = window::pixelAreaOf(*area);
    drawOnCanvas(screen_.pixels(), pictureWidth, pictureHeight, pixels.x, pixels.y, pixels.width, pixels.height);
  }
}

void Web::present(const Frame& frame) {
  screen_.show(frame);
  draw();
}

void Web::showScreenText() {
  for (int row = 1; row <= screenRows; ++row) {
    std::string bytes;
    // Cells are stored row by row and `row` starts at 1, so row 2 begins at screenColumns.
    const Cell* cells = screen_.shown().cells.data() + static_cast<std::ptrdiff_t>((row - 1) * screenColumns);
    for (int column = 0; column < screenColumns; ++column) bytes.push_back(static_cast<char>(cells[column].character));
    // Trailing blanks and zero cells are dropped; on an all-blank row find_last_not_of gives npos,
    // and npos + 1 wraps to 0, clearing the string.
    bytes.erase(bytes.find_last_not_of(std::string_view(" \0", 2)) + 1);
    std::string text = cp437::glyphsToUtf8(bytes);
    std::string& mirrored = screenText_[static_cast<std::size_t>(row - 1)];
    // Only rows whose text changed are sent to the page.
    if (text == mirrored) continue;
    mirrored = std::move(text);
    setScreenRowText(row, mirrored.c_str());
  }
}

// ---- Keys and waits ----

void Web::takeKeyEvents() {
  // The extra byte leaves room for the terminator stringToUTF8 writes within `size`.
  std::vector<char> value(longestKeyEvent + 1);
  for (int bits = takeKeyEvent(value.data(), static_cast<int>(value.size())); (bits & keyEventBit::present) != 0;
       bits = takeKeyEvent(value.data(), static_cast<int>(value.size()))) {
    if ((bits & keyEventBit::paste) != 0) {
      // Whole, by the terminal's paste rule, as the window pastes.
      const std::vector<Key> pasted = keysOfPastedUtf8(value.data());
      keys_.insert(keys_.end(), pasted.begin(), pasted.end());
      continue;
    }
    const web::KeyDownMeaning meaning =
        web::meaningOfKeyDown({value.data(), (bits & keyEventBit::control) != 0, (bits & keyEventBit::shift) != 0,
                               (bits & keyEventBit::alt) != 0, (bits & keyEventBit::meta) != 0});
    if (meaning.stop) stop_ = true;
    keys_.insert(keys_.end(), meaning.keys.begin(), meaning.keys.end());
  }
}

void Web::processEvents(int milliseconds, bool untilKey) {
  // A negative limit never expires; 0 expires at once, so one pass takes what is pending without
  // sleeping.
  const double deadline =
      milliseconds < 0 ? std::numeric_limits<double>::infinity() : emscripten_get_now() + milliseconds;
  for (;;) {
    takeKeyEvents();
    if (screen_.blinkTurned(phaseNow())) draw();
    const bool blinks = screen_.blinks();
    const double now = emscripten_get_now();
    if (stop_ || (untilKey && !keys_.empty()) || now >= deadline) return;
    double wait = deadline - now;
    // The wait is shortened to the next phase turn only while something on screen blinks.
    if (blinks) wait = std::min(wait, millisecondsToNextPhase());
    // The page's text is brought up to date once per sleep rather than after every key.
    showScreenText();
    // Whole milliseconds, rounded up: a timer rounded down would wake before the phase turns.
    waitForPageEvent(std::isinf(wait) ? -1.0 : std::max(std::ceil(wait), 1.0));
  }
}

std::vector<Key> Web::takeKeys(bool) {
  processEvents(0);
  std::vector<Key> keys;
  keys.swap(keys_);
  return keys;
}

void Web::waitForInput(int milliseconds) {
  // A stop already requested ends the wait without looking at events.
  if (!stop_) processEvents(milliseconds);
}

// ---- Sound ----

void Web::queueTone(int frequencyHz, int durationTicks) {
  // Browsers start sound with a key press: the tones before the first key are silent.
  const int sampleRate = soundSampleRate();
  // No sample rate means the page has no sound yet, and the tone is dropped.
  if (sampleRate <= 0) return;
  const std::vector<std::int16_t> samples = squareWave(frequencyHz, durationTicks, sampleRate);
  if (!samples.empty()) playSamples(samples.data(), static_cast<int>(samples.size()));
}

// With 0.5 s queued and 0.2 s wanted, processEvents waits 300 ms, not ending on keys; the queue is
// then read again.
void Web::waitForToneQueue(double seconds) {
  // Keys typed meanwhile wait for the program.
  for (double queued = queuedSoundSeconds(); !stop_ && queued > seconds; queued = queuedSoundSeconds())
    processEvents(static_cast<int>(std::ceil((queued - seconds) * 1000)), false);
}

// ---- The Yes/No box ----

bool Web::askYesNo(const std::string& title, const std::vector<std::string>& lines) {
  // After a stop the answer is No without asking.
  if (stop_) return false;
  return askDrawnYesNo(*this, screen_.shown().frame(), title, lines);
}

// ---- End ----

void Web::showEnd(const std::string& line) {
  // The final screen text reaches the page before it shows the end.
  showScreenText();
  endInPage(line.c_str());
}

}  // namespace platform
