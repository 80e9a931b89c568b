#pragma once
// The texts that name this program, its versions and its makers, shared by the screens.

namespace vellamor {

constexpr const char* product_name = "Vellamor";
constexpr const char* graphics_version = "4.1";
constexpr const char* text_version = "4.0";
constexpr const char* author = "the Vellamor project";

}  // namespace vellamor
