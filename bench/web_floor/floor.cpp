// The floor of the page's start-up figure: the least a page built with the same toolchain does to
// show a first frame, one 640x400 canvas painted blue from WebAssembly at start.
#include <emscripten.h>

#include <cstdint>
#include <vector>

EM_JS(void, paintCanvas, (const std::uint8_t* bytes, int width, int height), {
  const canvas = document.getElementById('ecran');
  const picture = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, bytes, width * height * 4), width, height);
  canvas.getContext('2d', {alpha: false}).putImageData(picture, 0, 0);
});

int main() {
  constexpr int width = 640;
  constexpr int height = 400;
  std::vector<std::uint8_t> bytes(width * height * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    bytes[i + 2] = 0xAA;
    bytes[i + 3] = 0xFF;
  }
  paintCanvas(bytes.data(), width, height);
  return 0;
}
