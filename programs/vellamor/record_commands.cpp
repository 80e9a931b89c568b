// vellamor show, export and print: a saved record read back, checked line
// by line, and shown, turned into another document or printed.
#include <unistd.h>

#include <iostream>
#include <optional>

#include "backends/cups/system_printer.h"
#include "formats/character_json.h"
#include "formats/character_json_v2.h"
#include "formats/play_sheet_text.h"
#include "formats/tabletop/tabletop.h"
#include "platform/printer.h"
#include "programs/vellamor/commands.h"
#include "programs/vellamor/record_rule_set.h"
#include "rules/saving.h"

namespace vellamor::cli {

namespace {

// The one record file a subcommand takes, and its other options by `take`.
template <class Take>
std::string record_argument(Arguments& a, Take take) {
    // An empty string stands for no file seen yet, which is how a second file and a missing one
    // are both noticed.
    std::string file;
    while (a.more()) {
        if (const auto option = a.option()) {
            // The callback fetches the option's value itself from the same arguments, so the loop
            // goes on behind it.
            if (!take(*option)) a.unknown(*option);
            continue;
        }
        const auto operand = a.operand();
        if (!operand) continue;
        if (!file.empty()) a.usage("'" + a.command() + "' takes one record file");
        file = *operand;
    }
    if (file.empty()) a.usage("'" + a.command() + "' needs a record file, e.g. HERO.DAT");
    return file;
}

// The play values of a saved record; the record holds no choices, so the
// choice sections stay blank.
PlayCharacter play_values(const CharacterRecord& record, RuleSet rules) {
    // Without this flag the class's defaults could be filled in as if the record held them.
    PlayChoices none;
    none.make_choices = false;
    return make_play_character(record, rules, none);
}

RuleSet variable_rules(const Arguments& a) {
    const std::optional<RuleSet> rules = parse_rule_set(a.rules_variable);
    // The message names the variable, so that the user does not look for the mistake among the
    // options.
    if (!rules) a.usage(std::string(rule_set_variable) + ": " + unknown_rule_set(a.rules_variable));
    return *rules;
}

// Written by length and not as a C string, so zero bytes in a PDF or a code page 437 sheet pass
// through. The flush brings a write error into the stream's state, which main tests at the end.
void write_out(std::ostream& out, const std::string& bytes) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
}

}  // namespace

int show_command(Arguments& args, std::ostream& out) {
    std::optional<RuleSet> rules;
    const std::string file = record_argument(args, [&](const std::string& o) {
        if (o != "--rules") return false;
        const std::string v = args.value();
        rules = parse_rule_set(v);
        if (!rules || v.empty()) args.usage("--rules: " + unknown_rule_set(v));
        return true;
    });
    // The play values follow the rule set: --rules, else VELLAMOR_RULES.
    if (!rules) rules = variable_rules(args);
    // The sheet is complete before anything is written, so a record that is refused leaves no
    // partial output.
    write_out(out, play_sheet_text(play_values(read_record_file(file), *rules)));
    return status_ok;
}

// Checks format, rule set and destination before it opens the record, then builds the whole
// document in memory and writes it last. A failure on the way therefore leaves an existing output
// file untouched.
int export_command(Arguments& args, std::ostream& out) {
    std::string format, output;
    std::optional<RuleSet> rules;
    const std::string file = record_argument(args, [&](const std::string& o) {
        if (o == "--format" || o == "-f") {
            format = args.value();
        } else if (o == "--rules") {
            const std::string v = args.value();
            rules = parse_rule_set(v);
            // An empty value is refused here whatever parse_rule_set makes of it; the variable
            // further down has no such extra test.
            if (!rules || v.empty()) args.usage("--rules: " + unknown_rule_set(v));
        } else if (o == "--output" || o == "-o") {
            output = args.value();
            if (output.empty()) args.usage("-o needs a file name");
        } else {
            return false;
        }
        return true;
    });
    // As for roll: VELLAMOR_RULES unless --rules names the set.
    if (!rules) {
        rules = parse_rule_set(args.rules_variable);
        if (!rules)
            args.usage(std::string(rule_set_variable) + ": " +
                       unknown_rule_set(args.rules_variable));
    }
    const std::optional<TabletopFormat> tabletop = parse_tabletop_format(format);
    constexpr const char* format_list = "json, pdf, text, chr, roll20, fantasygrounds or foundry";
    if (format.empty()) args.usage(std::string("'export' needs --format ") + format_list);
    if (format != "json" && format != "pdf" && format != "text" && format != "chr" && !tabletop)
        args.usage("unknown format '" + format + "' for export (" + format_list + ")");
    if (format == "pdf" && !pdf_available())
        throw Failure{"--format pdf: the PDF sheet is not part of this build of vellamor"};
    // PDF and code page 437 bytes would only garble a terminal.
    const bool binary = format == "pdf" || format == "chr";
    // isatty asks about the process's standard output, which says nothing about another stream the
    // caller may have passed; hence the comparison with std::cout.
    if (binary && output.empty() && isatty(STDOUT_FILENO) && &out == &std::cout)
        args.usage("a " + format + " file is not for the terminal; give -o FILE");

    const CharacterRecord record = read_record_file(file);
    // The record does not say which rules made it, so the set in force is tested against it before
    // play values are worked out from that set.
    if (const std::string why = not_made_by(record, *rules); !why.empty()) {
        // The other set is tried only to word the hint. If classic refuses a record that book
        // accepts, the message ends with "give --rules book if it was made by those".
        const RuleSet other = *rules == RuleSet::book ? RuleSet::classic : RuleSet::book;
        const std::string hint =
            not_made_by(record, other).empty()
                ? "; give --rules " + std::string(rule_set_name(other)) + " if it was made by those"
                : "";
        throw Failure{file + ": not a character of the " + std::string(rule_set_name(*rules)) +
                      " rules: " + why + hint};
    }
    // The format was checked above, so exactly one of these branches fills the bytes. JSON and the
    // tabletop files are made from play values and so depend on the rule set; text, chr and pdf
    // are made from the record alone.
    std::string bytes;
    if (format == "json")
        bytes = character_json_v2(play_values(record, *rules), JsonLayout::indented) + "\n";
    if (format == "text") bytes = sheet_text_utf8(record);
    if (format == "chr") bytes = saved_sheet_bytes(record);
    if (format == "pdf") bytes = pdf_sheet(record);
    if (tabletop) bytes = tabletop_document(play_values(record, *rules), *tabletop);
    if (output.empty() || output == "-")
        write_out(out, bytes);
    else
        write_whole_file(output, bytes);
    return status_ok;
}

// Nothing goes to the output stream, so that parameter has no name. The callback accepts no
// option, which makes each one unknown.
int print_command(Arguments& args, std::ostream&) {
    const std::string file = record_argument(args, [](const std::string&) { return false; });
    const CharacterRecord record = read_record_file(file);
    SystemPrinter printer{SystemPrinter::chosen_in_environment()};
    if (const int error = print_character_sheet(printer, record); error != 0) {
        // The printer's own reason comes first, as it can be more exact; the general text for the
        // error number stands in when there is none. The hint follows only when no printer was
        // found.
        std::string reason = printer.failure_reason();
        if (reason.empty()) reason = print_failure_text(error);
        if (printer.found_no_printer()) reason += "; " + std::string(SystemPrinter::hint);
        throw Failure{"printing " + file + ": " + reason};
    }
    return status_ok;
}

}  // namespace vellamor::cli
