/*
 * Carries the program's display, keys, delays and console output to a web page through small
 * JavaScript calls. Keydowns enter through vellamor_key, which queues PC codes on the active
 * backend for read_key to take out. Drawing is lazy: open and close only set flags, and
 * present_if_changed sends the raster and its texts when the program next reads, polls or delays.
 */
#include "backends/web/web_backend.h"

#include <emscripten.h>

#include <ctime>
#include <string>

#include "backends/web/web_keys.h"
#include "platform/cp437.h"

namespace vellamor {

namespace {

// Lets vellamor_key, a plain C function without an object, find the backend; while it is null,
// keys are refused.
WebBackend* active_backend = nullptr;

// Canvas image data holds R, G, B, A bytes: on this little-endian machine a
// 0xAARRGGBB pixel becomes 0xAABBGGRR.
constexpr std::uint32_t argb_to_rgba_bytes(std::uint32_t argb) {
    // Alpha and green stay in place while red and blue swap: of 0xFF112233, 0x11 drops to the low
    // byte and 0x33 rises to bits 16-23.
    return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
}
static_assert(argb_to_rgba_bytes(0xFF112233u) == 0xFF332211u);

// clang-format off
EM_JS(void, page_present, (const std::uint32_t* rgba, int width, int height), {
    Module.page.present(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
EM_JS(void, page_clear, (), { Module.page.clear(); });
// The shown texts, the screen and its keys, as JSON (backends/web/screen_texts.h).
EM_JS(void, page_screen_texts, (const char* json), { Module.page.screenTexts(UTF8ToString(json)); });
// Resolves when a key arrives or after `ms` milliseconds; never for ms < 0
// until a key arrives.
EM_ASYNC_JS(void, page_wait, (int ms), { await Module.page.wait(ms); });
EM_JS(void, page_bell, (), { Module.page.bell(); });
EM_JS(void, page_console_text, (const char* utf8), { Module.page.consoleText(UTF8ToString(utf8)); });
EM_JS(void, page_ended, (int status, const char* report), {
    Module.page.ended(status, UTF8ToString(report));
});
// clang-format on

}  // namespace

WebBackend::WebBackend() {
    active_backend = this;
}

WebBackend::~WebBackend() {
    // A backend made later may hold the pointer by now, and must go on getting its keys.
    if (active_backend == this) active_backend = nullptr;
}

bool WebBackend::key_event(std::string_view code, std::string_view key, bool ctrl, bool alt,
                           bool meta) {
    const PcKeyCodes codes = pc_key_codes(code, key, ctrl, alt, meta);
    // An extended key queues two codes, 0 and then its scan code, so it takes two read_key calls.
    for (int i = 0; i < codes.count; ++i) keys_.push_back(codes.codes[static_cast<std::size_t>(i)]);
    return codes.count > 0;
}

void WebBackend::program_ended(const ProgramEnd& end) {
    showing_graphics_ = false;
    page_clear();
    page_ended(end.status, end.report.c_str());
}

bool WebBackend::open() {
    showing_graphics_ = true;
    // The canvas may have been cleared while the raster's version stayed the same, so comparing
    // versions alone could miss this redraw.
    needs_present_ = true;
    return true;
}

void WebBackend::close() {
    showing_graphics_ = false;
    needs_present_ = true;
}

void WebBackend::present_if_changed() {
    const bool raster_shown = showing_graphics_ && graphics_ != nullptr;
    if (!needs_present_ && !(raster_shown && graphics_->version() != presented_version_)) return;
    needs_present_ = false;
    if (!raster_shown) {
        page_clear();
        // Remembering the blank state makes the next screen with words count as changed, even if
        // it equals the one sent before closing.
        sent_texts_ = R"({"screen":"unknown","keys":[],"texts":[]})";
        page_screen_texts(sent_texts_.c_str());
        return;
    }
    presented_version_ = graphics_->version();
    rgba_.resize(static_cast<std::size_t>(GraphicsLayer::width * GraphicsLayer::height));
    expand_to_argb(*graphics_, rgba_.data());
    for (std::uint32_t& pixel : rgba_) pixel = argb_to_rgba_bytes(pixel);
    page_present(rgba_.data(), GraphicsLayer::width, GraphicsLayer::height);
    std::string texts = shown_screen_json(texts_->shown());
    if (texts != sent_texts_) {
        sent_texts_ = std::move(texts);
        page_screen_texts(sent_texts_.c_str());
    }
}

int WebBackend::read_key() {
    while (keys_.empty()) {
        present_if_changed();
        page_wait(-1);
    }
    const int code = keys_.front();
    keys_.pop_front();
    return code;
}

bool WebBackend::key_pressed() {
    present_if_changed();
    return !keys_.empty();
}

void WebBackend::delay_ms(int ms) {
    const double deadline = emscripten_get_now() + ms;
    present_if_changed();
    for (double now = emscripten_get_now(); now < deadline; now = emscripten_get_now()) {
        // A key can end the wait early, so the loop waits again for the remainder. Adding 0.999
        // rounds up: 0.3 ms left asks for 1, not 0.
        page_wait(static_cast<int>(deadline - now + 0.999));
        present_if_changed();
    }
}

TimeOfDay WebBackend::time_of_day() {
    return local_time_of_day();
}

void WebBackend::bell() {
    page_bell();
}

void WebBackend::text_written(std::string_view cp437) {
    if (!cp437.empty()) page_console_text(cp437_to_utf8(cp437).c_str());
}

}  // namespace vellamor

// Called by the page for each keydown; 1 when the program took the key.
extern "C" EMSCRIPTEN_KEEPALIVE int vellamor_key(const char* code, const char* key, int ctrl,
                                                 int alt, int meta) {
    if (vellamor::active_backend == nullptr) return 0;
    return vellamor::active_backend->key_event(code, key, ctrl != 0, alt != 0, meta != 0) ? 1 : 0;
}
