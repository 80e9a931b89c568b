#pragma once
// The texts that name this program, its versions and its makers, shared by
// the screens. The version numbers come from the build (the project's
// version in CMakeLists.txt, and the text edition's beside it) as string
// literals, so that the screens' fixed texts can be joined with them at
// compile time: "Vellamor Version " VELLAMOR_GRAPHICS_VERSION.

#if !defined(VELLAMOR_GRAPHICS_VERSION) || !defined(VELLAMOR_TEXT_VERSION)
#error "the build defines VELLAMOR_GRAPHICS_VERSION and VELLAMOR_TEXT_VERSION"
#endif

namespace vellamor {

constexpr const char* product_name = "Vellamor";
constexpr const char* graphics_version = VELLAMOR_GRAPHICS_VERSION;
constexpr const char* text_version = VELLAMOR_TEXT_VERSION;
constexpr const char* author = "the Vellamor project";

}  // namespace vellamor
