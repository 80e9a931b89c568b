// Turns Hershey .jhf font files into a C++ source file of stroke tables.
//
// Usage: make_stroke_fonts OUTPUT.cpp NAME FILE.jhf [NAME FILE.jhf ...]
// Each NAME becomes `const StrokeFont NAME_stroke_font`.
//
// A .jhf file holds one glyph per record, ASCII 32 to 127 in order: a
// 5-character glyph number, a 3-character vertex count, then that many pairs
// of characters (coordinate = character - 'R'). The first pair is the left
// and right bound; the pair " R" lifts the pen. A long record may be wrapped
// onto continuation lines, so records are read by their vertex count rather
// than by line.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Glyph {
    int left = 0;
    int right = 0;
    std::vector<std::pair<int, int>> points;  // pen-up as (-128, -128)
};

constexpr int glyphs_per_font = 96;
constexpr int pen_up = -128;

[[noreturn]] void fail(const std::string& message) {
    std::cerr << "make_stroke_fonts: " << message << "\n";
    std::exit(1);
}

// A few glyphs carry no advance in the data (the triplex J has its left and
// right bound equal), so the next letter would overprint them. Such a glyph
// gets the width of its strokes, with its left bearing repeated on the right.
void repair_advance(Glyph& g) {
    if (g.right > g.left) return;
    int min_x = 127;
    int max_x = -127;
    for (auto [x, y] : g.points) {
        if (x == pen_up) continue;
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
    }
    if (min_x > max_x) return;  // no strokes: leave the blank as it is
    const int bearing = std::max(min_x - g.left, 1);
    g.left = min_x - bearing;
    g.right = max_x + bearing;
}

std::vector<Glyph> read_font(const std::string& path) {
    std::ifstream in(path);
    if (!in) fail("cannot open " + path);
    std::vector<Glyph> glyphs;
    std::string line;
    while (glyphs.size() < glyphs_per_font && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        if (line.size() < 8) fail(path + ": short glyph header: " + line);
        const int count = std::atoi(line.substr(5, 3).c_str());
        if (count < 1) fail(path + ": bad vertex count: " + line);
        std::string data = line.substr(8);
        const std::size_t needed = static_cast<std::size_t>(count) * 2;
        while (data.size() < needed) {
            std::string more;
            if (!std::getline(in, more)) fail(path + ": glyph data ends early");
            if (!more.empty() && more.back() == '\r') more.pop_back();
            data += more;
        }
        Glyph g;
        g.left = data[0] - 'R';
        g.right = data[1] - 'R';
        for (int i = 1; i < count; ++i) {
            const char cx = data[static_cast<std::size_t>(i) * 2];
            const char cy = data[static_cast<std::size_t>(i) * 2 + 1];
            if (cx == ' ' && cy == 'R') {
                g.points.emplace_back(pen_up, pen_up);
            } else {
                g.points.emplace_back(cx - 'R', cy - 'R');
            }
        }
        repair_advance(g);
        glyphs.push_back(std::move(g));
    }
    if (glyphs.size() != glyphs_per_font) fail(path + ": expected 96 glyphs");
    return glyphs;
}

void write_font(std::ostream& out, const std::string& name, const std::vector<Glyph>& glyphs) {
    std::size_t total = 0;
    for (const Glyph& g : glyphs) total += g.points.size();
    out << "constexpr StrokePoint " << name << "_points[" << (total ? total : 1) << "] = {\n";
    for (const Glyph& g : glyphs) {
        out << "   ";
        for (auto [x, y] : g.points) out << " {" << x << "," << y << "},";
        out << "\n";
    }
    if (total == 0) out << "    {0, 0},\n";
    out << "};\n";
    out << "constexpr StrokeGlyph " << name << "_glyphs[" << glyphs.size() << "] = {\n";
    std::size_t first = 0;
    for (const Glyph& g : glyphs) {
        out << "    {" << g.left << ", " << g.right << ", " << first << ", " << g.points.size()
            << "},\n";
        first += g.points.size();
    }
    out << "};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) fail("usage: make_stroke_fonts OUTPUT.cpp NAME FILE.jhf ...");
    std::ostringstream out;
    out << "// Generated at build time from the Hershey font data. Do not edit.\n"
           "#include \"platform/fonts/stroke_font.h\"\n\n"
           "namespace vellamor {\n"
           "namespace {\n\n";
    std::vector<std::string> names;
    for (int i = 2; i < argc; i += 2) {
        names.emplace_back(argv[i]);
        write_font(out, argv[i], read_font(argv[i + 1]));
    }
    out << "}  // namespace\n\n";
    for (const std::string& n : names) {
        out << "const StrokeFont " << n << "_stroke_font{" << n << "_glyphs, " << n
            << "_points};\n";
    }
    out << "\n}  // namespace vellamor\n";

    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << out.str();
    if (!file.flush()) fail(std::string("cannot write ") + argv[1]);
    return 0;
}
