// vellamor roll: characters made by the rules of the interactive editions,
// each a function of the seed, the choices and its place in the run.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "formats/character_json.h"
#include "formats/character_json_v2.h"
#include "formats/tabletop/tabletop.h"
#include "platform/cp437.h"
#include "platform/stop_request.h"
#include "programs/settings/settings.h"
#include "programs/vellamor/batch_names.h"
#include "programs/vellamor/commands.h"
#include "programs/vellamor/level_options.h"
#include "programs/vellamor/play_options.h"
#include "programs/vellamor/progress.h"
#include "rules/choice_names.h"
#include "rules/rolled_character.h"
#include "rules/rule_set.h"
#include "rules/saving.h"

namespace vellamor::cli {

namespace {

// The values double as indexes into RollRequest::formats, so they must run from 0 without gaps,
// and format_count must stay one more than the last: foundry is 7, the count 8.
enum class Format { dat, chr, json, text, pdf, roll20, fantasygrounds, foundry };
constexpr int format_count = 8;

struct FormatName {
    const char* name;
    Format format;
};
// read_formats matches these spellings exactly, so "JSON" in capitals is refused. Its error
// message lists the names by hand and has to change along with this table.
constexpr FormatName format_names[] = {{"dat", Format::dat},
                                       {"chr", Format::chr},
                                       {"json", Format::json},
                                       {"text", Format::text},
                                       {"pdf", Format::pdf},
                                       {"roll20", Format::roll20},
                                       {"fantasygrounds", Format::fantasygrounds},
                                       {"foundry", Format::foundry}};

// The tabletop formats, each written to its own file per character.
constexpr std::pair<Format, TabletopFormat> tabletop_outputs[] = {
    {Format::roll20, TabletopFormat::roll20},
    {Format::fantasygrounds, TabletopFormat::fantasygrounds},
    {Format::foundry, TabletopFormat::foundry}};

// What read_request makes of the command line, for both 'roll' and 'advance'. It must be settled
// before a RollOutput is built on it, since that keeps a reference and not a copy.
struct RollRequest {
    CharacterChoices choices;
    bool named = false;  // --name given
    // With --party this becomes the number of members, which lets roll_command use a character's
    // index as the member's index.
    long long count = 1;
    std::uint64_t seed = 0;
    // Kept apart from the value, because 0 is a seed a user may give.
    bool seeded = false;
    std::string out_dir;
    bool formats[format_count] = {};
    bool jsonl = false;
    PlayOptions play;
    LevelOptions levels;
    // Empty means a run without a party.
    std::vector<PartyMember> party;
    // The first option given that makes a new character, which 'advance' refuses.
    std::string creation_option;
    bool has(Format f) const { return formats[static_cast<int>(f)]; }
};

constexpr long long count_limit = 100'000'000;

// Numbers stand for themselves; any other text is hashed (FNV-1a), the
// same on every machine.
std::uint64_t seed_from(const std::string& text) {
    // Up to 19 digits count as a number: the largest, 9999999999999999999, still fits in 64 bits,
    // so the sum below cannot overflow. "42" and "042" both give 42, while "42a", "-1" and any
    // text of 20 digits are hashed.
    bool digits = !text.empty() && text.size() <= 19;
    std::uint64_t value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') digits = false;
        if (digits) value = value * 10 + static_cast<std::uint64_t>(ch - '0');
    }
    if (digits) return value;
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char ch : text) {
        // The cast gives bytes above 127 the same value whether plain char is signed or not;
        // without it the hash could differ between platforms.
        hash ^= static_cast<unsigned char>(ch);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

void read_formats(Arguments& a, const std::string& list, RollRequest& r) {
    // The list replaces whatever was set before: the default text format, or the list of an
    // earlier --format.
    std::fill(std::begin(r.formats), std::end(r.formats), false);
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        // With no comma left, comma is npos and the length runs past the end, which substr cuts to
        // the rest of the list. An empty piece, as in "json," or "dat,,pdf", matches no name and
        // is refused.
        const std::string name = list.substr(start, comma - start);
        bool known = false;
        for (const FormatName& f : format_names) {
            if (name == f.name) {
                r.formats[static_cast<int>(f.format)] = true;
                known = true;
            }
        }
        if (!known)
            a.usage("unknown format '" + name +
                    "' (dat, chr, json, text, pdf, roll20, fantasygrounds or foundry)");
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

// The options of 'roll'; 'advance' takes them too, and the one record file
// into `file`.
RollRequest read_request(Arguments& a, std::string* file = nullptr) {
    RollRequest r;
    // r.count is 1 by default, so a flag is needed to tell "--party ... --count 1", which is
    // refused, from --party alone.
    bool count_given = false;
    // VELLAMOR_RULES, unless --rules names the set; an unknown value of the
    // variable is refused only when no option overrides it.
    const std::optional<RuleSet> from_variable = parse_rule_set(a.rules_variable);
    bool rules_given = false;
    // Text is the format when none is asked for. format_given tells this default from a choice
    // when --jsonl is settled below.
    r.formats[static_cast<int>(Format::text)] = true;
    bool format_given = false;
    while (a.more()) {
        const auto option = a.option();
        if (!option) {
            const std::string operand = *a.operand();
            // A null `file` is how 'roll' is told from 'advance'. The dereference after this
            // relies on a.usage not returning.
            if (file == nullptr) a.usage("'roll' takes no file or word '" + operand + "'");
            if (!file->empty()) a.usage("'" + a.command() + "' takes one record file");
            *file = operand;
            continue;
        }
        const std::string& o = *option;
        const bool creation = o == "--method" || o == "-m" || o == "--race" || o == "-r" ||
                              o == "--class" || o == "-c" || o == "--alignment" || o == "-a" ||
                              o == "--sex" || o == "-s" || o == "--name" || o == "--count" ||
                              o == "-n" || o == "--party" || o == "--scores" || o == "--jsonl";
        // The first one is enough for the message 'advance' gives. --scores counts as one although
        // read_play_option reads it further down; options such as --seed, --out and --format are
        // left out because 'advance' takes them too.
        if (creation && r.creation_option.empty()) r.creation_option = o;
        if (o == "--method" || o == "-m") {
            r.choices.method = static_cast<int>(whole_number(a, a.value(), 1, 5, "--method"));
        } else if (o == "--race" || o == "-r") {
            const std::string v = a.value();
            // The finders give 0 for text they do not know, and 0 is also how an open choice is
            // held. Without the tests after them, a misspelt race would quietly be rolled at
            // random.
            r.choices.race = find_race(v);
            if (r.choices.race == 0)
                a.usage("unknown race '" + v +
                        "' (Dwarf, Elf, Gnome, HalfElf, Halfling, Human or 1-6)");
        } else if (o == "--class" || o == "-c") {
            const std::string v = a.value();
            r.choices.class_code = find_class(v);
            if (r.choices.class_code == 0)
                a.usage("unknown class '" + v + "' (a name as the class menu shows it, or 1-29)");
        } else if (o == "--alignment" || o == "-a") {
            const std::string v = a.value();
            r.choices.alignment = find_alignment(v);
            if (r.choices.alignment == 0)
                a.usage("unknown alignment '" + v + "' (e.g. 'Lawful Good', LG, or 1-9)");
        } else if (o == "--sex" || o == "-s") {
            const std::string v = a.value();
            r.choices.sex = find_sex(v);
            if (r.choices.sex == 0) a.usage("unknown sex '" + v + "' (male or female)");
        } else if (o == "--name") {
            // Converted before it is measured, so the limit counts code page 437 characters of one
            // byte each: "Ælfric" is 6 long here, against 7 bytes in UTF-8.
            r.choices.name = to_cp437(a, a.value(), "--name");
            if (r.choices.name.size() > name_limit)
                a.usage("--name takes at most " + std::to_string(name_limit) + " characters");
            r.named = true;
        } else if (o == "--count" || o == "-n") {
            r.count = whole_number(a, a.value(), 1, count_limit, "--count");
            count_given = true;
        } else if (o == "--seed") {
            const std::string v = a.value();
            if (v.empty()) a.usage("--seed needs a value");
            r.seed = seed_from(v);
            r.seeded = true;
        } else if (o == "--out" || o == "-o") {
            r.out_dir = a.value();
            if (r.out_dir.empty()) a.usage("--out needs a folder");
        } else if (o == "--format" || o == "-f") {
            read_formats(a, a.value(), r);
            format_given = true;
        } else if (o == "--rules") {
            const std::string v = a.value();
            const std::optional<RuleSet> rules = parse_rule_set(v);
            // An empty value is refused here whatever parse_rule_set makes of it.
            if (!rules || v.empty()) a.usage("--rules: " + unknown_rule_set(v));
            r.choices.rules = *rules;
            rules_given = true;
        } else if (o == "--jsonl") {
            r.jsonl = true;
        } else if (read_play_option(a, o, r.play)) {
            // A play choice or the scores.
        } else if (read_level_option(a, o, r.levels)) {
            // The level or experience asked for.
        } else if (o == "--party") {
            r.party = parse_party(a, a.value());
        } else {
            a.unknown(o);
        }
    }
    if (!rules_given) {
        if (!from_variable) a.usage(rule_set_refusal(setting::rules, a.rules_variable));
        r.choices.rules = *from_variable;
    }
    // The scores are read with the play options, but the roll needs them too: make_character looks
    // for them in the choices.
    r.choices.scores = r.play.scores;
    // These checks wait until all options are read, so the order on the command line does not
    // matter.
    if (!r.party.empty()) {
        if (r.choices.class_code != 0) a.usage("--party names the classes; leave out --class");
        if (r.levels.given())
            a.usage("--party gives each member its level; leave out --level and --experience");
        if (count_given) a.usage("--party makes one character a member; leave out --count");
        r.count = static_cast<long long>(r.party.size());
    }
    if (r.jsonl) {
        if (format_given && !r.has(Format::json)) a.usage("--jsonl goes with --format json");
        // This also clears the default text format, which would otherwise clash with json in the
        // check below.
        if (!format_given) read_formats(a, "json", r);
    }
    // Without --out, json and text go to standard output, and only one can.
    if (r.out_dir.empty() && r.has(Format::json) && r.has(Format::text))
        a.usage("json and text cannot both go to standard output; give --out DIR");
    return r;
}

// The record as a save from the programs holds it: lines 26 and 27 read
// back as integers, as the save module reads "QELTEMP.DAT".
CharacterRecord as_saved(CharacterRecord record) {
    // make_character applies this before it adds levels, so a rolled character is advanced from
    // its saved form and not from the values first held in memory.
    return read_back_character_record(std::move(record), LoyaltyLines::as_integers);
}

// Writes a run's characters in the formats asked for. Call start() once, then character() with
// indexes rising from 0, then finish(), since the brackets and commas of a JSON array are spread
// over the three. The request, names and stream are held by reference and must outlive the object.
class RollOutput {
  public:
    RollOutput(const RollRequest& r, const BatchNames& names, std::ostream& out)
        : r_(r), names_(names), out_(out) {}

    void start() {
        // Both checks come before the folder is made or a file is written, so a run refused here
        // leaves nothing behind.
        if (writes_files()) {
            const std::string stem = file_stem(names_.stem_name());
            if (stem.empty())
                throw Failure{"the name '" + cp437_to_utf8(names_.stem_name()) +
                              "' has no letter or digit to name its files"};
            // A second run into the same folder would replace the first one's characters.
            if (const auto there = first_file_in_the_way(r_.out_dir, names_, extensions()))
                throw Failure{path(*there) +
                              " is already there, and a run writes over no file; remove the "
                              "files, or choose another --out folder or --name"};
        }
        if (!r_.out_dir.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(r_.out_dir, ec);
            if (ec) throw Failure{r_.out_dir + ": cannot make the folder: " + ec.message()};
        }
        // An array of three comes out as "[", newline, first, comma and newline, second, comma and
        // newline, third; finish() then adds a newline and "]". A single character is a bare
        // object, and JSON lines have no brackets.
        if (to_stdout(Format::json) && !r_.jsonl && r_.count > 1) out_ << '[';
    }

    void character(const CharacterRecord& record, long long index, const PlayChoices& choices,
                   const AdvancedCharacter* advanced) {
        std::string stem;
        if (writes_files()) {
            // start() checked the beginning the names share; each character needs a stem from its
            // own full name, such as NPC002.
            stem = file_stem(record.CharacterName);
            if (is_reserved_save_name(stem))
                throw Failure{"the name QELTEMP would make the record the programs' working file"};
        }
        // The play values, made once a character when a document needs them;
        // the choices are checked whatever the formats.
        // The storage of the last character's values is used again.
        bool made = false;
        auto play_character = [&]() -> const PlayCharacter& {
            if (!made) {
                checked_play_character(record, rules(), choices, play_);
                // Added after the fill above, because until then play_ may still hold the previous
                // character. `advanced` is null when no levels were added.
                if (advanced != nullptr) add_hit_point_rolls(play_, *advanced);
                made = true;
            }
            return play_;
        };
        // This stands ahead of the first write, so choices refused here leave no file of this
        // character.
        if (r_.play.choices_given) play_character();
        if (r_.has(Format::dat)) {
            // The same set, written as one, as the save module writes it.
            save_files(stem, record,
                       r_.has(Format::pdf) ? pdf_sheet(play_character()) : std::string());
        }
        // With dat on, the .CHR was saved as part of the set above, and so was the PDF if asked
        // for. These two branches serve runs without dat.
        if (r_.has(Format::chr) && !r_.has(Format::dat))
            write_whole_file(path(stem + ".CHR"), saved_sheet_bytes(record));
        if (r_.has(Format::pdf) && !r_.has(Format::dat))
            write_whole_file(path(stem + ".PDF"), pdf_sheet(play_character()));
        for (const auto& [format, tabletop] : tabletop_outputs)
            if (r_.has(format))
                write_whole_file(path(tabletop_file_name(stem, tabletop)),
                                 tabletop_document(play_character(), tabletop));
        if (r_.has(Format::json)) {
            const PlayCharacter& play = play_character();
            if (to_stdout(Format::json)) {
                // Clearing keeps the storage, so a long run need not allocate a new buffer for
                // each character.
                buffer_.clear();
                if (r_.jsonl) {
                    append_character_json_v2(buffer_, play, JsonLayout::one_line);
                } else {
                    if (r_.count > 1) buffer_ += index == 0 ? "\n" : ",\n";
                    append_character_json_v2(buffer_, play, JsonLayout::indented);
                }
                // Inside an array no newline is added here: it comes from the next character's
                // separator or from finish().
                if (r_.jsonl || r_.count == 1) buffer_ += '\n';
                out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
            } else {
                write_whole_file(path(stem + ".json"),
                                 character_json_v2(play, JsonLayout::indented) + "\n");
            }
        }
        if (r_.has(Format::text)) {
            if (to_stdout(Format::text)) {
                // Goes between sheets, so there is none before the first.
                if (index > 0) out_ << '\n';
                out_ << sheet_text_utf8(record);
            } else {
                write_whole_file(path(stem + ".txt"), sheet_text_utf8(record));
            }
        }
    }

    void finish() {
        if (to_stdout(Format::json) && !r_.jsonl && r_.count > 1) out_ << "\n]\n";
        out_.flush();
    }

  private:
    RuleSet rules() const { return r_.choices.rules; }
    // The dat, chr, pdf and tabletop formats make files even without --out, in the current folder.
    // json and text make files only with it.
    bool writes_files() const {
        bool files = r_.has(Format::dat) || r_.has(Format::chr) || r_.has(Format::pdf) ||
                     !r_.out_dir.empty();
        for (const auto& [format, tabletop] : tabletop_outputs) files = files || r_.has(format);
        return files;
    }
    // The files each character gets, by their endings.
    std::vector<std::string> extensions() const {
        // This has to match what character() writes: start() looks for files with these endings,
        // and one left out would let a second run replace files of that kind. "dat,pdf" gives
        // .DAT, .CHR and .PDF.
        std::vector<std::string> e;
        if (r_.has(Format::dat)) e.insert(e.end(), {".DAT", ".CHR"});
        if (r_.has(Format::chr) && !r_.has(Format::dat)) e.push_back(".CHR");
        if (r_.has(Format::pdf)) e.push_back(".PDF");
        if (r_.has(Format::json) && !r_.out_dir.empty()) e.push_back(".json");
        if (r_.has(Format::text) && !r_.out_dir.empty()) e.push_back(".txt");
        // The empty stem leaves just the ending the format adds.
        for (const auto& [format, tabletop] : tabletop_outputs)
            if (r_.has(format)) e.push_back(tabletop_file_name("", tabletop));
        return e;
    }
    bool to_stdout(Format f) const { return r_.has(f) && r_.out_dir.empty(); }
    std::string path(const std::string& file) const {
        // Without --out, HERO.DAT becomes "./HERO.DAT".
        return (r_.out_dir.empty() ? std::string(".") : r_.out_dir) + "/" + file;
    }
    // `pdf`: the sheet to save with the pair, or empty for none.
    void save_files(const std::string& stem, const CharacterRecord& record,
                    const std::string& pdf) {
        DirectoryFiles files(r_.out_dir.empty() ? "." : r_.out_dir);
        // A batch can be made again from its seed: only a lone character is
        // synced to the disk against a power loss (a kill never splits a set).
        files.sync_to_disk = r_.count == 1;
        // Any result but 0 is an error. When `files` does not say which file failed, the message
        // names the .DAT.
        if (const int error = save_character_files(files, stem, record, nullptr, pdf); error != 0)
            throw Failure{path(files.failed_name().empty() ? stem + ".DAT" : files.failed_name()) +
                          ": cannot be saved: " + write_failure_reason(files, error)};
    }
    const RollRequest& r_;
    const BatchNames& names_;
    std::ostream& out_;
    std::string buffer_;
    PlayCharacter play_;
};

// Makes character `index` of the run: its first level as a plain roll makes
// it, then the levels asked for. Without a given race or class, one rolled
// at random that cannot reach the level is rolled again, from streams of its
// own, as scores that do not allow the choices are.
struct Made {
    // The record to write: equal to advanced->record when levels were added.
    CharacterRecord record;
    // Empty when no level or experience was asked for.
    std::optional<AdvancedCharacter> advanced;
};

// `choices` is this character's own copy, with its name and any party class, while r.choices holds
// what was given for the whole run. A null `request` means no levels, and the first roll is then
// returned as it is.
Made make_character(const Arguments& args, const RollRequest& r, CharacterChoices choices,
                    const LevelRequest* request, long long index) {
    constexpr int attempts = 1000;
    const auto at = static_cast<std::uint64_t>(index);
    for (int attempt = 0;; ++attempt) {
        // Attempt 0 leaves the seed as it is, so a character with levels starts as the one a plain
        // roll makes from the same seed, index and choices. Later attempts add a fixed step each;
        // the sum is unsigned, so overflow just wraps round.
        const std::uint64_t seed =
            r.seed + static_cast<std::uint64_t>(attempt) * 0x9e3779b97f4a7c15ULL;
        Random rules = character_rules_stream(seed, at);
        Random body = character_body_stream(seed, at);
        const RolledCharacter rolled = roll_character(choices, rules, body);
        // Scores given by hand that the rules refuse are the user's to change.
        if (!rolled.made && choices.scores) throw UsageError{"--scores: " + rolled.refusal, "roll"};
        if (!rolled.made) throw Failure{rolled.refusal};
        Made made{as_saved(make_character_record(rolled.character)), std::nullopt};
        if (request == nullptr) return made;
        // The class is looked up in `choices`, where a party member's class is set; the race is
        // the same choice for the whole run. With both given, the character is not rolled again
        // and goes straight to checked_advance.
        const bool open = r.choices.race == 0 || choices.class_code == 0;
        // This bounds the loop at 1000 attempts: at attempt 999 the test 999 + 1 < 1000 fails, and
        // that character goes on to checked_advance even if it is outside the limits.
        if (open && attempt + 1 < attempts && !within_level_limits(made.record, *request)) continue;
        Random levels = character_level_stream(seed, at);
        made.advanced = checked_advance(args, made.record, *request, levels);
        // The callers write made.record, so it must hold the advanced character and not the
        // first-level one.
        made.record = made.advanced->record;
        return made;
    }
}

void start_seed(RollRequest& r) {
    if (r.seeded) return;
    // Said on standard error, so that a run worth keeping can be repeated.
    r.seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) %
        10'000'000'000'000'000'000ULL;
    std::cerr << "vellamor: seeded from the clock; --seed " << r.seed << " repeats this run\n";
}

}  // namespace

int roll_command(Arguments& args, std::ostream& out) {
    RollRequest r = read_request(args);
    // The choices are checked ahead of start_seed and RollOutput::start, so a refused command
    // announces no seed and makes no folder.
    if (const std::string why = forbidden_choices(r.choices); !why.empty()) args.usage(why);
    for (const PartyMember& member : r.party) {
        // Each member's class is tried in a copy, together with the race, alignment and other
        // choices the whole party shares.
        CharacterChoices choices = r.choices;
        choices.class_code = member.class_code;
        if (const std::string why = forbidden_choices(choices); !why.empty())
            args.usage("--party: " + why);
        // A member brings a level, so the experience stays empty. Leave to ignore the level limits
        // holds for the whole party.
        const LevelRequest request{member.level, std::nullopt,
                                   r.levels.request.ignore_level_limits};
        if (const std::string why = unreachable_level(choices, request); !why.empty())
            args.usage("--party: " + why);
    }
    // A party does not come this way, since read_request refuses --level and --experience beside
    // --party.
    if (r.levels.given())
        if (const std::string why = unreachable_level(r.choices, r.levels.request); !why.empty())
            args.usage(why);
    if (r.has(Format::pdf) && !pdf_available())
        throw Failure{"--format pdf: the PDF sheet is not part of this build of vellamor"};
    // A record holds no rule set: said once, where a later export would not find it.
    if (r.choices.rules == RuleSet::book && r.has(Format::dat) &&
        parse_rule_set(args.rules_variable) != RuleSet::book)
        std::cerr << "vellamor: the records do not hold the rule set; export them with --rules "
                     "book\n";
    start_seed(r);

    const BatchNames names(r.choices.name, r.named, r.count);
    if (names.shortened())
        std::cerr << "vellamor: the names are cut to '" << cp437_to_utf8(names.stem_name())
                  << "' and a number, to keep to " << name_limit << " characters\n";
    RollOutput output(r, names, out);
    // The search for files in the way covers the names of the whole batch before the first
    // character is rolled.
    output.start();
    // On the terminal of standard error, unless the sheets go to that terminal too.
    const bool to_stdout = r.out_dir.empty() && (r.has(Format::json) || r.has(Format::text));
    // The clock handed over is a steady one, so setting the system's time during a run does not
    // upset the timing.
    Progress progress(std::cerr,
                      isatty(STDERR_FILENO) == 1 && !(to_stdout && isatty(STDOUT_FILENO) == 1),
                      r.count, [] {
                          return std::chrono::duration<double>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                              .count();
                      });
    CharacterChoices choices = r.choices;
    for (long long i = 0; i < r.count; ++i) {
        // A stop signal ends the batch between two characters: each one
        // written is whole, and none is begun.
        if (const int signal_number = stop_request::noted(); signal_number != 0) {
            // Flushed here because this return passes by finish(). The status follows the shells'
            // custom for signals: SIGINT, which is 2, gives 130.
            out.flush();
            return 128 + signal_number;
        }
        choices.name = names.name(i);
        // Copied afresh each time, because a party member puts its own level in it.
        LevelRequest request = r.levels.request;
        if (!r.party.empty()) {
            const PartyMember& member = r.party[static_cast<std::size_t>(i)];
            choices.class_code = member.class_code;
            request.level = member.level;
        }
        const bool levelled = !r.party.empty() || r.levels.given();
        const Made made = make_character(args, r, choices, levelled ? &request : nullptr, i);
        const PlayChoices play =
            made.advanced ? with_levels(r.play.choices, *made.advanced) : r.play.choices;
        output.character(made.record, i, play, made.advanced ? &*made.advanced : nullptr);
        // Counted after the output, so the figure covers characters already written.
        progress.advance(i + 1);
    }
    progress.finish();
    output.finish();
    return status_ok;
}

int advance_command(Arguments& args, std::ostream& out) {
    std::string file;
    // Passing `file` is what lets read_request accept an operand.
    RollRequest r = read_request(args, &file);
    if (file.empty()) args.usage("'advance' needs a record file, e.g. HERO.DAT");
    // --count and --party are among the options refused here, so r.count is still 1, as the single
    // name and the index 0 below require.
    if (!r.creation_option.empty())
        args.usage("'advance' keeps the record's character; " + r.creation_option +
                   " is for 'roll'");
    if (!r.levels.given()) args.usage("'advance' needs --level N or --experience XP");
    if (r.has(Format::pdf) && !pdf_available())
        throw Failure{"--format pdf: the PDF sheet is not part of this build of vellamor"};
    const CharacterRecord record = read_record_file(file);
    // Seeding waits until the record has been read, so a file that cannot be read brings no
    // message about a seed.
    start_seed(r);
    // The record's name names the files, as a save names them.
    r.named = true;
    r.choices.name = record.CharacterName;

    // The stream of index 0, so the same record, seed and request give the same levels again.
    Random levels = character_level_stream(r.seed, 0);
    const AdvancedCharacter advanced = checked_advance(args, record, r.levels.request, levels);
    const BatchNames names(record.CharacterName, true, 1);
    RollOutput output(r, names, out);
    // start() refuses files that are already there. Advancing HERO.DAT with --format dat in its
    // own folder therefore needs --out if the record's name also gives HERO; the old record is not
    // replaced.
    output.start();
    output.character(advanced.record, 0, with_levels(r.play.choices, advanced), &advanced);
    output.finish();
    return status_ok;
}

}  // namespace vellamor::cli
