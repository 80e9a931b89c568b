#include "backends/sdl/sdl_backend.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "backends/sdl/sdl_keys.h"
#include "backends/sdl/stop_signals.h"
#include "backends/sdl/window_shape.h"
#include "backends/sdl/x11_key_releases.h"
#include "platform/cp437.h"
#include "platform/program_end.h"
#include "platform/stop_request.h"

namespace vellamor {

namespace {

constexpr const char* window_title = "Vellamor";
// While keys are queued, how often the window system is read all the same.
constexpr Uint64 drain_interval_ms = 20;

constexpr int beep_rate = 44100;
constexpr int beep_hz = 880;
constexpr int beep_ms = 100;
constexpr Sint16 beep_amplitude = 3000;

// The first size of the window on the desktop's work area.
WindowSize first_window_size() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return fitting_window_size(0, 0);
    return fitting_window_size(usable.w, usable.h);
}

// Decodes UTF-8 text into code points; malformed bytes are skipped.
template <typename Sink>
void for_each_code_point(const char* text, Sink sink) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    while (*s != 0) {
        char32_t cp = *s;
        int extra = 0;
        if (cp >= 0xF0) {
            cp &= 0x07;
            extra = 3;
        } else if (cp >= 0xE0) {
            cp &= 0x0F;
            extra = 2;
        } else if (cp >= 0xC0) {
            cp &= 0x1F;
            extra = 1;
        } else if (cp >= 0x80) {
            ++s;
            continue;
        }
        ++s;
        bool valid = true;
        for (int i = 0; i < extra; ++i, ++s) {
            if ((*s & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (*s & 0x3F);
        }
        if (valid) sink(cp);
    }
}

// The backend whose window a long wait (a stalled printer) looks at.
SdlBackend* waiting_backend = nullptr;

}  // namespace

bool SdlBackend::closed_while_waiting() {
    SdlBackend* self = waiting_backend;
    if (self == nullptr || self->window_ == nullptr) return false;
    // The events stay queued for the key wait that ends the run; the
    // window keeps its picture meanwhile.
    SDL_PumpEvents();
    self->present_if_changed();
    return self->close_requested_;
}

SdlBackend::~SdlBackend() {
    shut_down();
}

void SdlBackend::shut_down() {
    if (waiting_backend == this) {
        stop_request::set_event_check(nullptr);
        waiting_backend = nullptr;
    }
    forget_stop_event();
    x11_.detach();
    if (paint_surface_ != nullptr) SDL_FreeSurface(paint_surface_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (audio_device_ != 0) SDL_CloseAudioDevice(audio_device_);
    paint_surface_ = nullptr;
    surface_ = nullptr;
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
    // Stop signals are taken by the program's own watcher (stop_signals.h).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // High-density displays get a drawable of their own pixels, painted crisp.
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // The desktop matches the window with its menu entry by the window's
    // class, which SDL takes from these (a user's own value stays).
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", window_class, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", window_class, 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        video_failed_ = true;
        return false;
    }
    // X11 hands the window's pixels over in shared memory where it can, so
    // that only the changed rectangles travel; a texture in between would
    // load a whole OpenGL stack for nothing. Other drivers keep SDL's
    // choice, which may be a cheap hardware renderer.
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    register_stop_event();
    SDL_SetEventFilter(&SdlBackend::take_input, this);
    video_started_ = true;
    return true;
}

bool SdlBackend::make_window() {
    if (window_ != nullptr) return true;
    if (!start_video()) return false;
    const WindowSize size = first_window_size();
    window_ =
        SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr || !fetch_surface()) {
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        window_ = nullptr;
        video_failed_ = true;
        return false;
    }
    set_window_icon();
    if (x11_.attach(window_)) fetch_surface();
    SDL_StartTextInput();
    stop_key_releases(window_);
    waiting_backend = this;
    stop_request::set_event_check(&SdlBackend::closed_while_waiting);
    needs_whole_ = true;
    return true;
}

