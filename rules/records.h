#pragma once
// The three layouts of the character interchange files, through which the
// modules of the creation chain hand a character on: DetailsRequest and
// DetailsReply in "QELTEMP", CharacterRecord in "QELTEMP.DAT" (and in a
// saved NAME.DAT). Plain text, one value per line, CR LF after every line.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/files.h"

namespace vellamor {

constexpr const char* details_file_name = "QELTEMP";
constexpr const char* record_file_name = "QELTEMP.DAT";

// How a reader takes record lines 26 and 27 (loyalty base and reaction
// adjustment): as the texts written ("+4"), or as integers ("+4" gives "4").
enum class LoyaltyLines { as_text, as_integers };

struct DetailsRequest {
    std::int16_t Strength = 0, Intelligence = 0, Wisdom = 0, Dexterity = 0, Constitution = 0,
                 Charisma = 0;
    std::int16_t RaceIndex = 0;
    std::int16_t ClassIndex = 0;
    std::string RaceName;
};

struct DetailsReply {
    std::string AlignmentName;
    std::int16_t HitPoints = 0, Money = 0, ExceptionalStr = 0;
    std::int16_t SaveParalyzation = 0, SaveRodStaffWand = 0, SavePetrification = 0, SaveBreath = 0,
                 SaveSpell = 0;
    std::int16_t WeaponProfs = 0, NonweaponProfs = 0;
};

// Lines 1 to 52, in order.
struct CharacterRecord {
    std::int16_t Level = 1;       // 1
    std::int32_t Experience = 0;  // 2: past 32767 from the 11th level of some classes
    std::int16_t Height = 0, Weight = 0, Age = 0;                                           // 3-5
    std::string StrHitDam, StrOpenDoors;                                                    // 6-7
    std::int16_t StrWeightAllow = 0, StrMaxPress = 0, StrBendBars = 0;                      // 8-10
    std::int16_t IntLanguages = 0, IntSpellLevel = 0, IntLearnSpell = 0, IntMaxSpells = 0;  // 11-14
    std::string IntImmunity;                                                                // 15
    std::int16_t WisMagicAdj = 0, WisSpellFailure = 0;                                      // 16-17
    std::string WisBonusSpells;                                                             // 18
    std::string DexReactionAdj, DexDefensiveAdj;                                            // 19-20
    std::string ConHpAdj, ConPoisonSave;                                                    // 21-22
    std::int16_t ConSystemShock = 0, ConResurrection = 0, ChaHenchmen = 0;                  // 23-25
    std::string ChaLoyaltyBase, ChaReactionAdj;                                             // 26-27
    std::string SexName, AlignmentName;                                                     // 28-29
    std::int16_t HitPoints = 0, Money = 0, WeaponProfs = 0, NonweaponProfs = 0;             // 30-33
    std::int16_t ExceptionalStr = 0;                                                        // 34
    std::int16_t SaveParalyzation = 0, SaveRodStaffWand = 0, SavePetrification = 0, SaveBreath = 0,
                 SaveSpell = 0;                                // 35-39
    std::string ClassName, RaceName;                           // 40-41
    std::int16_t RaceIndex = 0, ClassIndex = 0, SexIndex = 0;  // 42-44
    std::int16_t Reserved = 0;                                 // 45
    std::int16_t Strength = 0, Intelligence = 0, Wisdom = 0, Dexterity = 0, Constitution = 0,
                 Charisma = 0;  // 46-51
    std::string CharacterName;  // 52
};

// The bytes of each layout, exactly as written to its file.
std::string format_details_request(const DetailsRequest& request);
std::string format_details_reply(const DetailsReply& reply);
std::string format_character_record(const CharacterRecord& record);

// Writers: create "QELTEMP" or "QELTEMP.DAT" (replacing any file of that
// name) and write the whole layout. The bytes are kept in memory as well
// (Files::write_working_file), so the run never depends on the disk and a
// write never ends it.
void write_details_request(Files& files, const DetailsRequest& request);
void write_details_reply(Files& files, const DetailsReply& reply);
void write_character_record(Files& files, const CharacterRecord& record);

// Readers. read_details_request leaves "QELTEMP" on disk; read_details_reply
// deletes "QELTEMP" and read_character_record deletes "QELTEMP.DAT" after
// reading. A file written in this run reads as written, whatever became of
// it on the disk; only one that this run did not write can fail, and that
// ends the run with the run-time report. `alignment_capacity` is the length
// the caller holds for the alignment name (50 in the graphics edition, 255
// in the text edition).
DetailsRequest read_details_request(Files& files);
DetailsReply read_details_reply(Files& files, std::size_t alignment_capacity);
CharacterRecord read_character_record(Files& files, LoyaltyLines loyalty);

// Parsing without files (the readers' algorithms), for the readers and tests.
// `error` is set to io_error::not_a_number on a line that is not a number
// (the value then reads 0) and left alone otherwise.
DetailsRequest parse_details_request(std::string_view bytes, int& error);
DetailsReply parse_details_reply(std::string_view bytes, std::size_t alignment_capacity,
                                 int& error);
CharacterRecord parse_character_record(std::string_view bytes, LoyaltyLines loyalty, int& error);
// The record as writing it and reading it back would leave it, without the
// bytes where its texts allow (lines 26 and 27 read back as integers turn
// "+4" into "4").
CharacterRecord read_back_character_record(CharacterRecord record, LoyaltyLines loyalty);

// A saved record from outside (a file a user names) is checked strictly
// before it is read: exactly the 52 lines, each ended by CR LF; a
// number wherever the layout has one; texts without control codes and of at
// most 255 characters; race, class and sex codes that exist. The fault found
// first: its line (53 for anything after line 52) and what is wrong there.
struct RecordFault {
    int line = 0;
    std::string what;
};
std::optional<RecordFault> find_record_fault(std::string_view bytes);

}  // namespace vellamor
