#pragma once
// The texts that name this program, its versions and its makers, shared by
// the screens. The version numbers come from the build
// (cmake/VellamorVersion.cmake) as string
// literals, so that the screens' fixed texts can be joined with them at
// compile time: "Vellamor Version " VELLAMOR_GRAPHICS_VERSION.

#if !defined(VELLAMOR_GRAPHICS_VERSION) || !defined(VELLAMOR_TEXT_VERSION)
#error "the build defines VELLAMOR_GRAPHICS_VERSION and VELLAMOR_TEXT_VERSION"
#endif

// The maker the screens credit, as a literal for the same joining:
// "by " VELLAMOR_AUTHOR.
#define VELLAMOR_AUTHOR "the Vellamor project"

namespace vellamor {

constexpr const char* graphics_version = VELLAMOR_GRAPHICS_VERSION;

// The tools the graphics edition is built with, as its screens acknowledge
// them: the creation screen's version box, the information page's last
// three lines and the exit screen's lower box. The browser build is
// compiled by Emscripten and draws through the browser instead of SDL2.
struct BuiltWith {
    const char* version_box;
    const char* information[3];
    const char* exit_box[3];
};
#ifdef __EMSCRIPTEN__
constexpr BuiltWith built_with{
    "C++ and WebAssembly",
    {"compiled to WebAssembly with Emscripten and Clang, the",
     "compiler of the LLVM Project; the web browser gives it its", "window, keyboard and sound."},
    {"Written in C++, compiled with", "Emscripten and Clang to run", "in your web browser."},
};
#else
constexpr BuiltWith built_with{
    "C++, GNU C++ and SDL2",
    {"built with the GNU C++ compiler (GCC) of the GNU Project and",
     "with SDL2, the Simple DirectMedia Layer, for its window,", "keyboard and sound."},
    {"Written in C++, built with GCC,", "the GNU Compiler Collection of",
     "the GNU Project, and with SDL2."},
};
#endif

}  // namespace vellamor
