// Printing through a print server of the test's own: P on the character
// menu sends one job of the 27 printout lines in UTF-8; a queue that cannot
// print says why in the command box and the character stays.

#include <gtest/gtest.h>
#include <unistd.h>

#include "backends/cups/cups_printer.h"
#include "backends/cups/system_printer.h"
#include "graphics/creation/character_menu.h"
#include "graphics/kit/start_graphics.h"
#include "platform/cp437.h"
#include "platform/io_error.h"
#include "rules/saving.h"
#include "rules/sheet_text.h"
#include "tests/printing/private_cups_server.h"
#include "tests/support/create_test_support.h"

namespace vellamor {
namespace {

using testing::PrivateCupsServer;

const CharacterRecord& record() {
    static const CharacterRecord r = make_character_record(testing::sample_character());
    return r;
}

// The printout as a print queue should get it: UTF-8, one LF after each line.
std::string sheet_in_utf8() {
    std::string text;
    for (const std::string& line : printed_sheet_lines(testing::as_integer_loyalty(record())))
        text += cp437_to_utf8(line) + "\n";
    return text;
}

// The headless graphics edition printing on `printer`.
struct MenuRun {
    HeadlessPlatform h;
    GraphicsPlatform p;
    explicit MenuRun(Printer& printer)
        : p{{h.console, h.input, h.input, h.random, h.flashing, printer, h.files}, h.graphics} {}

    // Runs the character menu on these keys; true when it returned (saved or abandoned).
    bool menu(std::string_view keys) {
        h.input.type(keys);
        try {
            start_graphics(p);
            run_character_menu(p, record());
            return true;
        } catch (const ScriptExhausted&) {
            return false;
        }
    }

    // Whether the command box's bottom row shows `note` in white.
    bool shows(std::string_view note) const {
        return testing::differences(h.graphics, {471, 316, 619, 339}, {475, 320}, note, 5) == 0;
    }
};

#define SKIP_WITHOUT(server) \
    if (!(server).problem().empty()) GTEST_SKIP() << (server).problem()

TEST(CupsPrinting, EachPPressIsOneJobOfTheSheetInUtf8) {
    PrivateCupsServer server;
    SKIP_WITHOUT(server);
    SystemPrinter printer{""};  // no HEROGEN_PRINTER: the default destination
    MenuRun run(printer);
    run.h.input.type("pp").type("s").type("hero").key(key::enter);
    ASSERT_TRUE(run.menu(""));

    const auto jobs = server.wait_for_jobs(2);
    ASSERT_EQ(jobs.size(), 2u);
    for (const auto& job : jobs) {
        EXPECT_EQ(job.title, "Vellamor - " + record().CharacterName);
        EXPECT_EQ(job.bytes, sheet_in_utf8());
    }
    // The rules became box-drawing characters, three bytes each in UTF-8.
    EXPECT_NE(jobs[0].bytes.find("\u2500\u2500\u2500"), std::string::npos);
    EXPECT_TRUE(run.h.file_exists("HERO.DAT"));
}

TEST(CupsPrinting, ANamedQueueIsUsedWhateverTheDefault) {
    PrivateCupsServer server;
    SKIP_WITHOUT(server);
    ASSERT_TRUE(server.add_default_queue("spare"));
    SystemPrinter printer{std::string("cups:") + PrivateCupsServer::queue};
    EXPECT_EQ(print_character_sheet(printer, record()), io_error::ok);
    ASSERT_EQ(server.wait_for_jobs(1).size(), 1u);
}

TEST(CupsPrinting, AQueueThatCannotPrintSaysWhyAndKeepsTheCharacter) {
    struct Case {
        const char* setup;   // what the administrator did to the queue
        const char* queue;   // HEROGEN_PRINTER
        const char* reason;  // shown in the command box
    };
    const std::string q = PrivateCupsServer::queue;
    for (const Case& c : {Case{"cupsdisable", "", "Print queue stopped"},
                          Case{"cupsreject", "", "Queue refused job"},
                          Case{"cupsreject", "cups:sheets", "Queue refused job"},
                          Case{"", "cups:nosuch", "No such print queue"}}) {
        SCOPED_TRACE(std::string(c.setup) + " " + c.queue);
        PrivateCupsServer server;
        SKIP_WITHOUT(server);
        if (*c.setup != '\0') {
            ASSERT_TRUE(server.tool(std::string(c.setup) + " " + q));
        }
        SystemPrinter printer{c.queue};
        MenuRun run(printer);
        // P fails, and the character can still be saved.
        run.h.input.type("p").type("s").type("hero").key(key::enter);
        ASSERT_TRUE(run.menu(""));
        EXPECT_TRUE(run.h.file_exists("HERO.DAT"));
        EXPECT_TRUE(server.job_list().empty()) << server.job_list();
        EXPECT_EQ(print_failure_text(printer, io_error::not_ready), c.reason);

        // The reason stays in the box until the next command.
        MenuRun shown(printer);
        EXPECT_FALSE(shown.menu("p"));
        EXPECT_TRUE(shown.shows(c.reason));
    }
}

TEST(CupsPrinting, WithoutAPrinterTheBoxSaysWhyNoneWasFound) {
    if (::access(DevicePrinter::parallel_port, F_OK) == 0)
        GTEST_SKIP() << "this machine has /dev/lp0";
    struct Case {
        const char* setup;  // what became of the server: "stop" or a tool's command
        const char* reason;
    };
    for (const Case& c :
         {Case{"stop", "No print server"}, Case{"lpadmin -x sheets", "No default printer"}}) {
        SCOPED_TRACE(c.setup);
        PrivateCupsServer server;
        SKIP_WITHOUT(server);
        if (std::string(c.setup) == "stop") {
            server.stop();
        } else {
            ASSERT_TRUE(server.tool(c.setup));
        }
        SystemPrinter printer{""};
        EXPECT_EQ(print_character_sheet(printer, record()), io_error::not_ready);
        EXPECT_EQ(print_failure_text(printer, io_error::not_ready), c.reason);
        EXPECT_TRUE(printer.found_no_printer());
        MenuRun shown(printer);
        EXPECT_FALSE(shown.menu("p"));
        EXPECT_TRUE(shown.shows(c.reason));
    }
    PrivateCupsServer server;
    SKIP_WITHOUT(server);
    server.stop();
    SystemPrinter named{"cups:sheets"};
    EXPECT_EQ(print_character_sheet(named, record()), io_error::not_ready);
    EXPECT_EQ(print_failure_text(named, io_error::not_ready), "No print server");
    EXPECT_FALSE(named.found_no_printer());
}

}  // namespace
}  // namespace vellamor

namespace vellamor {
namespace {

// Both editions show a reason on the command box's bottom row: 20 cells in
// the text edition, 144 pixels from x 475 in the graphics edition.
TEST(CupsPrinting, EveryReasonFitsTheCommandRow) {
    testing::SmallFontRaster raster(5);
    for (const char* reason :
         {"No print server", "No default printer", "No such print queue", "Queue refused job",
          "Print queue stopped", "Out of paper", "No printer access", "Job not sent"}) {
        SCOPED_TRACE(reason);
        EXPECT_LE(std::string_view(reason).size(), 20u);
        EXPECT_LE(raster.g.text_width(reason), 619 - 475);
    }
}

}  // namespace
}  // namespace vellamor
