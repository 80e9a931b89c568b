// Every state of every graphics screen, drawn headless from a fixed seed and
// held against its reference picture in tests/golden/graphics/. A one-pixel
// move of any text fails here, naming the screen and writing the picture
// beside the reference.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graphics/creation/character_menu.h"
#include "graphics/creation/create_character.h"
#include "graphics/glossary/browse_glossary.h"
#include "graphics/shell/shell_screens.h"
#include "platform/io_error.h"
#include "rules/character.h"
#include "tests/support/create_test_support.h"
#include "tests/support/golden.h"

namespace vellamor {
namespace {

using testing::compare_with_golden;
using testing::find_roll_time;

// Drives the graphics screens with scripted keys and compares the resulting pictures with named
// references. Most states are rows in a table of Screen entries: run_and_compare plays the script,
// runs the body until it returns or the keys run out, and compares the final picture. Messages
// that stand only while a print or save is under way cannot be caught that way, so
// ComparingPrinter and ComparingFiles make the comparison from inside the run. In all cases an
// empty problem text means a match.
const std::string folder = std::string(VELLAMOR_SOURCE_DIR) + "/tests/golden/graphics";

struct Screen {
    const char* name;
    std::function<void(HeadlessPlatform&)> script;  // keys and faults before the run
    std::function<void(GraphicsPlatform&)> body;    // the screen, run until the keys run out
};

void run_and_compare(const Screen& s) {
    SCOPED_TRACE(s.name);
    HeadlessPlatform h;
    s.script(h);
    // A script that stops early is how a state in the middle of a screen is captured: the
    // exception unwinds the body, while h keeps the picture drawn so far.
    try {
        (void)h.run(s.body);
    } catch (const ScriptExhausted&) {
    }
    const std::string problem = compare_with_golden(h.graphics, folder, s.name);
    EXPECT_EQ(problem, "") << s.name;
}

// With nothing typed, the picture is what the body draws before it first needs a key.
void no_keys(HeadlessPlatform&) {}

// Turns a script that only types into one that takes the whole platform. The inner function is
// captured by value because the result is stored in a Screen and called after this function has
// returned.
std::function<void(HeadlessPlatform&)> keys(std::function<void(ScriptedInput&)> k) {
    return [k](HeadlessPlatform& h) { k(h.input); };
}

// The character menu on a sheet of `c`, with the keys given.
Screen menu_of(const char* name, Character c, std::function<void(HeadlessPlatform&)> script) {
    // The character is held by value in the body, and its record is built only when the screen
    // runs, so the caller's copy may change or go away.
    return {name, std::move(script),
            [c](GraphicsPlatform& p) { run_character_menu(p, make_character_record(c)); }};
}

// Works on its own copy and replaces only class, strength and exceptional strength; the other
// scores and details stay as they were in the character passed in.
Character with_class(Character c, int code, const char* name, int strength, int exceptional) {
    c.class_code = code;
    c.class_name = name;
    c.scores[Str] = strength;
    c.details.ExceptionalStr = exceptional;
    return c;
}

TEST(GoldenScreens, Shell) {
    const std::vector<Screen> screens{
        {"title", no_keys, [](GraphicsPlatform& p) { show_title(p, 2000); }},
        {"main-menu-1", no_keys, [](GraphicsPlatform& p) { (void)run_main_menu(p); }},
        {"main-menu-2", keys([](ScriptedInput& in) { in.extended(scan::down); }),
         [](GraphicsPlatform& p) { (void)run_main_menu(p); }},
        {"main-menu-3", keys([](ScriptedInput& in) { in.extended(scan::down).key('2'); }),
         [](GraphicsPlatform& p) { (void)run_main_menu(p); }},
        {"information", no_keys, [](GraphicsPlatform& p) { show_information(p, 2000); }},
        {"help", no_keys, [](GraphicsPlatform& p) { show_help(p, 2000); }},
        {"exit", no_keys, [](GraphicsPlatform& p) { show_exit(p, 4000); }},
    };
    for (const Screen& s : screens) run_and_compare(s);
}

TEST(GoldenScreens, CreationChain) {
    // Looks for a roll with the four tested scores all below 9: 8, 8, 8, 8 would do, a single 9
    // would not. The method number 1 must match the key '1' pressed at that time in the script
    // below.
    const std::int64_t all_grey = find_roll_time(
        1, [](const Scores& s) { return s[Str] < 9 && s[Int] < 9 && s[Wis] < 9 && s[Dex] < 9; });
    ASSERT_GE(all_grey, 0);
    const auto chain = [](GraphicsPlatform& p) { create_character(p); };
    // Every row starts the chain afresh and stops one step or so later than the row before. After
    // '5' picks the method, the Enters take race, class, alignment and sex in turn, so three of
    // them stop at the sex menu and four reach the name. The fixed press time 1230 keeps the
    // rolled scores the same; another time could change which choices are open and so the later
    // pictures.
    const std::vector<Screen> screens{
        {"method", no_keys, chain},
        {"race-menu", keys([](ScriptedInput& in) { in.at(1230).key('5'); }), chain},
        {"race-menu-moved",
         keys([](ScriptedInput& in) { in.at(1230).key('5').extended(scan::down); }), chain},
        {"class-menu", keys([](ScriptedInput& in) { in.at(1230).key('5').key(key::enter); }),
         chain},
        {"class-menu-all-grey", keys([all_grey](ScriptedInput& in) {
             // Up moves the selection in the race menu before Enter takes it; the class menu is
             // the next to be drawn.
             in.at(all_grey).key('1').extended(scan::up).key(key::enter);
         }),
         chain},
        {"alignment-menu",
         keys([](ScriptedInput& in) { in.at(1230).key('5').key(key::enter).key(key::enter); }),
         chain},
        {"sex-menu", keys([](ScriptedInput& in) { in.at(1230).key('5').type("\r\r\r"); }), chain},
        {"name-entry",
         keys([](ScriptedInput& in) { in.at(1230).key('5').type("\r\r\r\rTom Quill of Harrow"); }),
         chain},
        {"details-prompt",
         keys([](ScriptedInput& in) { in.at(1230).key('5').type("\r\r\r\rTom Quill\r"); }), chain},
        {"sheet-from-chain",
         keys([](ScriptedInput& in) { in.at(1230).key('5').type("\r\r\r\rTom Quill\r "); }), chain},
    };
    for (const Screen& s : screens) run_and_compare(s);
}

// The bundle `p` with other files or another printer.
GraphicsPlatform with_files(GraphicsPlatform& p, Files& files) {
    // The inner braces fill the Platform part by position, so their order must follow its members.
    // The graphics layer stays that of p, so drawing still reaches the screen that is compared.
    return {{p.console, p.keyboard, p.clock, p.random, p.flashing, p.printer, files}, p.graphics};
}
GraphicsPlatform with_printer(GraphicsPlatform& p, Printer& printer) {
    return {{p.console, p.keyboard, p.clock, p.random, p.flashing, printer, p.files}, p.graphics};
}

// A printer that compares the screen with its reference at the first line,
// while "Printing. . ." stands in the command box.
class ComparingPrinter : public Printer {
  public:
    ComparingPrinter(const GraphicsLayer& g, std::string name) : g_(g), name_(std::move(name)) {}
    int write_line(std::string_view) override {
        // Only the first line triggers a comparison. Later lines leave the result alone, whatever
        // the screen shows by then.
        if (!compared_) problem = compare_with_golden(g_, folder, name_);
        compared_ = true;
        return 0;
    }
    // Starts out as a failure, so a run that never reaches the printer cannot pass as a match.
    std::string problem = "no line was printed";

