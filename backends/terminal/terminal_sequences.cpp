#include "backends/terminal/terminal_sequences.h"

#include <array>
#include <cstdint>

#include "platform/keyboard.h"

namespace vellamor {
namespace {

constexpr char escape_byte = '\033';
// Longer than any key's sequence: bytes that run on past it are no key.
constexpr std::size_t longest_sequence = 32;

// The keys that come as sequences, and the PC's scan codes for each alone
// and with Shift, Ctrl or Alt (0: the PC has no code for it). Shift with a
// grey cursor key gives the PC the plain key's code.
// clang-format off
enum class Named { up, down, right, left, home, end, page_up, page_down, insert, del,
                   f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, centre, back_tab };
// clang-format on

struct PcForms {
    int plain, shift, ctrl, alt;
};

constexpr std::array<PcForms, 24> pc_forms{{
    {scan::up, scan::up, 141, 152},
    {scan::down, scan::down, 145, 160},
    {scan::right, scan::right, 116, 157},
    {scan::left, scan::left, 115, 155},
    {scan::home, scan::home, 119, 151},
    {scan::end, scan::end, 117, 159},
    {scan::page_up, scan::page_up, 132, 153},
    {scan::page_down, scan::page_down, 118, 161},
    {scan::insert, scan::insert, 146, 162},
    {scan::del, scan::del, 147, 163},
    {scan::f1, 84, 94, 104},
    {scan::f2, 85, 95, 105},
    {scan::f3, 86, 96, 106},
    {scan::f4, 87, 97, 107},
    {scan::f5, 88, 98, 108},
    {scan::f6, 89, 99, 109},
    {scan::f7, 90, 100, 110},
    {scan::f8, 91, 101, 111},
    {scan::f9, 92, 102, 112},
    {scan::f10, 93, 103, 113},
    {scan::f11, 135, 137, 139},
    {scan::f12, 136, 138, 140},
    {76, 76, 143, 0},  // keypad 5
    {15, 0, 0, 0},     // Shift-Tab
}};
static_assert(pc_forms.size() == static_cast<std::size_t>(Named::back_tab) + 1);

// Modifier bits as terminals count them: the parameter is 1 + these.
constexpr int shift_bit = 1, alt_bit = 2, ctrl_bit = 4;

PcKey extended(int scan_code) {
    return scan_code == 0 ? PcKey{} : PcKey{2, {0, scan_code}};
}
PcKey one(int code) {
    return {1, {code, 0}};
}

PcKey pc_key(Named key, int modifiers) {
    const PcForms& forms = pc_forms[static_cast<std::size_t>(key)];
    switch (modifiers) {
        case 0:
            return extended(forms.plain);
        case shift_bit:
            return extended(forms.shift);
        case ctrl_bit:
            return extended(forms.ctrl);
        case alt_bit:
            return extended(forms.alt);
        default:
            return {};  // several modifiers, or Meta: the PC has no such key
    }
}

// Alt and a letter, digit, "-" or "=": the PC gives the key's scan code.
PcKey alt_character(unsigned char c) {
    constexpr std::string_view rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    constexpr int first_scan[] = {16, 30, 44};
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
    for (int r = 0; r < 3; ++r) {
        const std::size_t at = rows[r].find(static_cast<char>(c));
        if (at != std::string_view::npos) return extended(first_scan[r] + static_cast<int>(at));
    }
    if (c >= '1' && c <= '9') return extended(120 + c - '1');
    if (c == '0') return extended(129);
    if (c == '-') return extended(130);
    if (c == '=') return extended(131);
    return {};
}

// The first two numbers of a parameter string such as "1;5" (-1 where missing);
// `plain` is false for anything but digits and semicolons.
std::array<int, 2> numbers(std::string_view parameters, bool& plain) {
    std::array<int, 2> n{-1, -1};
    std::size_t index = 0;
    plain = true;
    for (char c : parameters) {
        if (c == ';') {
            if (++index >= n.size()) plain = false;
            continue;
        }
        if (c < '0' || c > '9' || index >= n.size()) {
            plain = false;  // private forms ("<", "?") are replies and reports, not keys
            continue;
        }
        n[index] = (n[index] < 0 ? 0 : n[index] * 10) + (c - '0');
        if (n[index] > 9999) plain = false;
    }
    return n;
}

int modifiers_of(int parameter) {
    return parameter > 1 ? parameter - 1 : 0;
}

// The keys of "ESC [ n ~" (VT220 and most others; rxvt ends with ^ $ @ for
// its Ctrl and Shift forms).
bool tilde_key(int n, Named& key) {
    switch (n) {
        case 1:
        case 7:
            key = Named::home;
            return true;
        case 2:
            key = Named::insert;
            return true;
        case 3:
            key = Named::del;
            return true;
        case 4:
        case 8:
            key = Named::end;
            return true;
        case 5:
            key = Named::page_up;
            return true;
        case 6:
            key = Named::page_down;
            return true;
        case 23:
            key = Named::f11;
            return true;
        case 24:
            key = Named::f12;
            return true;
        default:
            break;
    }
    if (n >= 11 && n <= 15)
        key = static_cast<Named>(static_cast<int>(Named::f1) + n - 11);
    else if (n >= 17 && n <= 21)
        key = static_cast<Named>(static_cast<int>(Named::f6) + n - 17);
    else
        return false;
    return true;
}

// The keys of a final letter ("ESC [ A", "ESC O P", "ESC [ 1 ; 5 D").
bool letter_key(char final_byte, Named& key) {
    switch (final_byte) {
        case 'A':
            key = Named::up;
            return true;
        case 'B':
            key = Named::down;
            return true;
        case 'C':
            key = Named::right;
            return true;
        case 'D':
            key = Named::left;
            return true;
        case 'H':
            key = Named::home;
            return true;
        case 'F':
            key = Named::end;
            return true;
        case 'E':
        case 'G':
            key = Named::centre;
            return true;
        case 'P':
            key = Named::f1;
            return true;
        case 'Q':
            key = Named::f2;
            return true;
        case 'R':
            key = Named::f3;
            return true;
        case 'S':
            key = Named::f4;
            return true;
        case 'Z':
            key = Named::back_tab;
            return true;
        default:
            return false;
    }
}

// rxvt's lower-case finals: Shift (after "ESC [") or Ctrl (after "ESC O") with an arrow.
bool rxvt_arrow(char final_byte, Named& key) {
    if (final_byte < 'a' || final_byte > 'd') return false;
    key = static_cast<Named>(static_cast<int>(Named::up) + final_byte - 'a');
    return true;
}

PcKey control_sequence_key(std::string_view parameters, char final_byte, int extra) {
    bool plain = false;
    const std::array<int, 2> n = numbers(parameters, plain);
    if (!plain) return {};
    Named key{};
    int modifiers = extra;
    if (final_byte == '~' || final_byte == '^' || final_byte == '$' || final_byte == '@') {
        if (!tilde_key(n[0], key)) return {};
        if (final_byte == '~') modifiers |= modifiers_of(n[1]);
        if (final_byte == '^') modifiers |= ctrl_bit;
        if (final_byte == '$') modifiers |= shift_bit;
        if (final_byte == '@') modifiers |= ctrl_bit | shift_bit;
        return pc_key(key, modifiers);
    }
    if (rxvt_arrow(final_byte, key)) return n[0] < 0 ? pc_key(key, modifiers | shift_bit) : PcKey{};
    if (!letter_key(final_byte, key)) return {};
    // "ESC [ 1 ; 5 D": the first number is 1 (or missing), the second the modifiers.
    if (n[0] > 1) return {};
    return pc_key(key, modifiers | modifiers_of(n[1]));
}

// "ESC O": keypad and cursor keys in the terminal's application mode, some
// with a modifier number before the final ("ESC O 5 A" from older xterms).
PcKey single_shift_key(std::string_view parameters, char final_byte, int extra) {
    bool plain = false;
    const std::array<int, 2> n = numbers(parameters, plain);
    if (!plain) return {};
    const int modifiers = extra | modifiers_of(n[1] >= 0 ? n[1] : n[0]);
    if (final_byte == 'M') return modifiers == 0 ? one(key::enter) : PcKey{};
    if (final_byte >= 'p' && final_byte <= 'y')  // the keypad's digits
        return modifiers == 0 ? one('0' + final_byte - 'p') : PcKey{};
    constexpr std::string_view keypad_signs = "*+,-./";  // "ESC O j" to "ESC O o"
    if (final_byte >= 'j' && final_byte <= 'o')
        return modifiers == 0 ? one(keypad_signs[static_cast<std::size_t>(final_byte - 'j')])
                              : PcKey{};
    Named key{};
    if (rxvt_arrow(final_byte, key)) return pc_key(key, modifiers | ctrl_bit);
    if (!letter_key(final_byte, key)) return {};
    return pc_key(key, modifiers);
}

bool is_final(unsigned char c) {
    return c >= 0x40 && c <= 0x7E;
}
bool is_parameter(unsigned char c) {
    return c >= 0x30 && c <= 0x3F;
}
bool is_intermediate(unsigned char c) {
    return c >= 0x20 && c <= 0x2F;
}

// Bytes of a UTF-8 character from its first byte (0: not a first byte).
std::size_t utf8_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

void KeyDecoder::add_sequence(std::string bytes, PcKey key) {
    if (bytes.size() < 2 || bytes[0] != escape_byte) return;  // only sequences begin with ESC
    for (const Added& a : added_)
        if (a.bytes == bytes) return;  // the first meaning named stands
    added_.push_back({std::move(bytes), key});
}

const PcKey* KeyDecoder::added_match(std::string_view bytes, std::size_t& length,
                                     bool& longer) const {
    const PcKey* found = nullptr;
    length = 0;
    longer = false;
    for (const Added& a : added_) {
        if (a.bytes.size() > bytes.size()) {
            if (std::string_view(a.bytes).substr(0, bytes.size()) == bytes) longer = true;
        } else if (bytes.substr(0, a.bytes.size()) == a.bytes && a.bytes.size() > length) {
            length = a.bytes.size();
            found = &a.key;
        }
    }
    return found;
}

KeyDecoder::Step KeyDecoder::next_character(std::string_view bytes) const {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (!utf8_) return {Step::complete, 1, decode_terminal_key(false, lead)};
    const std::size_t length = utf8_length(lead);
    if (length == 0) return {Step::complete, 1, {}};
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size()) return {};
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) return {Step::complete, i, {}};  // cut short: dropped
        code = (code << 6) | (next & 0x3F);
    }
    return {Step::complete, length, decode_terminal_key(false, static_cast<std::uint32_t>(code))};
}

