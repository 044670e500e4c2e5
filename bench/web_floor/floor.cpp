// The floor of the page's start-up figure: the least a page built with the same toolchain does to
// show a first frame, one 640x400 canvas painted blue from WebAssembly at start.
#include <emscripten.h>

#include <cstdint>

namespace {

constexpr int width = 640;
constexpr int height = 400;
std::uint32_t pixels[width * height];

}  // namespace

EM_JS(void, paintCanvas, (const std::uint32_t* picture, int imageWidth, int imageHeight), {
  const canvas = document.getElementById('ecran');
  const bytes = new Uint8ClampedArray(HEAPU8.buffer, picture, imageWidth * imageHeight * 4);
  canvas.getContext('2d', {alpha : false}).putImageData(new ImageData(bytes, imageWidth, imageHeight), 0, 0);
});

int main() {
  for (std::uint32_t& pixel : pixels) pixel = 0xFFAA0000u;  // red 0, green 0, blue 0xAA, opaque
  paintCanvas(pixels, width, height);
  return 0;
}
