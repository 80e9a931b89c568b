// libFuzzer target of the record readers: any bytes, read as each of the
// three layouts and by each reading of the loyalty lines, must parse without
// a fault, and the record a reader made of them, written out, must read back
// unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rules/records.h"

using namespace vellamor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    int error = 0;
    parse_details_request(bytes, error);
    parse_details_reply(bytes, 50, error);
    for (const LoyaltyLines loyalty : {LoyaltyLines::as_text, LoyaltyLines::as_integers}) {
        error = 0;
        const CharacterRecord record = parse_character_record(bytes, loyalty, error);
        const std::string written = format_character_record(record);
        int again = 0;
        const CharacterRecord back = parse_character_record(written, loyalty, again);
        // A text holds no CR and an integer is written as it reads, so the
        // record written out reads back unchanged.
        if (again != 0 || format_character_record(back) != written) std::abort();
    }
    return 0;
}
