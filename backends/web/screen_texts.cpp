#include "backends/web/screen_texts.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "platform/colours.h"
#include "platform/cp437.h"

namespace vellamor {

namespace {

// A text drawn again within this many pixels of an earlier one with the same
// words is the same text: a shadowed caption is drawn in grey layers a pixel
// or two apart before its face.
constexpr int layer_reach = 4;
// Beyond this many noted texts on a page the oldest go: a screen that draws
// without ever clearing cannot grow the list without end.
constexpr std::size_t most_noted = 600;

struct ScreenName {
    WebScreen screen;
    std::string_view name;
};
constexpr std::array<ScreenName, 13> screen_names{{
    {WebScreen::unknown, "unknown"},
    {WebScreen::title, "title"},
    {WebScreen::main_menu, "main-menu"},
    {WebScreen::page, "page"},
    {WebScreen::method, "method"},
    {WebScreen::race_menu, "race-menu"},
    {WebScreen::choice_menu, "choice-menu"},
    {WebScreen::name_entry, "name-entry"},
    {WebScreen::details, "details"},
    {WebScreen::sheet, "sheet"},
    {WebScreen::file_name, "file-name"},
    {WebScreen::abandon_question, "abandon-question"},
    {WebScreen::glossary, "glossary"},
}};

// A screen is known by a text only it shows; overlays (a question or a
// prompt drawn over the sheet) come before the screens under them.
struct ScreenMark {
    std::string_view text;
    WebScreen screen;
};
constexpr std::array<ScreenMark, 12> screen_marks{{
    {"Are you sure?", WebScreen::abandon_question},
    {"FileName:", WebScreen::file_name},
    {"Enter this character's name:", WebScreen::name_entry},
    {"Use which method :", WebScreen::method},
    {"Press R to reroll", WebScreen::race_menu},
    {"Press a key to go to the Character Menu", WebScreen::details},
    {"SAVING THROWS", WebScreen::sheet},
    {"Press F1 for Help", WebScreen::main_menu},
    {"Press a key. . .", WebScreen::page},
    {"Character Generator", WebScreen::title},
    {"Create a Character", WebScreen::choice_menu},
    {"Use PgUp,", WebScreen::glossary},
}};

// The colour each menu marks its current entry with.
int highlight_colour(WebScreen screen) {
    switch (screen) {
        case WebScreen::main_menu:
        case WebScreen::glossary:
            return colours::red;
        case WebScreen::race_menu:
        case WebScreen::choice_menu:
            return colours::light_blue;
        default:
            return -1;
    }
}

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

void append_json_string(std::string& out, std::string_view utf8) {
    out += '"';
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

// The menu entries: the texts on the highlighted entry's ground, of its
// height, in the highlight's or an entry's colours (white, or light grey
// for those that cannot be chosen).
void mark_entries(ShownScreen& shown) {
    const ShownText* current = nullptr;
    for (const ShownText& t : shown.texts)
        if (t.highlighted) current = &t;
    if (current == nullptr || current->ground < 0) return;
    const int ground = current->ground, height = current->height, colour = current->colour;
    for (ShownText& t : shown.texts)
        t.entry =
            t.ground == ground && std::abs(t.height - height) <= 1 &&
            (t.colour == colour || t.colour == colours::white || t.colour == colours::light_grey);
}

}  // namespace

std::string_view web_screen_name(WebScreen screen) {
    for (const ScreenName& n : screen_names)
        if (n.screen == screen) return n.name;
    return "unknown";
}

std::vector<std::string_view> web_screen_keys(WebScreen screen) {
    switch (screen) {
        case WebScreen::title:
        case WebScreen::page:
        case WebScreen::details:
            return {"Enter"};
        case WebScreen::main_menu:
            return {"Up", "Down", "Enter", "F1", "Esc"};
        case WebScreen::method:
            return {"1", "2", "3", "4", "5", "Esc"};
        case WebScreen::race_menu:
            return {"Up", "Down", "Enter", "R", "Esc"};
        case WebScreen::choice_menu:
            return {"Up", "Down", "Enter", "Esc"};
        case WebScreen::name_entry:
        case WebScreen::file_name:
            return {"Backspace", "Enter", "Esc"};
        case WebScreen::sheet:
            return {"P", "S", "A"};
        case WebScreen::abandon_question:
            return {"Y", "N"};
        case WebScreen::glossary:
            return {"Up", "Down", "PgUp", "PgDn", "Esc"};
        case WebScreen::unknown:
            break;
    }
    return {"Enter", "Esc"};
}

void ScreenTexts::text_drawn(const DrawnText& t) {
    std::vector<Noted>& noted = pages_[static_cast<std::size_t>(t.page & 1)];
    // A text drawn where another stood takes its place: a menu entry drawn
    // again in the highlight colour, a value erased in the panel colour, a
    // caption's face over its grey layers.
    std::erase_if(noted, [&](const Noted& n) {
        const bool same_place = n.x == t.x && n.y == t.y;
        const bool same_layered_text = n.text == t.text && std::abs(n.x - t.x) <= layer_reach &&
                                       std::abs(n.y - t.y) <= layer_reach;
        return same_place || same_layered_text;
    });
    if (noted.size() >= most_noted) noted.erase(noted.begin());
    // Its ink: the pixels of its box that show its colour just after it was
    // drawn. Drawn in the colour of the ground under it, it shows nothing
    // and is not noted; its ink painted over, it is no longer seen.
    const auto& palette = g_.palette();
    const auto& pixels = g_.page(t.page);
    const std::uint8_t ink = palette[static_cast<std::size_t>(t.colour & 15)];
    const int x1 = std::max(t.x, 0), x2 = std::min(t.x + t.width, GraphicsLayer::width);
    const int y1 = std::max(t.y, 0), y2 = std::min(t.y + t.height, GraphicsLayer::height);
    std::vector<std::uint32_t> inked;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            const auto at = static_cast<std::uint32_t>(y * GraphicsLayer::width + x);
            if (palette[pixels[at]] == ink) inked.push_back(at);
        }
    const long area = x1 < x2 && y1 < y2 ? static_cast<long>(x2 - x1) * (y2 - y1) : 0;
    if (inked.empty() || static_cast<long>(inked.size()) * 20 > area * 17) return;
    noted.push_back({t.x, t.y, t.width, t.height, t.colour, std::string(t.text), std::move(inked)});
}

void ScreenTexts::page_cleared(int page) {
    pages_[static_cast<std::size_t>(page & 1)].clear();
}

ShownScreen ScreenTexts::shown() const {
    const int page = g_.shown_page();
    const auto& palette = g_.palette();
    const auto& pixels = g_.page(page);
    ShownScreen out;
    for (const Noted& n : pages_[static_cast<std::size_t>(page & 1)]) {
        std::string words = trimmed(n.text);
        if (words.empty()) continue;
        // Seen while most of its ink still shows its colour.
        const std::uint8_t ink = palette[static_cast<std::size_t>(n.colour & 15)];
        std::size_t kept = 0;
        for (const std::uint32_t at : n.ink)
            if (palette[pixels[at]] == ink) ++kept;
        if (kept * 2 < n.ink.size()) continue;
        // Its ground: the colour most of its box shows besides its ink.
        std::array<int, 64> count{};
        const int x1 = std::max(n.x, 0), x2 = std::min(n.x + n.width, GraphicsLayer::width);
        const int y1 = std::max(n.y, 0), y2 = std::min(n.y + n.height, GraphicsLayer::height);
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) {
                const std::uint8_t c =
                    palette[pixels[static_cast<std::size_t>(y * GraphicsLayer::width + x)]];
                if (c != ink) ++count[c & 63];
            }
        const auto most = std::max_element(count.begin(), count.end());
        ShownText shown_text{n.x, n.y,   n.width, n.height, n.colour,
                             0,   false, false,   -1,       cp437_to_utf8(words)};
        if (*most > 0) shown_text.ground = static_cast<int>(most - count.begin());
        out.texts.push_back(std::move(shown_text));
    }
    // Reading order: lines from the top, each from the left. A text belongs
    // to the line above when it starts within half that line's height of it.
    std::stable_sort(out.texts.begin(), out.texts.end(),
                     [](const ShownText& a, const ShownText& b) { return a.y < b.y; });
    int line = -1;
    int line_y = 0, line_height = 0;
    for (ShownText& t : out.texts) {
        if (line < 0 || t.y >= line_y + std::max(line_height / 2, 1)) {
            ++line;
            line_y = t.y;
            line_height = t.height;
        }
        t.line = line;
    }
    std::stable_sort(out.texts.begin(), out.texts.end(),
                     [](const ShownText& a, const ShownText& b) {
                         return a.line != b.line ? a.line < b.line : a.x < b.x;
                     });
    out.screen = identify_screen(out.texts);
    if (const int colour = highlight_colour(out.screen); colour >= 0)
        for (ShownText& t : out.texts) t.highlighted = t.colour == colour;
    mark_entries(out);
    return out;
}

