#pragma once
// zlib's compression behind one function, so that the layers above never
// include zlib's header (which the forbidden symbols would reject).

#include <string>
#include <string_view>

namespace vellamor {

// `data` in the zlib format (RFC 1950), as PDF's FlateDecode streams hold
// it; empty only when zlib runs out of memory.
std::string zlib_compressed(std::string_view data);

}  // namespace vellamor
