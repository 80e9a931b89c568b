// vellamor roll: characters made by the rules of the interactive editions,
// each a function of the seed, the choices and its place in the run.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

#include "formats/character_json.h"
#include "platform/cp437.h"
#include "programs/vellamor/commands.h"
#include "rules/choice_names.h"
#include "rules/rolled_character.h"
#include "rules/rule_set.h"
#include "rules/saving.h"

namespace vellamor::cli {

namespace {

enum class Format { dat, chr, json, text, pdf };

struct FormatName {
    const char* name;
    Format format;
};
constexpr FormatName format_names[] = {{"dat", Format::dat},
                                       {"chr", Format::chr},
                                       {"json", Format::json},
                                       {"text", Format::text},
                                       {"pdf", Format::pdf}};

struct RollRequest {
    CharacterChoices choices;
    bool named = false;  // --name given
    long long count = 1;
    std::uint64_t seed = 0;
    bool seeded = false;
    std::string out_dir;
    bool formats[5] = {};
    bool jsonl = false;
    bool has(Format f) const { return formats[static_cast<int>(f)]; }
};

constexpr long long count_limit = 100'000'000;
constexpr std::size_t name_limit = 25;  // what the name entry takes

// Numbers stand for themselves; any other text is hashed (FNV-1a), the
// same on every machine.
std::uint64_t seed_from(const std::string& text) {
    bool digits = !text.empty() && text.size() <= 19;
    std::uint64_t value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') digits = false;
        if (digits) value = value * 10 + static_cast<std::uint64_t>(ch - '0');
    }
    if (digits) return value;
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char ch : text) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

void read_formats(Arguments& a, const std::string& list, RollRequest& r) {
    std::fill(std::begin(r.formats), std::end(r.formats), false);
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        const std::string name = list.substr(start, comma - start);
        bool known = false;
        for (const FormatName& f : format_names) {
            if (name == f.name) {
                r.formats[static_cast<int>(f.format)] = true;
                known = true;
            }
        }
        if (!known) a.usage("unknown format '" + name + "' (dat, chr, json, text or pdf)");
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

RollRequest read_request(Arguments& a) {
    RollRequest r;
    // VELLAMOR_RULES, unless --rules names the set; an unknown value of the
    // variable is refused only when no option overrides it.
    const std::optional<RuleSet> from_variable = parse_rule_set(a.rules_variable);
    bool rules_given = false;
    r.formats[static_cast<int>(Format::text)] = true;
    bool format_given = false;
    while (a.more()) {
        const auto option = a.option();
        if (!option) a.usage("'roll' takes no file or word '" + *a.operand() + "'");
        const std::string& o = *option;
        if (o == "--method" || o == "-m") {
            r.choices.method = static_cast<int>(whole_number(a, a.value(), 1, 5, "--method"));
        } else if (o == "--race" || o == "-r") {
            const std::string v = a.value();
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
            r.choices.name = to_cp437(a, a.value(), "--name");
            if (r.choices.name.size() > name_limit)
                a.usage("--name takes at most " + std::to_string(name_limit) + " characters");
            r.named = true;
        } else if (o == "--count" || o == "-n") {
            r.count = whole_number(a, a.value(), 1, count_limit, "--count");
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
            if (!rules || v.empty()) a.usage("--rules: " + unknown_rule_set(v));
            r.choices.rules = *rules;
            rules_given = true;
        } else if (o == "--jsonl") {
            r.jsonl = true;
        } else {
            a.unknown(o);
        }
    }
    if (!rules_given) {
        if (!from_variable)
            a.usage(std::string(rule_set_variable) + ": " + unknown_rule_set(a.rules_variable));
        r.choices.rules = *from_variable;
    }
    if (r.jsonl) {
        if (format_given && !r.has(Format::json)) a.usage("--jsonl goes with --format json");
        if (!format_given) read_formats(a, "json", r);
    }
    // Without --out, json and text go to standard output, and only one can.
    if (r.out_dir.empty() && r.has(Format::json) && r.has(Format::text))
        a.usage("json and text cannot both go to standard output; give --out DIR");
    return r;
}

// The name of character `index` (from 0): the given name alone, or the
// name (NPC when none is given) numbered from 001 when there are several.
std::string character_name(const RollRequest& r, long long index) {
    if (r.named && r.count == 1) return r.choices.name;
    std::string number = std::to_string(index + 1);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    return (r.named ? r.choices.name : std::string("NPC")) + number;
}

// A file name stem from the character's name: its letters and digits in
// capitals, as the save prompt takes letters in capitals. Nothing else of
// the name reaches the file system, so a name never points a file elsewhere.
std::string file_stem(const std::string& name_cp437) {
    std::string stem;
    for (const char ch : name_cp437) {
        if (ch >= 'a' && ch <= 'z')
            stem += static_cast<char>(ch - 'a' + 'A');
        else if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))
            stem += ch;
    }
    return stem;
}