void SdlBackend::set_window_icon() {
    // SDL copies the pixels; the table itself is never written.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(window_icon_argb), window_icon_size, window_icon_size, 32,
        window_icon_size * 4, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

bool SdlBackend::fetch_surface() {
    surface_ = SDL_GetWindowSurface(window_);
    if (surface_ == nullptr) return false;
    if (paint_surface_ != nullptr) SDL_FreeSurface(paint_surface_);
    paint_surface_ = nullptr;
    if (surface_->format->BytesPerPixel != 4) {
        paint_surface_ = SDL_CreateRGBSurfaceWithFormat(0, surface_->w, surface_->h, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
        if (paint_surface_ == nullptr) return false;
    } else {
        x11_.use_pixels(static_cast<std::uint32_t*>(surface_->pixels), surface_->pitch / 4,
                        surface_->w, surface_->h);
    }
    needs_whole_ = true;
    return true;
}

bool SdlBackend::open() {
    if (!make_window()) return false;
    showing_graphics_ = true;
    needs_whole_ = true;
    return true;
}

void SdlBackend::close() {
    showing_graphics_ = false;
    needs_whole_ = true;
}

void SdlBackend::present_if_changed() {
    if (window_ == nullptr) return;
    if (surface_ == nullptr && !fetch_surface()) return;
    const bool raster_shown = showing_graphics_ && graphics_ != nullptr;
    if (!raster_shown && !needs_whole_) return;
    SDL_Surface* target_surface = paint_surface_ != nullptr ? paint_surface_ : surface_;
    if (SDL_MUSTLOCK(target_surface) && SDL_LockSurface(target_surface) != 0) return;
    const PixelTarget target{static_cast<std::uint32_t*>(target_surface->pixels),
                             target_surface->pitch / 4, target_surface->w, target_surface->h};
    std::vector<PixelRect> rects;
    if (!raster_shown) {
        // Text mode: the blank screen.
        for (int y = 0; y < target.height; ++y)
            std::fill_n(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch, target.width,
                        0u);
        rects.push_back({0, 0, target.width, target.height});
    } else {
        TargetColours colours{};
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const std::uint32_t rgb = GraphicsLayer::ega_rgb(graphics_->palette()[i]);
            colours[i] = SDL_MapRGB(target_surface->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF,
                                    rgb & 0xFF);
        }
        ScreenChanges changes = graphics_->take_changes();
        if (needs_whole_) changes.add_all();
        rects = painter_.paint_changes(changes, graphics_->page(graphics_->shown_page()), colours,
                                       target);
    }
    if (SDL_MUSTLOCK(target_surface)) SDL_UnlockSurface(target_surface);
    needs_whole_ = false;
    update_window(rects);
}

void SdlBackend::update_window(const std::vector<PixelRect>& rects) {
    if (rects.empty()) return;
    if (x11_.sends_pixels()) {
        x11_.update(rects);
        return;
    }
    std::vector<SDL_Rect> sdl_rects;
    sdl_rects.reserve(rects.size());
    for (const PixelRect& r : rects) sdl_rects.push_back({r.x, r.y, r.width, r.height});
    if (paint_surface_ != nullptr) {
        for (SDL_Rect r : sdl_rects) {
            SDL_Rect destination = r;
            SDL_BlitSurface(paint_surface_, &r, surface_, &destination);
        }
    }
    SDL_UpdateWindowSurfaceRects(window_, sdl_rects.data(), static_cast<int>(sdl_rects.size()));
}

void SdlBackend::queue_key(int code) {
    keys_.push_back(code);
}

void SdlBackend::queue_extended(int scan_code) {
    keys_.push_back(0);
    keys_.push_back(scan_code);
}

int SdlBackend::take_input(void* backend, SDL_Event* event) {
    // Events pushed from the stop-signal watcher's thread pass untouched.
    if (event->type == stop_event_type()) return 1;
    auto* self = static_cast<SdlBackend*>(backend);
    switch (event->type) {
        case SDL_QUIT:
            self->close_requested_ = true;
            return 1;
        case SDL_WINDOWEVENT:
            if (event->window.event == SDL_WINDOWEVENT_CLOSE) self->close_requested_ = true;
            return 1;
        case SDL_SYSWMEVENT:
            // Every X event arrives as one of these (they are enabled for the
            // modifiers of a key press), SDL's own wake-up messages too: one
            // kept queued would wake the wait, whose next wake-up would come
            // back as another, over and over. Only a key press's modifiers
            // are taken; its SDL_KEYDOWN that follows is the event that wakes.
            self->translate(*event);
            return 0;
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
            break;
        case SDL_KEYUP:
        case SDL_TEXTEDITING:
            return 0;
        default:
            return 1;
    }
    self->translate(*event);
    // One input event stays queued so that a wait for events wakes up.
    if (self->input_wake_queued_) return 0;
    self->input_wake_queued_ = true;
    return 1;
}

void SdlBackend::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_SYSWMEVENT: {
            Uint16 mod = 0;
            if (key_press_modifiers(event, mod)) {
                press_modifiers_ = mod;
                have_press_modifiers_ = true;
            }
            break;
        }
        case SDL_KEYDOWN: {
            SDL_Keysym key = event.key.keysym;
            if (have_press_modifiers_) {
                // Without releases SDL's own idea of the held modifiers goes stale.
                key.mod = press_modifiers_;
                SDL_SetModState(static_cast<SDL_Keymod>(press_modifiers_));
                have_press_modifiers_ = false;
            }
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
        default:
            break;
    }
}

