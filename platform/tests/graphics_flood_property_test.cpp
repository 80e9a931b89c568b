// The flood fill against a plain breadth-first reference on random
// drawings: the same pixels must change, whatever the shapes, the border
// colour and the pattern (a fill colour equal to the border included).
#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <vector>

#include "platform/graphics.h"
#include "platform/random.h"

namespace vellamor {
namespace {

constexpr int w = GraphicsLayer::width;
constexpr int h = GraphicsLayer::height;

// The region 4-connected to (x, y) that holds no border pixel.
std::vector<bool> reference_region(const GraphicsLayer& g, int x, int y, int border) {
    std::vector<bool> in(static_cast<std::size_t>(w * h), false);
    if (g.pixel(0, x, y) == border) return in;
    std::queue<std::pair<int, int>> q;
    q.emplace(x, y);
    in[static_cast<std::size_t>(y * w + x)] = true;
    while (!q.empty()) {
        auto [px, py] = q.front();
        q.pop();
        const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k) {
            const int nx = px + dx[k], ny = py + dy[k];
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            const auto i = static_cast<std::size_t>(ny * w + nx);
            if (in[i] || g.pixel(0, nx, ny) == border) continue;
            in[i] = true;
            q.emplace(nx, ny);
        }
    }
    return in;
}

TEST(FloodFillProperty, FillsExactlyTheBorderedRegion) {
    HeadlessDisplay display;
    Random random(2024);
    for (int round = 0; round < 60; ++round) {
        GraphicsLayer g(display);
        g.open_graphics();
        const int border = random.random_below(16);
        // Every other round a maze of short walls, whose regions wind round
        // and meet themselves again on the same row.
        const bool maze = round % 2 == 1;
        const int reach = maze ? 60 : w;
        for (int shape = 0; shape < (maze ? 400 : 25); ++shape) {
            g.set_colour(random.random_below(3) == 0 || maze ? border : random.random_below(16));
            const int x1 = random.random_below(w), y1 = random.random_below(h);
            const int x2 =
                maze ? std::min(w - 1, x1 + random.random_below(reach)) : random.random_below(w);
            const int y2 = maze ? std::min(h - 1, y1 + random.random_below(reach / 2))
                                : random.random_below(h);
            if (random.random_below(2) == 0) {
                g.rectangle(x1, y1, x2, y2);
            } else {
                g.line(x1, y1, x2, y2);
            }
        }
        const int x = random.random_below(w), y = random.random_below(h);
        const std::vector<bool> region = reference_region(g, x, y, border);
        const GraphicsLayer::Page before = g.page(0);
        const int pattern = random.random_below(2) == 0 ? fill::solid : fill::light_slash;
        const int colour = random.random_below(4) == 0 ? border : random.random_below(16);
        g.set_fill_style(pattern, colour);
        g.flood_fill(x, y, border);
        int wrong = 0;
        for (int py = 0; py < h; ++py) {
            for (int px = 0; px < w; ++px) {
                const auto i = static_cast<std::size_t>(py * w + px);
                if (!region[i]) {
                    wrong += g.page(0)[i] != before[i];
                } else if (pattern == fill::solid) {
                    wrong += g.page(0)[i] != colour;
                } else {
                    wrong += g.page(0)[i] != colour && g.page(0)[i] != 0;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "round " << round;
    }
}

}  // namespace
}  // namespace vellamor
