/*
 * Takes key releases out of the X11 window's event mask and reads a press's modifiers from the raw
 * X event. The second part depends on the first having enabled SDL_SYSWMEVENT, which SDL leaves
 * off by default.
 */
#include "backends/sdl/x11_key_releases.h"

#include <SDL_syswm.h>

namespace vellamor {

#if defined(SDL_VIDEO_DRIVER_X11)

void stop_key_releases(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    XWindowAttributes attributes{};
    // XSelectInput replaces the whole mask, so SDL's current selection is read first and only the
    // release bit is cleared.
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return;
    XSelectInput(info.info.x11.display, info.info.x11.window,
                 attributes.your_event_mask & ~KeyReleaseMask);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool key_press_modifiers(const SDL_Event& event, Uint16& mod) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type != KeyPress) return false;
    // X reports the modifiers as they were just before this press. It doesn't tell left from
    // right, so the left flag stands for both.
    const unsigned state = x.xkey.state;
    mod = KMOD_NONE;
    if (state & ShiftMask) mod |= KMOD_LSHIFT;
    if (state & ControlMask) mod |= KMOD_LCTRL;
    if (state & Mod1Mask) mod |= KMOD_LALT;
    if (state & LockMask) mod |= KMOD_CAPS;
    if (state & Mod2Mask) mod |= KMOD_NUM;
    return true;
}

#else

void stop_key_releases(SDL_Window*) {}
bool key_press_modifiers(const SDL_Event&, Uint16&) {
    return false;
}

#endif

}  // namespace vellamor