void SdlBackend::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            end_if_stopped();
            end_program(0);
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    end_program(0);
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    surface_ = nullptr;  // fetched again at its new size
                    needs_whole_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                    needs_whole_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
            input_wake_queued_ = false;
            break;  // taken as it arrived
        default:
            if (event.type == stop_event_type()) end_if_stopped();
            break;
    }
}

void SdlBackend::end_if_stopped() {
    int signal_number = stop_signal();
    if (signal_number == 0) signal_number = stop_request::noted();
    if (signal_number != 0) end_program(128 + signal_number);
    if (close_requested_) end_program(0);
}

void SdlBackend::drain_events() {
    last_drain_ms_ = SDL_GetTicks64();
    // Keys are taken as SDL makes them (take_input), so its queue, which
    // holds a limited number of events, never fills and drops a close.
    SDL_Event batch[256];
    for (;;) {
        SDL_PumpEvents();
        const int count = SDL_PeepEvents(batch, 256, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        if (count <= 0) break;
        for (int i = 0; i < count; ++i) handle(batch[i]);
        if (count < 256) break;
    }
    end_if_stopped();
}

void SdlBackend::wait_for_events(int timeout_ms) {
    // Events SDL holds already (one key stays queued, see take_input) are
    // taken without waiting.
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 0)
        x11_.wait(stop_request::wake_fd(), timeout_ms);
    drain_events();
}

void SdlBackend::drain_events_now_and_then() {
    end_if_stopped();
    if (window_ != nullptr && SDL_GetTicks64() - last_drain_ms_ >= drain_interval_ms)
        drain_events();
}

int SdlBackend::read_key() {
    drain_events_now_and_then();
    if (keys_.empty() && !make_window()) end_program(1, "Vellamor: no window to read keys from");
    while (keys_.empty()) {
        present_if_changed();
        if (x11_.attached()) {
            wait_for_events(-1);
            continue;
        }
        SDL_Event event;
        if (SDL_WaitEvent(&event) == 0) continue;
        handle(event);
        drain_events();
    }
    const int code = keys_.front();
    keys_.pop_front();
    return code;
}

bool SdlBackend::key_pressed() {
    end_if_stopped();
    if (window_ != nullptr) {
        if (keys_.empty())
            drain_events();
        else
            drain_events_now_and_then();
        present_if_changed();
    }
    return !keys_.empty();
}

void SdlBackend::delay_ms(int ms) {
    end_if_stopped();
    if (window_ == nullptr) {
        if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
        end_if_stopped();
        return;
    }
    const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(std::max(ms, 0));
    present_if_changed();
    for (Uint64 now = SDL_GetTicks64(); now < deadline; now = SDL_GetTicks64()) {
        if (x11_.attached()) {
            wait_for_events(static_cast<int>(deadline - now));
            present_if_changed();
            continue;
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(deadline - now)) != 0) {
            handle(event);
            drain_events();
            present_if_changed();
        }
    }
}

TimeOfDay SdlBackend::time_of_day() {
    return local_time_of_day();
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
        if (audio_device_ == 0)
            audio_failed_ = true;
        else
            SDL_PauseAudioDevice(audio_device_, 0);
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
        wave[static_cast<std::size_t>(i)] =
            (i / half_period) % 2 == 0 ? beep_amplitude : -beep_amplitude;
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
