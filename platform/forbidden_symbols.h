#pragma once
// Forced into every source file of the rules and the screens (see
// cmake/VellamorLayers.cmake). Those layers reach the machine only through
// the platform interfaces, so that every screen runs headless and every
// failure reaches the user through the screens; a call of the C library's
// process, file, environment, clock or random functions, or of SDL or
// curses, stops the compile here instead of slipping through a review.
//
// The standard headers the layers use are included first: once a name is
// poisoned, any later header that mentions it would fail too.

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
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// Leaving the program, files and processes, the environment, the clock and
// the C library's random numbers.
#pragma GCC poison exit _exit quick_exit abort
#pragma GCC poison fopen freopen tmpfile remove rename popen system
#pragma GCC poison printf fprintf puts fputs getenv secure_getenv setenv putenv
#pragma GCC poison time gettimeofday clock_gettime rand srand
// The window system and the terminal.
#pragma GCC poison SDL_Init SDL_Quit SDL_CreateWindow SDL_PollEvent SDL_WaitEvent SDL_Delay
#pragma GCC poison SDL_GetTicks SDL_RenderPresent
#pragma GCC poison initscr endwin newwin refresh wrefresh getch wgetch mvaddch addch printw mvprintw
