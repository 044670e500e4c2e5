// Looks at a YAGOPLAN window on an X server for the end-to-end tests and benchmarks.
//   window_probe find TITLE SECONDS        the id of the first mapped window of that title
//   window_probe text WINDOW               its 25 rows read back from the glyphs (UTF-8)
//   window_probe pixel WINDOW X Y          the RRGGBB of picture pixel (X, Y)
//   window_probe colours WINDOW ROW COLUMN the RRGGBB of the cell's glyph, then of its paper
//   window_probe wait-pixel TITLE X Y RRGGBB SECONDS   waits for the window and that colour
//   window_probe close WINDOW              sends WM_DELETE_WINDOW, as a window manager does
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/window/window_renderer.h"
#include "text/cp437.h"

namespace {

using platform::window::glyphHeight;
using platform::window::glyphRows;
using platform::window::glyphWidth;
using platform::window::pictureHeight;
using platform::window::pictureWidth;

// Installed at startup so that an X error, such as a window vanishing between the tree query and
// the attribute fetch, makes the failing call return zero and be skipped, rather than the default
// Xlib handler ending the process.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// WM_NAME's bytes, whatever its type (STRING, or UTF8_STRING as SDL's message box sets it).
std::string titleOf(Display* display, Window window) {
  XTextProperty name{};
  if (XGetWMName(display, window, &name) == 0 || name.value == nullptr) return {};
  std::string title;
  // Only 8-bit formats are copied; any other format yields an empty title, which never equals a
  // non-empty searched title.
  if (name.format == 8) title.assign(reinterpret_cast<const char*>(name.value), name.nitems);
  XFree(name.value);
  return title;
}

// Searches the whole tree: a window manager puts the program's window inside its frame.
std::optional<Window> findWindowBelow(Display* display, Window parent, const std::string& title) {
  Window root = 0;
  Window grandparent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, parent, &root, &grandparent, &children, &count) == 0) return std::nullopt;
  std::optional<Window> found;
  // The loop stops at the first hit, checking each child before descending into it, so the first
  // viewable match in XQueryTree's child order wins.
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    // IsViewable also needs every ancestor mapped, so unmapped windows and their whole subtrees
    // are never searched.
    if (XGetWindowAttributes(display, children[i], &attributes) == 0 || attributes.map_state != IsViewable) continue;
    if (titleOf(display, children[i]) == title) found = children[i];
    else found = findWindowBelow(display, children[i], title);
  }
  if (children != nullptr) XFree(children);
  return found;
}

std::optional<Window> findWindow(Display* display, const std::string& title) {
  return findWindowBelow(display, DefaultRootWindow(display), title);
}

// The window's picture: 640x400 pixels as 0xRRGGBB, undoing the whole-multiple scaling.
std::optional<std::vector<std::uint32_t>> grabPicture(Display* display, Window window) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0) return std::nullopt;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return std::nullopt;
  // Takes the largest whole scale that fits both axes, at least 1, and centres the picture.
  // Example: a 1400x900 window gives min(2, 2) = 2, offsetX = (1400 - 1280) / 2 = 60 and offsetY =
  // (900 - 800) / 2 = 50.
  const int scale = std::max(1, std::min(attributes.width / pictureWidth, attributes.height / pictureHeight));
  const int offsetX = (attributes.width - pictureWidth * scale) / 2;
  const int offsetY = (attributes.height - pictureHeight * scale) / 2;
  std::vector<std::uint32_t> picture(static_cast<std::size_t>(pictureWidth * pictureHeight));
  // Each picture pixel is read from the top-left corner of its scale-by-scale block, and only the
  // low 24 bits are kept as 0xRRGGBB.
  for (int y = 0; y < pictureHeight; ++y)
    for (int x = 0; x < pictureWidth; ++x)
      picture[static_cast<std::size_t>(y * pictureWidth + x)] =
          static_cast<std::uint32_t>(XGetPixel(image, offsetX + x * scale, offsetY + y * scale)) & 0xFFFFFF;
  XDestroyImage(image);
  return picture;
}

