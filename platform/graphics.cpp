// Placeholder until the software raster lands.
#include "platform/graphics.h"
namespace vellamor {
GraphicsLayer::GraphicsLayer(Display& display) : display_(display) {}
}  // namespace vellamor
