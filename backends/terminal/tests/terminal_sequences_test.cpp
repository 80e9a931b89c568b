// What real terminals send for keys, decoded into the PC keyboard's codes.
#include "backends/terminal/terminal_sequences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace vellamor {
namespace {

using Codes = std::vector<int>;

Codes ext(int scan_code) {
    return {0, scan_code};
}

struct SequenceCase {
    const char* terminal;
    const char* key;
    std::string bytes;
    Codes expected;
};

// Each is fed whole and must give its codes at once, with nothing left
// waiting; empty expected codes: a key the PC does not have, dropped whole.
const std::vector<SequenceCase> sequence_cases{
    {"xterm", "Up", "\033[A", ext(scan::up)},
    {"xterm", "Up in application mode", "\033OA", ext(scan::up)},
    {"xterm", "Home", "\033[H", ext(scan::home)},
    {"xterm", "End in application mode", "\033OF", ext(scan::end)},
    {"xterm", "F1", "\033OP", ext(scan::f1)},
    {"xterm", "F5", "\033[15~", ext(scan::f5)},
    {"xterm", "F12", "\033[24~", ext(scan::f12)},
    {"xterm", "PgDn", "\033[6~", ext(scan::page_down)},
    {"xterm", "Delete", "\033[3~", ext(scan::del)},
    {"xterm", "keypad 5", "\033[E", ext(76)},
    {"xterm", "Shift-Tab", "\033[Z", ext(15)},
    {"xterm", "Ctrl-Left", "\033[1;5D", ext(115)},
    {"xterm", "Ctrl-Right", "\033[1;5C", ext(116)},
    {"xterm", "Ctrl-Home", "\033[1;5H", ext(119)},
    {"xterm", "Ctrl-PgUp", "\033[5;5~", ext(132)},
    {"xterm", "Alt-Up", "\033[1;3A", ext(152)},
    {"xterm", "Alt-PgDn", "\033[6;3~", ext(161)},
    {"xterm", "Shift-Up", "\033[1;2A", ext(scan::up)},
    {"xterm", "Shift-F1", "\033[1;2P", ext(84)},
    {"xterm", "Ctrl-F5", "\033[15;5~", ext(98)},
    {"xterm", "Alt-F12", "\033[24;3~", ext(140)},
    {"xterm", "Ctrl-Alt-Left", "\033[1;7D", {}},
    {"xterm", "Meta-Up", "\033[1;9A", {}},
    {"xterm", "keypad 8 in application mode", "\033Ox", {'8'}},
    {"xterm", "keypad Enter in application mode", "\033OM", {key::enter}},
    {"xterm", "Alt-x", "\033x", ext(45)},
    {"xterm", "Alt-X", "\033X", ext(45)},
    {"xterm", "Alt-r", "\033r", ext(19)},
    {"xterm", "Alt-a", "\033a", ext(30)},
    {"xterm", "Alt-1", "\0331", ext(120)},
    {"xterm", "Alt-0", "\0330", ext(129)},
    {"xterm", "Alt-comma", "\033,", {}},
    {"xterm", "Alt-Enter", "\033\r", {}},
    {"xterm", "Alt-e-acute", "\033\xC3\xA9", {}},
    {"xterm", "a focus report", "\033[I", {}},
    {"xterm", "a mouse report in SGR form", "\033[<0;12;5M", {}},
    {"xterm", "modifyOtherKeys Ctrl-Enter", "\033[27;5;13~", {}},
    {"xterm", "an unknown final", "\033[5z", {}},
    {"xterm", "an unknown single shift", "\033Oz", {}},
    {"xterm", "an unknown tilde number", "\033[99~", {}},
    {"xterm", "a sequence with an intermediate", "\033[1 q", {}},
    {"VT220", "F1 of its function row", "\033[11~", ext(scan::f1)},
    {"VT220", "Find (Home)", "\033[1~", ext(scan::home)},
    {"VT220", "Select (End)", "\033[4~", ext(scan::end)},
    {"VT220", "Insert Here", "\033[2~", ext(scan::insert)},
    {"VT220", "F6", "\033[17~", ext(scan::f6)},
    {"VT220", "F10", "\033[21~", ext(scan::f10)},
    {"Linux console", "F1", "\033[[A", ext(scan::f1)},
    {"Linux console", "F5", "\033[[E", ext(scan::f5)},
    {"Linux console", "an unknown [[ key", "\033[[Z", {}},
    {"Linux console", "keypad 5", "\033[G", ext(76)},
    {"Linux console", "Home", "\033[1~", ext(scan::home)},
    {"tmux", "Up", "\033OA", ext(scan::up)},
    {"tmux", "Ctrl-Left under TERM=linux", "\033[1;5D", ext(115)},
    {"tmux", "Ctrl-Up", "\033[1;5A", ext(141)},
    {"tmux", "Home", "\033[1~", ext(scan::home)},
    {"tmux", "End", "\033[4~", ext(scan::end)},
    {"rxvt", "Home", "\033[7~", ext(scan::home)},
    {"rxvt", "End", "\033[8~", ext(scan::end)},
    {"rxvt", "Shift-Up", "\033[a", ext(scan::up)},
    {"rxvt", "Ctrl-Left", "\033Od", ext(115)},
    {"rxvt", "Ctrl-Down", "\033Ob", ext(145)},
    {"rxvt", "Ctrl-PgUp", "\033[5^", ext(132)},
    {"rxvt", "Shift-PgDn", "\033[6$", ext(scan::page_down)},
    {"rxvt", "Ctrl-Shift-Home", "\033[7@", {}},
    {"rxvt", "Alt-Up", "\033\033[A", ext(152)},
    {"rxvt", "Alt-Ctrl-Left", "\033\033Od", {}},
    {"tmux", "Escape, then Alt-x, at once", "\033\033x", {key::escape, 0, 45}},
    {"any", "Return", "\r", {key::enter}},
    {"any", "Backspace", "\x7f", {key::backspace}},
    {"any", "Ctrl-H", "\x08", {key::backspace}},
    {"any", "a letter", "q", {'q'}},
    {"any", "e acute in UTF-8", "\xC3\xA9", {130}},
    {"any", "the euro sign, not in the code page", "\xE2\x82\xAC", {}},
    {"any", "a broken UTF-8 character", "\xC3q", {'q'}},
};

TEST(TerminalSequences, RealTerminalKeysDecodeWhole) {
    for (const SequenceCase& c : sequence_cases) {
        SCOPED_TRACE(std::string(c.terminal) + ": " + c.key);
        KeyDecoder decoder;
        Codes codes;
        decoder.feed(c.bytes, codes);
        EXPECT_EQ(codes, c.expected);
        EXPECT_FALSE(decoder.waiting());
        // The same bytes one at a time, as a slow line brings them, then a
        // plain key: nothing of the sequence runs into the letter.
        KeyDecoder slow;
        Codes slow_codes;
        for (char b : c.bytes) slow.feed(std::string(1, b), slow_codes);
        slow.feed("z", slow_codes);
        Codes with_letter = c.expected;
        with_letter.push_back('z');
        EXPECT_EQ(slow_codes, with_letter);
    }
}

TEST(TerminalSequences, ALoneEscapeIsEscapeOnlyWhenTheDelayEnds) {
    KeyDecoder decoder;
    Codes codes;
    decoder.feed("\033", codes);
    EXPECT_TRUE(codes.empty());
    EXPECT_TRUE(decoder.waiting());
    decoder.time_out(codes);
    EXPECT_EQ(codes, Codes{key::escape});
    EXPECT_FALSE(decoder.waiting());

    // A letter within the delay makes it Alt and the letter (the PC's
    // extended code, which the menus ignore), never Escape.
    codes.clear();
    decoder.feed("\033", codes);
    decoder.feed("x", codes);
    EXPECT_EQ(codes, ext(45));

    // After the delay the letter is a key of its own.
    codes.clear();
    decoder.feed("\033", codes);
    decoder.time_out(codes);
    decoder.feed("x", codes);
    EXPECT_EQ(codes, (Codes{key::escape, 'x'}));
}

TEST(TerminalSequences, ASequenceCutOffByTheDelayIsDropped) {
    struct Cut {
        const char* name;
        std::string bytes;
        Codes expected;
    };
    for (const Cut& c : {Cut{"ESC [", "\033[", {}},  // Alt-[: no PC code
                         Cut{"ESC O (Alt-Shift-O)", "\033O", ext(24)},
                         Cut{"parameters without a final", "\033[1;5", {}},
                         Cut{"two Escapes at once", "\033\033", {key::escape, key::escape}},
                         Cut{"half a UTF-8 character", "\xE2\x82", {}}}) {
        SCOPED_TRACE(c.name);
        KeyDecoder decoder;
        Codes codes;
        decoder.feed(c.bytes, codes);
        EXPECT_TRUE(decoder.waiting());
        decoder.time_out(codes);
        EXPECT_EQ(codes, c.expected);
        decoder.feed("q", codes);
        Codes then_q = c.expected;
        then_q.push_back('q');
        EXPECT_EQ(codes, then_q);
    }
}

TEST(TerminalSequences, TheTerminalTypesOwnSequencesCountFirst) {
    // A VT52 sends ESC A for Up, which elsewhere is Alt-A.
    KeyDecoder decoder;
    decoder.add_sequence("\033A", PcKey{2, {0, scan::up}});
    Codes codes;
    decoder.feed("\033A\033a", codes);
    EXPECT_EQ(codes, (Codes{0, scan::up, 0, 30}));

    // A sequence named by the type that is the start of a longer one waits
    // for the delay before it counts.
    decoder.add_sequence("\033[2", PcKey{1, {'2', 0}});
    decoder.add_sequence("\033[2x", PcKey{1, {'x', 0}});
    codes.clear();
    decoder.feed("\033[2", codes);
    EXPECT_TRUE(decoder.waiting());
    decoder.time_out(codes);
    EXPECT_EQ(codes, Codes{'2'});
}

TEST(TerminalSequences, ManyKeysInOneReadAndRunawayBytes) {
    KeyDecoder decoder;
    Codes codes;
    decoder.feed("\033[A\033OB8\033[6~\r", codes);
    EXPECT_EQ(codes, (Codes{0, scan::up, 0, scan::down, '8', 0, scan::page_down, key::enter}));
    // Parameters without end are no key, however long; the key after their
    // final byte still counts.
    codes.clear();
    decoder.feed("\033[" + std::string(100, '1'), codes);
    decoder.feed("~q", codes);
    EXPECT_EQ(codes, Codes{'q'});
}

TEST(TerminalSequences, LatinOneTerminalsGiveOneCharacterAByte) {
    KeyDecoder decoder(false);
    Codes codes;
    decoder.feed(
        "\xE9"
        "a\033\xE9",
        codes);
    EXPECT_EQ(codes, (Codes{130, 'a'}));
    EXPECT_FALSE(decoder.waiting());
}

}  // namespace
}  // namespace vellamor