// The CP437 code of each glyph bitmap; printable characters win over control-code glyphs.
std::map<std::array<std::uint8_t, glyphHeight>, std::uint8_t> glyphCodes(bool withoutCursorRows) {
  std::map<std::array<std::uint8_t, glyphHeight>, std::uint8_t> codes;
  for (int pass = 0; pass < 2; ++pass)
    for (int code = 0; code < 256; ++code) {
      // Pass 0 adds codes 32 to 255 and pass 1 adds codes 0 to 31. Because emplace never replaces
      // an existing key, a control-code glyph whose bitmap equals a printable one leaves the
      // printable code in the map.
      if ((pass == 0) != (code >= 32)) continue;
      auto bitmap = glyphRows[static_cast<std::size_t>(code)];
      // This table matches glyphs whose cursor rows were overwritten by the underline, so those
      // rows are blanked in every bitmap.
      if (withoutCursorRows)
        for (int y = platform::window::cursorFirstPixelRow; y <= platform::window::cursorLastPixelRow; ++y)
          bitmap[static_cast<std::size_t>(y)] = 0;
      codes.emplace(bitmap, static_cast<std::uint8_t>(code));
    }
  return codes;
}

// A cell's character and its colours; the defaults, '?' with both colours zero, mean the cell was
// not recognised.
struct CellSeen {
  std::uint8_t code = '?';
  std::uint32_t ink = 0;
  std::uint32_t paper = 0;
};