KeyDecoder::Step KeyDecoder::next_escape_sequence(std::string_view bytes, bool alt) const {
    // bytes[0] is "[" or "O", after the ESC (or the two of Alt's ESC ESC).
    const bool control_sequence = bytes[0] == '[';
    const int extra = alt ? alt_bit : 0;
    std::size_t i = 1;
    if (i == bytes.size()) return {};
    if (control_sequence && bytes[i] == '[') {  // the Linux console's F1-F5: "ESC [ [ A"
        if (i + 1 == bytes.size()) return {};
        const char f = bytes[i + 1];
        const PcKey key =
            f >= 'A' && f <= 'E'
                ? pc_key(static_cast<Named>(static_cast<int>(Named::f1) + f - 'A'), extra)
                : PcKey{};
        return {Step::complete, i + 2, key};
    }
    while (i < bytes.size() && is_parameter(static_cast<unsigned char>(bytes[i]))) ++i;
    const std::string_view parameters = bytes.substr(1, i - 1);
    // rxvt ends a Shift form with "$", which elsewhere only leads to a final.
    if (i < bytes.size() && bytes[i] == '$' && control_sequence && !parameters.empty())
        return {Step::complete, i + 1, control_sequence_key(parameters, '$', extra)};
    const std::size_t intermediates = i;
    while (i < bytes.size() && is_intermediate(static_cast<unsigned char>(bytes[i]))) ++i;
    if (i == bytes.size()) return {};
    const auto final_byte = static_cast<unsigned char>(bytes[i]);
    // Anything else breaks the sequence off: what came so far is dropped.
    if (!is_final(final_byte)) return {Step::complete, i, {}};
    if (i != intermediates) return {Step::complete, i + 1, {}};
    const char f = static_cast<char>(final_byte);
    return {Step::complete, i + 1,
            control_sequence ? control_sequence_key(parameters, f, extra)
                             : single_shift_key(parameters, f, extra)};
}