  private:
    // Held by reference so that the comparison sees the screen as it is when the line arrives, not
    // as it was at construction; the layer must outlive the printer.
    const GraphicsLayer& g_;
    std::string name_;
    bool compared_ = false;
};

// Files that compare the screen with its reference when the saved record is
// written, while "Saving. . ." stands in the command box.
class ComparingFiles : public testing::FailingWrites {
  public:
    // The predicate refuses no name, so the base class serves here only to hand the writes on to
    // the inner files.
    ComparingFiles(Files& inner, const GraphicsLayer& g, std::string name)
        : FailingWrites(inner, 0, [](const std::string&) { return false; }),
          g_(g),
          name_(std::move(name)) {}
    int write_file(const std::string& n, std::string_view b) override {
        // The comparison comes before the write is handed on, while the save is still in progress.
        if (n == "HERO.DAT") problem = compare_with_golden(g_, folder, name_);
        return FailingWrites::write_file(n, b);
    }
    // A save may hand over its files as one group instead of one by one. Both ways are watched, so
    // the record is noticed in either.
    int write_files_together(std::span<const FileToWrite> files) override {
        for (const FileToWrite& f : files)
            if (f.name == "HERO.DAT") problem = compare_with_golden(g_, folder, name_);
        return FailingWrites::write_files_together(files);
    }
    std::string problem = "HERO.DAT was not written";

