#pragma once
// Helpers for the creation chain's tests: finding key times whose clock seed
// rolls the scores a test needs, mirroring the chain's random draws, and
// looking at the raster. Header-only, so the sheet and output tests use it too.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "graphics/kit/screen_kit.h"
#include "graphics/kit/start_graphics.h"
#include "graphics/sheet/character_sheet.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/scripted_input.h"
#include "platform/random.h"
#include "rules/abilities.h"
#include "rules/character.h"
#include "rules/records.h"
#include "rules/rolling.h"
#include "tests/support/pixels.h"
#include "tests/support/record_fixture.h"

namespace vellamor::testing {

// A random generator seeded as the chain seeds it when it reads a key at `ms`.
inline Random seeded_at(std::int64_t ms) {
    ScriptedInput clock;
    clock.at(ms).key(1);
    clock.read_key();
    Random random;
    random.seed_from_clock(clock);
    return random;
}

inline Scores rolled_at(int method, std::int64_t ms) {
    Random random = seeded_at(ms);
    AbilitySet set;
    roll_abilities(method, set, random);
    return set.scores();
}

// The first key time (from `from`, in steps of 10 ms) at which rolling by
// `method` gives scores that `wanted` accepts; -1 when none is found.
inline std::int64_t find_roll_time(int method, const std::function<bool(const Scores&)>& wanted,
                                   std::int64_t from = 1000) {
    for (std::int64_t ms = from; ms < from + 10'000'000; ms += 10)
        if (wanted(rolled_at(method, ms))) return ms;
    return -1;
}

// A raster of its own in the small font at `size`, for measuring texts and
// for drawing what a screen should show.
struct SmallFontRaster {
    HeadlessDisplay display;
    GraphicsLayer g{display};
    explicit SmallFontRaster(int size) {
        g.open_graphics();
        g.set_text_style(font::small, 0, size);
    }
};

// The pixels of `area` where the shown page and `text` drawn alone at `at`
// (small font at `size`) disagree about being `colour`.
inline int differences(const GraphicsLayer& shown, Box area, Point at, std::string_view text,
                       int size, int colour = 15) {
    SmallFontRaster reference(size);
    draw_text_in(reference.g, at, text, colour);
    int n = 0;
    for (int y = area.y1; y <= area.y2; ++y)
        for (int x = area.x1; x <= area.x2; ++x)
            if ((shown.pixel(shown.shown_page(), x, y) == colour) !=
                (reference.g.pixel(x, y) == colour))
                ++n;
    return n;
}

// Files whose writes fail with `error` for the names `refused` picks.
class FailingWrites : public Files {
  public:
    FailingWrites(Files& inner, int error, std::function<bool(const std::string&)> refused)
        : inner_(inner), error_(error), refused_(std::move(refused)) {}
    int read_file(const std::string& n, std::string& b) override { return inner_.read_file(n, b); }
    int write_file(const std::string& n, std::string_view b) override {
        return refused_(n) ? error_ : inner_.write_file(n, b);
    }
    int remove_file(const std::string& n) override { return inner_.remove_file(n); }
    bool exists(const std::string& n) override { return inner_.exists(n); }
    int read_file_at_most(const std::string& n, std::string& b, std::size_t limit) override {
        return inner_.read_file_at_most(n, b, limit);
    }
    int write_files_together(std::span<const FileToWrite> files) override {
        for (const FileToWrite& f : files) {
            if (refused_(f.name)) {
                note_failure(f.name, 0);
                return error_;
            }
        }
        const int error = inner_.write_files_together(files);
        note_failure(inner_.failed_name(), inner_.failed_errno());
        return error;
    }

  private:
    Files& inner_;
    int error_;
    std::function<bool(const std::string&)> refused_;
};

// The character menu's state before a command: the sheet on an open screen
// and the record written again to "QELTEMP.DAT".
inline void show_sheet_and_rewrite(GraphicsPlatform& p, const CharacterRecord& record) {
    start_graphics(p);
    write_character_record(p.files, record);
    show_character_sheet(p);
    write_character_record(p.files, record);
}

// The record as printing and saving take it: lines 26 and 27 as integers.
inline CharacterRecord as_integer_loyalty(const CharacterRecord& record) {
    int error = 0;
    return parse_character_record(format_character_record(record), LoyaltyLines::as_integers,
                                  error);
}

// A finished character for the sheet, saving and printing tests.
inline Character sample_character() {
    Character c;
    c.scores = {18, 16, 15, 12, 17, 18};
    c.race = 4;
    c.race_name = "HalfElf";
    c.class_code = 8;
    c.class_name = "Fighter/Mage/Cleric";
    c.details.AlignmentName = "Neutral Good";
    c.details.HitPoints = 9;
    c.details.Money = 140;
    c.details.ExceptionalStr = 63;
    c.details.SaveParalyzation = 10;
    c.details.SaveRodStaffWand = 11;
    c.details.SavePetrification = 13;
    c.details.SaveBreath = 15;
    c.details.SaveSpell = 12;
    c.details.WeaponProfs = 4;
    c.details.NonweaponProfs = 3;
    c.sex = 2;
    c.sex_name = "Female";
    c.height = 66;
    c.weight = 101;
    c.age = 17;
    c.name = "Ilse Marrow";
    return c;
}

// Writes a PPM picture of the shown page, for looking at a screen by eye.
inline void write_ppm(const GraphicsLayer& g, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return;
    std::fprintf(f, "P6\n%d %d\n255\n", GraphicsLayer::width, GraphicsLayer::height);
    for (int y = 0; y < GraphicsLayer::height; ++y) {
        for (int x = 0; x < GraphicsLayer::width; ++x) {
            const int value = g.palette()[g.pixel(g.shown_page(), x, y)];
            const std::uint32_t rgb = GraphicsLayer::ega_rgb(value);
            const unsigned char bytes[3] = {static_cast<unsigned char>(rgb >> 16),
                                            static_cast<unsigned char>(rgb >> 8),
                                            static_cast<unsigned char>(rgb)};
            std::fwrite(bytes, 1, 3, f);
        }
    }
    std::fclose(f);
}

}  // namespace vellamor::testing
