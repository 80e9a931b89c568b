// The anchor of the window benchmarks: the smallest SDL program that shows
// a 640 x 350 frame in a window the usual way, by uploading the whole frame
// to a streaming texture, clearing the window and scaling the texture onto
// it on every key.
//
//   minimal_sdl WIDTH HEIGHT
#include <SDL.h>

#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    const int width = argc > 2 ? std::atoi(argv[1]) : 1280;
    const int height = argc > 2 ? std::atoi(argv[2]) : 960;
    // The software renderer straight into the window's shared-memory surface,
    // as a program that wants no OpenGL stack has it.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Minimal", 0, 0, width, height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                        SDL_TEXTUREACCESS_STREAMING, 640, 350)
                                    : nullptr;
    if (texture == nullptr) return 1;
    std::vector<Uint32> frame(640 * 350, 0xFFAA00AA);
    int highlight = 0;
    const auto present = [&] {
        SDL_UpdateTexture(texture, nullptr, frame.data(), 640 * 4);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    };
    present();
    for (SDL_Event event; SDL_WaitEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            present();
        if (event.type != SDL_KEYDOWN) continue;
        // A highlight moves: one band of rows changes colour.
        for (int y = 0; y < 25; ++y)
            for (int x = 220; x < 440; ++x)
                frame[static_cast<std::size_t>((80 + highlight * 35 + y) * 640 + x)] = 0xFF0000AA;
        highlight = (highlight + 1) % 3;
        for (int y = 0; y < 25; ++y)
            for (int x = 220; x < 440; ++x)
                frame[static_cast<std::size_t>((80 + highlight * 35 + y) * 640 + x)] = 0xFFAA0000;
        present();
    }
    SDL_Quit();
    return 0;
}
