#include "backends/sdl/sdl_backend.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "platform/cp437.h"
#include "platform/program_end.h"
#include "backends/sdl/sdl_keys.h"

namespace vellamor {

namespace {

constexpr const char* window_title = "Vellamor";
// The raster is shown on a 4:3 screen, as on the monitors it was made for:
// its 350 rows stretch to fill the height of a 640 x 480 shape.
constexpr int logical_width = 640;
constexpr int logical_height = 480;

struct WindowSize {
    int width, height;
};
constexpr WindowSize window_sizes[] = {{1280, 960}, {960, 720}, {640, 480}};
// Room left on the desktop for the window's title bar and frame.
constexpr int decoration_allowance = 64;

constexpr int beep_rate = 44100;
constexpr int beep_hz = 880;
constexpr int beep_ms = 100;
constexpr Sint16 beep_amplitude = 3000;

WindowSize fitting_window_size() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return window_sizes[2];
    for (const WindowSize& size : window_sizes)
        if (size.width <= usable.w && size.height + decoration_allowance <= usable.h) return size;
    return window_sizes[2];
}

// Decodes UTF-8 text into code points; malformed bytes are skipped.
template <typename Sink>
void for_each_code_point(const char* text, Sink sink) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    while (*s != 0) {
        char32_t cp = *s;
        int extra = 0;
        if (cp >= 0xF0) { cp &= 0x07; extra = 3; }
        else if (cp >= 0xE0) { cp &= 0x0F; extra = 2; }
        else if (cp >= 0xC0) { cp &= 0x1F; extra = 1; }
        else if (cp >= 0x80) { ++s; continue; }
        ++s;
        bool valid = true;
        for (int i = 0; i < extra; ++i, ++s) {
            if ((*s & 0xC0) != 0x80) { valid = false; break; }
            cp = (cp << 6) | (*s & 0x3F);
        }
        if (valid) sink(cp);
    }
}

}  // namespace

SdlBackend::~SdlBackend() { shut_down(); }

void SdlBackend::shut_down() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (audio_device_ != 0) SDL_CloseAudioDevice(audio_device_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    audio_device_ = 0;
    SDL_Quit();
    video_started_ = false;
    if (terminal_line_open_ && ::isatty(STDOUT_FILENO) != 0) std::fputs("\n", stdout);
    terminal_line_open_ = false;
    std::fflush(stdout);
}

bool SdlBackend::start_video() {
    if (video_started_) return true;
    if (video_failed_) return false;
    // Left to itself SDL falls back to a driver that draws nowhere when no
    // display is reachable. Only drivers a person can see will do, unless
    // the user named one in SDL_VIDEODRIVER, which overrides this hint.
    // Wayland is tried only where a compositor announces itself, as its
    // client library complains on the terminal when none is found.
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland != nullptr && *wayland != 0 ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // One 640 x 350 frame per key is cheap to scale in software, while an
    // OpenGL renderer would load a whole graphics stack (most of the
    // program's memory under a software GL). SDL_RENDER_DRIVER still wins.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        video_failed_ = true;
        return false;
    }
    video_started_ = true;
    return true;
}

bool SdlBackend::make_window() {
    if (window_ != nullptr) return true;
    if (!start_video()) return false;
    const WindowSize size = fitting_window_size();
    window_ = SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height, SDL_WINDOW_RESIZABLE);
    if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ != nullptr) {
        SDL_RenderSetLogicalSize(renderer_, logical_width, logical_height);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, GraphicsLayer::width,
                                     GraphicsLayer::height);
    }
    if (texture_ == nullptr) {
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        renderer_ = nullptr;
        window_ = nullptr;
        video_failed_ = true;
        return false;
    }
    SDL_StartTextInput();
    needs_present_ = true;
    return true;
}

bool SdlBackend::open() {
    if (!make_window()) return false;
    showing_graphics_ = true;
    needs_present_ = true;
    return true;
}

void SdlBackend::close() {
    showing_graphics_ = false;
    needs_present_ = true;
}

void SdlBackend::present_if_changed() {
    if (renderer_ == nullptr) return;
    const bool raster_shown = showing_graphics_ && graphics_ != nullptr;
    if (needs_present_ || (raster_shown && graphics_->version() != presented_version_)) present();
}