KeyDecoder::Step KeyDecoder::next_key(std::string_view bytes) const {
    if (bytes[0] != escape_byte) return next_character(bytes);
    if (bytes.size() == 1) return {};  // a lone ESC: Escape, or the start of more
    std::size_t length = 0;
    bool longer = false;
    const PcKey* named = added_match(bytes, length, longer);
    if (longer) return {};
    if (named != nullptr) return {Step::complete, length, *named};

    const auto second = static_cast<unsigned char>(bytes[1]);
    if (second == '[' || second == 'O') {
        Step s = next_escape_sequence(bytes.substr(1), false);
        s.length += 1;
        return s;
    }
    if (second == static_cast<unsigned char>(escape_byte)) {
        // Alt with a key that sends a sequence (rxvt: "ESC ESC [ A"); else
        // Escape twice (as pasted, or sent by tmux for two presses at once).
        if (bytes.size() == 2) return {};
        if (bytes[2] == '[' || bytes[2] == 'O') {
            Step s = next_escape_sequence(bytes.substr(2), true);
            s.length += 2;
            return s;
        }
        return {Step::complete, 1, one(key::escape)};
    }
    // Alt and a character.
    if (!utf8_ || second < 0x80) return {Step::complete, 2, alt_character(second)};
    const std::size_t character = utf8_length(second);
    if (character == 0) return {Step::complete, 2, {}};
    if (bytes.size() < 1 + character) return {};
    return {Step::complete, 1 + character, {}};
}

