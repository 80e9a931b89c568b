#pragma once
// Paints the shown page of the raster into a window's 32-bit pixels, scaled
// by nearest neighbour onto a 4:3 picture area centred in the window, and
// repaints only what the raster reports as changed. Knows nothing of the
// window system: a backend hands it the pixels, the colours in the pixels'
// own format, and updates the rectangles it returns.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics.h"
#include "platform/screen_changes.h"

namespace vellamor {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// Where the picture stands in a window of width x height pixels: the
// largest 4:3 area that fits (the raster's rows stretched as on the
// monitors it was made for), or the raster unscaled and letterboxed where
// the 4:3 shape would have to shrink below 640 columns but 640 x 350 fits.
PixelRect picture_area(int width, int height);

// A window's pixels: `pitch` values from one row to the next.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
};

// The 16 palette entries as pixel values of the target's format.
using TargetColours = std::array<std::uint32_t, 16>;

class FramePainter {
  public:
    // Paints the whole window: the picture and the black border round it.
    // Returns the one rectangle to update.
    PixelRect paint_all(const GraphicsLayer::Page& page, const TargetColours& colours,
                        const PixelTarget& target);
    // Paints the changed parts of the picture (everything when `changes` is
    // whole) and returns the window rectangles to update, top to bottom.
    std::vector<PixelRect> paint_changes(const ScreenChanges& changes,
                                         const GraphicsLayer::Page& page,
                                         const TargetColours& colours, const PixelTarget& target);

  private:
    void fit(const PixelTarget& target);
    void paint_span(int row, int left, int right, const GraphicsLayer::Page& page,
                    const TargetColours& colours, const PixelTarget& target) const;

    int target_width_ = -1;
    int target_height_ = -1;
    PixelRect area_;
    // The first window column (row) of each raster column (row) in the
    // picture, one more entry for the end; a column the picture drops
    // starts where the next one does.
    std::vector<int> column_start_;
    std::vector<int> row_start_;
    // The raster column each picture column shows.
    std::vector<std::uint16_t> source_column_;
};

}  // namespace vellamor