// The record as a save from the programs holds it: lines 26 and 27 read
// back as integers, as the save module reads "QELTEMP.DAT".
CharacterRecord as_saved(const CharacterRecord& record) {
    int error = 0;
    return parse_character_record(format_character_record(record), LoyaltyLines::as_integers,
                                  error);
}

class RollOutput {
  public:
    RollOutput(const RollRequest& r, std::ostream& out) : r_(r), out_(out) {}

    void start() {
        if (!r_.out_dir.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(r_.out_dir, ec);
            if (ec) throw Failure{r_.out_dir + ": cannot make the folder: " + ec.message()};
        }
        if (to_stdout(Format::json) && !r_.jsonl && r_.count > 1) out_ << '[';
    }

    void character(const CharacterRecord& record, long long index) {
        const bool files = r_.has(Format::dat) || r_.has(Format::chr) || r_.has(Format::pdf) ||
                           !r_.out_dir.empty();
        std::string stem;
        if (files) {
            stem = file_stem(record.CharacterName);
            if (stem.empty())
                throw Failure{"the name '" + cp437_name(record) +
                              "' has no letter or digit to name its files"};
            if (is_reserved_save_name(stem))
                throw Failure{"the name QELTEMP would make the record the programs' working file"};
        }
        if (r_.has(Format::dat)) {
            // The same two files, in the same order, as the save module writes.
            save_files(stem, record);
        }
        if (r_.has(Format::chr) && !r_.has(Format::dat))
            write_whole_file(path(stem + ".CHR"), saved_sheet_bytes(record));
        if (r_.has(Format::pdf))
            write_whole_file(path(stem + ".PDF"),
                             pdf_sheet(make_play_character(record, rules(), PlayChoices{})));
        if (r_.has(Format::json)) {
            if (to_stdout(Format::json)) {
                buffer_.clear();
                if (r_.jsonl) {
                    append_character_json(buffer_, record, JsonLayout::one_line, rules());
                } else {
                    if (r_.count > 1) buffer_ += index == 0 ? "\n" : ",\n";
                    append_character_json(buffer_, record, JsonLayout::indented, rules());
                }
                if (r_.jsonl || r_.count == 1) buffer_ += '\n';
                out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
            } else {
                write_whole_file(path(stem + ".json"),
                                 character_json(record, JsonLayout::indented, rules()) + "\n");
            }
        }
        if (r_.has(Format::text)) {
            if (to_stdout(Format::text)) {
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
    bool to_stdout(Format f) const { return r_.has(f) && r_.out_dir.empty(); }
    std::string path(const std::string& file) const {
        return (r_.out_dir.empty() ? std::string(".") : r_.out_dir) + "/" + file;
    }
    void save_files(const std::string& stem, const CharacterRecord& record) {
        DirectoryFiles files(r_.out_dir.empty() ? "." : r_.out_dir);
        if (const int error = save_character_files(files, stem, record); error != 0)
            throw Failure{path(stem + ".DAT") + ": cannot be saved: " + save_failure_text(error)};
    }
    static std::string cp437_name(const CharacterRecord& record) {
        return cp437_to_utf8(record.CharacterName);
    }

    const RollRequest& r_;
    std::ostream& out_;
    std::string buffer_;
};

}  // namespace

int roll_command(Arguments& args, std::ostream& out) {
    RollRequest r = read_request(args);
    if (const std::string why = forbidden_choices(r.choices); !why.empty()) args.usage(why);
    if (r.has(Format::pdf) && !pdf_available())
        throw Failure{"--format pdf: the PDF sheet is not part of this build of vellamor"};
    if (!r.seeded) {
        // Said on standard error, so that a run worth keeping can be repeated.
        r.seed = static_cast<std::uint64_t>(
                     std::chrono::system_clock::now().time_since_epoch().count()) %
                 10'000'000'000'000'000'000ULL;
        std::cerr << "vellamor: seeded from the clock; --seed " << r.seed << " repeats this run\n";
    }

    RollOutput output(r, out);
    output.start();
    CharacterChoices choices = r.choices;
    for (long long i = 0; i < r.count; ++i) {
        Random rules = character_rules_stream(r.seed, static_cast<std::uint64_t>(i));
        Random body = character_body_stream(r.seed, static_cast<std::uint64_t>(i));
        choices.name = character_name(r, i);
        const RolledCharacter made = roll_character(choices, rules, body);
        if (!made.made) throw Failure{made.refusal};
        output.character(as_saved(make_character_record(made.character)), i);
    }
    output.finish();
    return status_ok;
}

}  // namespace vellamor::cli
