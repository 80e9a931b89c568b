// A small X11 client for the end-to-end tests and the benchmarks: sends
// keys through XTest, asks a window to close as a window manager would,
// watches a window's pixels through shared memory (a poll costs well under
// a millisecond, where a screenshot tool takes tens), and reads the CPU
// time of processes. Prints its findings as "name: value unit".
//
//   x11_probe close WID
//   x11_probe keys WID KEYSYM COUNT [GAP_MS]
//   x11_probe wait-colour WID RRGGBB TIMEOUT_MS
//   x11_probe title-time STARTED_NS NAME RRGGBB TIMEOUT_MS
//   x11_probe latency WID KEYSYM COUNT
//   x11_probe cpu-keys WID KEYSYM COUNT GAP_MS PID...
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Wall-clock nanoseconds since the epoch. title-time subtracts a start stamp taken by another
// process, so the clock has to be one that both share; a clock with an arbitrary zero would not
// do.
std::int64_t now_ns() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

void sleep_ms(double ms) {
    // Splits the time into whole seconds and the nanoseconds left over, since nanosleep rejects a
    // nanosecond part of a second or more: 1500 ms gives 1 s and 500,000,000 ns, 0.5 ms gives 0 s
    // and 500,000 ns.
    const timespec t{static_cast<time_t>(ms / 1000),
                     static_cast<long>(static_cast<std::int64_t>(ms * 1e6) % 1'000'000'000)};
    nanosleep(&t, nullptr);
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "x11_probe: %s\n", what);
    std::exit(1);
}

// A window's pixels fetched through shared memory.
class Grabber {
  public:
    // The image takes the window's size at this moment and keeps it, so a Grabber fits one window
    // at one size. A failed check ends the program.
    Grabber(Display* display, Window window) : display_(display), window_(window) {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(display, window, &a)) fail("no such window");
        if (!XShmQueryExtension(display)) fail("no shared memory extension");
        // The image is made without data first, because its bytes_per_line and height, which
        // include row padding, decide how large the shared segment must be.
        image_ =
            XShmCreateImage(display, a.visual, static_cast<unsigned>(a.depth), ZPixmap, nullptr,
                            &shm_, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height));
        shm_.shmid =
            shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line * image_->height),
                   IPC_CREAT | 0600);
        shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        XShmAttach(display, &shm_);
        // Attaching is only a request in the queue. The sync makes the server carry it out before
        // the segment is marked for removal on the next line.
        XSync(display, False);
        // Marked now, the segment stays usable for those attached and vanishes with the last of
        // them, so an exit through fail leaves nothing behind in the system.
        shmctl(shm_.shmid, IPC_RMID, nullptr);
    }
    ~Grabber() {
        XShmDetach(display_, &shm_);
        // Destroying a shared memory image frees the XImage but not its pixels, which belong to
        // the segment and go with shmdt.
        XDestroyImage(image_);
        shmdt(shm_.shmaddr);
    }
    // Overwrites the one shared buffer with the window's current pixels. The methods below read
    // whatever the last grab left there; false means the server refused the request.
    bool grab() { return XShmGetImage(display_, window_, image_, 0, 0, AllPlanes) != 0; }
    std::vector<char> pixels() const {
        // A copy, since the next grab writes over the shared buffer.
        return {image_->data, image_->data + image_->bytes_per_line * image_->height};
    }
    bool same_as(const std::vector<char>& other) const {
        // Expects a vector taken from this same Grabber by pixels(), so both sides have equal
        // length.
        return std::memcmp(other.data(), image_->data, other.size()) == 0;
    }
    bool shows(unsigned long rgb) const {
        // Scans row by row and stops at the first exact match. The mask drops the bits above the
        // 24 colour bits, so padding or alpha in a 32-bit pixel cannot spoil the comparison.
        for (int y = 0; y < image_->height; ++y)
            for (int x = 0; x < image_->width; ++x)
                if ((XGetPixel(image_, x, y) & 0xFFFFFF) == rgb) return true;
        return false;
    }

  private:
    Display* display_;
    Window window_;
    XShmSegmentInfo shm_{};
    XImage* image_ = nullptr;
};

void tap(Display* display, KeyCode code) {
    // XTest events go to the window with the keyboard focus, so the window to be tested must hold
    // it beforehand. The last argument is a delay in milliseconds, and CurrentTime is 0.
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    // Sends press and release off without waiting for an answer, so a caller's timing holds no
    // extra round trip.
    XFlush(display);
}

KeyCode key_code(Display* display, const char* name) {
    const KeySym sym = XStringToKeysym(name);
    if (sym == NoSymbol) fail("unknown key");
    // Gives the key that carries the symbol; tap presses that key alone, without Shift or another
    // modifier.
    return XKeysymToKeycode(display, sym);
}

// Time on the CPU of all threads of a process, in nanoseconds.
std::int64_t cpu_ns(const std::string& pid) {
    std::int64_t total = 0;
    const std::string dir = "/proc/" + pid + "/task";
    DIR* tasks = opendir(dir.c_str());
    // A process that has already gone counts as 0 instead of ending the run.
    if (tasks == nullptr) return 0;
    while (dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream in(dir + "/" + entry->d_name + "/schedstat");
        std::int64_t ns = 0;
        // The first number in schedstat is the time spent running, in nanoseconds. A thread that
        // ends during the walk fails the read and is left out.
        if (in >> ns) total += ns;
    }
    closedir(tasks);
    return total;
}

