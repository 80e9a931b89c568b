#pragma once
// The words on the browser edition's screen, for assistive technology and
// for touch: every text the graphics layer draws is noted with its box, and
// the texts still to be seen on the shown page are given in reading order,
// line by line, with the highlighted menu entry marked. Which screen is up,
// and so which keys it takes, follows from those texts. Plain C++, so that
// the native tools and tests read the same words as the page.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics.h"

namespace vellamor {

// The screens as the page tells them apart, for the keys each one takes.
enum class WebScreen {
    unknown,
    title,
    main_menu,
    page,  // information, help and the exit screen: any key goes on
    method,
    race_menu,
    choice_menu,  // class, alignment and sex
    name_entry,
    details,  // the character's details, a key to go on
    sheet,
    file_name,
    abandon_question,
    glossary,
};

std::string_view web_screen_name(WebScreen screen);

// The keys a screen takes, by the names its touch keys show ("Up", "Enter",
// "PgDn", "1", "R" ...), in the order they are offered.
std::vector<std::string_view> web_screen_keys(WebScreen screen);

// One text as the shown page shows it.
struct ShownText {
    int x = 0, y = 0, width = 0, height = 0;
    int colour = 0;
    int line = 0;  // its line on the screen, counted from 0 at the top
    bool highlighted = false;
    // A menu entry: a text on the same ground as the highlighted one, in a
    // menu's colours; the highlight steps through them column after column.
    bool entry = false;
    int ground = -1;   // the colour value most of its box shows besides its ink
    std::string text;  // UTF-8, blanks at both ends removed
};

struct ShownScreen {
    WebScreen screen = WebScreen::unknown;
    std::vector<ShownText> texts;  // in reading order
};

// The texts a screen shows, as one JSON object:
// {"screen":NAME,"keys":[...],"texts":[{"x","y","w","h","line","hl","entry","text"}...]}.
std::string shown_screen_json(const ShownScreen& shown);

class ScreenTexts : public TextWatcher {
  public:
    // Notes the texts drawn on `g`, to be watched with g.watch_texts(this).
    explicit ScreenTexts(const GraphicsLayer& g) : g_(g) {}
    void text_drawn(const DrawnText& text) override;
    void page_cleared(int page) override;

    // What the shown page shows now.
    ShownScreen shown() const;

  private:
    struct Noted {
        int x, y, width, height, colour;
        std::string text;                // code page 437
        std::vector<std::uint32_t> ink;  // the pixels of its box in its colour when drawn
    };
    const GraphicsLayer& g_;
    std::array<std::vector<Noted>, 2> pages_;
};

// Which screen shows these texts (UTF-8, in reading order).
WebScreen identify_screen(const std::vector<ShownText>& texts);

}  // namespace vellamor
