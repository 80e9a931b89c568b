#pragma once
// How a browser's key events become the PC's key codes, the same codes the
// desktop window gives: a character code 1-255, or 0 followed by a scan code
// for a key without a character. Plain C++, so that the native tools and
// tests share the browser's mapping.

#include <array>
#include <string_view>

namespace vellamor {

struct PcKeyCodes {
    int count = 0;  // 0: the key is left to the browser
    std::array<int, 2> codes{};
};

// `code` and `key` are a KeyboardEvent's fields of those names, e.g.
// ("Numpad8", "ArrowUp") or ("KeyA", "a"). Keys held with Ctrl, Alt or Meta
// belong to the browser (reload, print, copy, closing the tab) and give no
// codes.
PcKeyCodes pc_key_codes(std::string_view code, std::string_view key, bool ctrl, bool alt,
                        bool meta);

}  // namespace vellamor