// Looks at the direct children of parent only, not deeper. A failed query gives 0 just like no
// match, so a caller can simply poll again.
Window find_named(Display* display, Window parent, const char* name) {
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        char* title = nullptr;
        XWindowAttributes a{};
        if (XFetchName(display, children[i], &title) && title != nullptr) {
            // The title alone is not enough: a window can carry its name before it is mapped, and
            // its pixels cannot be read until it is viewable.
            if (std::strcmp(title, name) == 0 && XGetWindowAttributes(display, children[i], &a) &&
                a.map_state == IsViewable)
                found = children[i];
            XFree(title);
        }
    }
    if (children != nullptr) XFree(children);
    return found;
}

// Xlib's default handler ends the program on an error. With this one, a window that disappears
// between two requests makes the call report failure, and the polling loops go on.
int ignore_errors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) fail("usage: see the top of x11_probe.cpp");
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) fail("no display");
    XSetErrorHandler(ignore_errors);
    const std::string command = argv[1];
    // Base 0 accepts a window number in decimal or, with 0x in front, in hexadecimal.
    const auto window_arg = [&] { return static_cast<Window>(std::strtoul(argv[2], nullptr, 0)); };

    if (command == "close") {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = window_arg();
        e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        // The protocol message carries the wanted action in the first long and a timestamp in the
        // second. With an empty event mask it goes to the client that created the window.
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, e.xclient.window, False, NoEventMask, &e);
        XSync(display, False);
    } else if (command == "keys" && argc >= 5) {
        const KeyCode code = key_code(display, argv[3]);
        const int count = std::atoi(argv[4]);
        const double gap = argc > 5 ? std::atof(argv[5]) : 0;
        for (int i = 0; i < count; ++i) {
            tap(display, code);
            if (gap > 0) sleep_ms(gap);
        }
        XSync(display, False);
    } else if (command == "wait-colour" && argc >= 5) {
        Grabber grabber(display, window_arg());
        const unsigned long rgb = std::strtoul(argv[3], nullptr, 16);
        // Milliseconds to nanoseconds: a timeout of 2000 adds 2,000,000,000. The loop below grabs
        // once before it looks at the clock.
        const std::int64_t deadline = now_ns() + std::atoll(argv[4]) * 1'000'000;
        while (!(grabber.grab() && grabber.shows(rgb))) {
            if (now_ns() > deadline) fail("the colour never showed");
            sleep_ms(1);
        }
    } else if (command == "title-time" && argc >= 6) {
        const std::int64_t started = std::atoll(argv[2]);
        const unsigned long rgb = std::strtoul(argv[4], nullptr, 16);
        // One deadline covers both waits, so time spent finding the window is taken from the wait
        // for its title.
        const std::int64_t deadline = now_ns() + std::atoll(argv[5]) * 1'000'000;
        Window window = 0;
        while ((window = find_named(display, DefaultRootWindow(display), argv[3])) == 0) {
            if (now_ns() > deadline) fail("no window");
            sleep_ms(0.5);
        }
        // Taken before the Grabber is built, so its setup counts towards the title's time and not
        // the window's.
        const std::int64_t mapped = now_ns();
        Grabber grabber(display, window);
        while (!(grabber.grab() && grabber.shows(rgb))) {
            if (now_ns() > deadline) fail("the title never showed");
            sleep_ms(0.5);
        }
        const std::int64_t shown = now_ns();
        std::printf("start-to-window: %.1f ms\nstart-to-title: %.1f ms\n", (mapped - started) / 1e6,
                    (shown - started) / 1e6);
    } else if (command == "latency" && argc >= 5) {
        const Window window = window_arg();
        const KeyCode code = key_code(display, argv[3]);
        const int count = std::atoi(argv[4]);
        Grabber grabber(display, window);
        std::vector<double> ms;
        for (int i = 0; i < count; ++i) {
            // Lets the repaint from the previous key finish; a late one would otherwise pass for
            // the answer to this key.
            sleep_ms(30);
            if (!grabber.grab()) fail("cannot read the window");
            const std::vector<char> before = grabber.pixels();
            const std::int64_t sent = now_ns();
            tap(display, code);
            // Polls without sleeping, so the resolution is the cost of one grab.
            while (grabber.grab() && grabber.same_as(before)) {
                if (now_ns() - sent > 2'000'000'000) fail("the key changed nothing");
            }
            ms.push_back((now_ns() - sent) / 1e6);
        }
        std::sort(ms.begin(), ms.end());
        // For an even count this is the upper of the two middle values: of 10 samples, the sixth
        // smallest.
        std::printf("median: %.2f ms\nworst: %.2f ms\n", ms[ms.size() / 2], ms.back());
    } else if (command == "cpu-keys" && argc >= 7) {
        const KeyCode code = key_code(display, argv[3]);
        const int count = std::atoi(argv[4]);
        const double gap = std::atof(argv[5]);
        std::vector<std::string> pids(argv + 6, argv + argc);
        std::vector<std::int64_t> before;
        for (const auto& pid : pids) before.push_back(cpu_ns(pid));
        for (int i = 0; i < count; ++i) {
            tap(display, code);
            sleep_ms(gap);
        }
        XSync(display, False);
        // Time for the processes to finish work still queued from the last keys, so it is counted
        // too.
        sleep_ms(300);
        double total = 0;
        for (std::size_t i = 0; i < pids.size(); ++i) {
            // Nanoseconds to microseconds, then per key: 5,000,000 ns over 100 keys is 50 us/key.
            const double us = (cpu_ns(pids[i]) - before[i]) / 1e3 / count;
            total += us;
            std::printf("pid-%s: %.1f us/key\n", pids[i].c_str(), us);
        }
        std::printf("total: %.1f us/key\n", total);
    } else {
        fail("unknown command");
    }
    XCloseDisplay(display);
    return 0;
}