void SdlBackend::present() {
    needs_present_ = false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (showing_graphics_ && graphics_ != nullptr) {
        presented_version_ = graphics_->version();
        argb_.resize(static_cast<std::size_t>(GraphicsLayer::width * GraphicsLayer::height));
        expand_to_argb(*graphics_, argb_.data());
        SDL_UpdateTexture(texture_, nullptr, argb_.data(),
                          GraphicsLayer::width * static_cast<int>(sizeof(std::uint32_t)));
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

void SdlBackend::queue_key(int code) { keys_.push_back(code); }

void SdlBackend::queue_extended(int scan_code) {
    keys_.push_back(0);
    keys_.push_back(scan_code);
}

void SdlBackend::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: end_program(0);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) end_program(0);
            needs_present_ = true;  // exposed, resized, shown: draw again
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: needs_present_ = true; break;
        case SDL_KEYDOWN: {
            const SDL_Keysym& key = event.key.keysym;
            // A keypad key's code comes from here whatever NumLock says; a
            // text event of its digit that follows is dropped.
            suppressed_text_ = keypad_text(key.scancode);
            if (const int scan_code = extended_scan_code(key); scan_code >= 0)
                queue_extended(scan_code);
            else if (const int code = key_character_code(key); code >= 0)
                queue_key(code);
            break;
        }
        case SDL_TEXTINPUT: {
            const char* text = event.text.text;
            if (suppressed_text_ != 0 && text[0] == suppressed_text_ && text[1] == 0) {
                suppressed_text_ = 0;
                break;
            }
            for_each_code_point(text, [this](char32_t cp) {
                const int code = unicode_to_cp437(cp);
                if (code >= 32) queue_key(code);
            });
            break;
        }
        default: break;
    }
}

int SdlBackend::read_key() {
    if (keys_.empty() && !make_window()) end_program(1, "Vellamor: no window to read keys from");
    while (keys_.empty()) {
        present_if_changed();
        SDL_Event event;
        if (SDL_WaitEvent(&event) == 0) continue;
        handle(event);
        while (SDL_PollEvent(&event) != 0) handle(event);
    }
    const int code = keys_.front();
    keys_.pop_front();
    return code;
}

bool SdlBackend::key_pressed() {
    if (window_ != nullptr) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) handle(event);
        present_if_changed();
    }
    return !keys_.empty();
}

void SdlBackend::delay_ms(int ms) {
    if (window_ == nullptr) {
        if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
        return;
    }
    const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(std::max(ms, 0));
    present_if_changed();
    for (Uint64 now = SDL_GetTicks64(); now < deadline; now = SDL_GetTicks64()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(deadline - now)) != 0) {
            handle(event);
            present_if_changed();
        }
    }
}

TimeOfDay SdlBackend::time_of_day() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    ::localtime_r(&now.tv_sec, &local);
    TimeOfDay t;
    t.hours = local.tm_hour;
    t.minutes = local.tm_min;
    t.seconds = local.tm_sec;
    t.hundredths = static_cast<int>(now.tv_nsec / 10'000'000);
    return t;
}

void SdlBackend::bell() {
    if (audio_device_ == 0 && !audio_failed_) {
        SDL_AudioSpec wanted{};
        wanted.freq = beep_rate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = 1024;
        // Sound libraries probing for a card write their complaints to
        // standard error, on the user's terminal; the beep falls back quietly.
        std::fflush(stderr);
        const int saved_stderr = ::dup(STDERR_FILENO);
        const int null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_stderr >= 0 && null_fd >= 0) ::dup2(null_fd, STDERR_FILENO);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
            audio_device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (saved_stderr >= 0 && null_fd >= 0) ::dup2(saved_stderr, STDERR_FILENO);
        if (null_fd >= 0) ::close(null_fd);
        if (saved_stderr >= 0) ::close(saved_stderr);
        if (audio_device_ == 0) audio_failed_ = true;
        else SDL_PauseAudioDevice(audio_device_, 0);
    }
    if (audio_device_ == 0) {
        std::fputs("\a", stderr);
        std::fflush(stderr);
        return;
    }
    // A square wave; a beep still sounding is not lengthened by another.
    constexpr int samples = beep_rate * beep_ms / 1000;
    if (SDL_GetQueuedAudioSize(audio_device_) > 0) return;
    std::vector<Sint16> wave(samples);
    constexpr int half_period = beep_rate / beep_hz / 2;
    for (int i = 0; i < samples; ++i)
        wave[static_cast<std::size_t>(i)] = (i / half_period) % 2 == 0 ? beep_amplitude : -beep_amplitude;
    SDL_QueueAudio(audio_device_, wave.data(), static_cast<Uint32>(wave.size() * sizeof(Sint16)));
}

void SdlBackend::text_written(std::string_view cp437) {
    if (cp437.empty()) return;
    const std::string text = cp437_to_utf8(cp437);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    terminal_line_open_ = cp437.back() != '\n';
}

}  // namespace vellamor