CellSeen readCell(const std::vector<std::uint32_t>& picture, int row, int column) {
  // Both lookup tables are built once, on the first call, and then shared by every later cell.
  static const auto codes = glyphCodes(false);
  static const auto codesUnderCursor = glyphCodes(true);
  const auto pixel = [&](int x, int y) {
    return picture[static_cast<std::size_t>((row * glyphHeight + y) * pictureWidth + column * glyphWidth + x)];
  };
  // A cell shows at most two colours; either may be the glyph's.
  std::vector<std::uint32_t> colours;
  // Rows stop being scanned once three distinct colours are seen, since that already rules out a
  // glyph.
  for (int y = 0; y < glyphHeight && colours.size() < 3; ++y)
    for (int x = 0; x < glyphWidth; ++x)
      if (std::find(colours.begin(), colours.end(), pixel(x, y)) == colours.end()) colours.push_back(pixel(x, y));
  // A single colour is read as a blank, with ink and paper the same.
  if (colours.size() == 1) return CellSeen{' ', colours[0], colours[0]};
  if (colours.size() > 2) return CellSeen{};
  const auto bitmapOf = [&](std::uint32_t ink) {
    std::array<std::uint8_t, glyphHeight> bitmap{};
    for (int y = 0; y < glyphHeight; ++y)
      for (int x = 0; x < glyphWidth; ++x)
        if (pixel(x, y) == ink) bitmap[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(0x80 >> x);
    return bitmap;
  };
  const auto otherThan = [&](std::uint32_t ink) { return ink == colours[0] ? colours[1] : colours[0]; };
  // Each colour is tried as the ink; the first whose pixel pattern is a known glyph gives the
  // code, and the other colour is the paper.
  for (const std::uint32_t ink : colours)
    if (const auto found = codes.find(bitmapOf(ink)); found != codes.end())
      return CellSeen{found->second, ink, otherThan(ink)};
  // The cursor underline is drawn in the glyph's colour over its two rows.
  for (const std::uint32_t ink : colours) {
    auto bitmap = bitmapOf(ink);
    bool underline = true;
    // The underline counts only if both cursor rows are fully set (0xFF) in this colour. Those
    // rows are then cleared to match the table built with cursor rows blanked.
    for (int y = platform::window::cursorFirstPixelRow; y <= platform::window::cursorLastPixelRow; ++y) {
      underline = underline && bitmap[static_cast<std::size_t>(y)] == 0xFF;
      bitmap[static_cast<std::size_t>(y)] = 0;
    }
    if (!underline) continue;
    if (const auto found = codesUnderCursor.find(bitmap); found != codesUnderCursor.end())
      return CellSeen{found->second, ink, otherThan(ink)};
  }
  return CellSeen{};
}

std::string screenText(const std::vector<std::uint32_t>& picture) {
  std::string text;
  for (int row = 0; row < platform::screenRows; ++row) {
    std::string line;
    for (int column = 0; column < platform::screenColumns; ++column)
      line += static_cast<char>(readCell(picture, row, column).code);
    // The 80 CP437 codes become UTF-8, trailing spaces are trimmed, and every row, even an empty
    // one, ends in a newline.
    std::string utf8 = cp437::glyphsToUtf8(line);
    while (!utf8.empty() && utf8.back() == ' ') utf8.pop_back();
    text += utf8 + '\n';
  }
  return text;
}

bool sendDelete(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  // Sent to the window itself with an empty event mask, the message goes to the client that made
  // the window, in the WM_PROTOCOLS form a window manager uses.
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
  // The sync waits until the server has handled the request, so it is not lost when the process
  // exits straight after.
  XSync(display, False);
  return sent != 0;
}

// Exit status 2 marks bad arguments, apart from 1 for a failed probe.
int usage() {
  std::fprintf(stderr,
               "usage: window_probe find TITLE SECONDS | text WINDOW | pixel WINDOW X Y |\n"
               "       colours WINDOW ROW COLUMN |\n"
               "       wait-pixel TITLE X Y RRGGBB SECONDS | close WINDOW\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "window_probe: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(ignoreErrors);
  const std::string command = argv[1];
  // Seconds may be fractional: "0.5" gives a deadline 500 ms from now.
  const auto deadlineAfter = [](const char* seconds) {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(std::atof(seconds) * 1000));
  };

  if (command == "find" && argc == 4) {
    const auto deadline = deadlineAfter(argv[3]);
    // The search runs before the deadline check, so even a zero timeout makes one attempt; retries
    // come every 20 ms.
    for (;;) {
      if (const auto window = findWindow(display, argv[2])) {
        std::printf("%lu\n", *window);
        return 0;
      }
      if (std::chrono::steady_clock::now() > deadline) return 1;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  if (command == "wait-pixel" && argc == 7) {
    const int x = std::atoi(argv[3]);
    const int y = std::atoi(argv[4]);
    // The colour is parsed as hexadecimal, in the same RRGGBB form that "pixel" prints.
    const auto wanted = static_cast<std::uint32_t>(std::strtoul(argv[5], nullptr, 16));
    const auto deadline = deadlineAfter(argv[6]);
    for (;;) {
      // The window is found again on every attempt, so this also waits for a window that does not
      // exist yet; polling is every millisecond.
      if (const auto window = findWindow(display, argv[2]))
        if (const auto picture = grabPicture(display, *window))
          if ((*picture)[static_cast<std::size_t>(y * pictureWidth + x)] == wanted) return 0;
      if (std::chrono::steady_clock::now() > deadline) return 1;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Base 0 accepts the decimal id printed by "find" as well as a 0x-prefixed hexadecimal id.
  const Window window = std::strtoul(argv[2], nullptr, 0);
  if (command == "text" && argc == 3) {
    const auto picture = grabPicture(display, window);
    if (!picture) return 1;
    std::fputs(screenText(*picture).c_str(), stdout);
    return 0;
  }
  if (command == "pixel" && argc == 5) {
    const auto picture = grabPicture(display, window);
    const int x = std::atoi(argv[3]);
    const int y = std::atoi(argv[4]);
    if (!picture || x < 0 || y < 0 || x >= pictureWidth || y >= pictureHeight) return 1;
    std::printf("%06X\n", (*picture)[static_cast<std::size_t>(y * pictureWidth + x)]);
    return 0;
  }
  if (command == "colours" && argc == 5) {
    const auto picture = grabPicture(display, window);
    const int row = std::atoi(argv[3]);
    const int column = std::atoi(argv[4]);
    // Row and column are 1-based here and turned into 0-based indices for readCell.
    if (!picture || row < 1 || column < 1 || row > platform::screenRows || column > platform::screenColumns) return 1;
    const CellSeen cell = readCell(*picture, row - 1, column - 1);
    // An unrecognised cell prints 000000 000000, the CellSeen defaults.
    std::printf("%06X %06X\n", cell.ink, cell.paper);
    return 0;
  }
  if (command == "close" && argc == 3) return sendDelete(display, window) ? 0 : 1;
  // Reached for an unknown command or for a known command with the wrong number of arguments.
  return usage();
}
