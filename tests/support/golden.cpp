/*
 * Compares a graphics or console screen with a stored reference and returns the difference as
 * text, an empty string meaning a match. The graphics overload copies the shown page and palette
 * into a Picture and compares it with one read back from a PNG; the console overload turns its
 * cells into a text dump and compares that byte for byte. Both ask updating() first: when it is
 * true they overwrite the reference and compare nothing. Otherwise a missing or differing
 * reference leaves an -ACTUAL file, and a match deletes an earlier one.
 */
#include "tests/support/golden.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/support/text_shell_dump.h"

namespace vellamor::testing {

namespace {

// Buffers and PNG rows are sized from these two. write_png packs two pixels into a byte, so the
// width has to be even.
constexpr int width = GraphicsLayer::width;
constexpr int height = GraphicsLayer::height;

// Indices and colours are held apart so that a palette change is reported on its own: the same
// indices under a new palette count no differing pixel.
struct Picture {
    std::vector<std::uint8_t> indices;    // width * height, row by row
    std::array<std::uint32_t, 16> rgb{};  // the palette each index shows
};

Picture picture_of(const GraphicsLayer& g) {
    Picture p;
    p.indices.resize(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.indices[static_cast<std::size_t>(y * width + x)] = g.pixel(g.shown_page(), x, y);
    // An index reaches its colour in two steps: the palette gives the EGA value, and ega_rgb turns
    // that into 0xRRGGBB.
    for (int i = 0; i < 16; ++i)
        p.rgb[static_cast<std::size_t>(i)] =
            GraphicsLayer::ega_rgb(g.palette()[static_cast<std::size_t>(i)]);
    return p;
}

bool updating() {
    const char* v = std::getenv("VELLAMOR_UPDATE_GOLDEN");
    // Nothing but the exact value "1" turns updating on; unset, empty or "0" compares as usual.
    return v != nullptr && std::string(v) == "1";
}

// Four bits a pixel, with the sixteen colours as the PNG palette.
bool write_png(const std::string& path, const Picture& p) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, so the cleanup for the calls that
    // follow stands here, and those calls must come after it.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, width, height, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::array<png_color, 16> colours{};
    for (std::size_t i = 0; i < 16; ++i)
        colours[i] = {static_cast<png_byte>(p.rgb[i] >> 16), static_cast<png_byte>(p.rgb[i] >> 8),
                      static_cast<png_byte>(p.rgb[i])};
    png_set_PLTE(png, info, colours.data(), 16);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    std::vector<png_byte> row(width / 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; x += 2) {
            const std::size_t at = static_cast<std::size_t>(y * width + x);
            // The left pixel takes the high four bits: indices 3 and 10 become 0x3A. An index
            // above 15 would lose bits or spill into its neighbour.
            row[static_cast<std::size_t>(x / 2)] =
                static_cast<png_byte>((p.indices[at] << 4) | p.indices[at + 1]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only at the close, so its result decides whether the
    // picture counts as written.
    return std::fclose(f) == 0;
}

bool read_png(const std::string& path, Picture& p) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    // The rows are read into a buffer of exactly width * height bytes, so the size must be checked
    // before any row is read.
    bool ok = png_get_image_width(png, info) == width &&
              png_get_image_height(png, info) == height &&
              png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
    if (ok) {
        // Without this a four-bit file would give two pixels in each byte, and the indices could
        // not be compared one by one.
        png_set_packing(png);  // one index a byte
        png_colorp colours = nullptr;
        int count = 0;
        png_get_PLTE(png, info, &colours, &count);
        // A PNG palette may hold fewer than 16 colours or, at eight bits, up to 256. Missing
        // entries leave p.rgb as it was, and extra ones are ignored.
        for (int i = 0; i < std::min(count, 16); ++i)
            p.rgb[static_cast<std::size_t>(i)] = (std::uint32_t{colours[i].red} << 16) |
                                                 (std::uint32_t{colours[i].green} << 8) |
                                                 colours[i].blue;
        p.indices.resize(static_cast<std::size_t>(width * height));
        for (int y = 0; y < height; ++y) png_read_row(png, p.indices.data() + y * width, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return ok;
}

std::string read_text(const std::string& path, bool& found) {
    std::ifstream in(path, std::ios::binary);
    // Taken before reading, so an empty file counts as found and is then compared, not reported as
    // missing.
    found = static_cast<bool>(in);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool write_text(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

std::string compare_with_golden(const GraphicsLayer& g, const std::string& folder,
                                const std::string& name) {
    const Picture actual = picture_of(g);
    const std::string reference = folder + "/" + name + ".png";
    const std::string written = folder + "/" + name + "-ACTUAL.png";
    if (updating()) {
        std::remove(written.c_str());
        return write_png(reference, actual) ? "" : "cannot write " + reference;
    }
    Picture expected;
    // read_png also fails for a file that is not a palette picture of the screen's size, so such a
    // file gets this same message.
    if (!read_png(reference, expected)) {
        write_png(written, actual);
        return "no reference " + reference + "; the screen is in " + written +
               ": look at it, then run with VELLAMOR_UPDATE_GOLDEN=1";
    }
    // The box starts inside out, so the first differing pixel sets all four edges. Differences at
    // (10,20) and (12,18) alone give 2 pixels in (10,18)-(12,20).
    int differing = 0, x1 = width, y1 = height, x2 = -1, y2 = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * width + x);
            // Indices are compared, not colours: two indices that look the same under the palette
            // still differ.
            if (actual.indices[at] == expected.indices[at]) continue;
            ++differing;
            x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
        }
    std::string problem;
    if (differing > 0)
        problem = std::to_string(differing) + " pixels differ in (" + std::to_string(x1) + "," +
                  std::to_string(y1) + ")-(" + std::to_string(x2) + "," + std::to_string(y2) + ")";
    if (actual.rgb != expected.rgb)
        problem += (problem.empty() ? "" : "; ") + std::string("the palette differs");
    // Deleting the picture of an earlier failure keeps a passing test from leaving a stale one
    // behind.
    if (problem.empty()) {
        std::remove(written.c_str());
        return "";
    }
    write_png(written, actual);
    return name + ": " + problem + " from " + reference + "; the screen is in " + written;
}

std::string text_golden_folder() {
    // The two literals are joined at compile time, so the macro must expand to a string literal.
    return VELLAMOR_SOURCE_DIR "/tests/golden/text";
}

std::string console_golden_text(const Console& c) {
    std::string out = screen_dump::screen_text(c);
    // Foreground then background of every cell; a blank's foreground does
    // not show, so it is written as ".".
    out += "--- colours: foreground and background of each cell\n";
    // Console cells are numbered from 1, so both loops include their upper bound.
    for (int row = 1; row <= Console::rows; ++row) {
        std::string fg, bg;
        for (int column = 1; column <= Console::columns; ++column) {
            const Cell& cell = c.cell(column, row);
            // The mask keeps the index within the 16 digits. An "A" in colour 14 on 1 adds "E"
            // here and "1" to the background string.
            fg += cell.ch == ' ' ? '.' : "0123456789ABCDEF"[cell.fg & 15];
            bg += "0123456789ABCDEF"[cell.bg & 15];
        }
        out += fg + " " + bg + "\n";
    }
    return out;
}

std::string compare_with_golden(const Console& c, const std::string& folder,
                                const std::string& name) {
    const std::string actual = console_golden_text(c);
    const std::string reference = folder + "/" + name + ".txt";
    const std::string written = folder + "/" + name + "-ACTUAL.txt";
    if (updating()) {
        std::remove(written.c_str());
        return write_text(reference, actual) ? "" : "cannot write " + reference;
    }
    bool found = false;
    const std::string expected = read_text(reference, found);
    if (!found) {
        write_text(written, actual);
        return "no reference " + reference + "; the screen is in " + written +
               ": look at it, then run with VELLAMOR_UPDATE_GOLDEN=1";
    }
    if (actual == expected) {
        std::remove(written.c_str());
        return "";
    }
    // The first row that differs, for the message.
    std::istringstream a(actual), e(expected);
    std::string la, le;
    int row = 0;
    while (std::getline(a, la) && std::getline(e, le) && la == le) ++row;
    write_text(written, actual);
    return name + ": line " + std::to_string(row + 1) + " of the dump differs from " + reference +
           " (\"" + le + "\" became \"" + la + "\"); the screen is in " + written;
}

}  // namespace vellamor::testing
