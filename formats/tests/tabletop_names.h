#pragma once
// The defined names, read once from tests/data beside this file.

#include <filesystem>

#include "formats/tests/document_parsers.h"

namespace vellamor::testing {

inline const TabletopNames& tabletop_names() {
    static const TabletopNames names = read_tabletop_names(
        (std::filesystem::path(__FILE__).parent_path() / "data" / "tabletop_names.txt").string());
    return names;
}

}  // namespace vellamor::testing
