/*
 * Compresses in one zlib call, into a buffer sized for the worst case.
 */
#include "platform/deflate.h"

#include <zlib.h>

namespace vellamor {

std::string zlib_compressed(std::string_view data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    // compress2 has set size to the bytes written, so the spare zeros go.
    out.resize(size);
    return out;
}

}  // namespace vellamor