  private:
    const GraphicsLayer& g_;
    std::string name_;
};

// Makes a body in which writing HERO.DAT fails with the given error. The refusing files live
// inside the body, so they last exactly as long as the menu that uses them.
std::function<void(GraphicsPlatform&)> failing_save(Character c, int error) {
    return [c, error](GraphicsPlatform& p) {
        testing::FailingWrites refusing(p.files, error,
                                        [](const std::string& n) { return n == "HERO.DAT"; });
        GraphicsPlatform q = with_files(p, refusing);
        run_character_menu(q, make_character_record(c));
    };
}

TEST(GoldenScreens, CharacterSheets) {
    const Character multi = testing::sample_character();  // Fighter/Mage/Cleric, Str 18/63
    // In the scripts 's' opens the save prompt and the rest is the file name: "sher" stops with
    // "her" typed, while "shero" and Enter goes on to write HERO.DAT, the name failing_save
    // refuses.
    const std::vector<Screen> screens{
        menu_of("sheet-fighter", with_class(multi, 1, "Fighter", 17, 0), no_keys),
        menu_of("sheet-fighter-18-100", with_class(multi, 1, "Fighter", 18, 100), no_keys),
        menu_of("sheet-mage", with_class(multi, 11, "Mage", 12, 0), no_keys),
        menu_of("sheet-cleric", with_class(multi, 22, "Cleric", 15, 0), no_keys),
        menu_of("sheet-multi-class", multi, no_keys),
        menu_of("save-prompt", multi, keys([](ScriptedInput& in) { in.type("sher"); })),
        {"save-refused-write-protected", keys([](ScriptedInput& in) { in.type("shero\r"); }),
         failing_save(multi, io_error::write_protected)},
        {"save-refused-disk-full", keys([](ScriptedInput& in) { in.type("shero\r"); }),
         failing_save(multi, io_error::disk_write_error)},
        menu_of("abandon-question", multi, keys([](ScriptedInput& in) { in.type("a"); })),
        menu_of("print-not-ready", multi,
                [](HeadlessPlatform& h) {
                    h.input.type("p");
                    // Set before the run starts, so the first line sent to the printer already
                    // meets the fault.
                    h.printer.fail_with = io_error::not_ready;
                }),
        menu_of("print-out-of-paper", multi,
                [](HeadlessPlatform& h) {
                    h.input.type("p");
                    h.printer.fail_with = io_error::out_of_paper;
                }),
    };
    for (const Screen& s : screens) run_and_compare(s);
}

// Each block has its own platform and passes the comparing part in through a changed bundle. The
// reference is checked during the run, so run_and_compare, which looks only at the final picture,
// is not used.
TEST(GoldenScreens, MessagesWhilePrintingAndSaving) {
    const Character multi = testing::sample_character();
    {
        HeadlessPlatform h;
        h.input.type("p");
        ComparingPrinter printer(h.graphics, "printing");
        try {
            (void)h.run([&](GraphicsPlatform& p) {
                GraphicsPlatform q = with_printer(p, printer);
                run_character_menu(q, make_character_record(multi));
            });
        } catch (const ScriptExhausted&) {
        }
        // Checked after the try block, so it is reached both when the menu returns and when the
        // keys run out.
        EXPECT_EQ(printer.problem, "");
    }
    {
        HeadlessPlatform h;
        h.input.type("shero\r");
        ComparingFiles files(h.files, h.graphics, "saving");
        try {
            (void)h.run([&](GraphicsPlatform& p) {
                GraphicsPlatform q = with_files(p, files);
                run_character_menu(q, make_character_record(multi));
            });
        } catch (const ScriptExhausted&) {
        }
        EXPECT_EQ(files.problem, "");
    }
}

TEST(GoldenScreens, Glossary) {
    // Each Page Down moves one page on, so two of them reach page 3; the moved state uses two
    // Downs within page 1.
    const std::vector<Screen> screens{
        {"glossary-page-1", no_keys, browse_glossary},
        {"glossary-page-1-moved",
         keys([](ScriptedInput& in) { in.extended(scan::down).extended(scan::down); }),
         browse_glossary},
        {"glossary-page-2", keys([](ScriptedInput& in) { in.extended(scan::page_down); }),
         browse_glossary},
        {"glossary-page-3",
         keys([](ScriptedInput& in) { in.extended(scan::page_down).extended(scan::page_down); }),
         browse_glossary},
    };
    for (const Screen& s : screens) run_and_compare(s);
}

}  // namespace
}  // namespace vellamor
