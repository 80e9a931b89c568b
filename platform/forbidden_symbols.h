#pragma once
// Forced into every source file of the rules and the screens (see
// cmake/VellamorLayers.cmake). Those layers reach the machine only through
// the platform interfaces, so that every screen runs headless and every
// failure reaches the user through the screens; a use of the C and C++
// libraries' process, file, stream, environment, clock or random functions
// stops the compile here instead of slipping through a review, and the
// error names what to use instead. SDL and curses are poisoned outright: a
// header of theirs does not even compile here.
//
// The standard headers the layers use are included first: once a name is
// taken, a later header that declares it would fail too (or, for a name
// redirected below, declare the redirection instead of the real thing).

#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// Each name below becomes an identifier that is never declared, so a use
// by any spelling (std::fopen, ::fopen, fopen, &fopen) fails with an error
// naming the replacement; the test tests/forbidden/check_forbidden.sh holds
// one case for each. An #undef of them is refused by the layers test.
#define VELLAMOR_FORBID(name, replacement) name##_is_forbidden_use_##replacement

// Leaving the program: throw ProgramEnd (platform/program_end.h).
#define exit VELLAMOR_FORBID(exit, end_program_of_platform_program_end_h)
#define _exit VELLAMOR_FORBID(_exit, end_program_of_platform_program_end_h)
#define _Exit VELLAMOR_FORBID(_Exit, end_program_of_platform_program_end_h)
#define quick_exit VELLAMOR_FORBID(quick_exit, end_program_of_platform_program_end_h)
#define abort VELLAMOR_FORBID(abort, end_program_of_platform_program_end_h)

// Files: the Files interface (platform/files.h).
#define FILE VELLAMOR_FORBID(FILE, Files_of_platform_files_h)
#define fopen VELLAMOR_FORBID(fopen, Files_of_platform_files_h)
#define freopen VELLAMOR_FORBID(freopen, Files_of_platform_files_h)
#define tmpfile VELLAMOR_FORBID(tmpfile, Files_of_platform_files_h)
#define remove VELLAMOR_FORBID(remove, Files_of_platform_files_h)
#define rename VELLAMOR_FORBID(rename, Files_of_platform_files_h)
#define fwrite VELLAMOR_FORBID(fwrite, Files_of_platform_files_h)
#define fread VELLAMOR_FORBID(fread, Files_of_platform_files_h)
#define ofstream VELLAMOR_FORBID(ofstream, Files_of_platform_files_h)
#define ifstream VELLAMOR_FORBID(ifstream, Files_of_platform_files_h)
#define fstream VELLAMOR_FORBID(fstream, Files_of_platform_files_h)

// The program's own output: the Console (platform/console.h) on the
// screen, or a report carried by ProgramEnd to standard error.
#undef stdin
#undef stdout
#undef stderr
#define stdin VELLAMOR_FORBID(stdin, Keyboard_of_platform_keyboard_h)
#define stdout VELLAMOR_FORBID(stdout, Console_of_platform_console_h)
#define stderr VELLAMOR_FORBID(stderr, the_report_of_ProgramEnd)
#define printf VELLAMOR_FORBID(printf, Console_of_platform_console_h)
#define fprintf VELLAMOR_FORBID(fprintf, Console_of_platform_console_h)
#define puts VELLAMOR_FORBID(puts, Console_of_platform_console_h)
#define fputs VELLAMOR_FORBID(fputs, Console_of_platform_console_h)
#define putchar VELLAMOR_FORBID(putchar, Console_of_platform_console_h)
#define cout VELLAMOR_FORBID(cout, Console_of_platform_console_h)
#define cerr VELLAMOR_FORBID(cerr, the_report_of_ProgramEnd)
#define clog VELLAMOR_FORBID(clog, the_report_of_ProgramEnd)
#define cin VELLAMOR_FORBID(cin, Keyboard_of_platform_keyboard_h)

// Other programs: none are run from the rules and screens.
#define system VELLAMOR_FORBID(system, nothing_the_screens_run_no_programs)
#define popen VELLAMOR_FORBID(popen, nothing_the_screens_run_no_programs)

// The environment: the programs read their settings (programs/settings.h)
// and hand the screens what they chose.
#define getenv VELLAMOR_FORBID(getenv, the_settings_the_program_passes)
#define secure_getenv VELLAMOR_FORBID(secure_getenv, the_settings_the_program_passes)
#define setenv VELLAMOR_FORBID(setenv, the_settings_the_program_passes)
#define putenv VELLAMOR_FORBID(putenv, the_settings_the_program_passes)

// The clock: the Clock interface (platform/keyboard.h), virtual in tests.
#define time VELLAMOR_FORBID(time, Clock_of_platform_keyboard_h)
#define gettimeofday VELLAMOR_FORBID(gettimeofday, Clock_of_platform_keyboard_h)
#define clock_gettime VELLAMOR_FORBID(clock_gettime, Clock_of_platform_keyboard_h)
#define system_clock VELLAMOR_FORBID(system_clock, Clock_of_platform_keyboard_h)
#define steady_clock VELLAMOR_FORBID(steady_clock, Clock_of_platform_keyboard_h)
#define high_resolution_clock VELLAMOR_FORBID(high_resolution_clock, Clock_of_platform_keyboard_h)

// Random numbers: the Random interface (platform/random.h), seeded by the
// program and by tests.
#define rand VELLAMOR_FORBID(rand, Random_of_platform_random_h)
#define srand VELLAMOR_FORBID(srand, Random_of_platform_random_h)
#define random_device VELLAMOR_FORBID(random_device, Random_of_platform_random_h)

// The window system and the terminal: the platform interfaces.
#pragma GCC poison SDL_Init SDL_Quit SDL_CreateWindow SDL_PollEvent SDL_WaitEvent SDL_Delay
#pragma GCC poison SDL_GetTicks SDL_RenderPresent
#pragma GCC poison initscr endwin newwin refresh wrefresh getch wgetch mvaddch addch printw mvprintw
