// Compiled once for each case in check_forbidden.sh with CALL set to its
// CASE_ number (a bare name would itself be taken by the header),
// under the same forced header as the rules and screens: every case must
// fail to compile. CALL=none is the control that must compile.
#include <algorithm>
#include <vector>

// Builds a tiny program around one chosen call, type or include, so that a refusal to compile can
// be put down to that one name. CALL is compared with the numbers below, first for the headers and
// then inside main, where at most one branch is kept. The numbers must stay distinct, since the
// first matching branch wins. A name without a define counts as 0 in #if, so a mistyped CASE_ name
// picks no branch and builds just like CASE_none.
#define CASE_none 0
#define CASE_exit 1
#define CASE_abort 2
#define CASE_fopen 3
#define CASE_remove 4
#define CASE_rename 5
#define CASE_printf 6
#define CASE_getenv 7
#define CASE_time 8
#define CASE_rand 9
#define CASE_system 10
// SDL and curses are tried by their include alone; main has no branch for them.
#define CASE_sdl 11
#define CASE_curses 12
#define CASE_cout 13
#define CASE_cerr 14
#define CASE_clog 15
#define CASE_ofstream 16
#define CASE_ifstream 17
#define CASE_fstream 18
#define CASE_FILE 19
#define CASE_fwrite 20
#define CASE_putchar 21
#define CASE_stdout 22
#define CASE_stderr 23
#define CASE_system_clock 24
#define CASE_steady_clock 25
#define CASE_random_device 26
// C library names can be reached through std:: and through the global namespace, so fopen is tried
// both ways.
#define CASE_global_fopen 27
#define CASE_using_cout 28
// The standard lets this clock be an alias of another one, so it is tried under its own name too.
#define CASE_high_resolution_clock 29

#if CALL == CASE_sdl
#include <SDL2/SDL.h>
#elif CALL == CASE_curses
#include <curses.h>
#endif

int main() {
    std::vector<int> v{3, 1, 2};
    std::sort(v.begin(), v.end());
#if CALL == CASE_exit
    std::exit(1);
#elif CALL == CASE_abort
    std::abort();
#elif CALL == CASE_fopen
    std::fopen("x", "w");
#elif CALL == CASE_global_fopen
    ::fopen("x", "w");
#elif CALL == CASE_remove
    std::remove("x");
#elif CALL == CASE_rename
    std::rename("x", "y");
#elif CALL == CASE_printf
    std::printf("x");
#elif CALL == CASE_getenv
    return std::getenv("HOME") != nullptr;
#elif CALL == CASE_time
    return static_cast<int>(std::time(nullptr));
#elif CALL == CASE_rand
    return std::rand();
#elif CALL == CASE_system
    return std::system("true");
#elif CALL == CASE_cout
    std::cout << "x";
#elif CALL == CASE_using_cout
    using std::cout;
#elif CALL == CASE_cerr
    std::cerr << "x";
#elif CALL == CASE_clog
    std::clog << "x";
#elif CALL == CASE_ofstream
    std::ofstream out("x");
#elif CALL == CASE_ifstream
    std::ifstream in("x");
#elif CALL == CASE_fstream
    std::fstream both("x");
#elif CALL == CASE_FILE
    std::FILE* f = nullptr;
    return f != nullptr;
#elif CALL == CASE_fwrite
    // The null stream keeps stdout out of this case, leaving fwrite as the name under test.
    return static_cast<int>(std::fwrite("x", 1, 1, nullptr));
#elif CALL == CASE_putchar
    return std::putchar('x');
#elif CALL == CASE_stdout
    return stdout != nullptr;
#elif CALL == CASE_stderr
    return stderr != nullptr;
#elif CALL == CASE_system_clock
    return static_cast<int>(std::chrono::system_clock::now().time_since_epoch().count());
#elif CALL == CASE_steady_clock
    return static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count());
#elif CALL == CASE_high_resolution_clock
    return static_cast<int>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
#elif CALL == CASE_random_device
    std::random_device device;
    return static_cast<int>(device());
#endif
    return v[0];
}