WebScreen identify_screen(const std::vector<ShownText>& texts) {
    for (const ScreenMark& mark : screen_marks)
        for (const ShownText& t : texts)
            if (t.text == mark.text) return mark.screen;
    return WebScreen::unknown;
}

std::string shown_screen_json(const ShownScreen& shown) {
    std::string out = "{\"screen\":";
    append_json_string(out, web_screen_name(shown.screen));
    out += ",\"keys\":[";
    bool first = true;
    for (const std::string_view key : web_screen_keys(shown.screen)) {
        if (!first) out += ',';
        first = false;
        append_json_string(out, key);
    }
    out += "],\"texts\":[";
    first = true;
    for (const ShownText& t : shown.texts) {
        if (!first) out += ',';
        first = false;
        out += "{\"x\":" + std::to_string(t.x) + ",\"y\":" + std::to_string(t.y) +
               ",\"w\":" + std::to_string(t.width) + ",\"h\":" + std::to_string(t.height) +
               ",\"line\":" + std::to_string(t.line) +
               ",\"hl\":" + (t.highlighted ? "true" : "false") +
               ",\"entry\":" + (t.entry ? "true" : "false") + ",\"text\":";
        append_json_string(out, t.text);
        out += '}';
    }
    out += "]}";
    return out;
}

}  // namespace vellamor