void KeyDecoder::resolve(std::vector<int>& codes) {
    while (!pending_.empty()) {
        const Step step = next_key(pending_);
        if (step.kind == Step::incomplete) {
            if (pending_.size() > longest_sequence) {
                pending_.clear();
                discarding_ = true;
            }
            return;
        }
        for (int i = 0; i < step.key.count; ++i)
            codes.push_back(step.key.codes[static_cast<std::size_t>(i)]);
        pending_.erase(0, step.length);
    }
}

void KeyDecoder::feed(std::string_view bytes, std::vector<int>& codes) {
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (discarding_) {
            if (is_parameter(b) || is_intermediate(b)) continue;
            discarding_ = false;
            if (is_final(b)) continue;
        }
        pending_ += c;
        resolve(codes);
    }
}

void KeyDecoder::time_out(std::vector<int>& codes) {
    discarding_ = false;
    while (!pending_.empty()) {
        std::size_t length = 0;
        bool longer = false;
        if (const PcKey* named = added_match(pending_, length, longer); named != nullptr) {
            for (int i = 0; i < named->count; ++i)
                codes.push_back(named->codes[static_cast<std::size_t>(i)]);
            pending_.erase(0, length);
            resolve(codes);
            continue;
        }
        if (pending_.size() == 1 && pending_[0] == escape_byte) {
            codes.push_back(key::escape);
        } else if (pending_ == "\033\033") {
            codes.insert(codes.end(), {key::escape, key::escape});
        } else if (pending_.size() == 2 && pending_[0] == escape_byte) {
            // "ESC [" and "ESC O" are Alt-[ and Alt-O when nothing follows.
            const PcKey alt = alt_character(static_cast<unsigned char>(pending_[1]));
            for (int i = 0; i < alt.count; ++i)
                codes.push_back(alt.codes[static_cast<std::size_t>(i)]);
        }
        pending_.clear();
    }
}

}  // namespace vellamor
