// The page frame and the two pages drawn in it: information and help.
#include "graphics/kit/key_prompt.h"
#include "graphics/kit/screen_kit.h"
#include "graphics/kit/start_graphics.h"
#include "graphics/shell/shell_screens.h"
#include "graphics/shell/shell_texts.h"
#include "platform/colours.h"

namespace vellamor {

namespace {

// Three entries make a round of 525 ms, the longest a key waits to be noticed.
constexpr int flash_step_ms = 175;

template <std::size_t N>
void draw_body(GraphicsLayer& g, const std::array<PlacedText, N>& body) {
    for (const PlacedText& line : body) draw_placed(g, line, 11);
}

// The caption box (4), the credit box (5) and the prompt (14) flash until a
// key is pressed; the key is looked for only after a full round.
void flash_until_key(GraphicsPlatform& p) {
    GraphicsLayer& g = p.graphics;
    while (!p.keyboard.key_pressed()) {
        for (int entry : {4, 5, 14}) {
            g.set_palette(entry, p.flashing.random_below(15));
            p.clock.delay_ms(flash_step_ms);
        }
    }
}

// Runs a whole page from opening the graphics mode to closing it. The frame comes first because it
// starts the graphics; the pause comes after the key, with the page still in view.
template <std::size_t N>
void show_page(GraphicsPlatform& p, const PlacedText& caption,
               const std::array<PlacedText, N>& body, int prompt_colour, int pause_ms) {
    draw_page_frame(p, caption);
    draw_body(p.graphics, body);
    draw_key_prompt(p.graphics, prompt_colour);
    flash_until_key(p);
    // Takes out the key that flash_until_key only noticed, so it does not reach the next screen.
    p.keyboard.read_key();
    p.clock.delay_ms(pause_ms);
    p.graphics.close_graphics();
}

}  // namespace

// Starts graphics mode itself, and leaves light cyan and the small font at size 5 set for whatever
// the caller draws next.
void draw_page_frame(GraphicsPlatform& p, const PlacedText& caption) {
    GraphicsLayer& g = p.graphics;
    start_graphics(p);
    set_background(g, colours::cyan);
    draw_shadowed_box(g, body_box, colours::blue, 10, colours::cyan);
    draw_shadowed_box(g, page_caption_box, colours::red, 6, colours::cyan);
    draw_shadowed_box(g, page_credit_box, colours::magenta, 6, colours::cyan);

    draw_layered_text(g, caption, three_grey_layers, 15);

    // All the shifted dark copies go down before any white line, so no line's shadow can cover
    // another's text.
    for (const PlacedText& line : frame_credit)
        draw_placed(g, shifted(line, frame_credit_layer.x, frame_credit_layer.y), 8);
    for (const PlacedText& line : frame_credit) draw_placed(g, line, 15);

    g.set_colour(colours::light_cyan);
    g.set_text_style(font::small, 0, 5);
}

void show_information(GraphicsPlatform& p, int pause_ms) {
    show_page(p, information_caption, information_body, 14, pause_ms);
}

// The prompt shares colour 4 with the caption box, so the two flash together here; on the
// information page it has entry 14.
void show_help(GraphicsPlatform& p, int pause_ms) {
    show_page(p, help_caption, help_body, 4, pause_ms);
}

}  // namespace vellamor
