// Build-time generator: turns the menu entry's PNG icon into the window
// icon's pixels, a C++ table, so that the program reads no file for it.
// Usage: vellamor_make_window_icon OUTPUT.cpp ICON.png
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

// Returns 2 for wrong arguments and 1 when the icon can't be read or the output can't be opened.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp ICON.png\n", argv[0]);
        return 2;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, argv[2]) == 0) {
        std::fprintf(stderr, "%s: %s\n", argv[2], image.message);
        return 1;
    }
    // Has libpng convert any PNG to four bytes a pixel in the order A, R, G, B. It must be set
    // before PNG_IMAGE_SIZE, which works out the buffer's size from it.
    image.format = PNG_FORMAT_ARGB;
    std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "%s: %s\n", argv[2], image.message);
        return 1;
    }
    std::ofstream out(argv[1]);
    // The static_assert written here makes the build fail when the PNG's size differs from
    // window_icon_size.
    out << "// Generated from " << argv[2] << " by vellamor_make_window_icon.\n"
        << "#include \"backends/sdl/window_shape.h\"\n\n"
        << "namespace vellamor {\n\n"
        << "static_assert(window_icon_size == " << image.width
        << " && window_icon_size == " << image.height << ");\n"
        << "const std::uint32_t window_icon_argb[window_icon_size * window_icon_size] = {";
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
        // Shifts make the value independent of the host's byte order: bytes FF 12 34 56 become
        // 0xff123456.
        const std::uint32_t argb = static_cast<std::uint32_t>(bytes[i]) << 24 |
                                   static_cast<std::uint32_t>(bytes[i + 1]) << 16 |
                                   static_cast<std::uint32_t>(bytes[i + 2]) << 8 | bytes[i + 3];
        // 32 bytes are 8 pixels, so each output line holds 8 words.
        if (i % 32 == 0) out << "\n   ";
        // A word takes 12 characters and the terminating null.
        char word[16];
        std::snprintf(word, sizeof word, " 0x%08x,", static_cast<unsigned>(argb));
        out << word;
    }
    out << "\n};\n\n}  // namespace vellamor\n";
    return out ? 0 : 1;
}
