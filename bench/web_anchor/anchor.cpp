// The browser page's anchor: the least a WebAssembly program can do to show
// a 640 x 350 frame on a canvas (one frame of pixels made in the program and
// put on the canvas), measured as the web edition's first title frame is.
#include <emscripten.h>

#include <cstdint>
#include <vector>

// clang-format off
EM_JS(void, present_frame, (const std::uint8_t* rgba, int width, int height), {
    const canvas = document.getElementById('screen');
    const context = canvas.getContext('2d');
    const image = context.createImageData(width, height);
    image.data.set(HEAPU8.subarray(rgba, rgba + width * height * 4));
    context.putImageData(image, 0, 0);
    window.anchorFirstFrameMs = performance.now();
});
// clang-format on

int main() {
    constexpr int width = 640, height = 350;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 0xFF, rgba[i + 1] = 0xFF, rgba[i + 2] = 0x55, rgba[i + 3] = 0xFF;
    }
    present_frame(rgba.data(), width, height);
    return 0;
}
