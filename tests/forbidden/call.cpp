// Compiled once for each name in check_forbidden.sh with CALL set to it,
// under the same forced header as the rules and screens: every one of
// these must fail to compile. CALL=none is the control that must compile.
#include <algorithm>
#include <vector>

#define CALL_none 0
#define CALL_exit 1
#define CALL_abort 2
#define CALL_fopen 3
#define CALL_remove 4
#define CALL_rename 5
#define CALL_printf 6
#define CALL_getenv 7
#define CALL_time 8
#define CALL_rand 9
#define CALL_system 10
#define CALL_sdl 11
#define CALL_curses 12
#define SELECT(name) CALL_##name
#define CHOSEN(name) SELECT(name)

#if CHOSEN(CALL) == CALL_sdl
#include <SDL2/SDL.h>
#elif CHOSEN(CALL) == CALL_curses
#include <curses.h>
#endif

int main() {
    std::vector<int> v{3, 1, 2};
    std::sort(v.begin(), v.end());
#if CHOSEN(CALL) == CALL_exit
    std::exit(1);
#elif CHOSEN(CALL) == CALL_abort
    std::abort();
#elif CHOSEN(CALL) == CALL_fopen
    std::fopen("x", "w");
#elif CHOSEN(CALL) == CALL_remove
    std::remove("x");
#elif CHOSEN(CALL) == CALL_rename
    std::rename("x", "y");
#elif CHOSEN(CALL) == CALL_printf
    std::printf("x");
#elif CHOSEN(CALL) == CALL_getenv
    return std::getenv("HOME") != nullptr;
#elif CHOSEN(CALL) == CALL_time
    return static_cast<int>(std::time(nullptr));
#elif CHOSEN(CALL) == CALL_rand
    return std::rand();
#elif CHOSEN(CALL) == CALL_system
    return std::system("true");
#endif
    return v[0];
}
