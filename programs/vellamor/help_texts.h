/*
 * Holds the help pages as constant C strings, with no code that runs. Raw literals keep line
 * breaks, quotes and columns exactly as typed. The constants are inline, so several sources can
 * include them and still share one definition. Ranges, formats and option names are written out by
 * hand here and tested elsewhere, among other places in level_options.cpp, play_options.cpp and
 * record_commands.cpp; nothing ties the two sides together, so a change to one has to be carried
 * to the other.
 */
#pragma once
// The help of the program and of each subcommand, as `vellamor help TOPIC` prints it.

namespace vellamor::cli {

// The text starts right behind the opening parenthesis, so the page has no blank first line, and
// it ends with a line break of its own. A closing parenthesis directly followed by a double quote
// would end the literal early; text that needs that pair must use a raw string delimiter.
inline constexpr const char* general_help = R"(Usage: vellamor COMMAND [OPTIONS]

Makes first-level characters for the AD&D 2nd Edition rules by the rules of
herogen and herogen-text, and reads their saved records back.

Commands:
  roll      make characters (text, JSON, .DAT/.CHR files or PDF sheets)
  advance   take a saved record to a higher level
  show      print the sheet of a saved record (FILE.DAT)
  export    turn a saved record into JSON, PDF, text, a .CHR sheet or a
            file for Roll20, Fantasy Grounds or Foundry VTT
  print     send the sheet of a saved record to the printer
  help      show the help of a command

Options:
  -h, --help     show this help
  -V, --version  show the version

Run 'vellamor help COMMAND' for the options of a command.
)";

// Several rules on this page are kept by the option readers. --level and --experience exclude each
// other, while a repeat of the same one replaces its earlier value. A party member without a level
// gets the 1st: "fighter:5,cleric" is a 5th-level fighter and a 1st-level cleric. --scores wants
// exactly six numbers from 3 to 18, and --thief-skills from 0 to 95 points a skill. The Ælfric
// example is not ASCII, so this file has to stay in UTF-8 for the page to print correctly.
inline constexpr const char* roll_help = R"(Usage: vellamor roll [OPTIONS]

Rolls characters with the rules of the interactive programs. What is not
chosen is picked at random among what the rules allow; scores that do not
allow the chosen race or class are rolled again.

  -m, --method N       rolling method 1-5 (default 1):
                         1 3d6 once, 2 3d6 twice and the best, 3 4d6 without
                         the lowest, 4 the best six of twelve 3d6, 5 8 to 18
  -r, --race RACE      Dwarf, Elf, Gnome, HalfElf, Halfling, Human, or 1-6
  -c, --class CLASS    a class as the class menu shows it ("Fighter/Mage"),
                         in any case, or its number 1-29
  -a, --alignment AL   "Lawful Good" ... "Chaotic Evil", LG ... CE, or 1-9
  -s, --sex SEX        male or female
      --name NAME      the name (at most 25 characters); with --count the
                         characters are NAME001, NAME002, ... (default NPC)
  -n, --count N        how many characters (default 1)
      --seed S         the same seed and options give the same characters
                         on every run and machine (default: from the clock)
  -f, --format F[,F]   text (default), json, dat (NAME.DAT and NAME.CHR as
                         the programs save them), chr, pdf, and the virtual
                         tabletops: roll20 (NAME.roll20.json, Roll20's AD&D
                         2E Revised sheet through the VTT Enhancement Suite),
                         fantasygrounds (NAME.xml, Fantasy Grounds' AD&D
                         Core ruleset), foundry (NAME.foundry.json, an actor
                         of Foundry VTT's adnd2e system)
      --jsonl          JSON with one object per line instead of an array
      --rules SET      classic (the default) or book, the 2nd Edition
                         Player's Handbook's rules, in any case; overrides
                         VELLAMOR_RULES
  -o, --out DIR        write one file per character and format into DIR;
                         json and text then go to NAME.json and NAME.txt.
                         dat, chr, pdf and the tabletop files go to the
                         current folder without it
      --scores S,I,W,D,C,Ch  scores rolled at the table, before the racial
                         adjustment (e.g. 15,12,9,14,8,17), checked as rolled

Play choices (JSON and the tabletop files). Each list is separated by commas, or by semicolons
when a name holds a comma; without the option the class's default is taken:
      --weapons LIST   weapon proficiencies, e.g. "long sword,short bow"
      --specialize W   a single-class fighter's specialization
      --proficiencies LIST  nonweapon proficiencies, e.g. "healing,swimming"
      --thief-skills K=N,...  discretionary points: pick_pockets=30,open_locks=30
      --languages LIST languages from the race's list
      --spells LIST    first-level spells for the spellbook besides Read Magic
      --priest-spells LIST  first-level priest spells prayed for
      --buy LIST       equipment bought with the starting money
                         e.g. "chain mail;medium shield;long sword;3 torch"
A choice the rules do not allow is refused (status 2).

Levels above the first (the Handbook's tables, in both rule sets):
      --level N        level 1-20: every class at least N, the slowest at N
      --experience XP  the character's experience, shared evenly between
                         its classes; each class's level from its own table
      --ignore-level-limits
                       let demihumans pass their races' level limits
      --party LIST     one character per CLASS:LEVEL, e.g.
                         "fighter:5,cleric:5,thief:4,mage:5"

File names are the letters and digits of the character's name in capitals,
accented letters as plain ones (Ælfric: AELFRIC.DAT). Numbered names are
cut to keep to 25 characters. A run writes over no file: when a file it
would write is there already, it stops before writing anything.
A long run shows its progress on standard error when that is a terminal.
)";

// The two forms in parentheses are alternatives: read_level_option accepts one of them, not both.
// A level the rules do not allow is refused by checked_advance before the record is advanced.
inline constexpr const char* advance_help =
    R"(Usage: vellamor advance FILE.DAT (--level N | --experience XP) [OPTIONS]

Takes the character of a saved record from its level to a higher one, each
level's hit dice drawn anew; what the record holds is kept. The result goes
out as 'roll' writes a character: --format, --out, --seed, --rules,
--ignore-level-limits and the play choices work as they do there, and
--format dat writes NAME.DAT and NAME.CHR under the character's name.
)";

// An empty value for --rules is a usage error. Unlike export, show_command does not test whether
// the rule set could have made the record, so the page speaks of refusing an unsound file and not
// a mismatched set.
inline constexpr const char* show_help = R"(Usage: vellamor show FILE.DAT [--rules SET]

Prints the whole character of a saved record in UTF-8: hit points, armour
class, THAC0, movement, saves with the racial bonuses, languages, skills,
turning and spells, with the proficiencies and equipment left to choose
(`export --format text` gives the sheet as the printer gets it), by the
rule set --rules names (classic or book; else VELLAMOR_RULES). A file that
is not a sound record is refused with the line at fault.
)";

// The formats are named again in export_command, in format_list and in the comparison below it,
// and parse_tabletop_format decides the tabletop ones; all must agree with this page. The command
// also takes "-o -" as standard output, and refuses pdf and chr without -o when standard output is
// a terminal.
inline constexpr const char* export_help =
    R"(Usage: vellamor export FILE.DAT --format FORMAT [--rules SET] [-o FILE]

  -f, --format FORMAT  json, pdf, text or chr; or a file for a virtual
                         tabletop: roll20 (Roll20's AD&D 2E Revised sheet,
                         imported with the VTT Enhancement Suite),
                         fantasygrounds (a Fantasy Grounds character for the
                         AD&D Core ruleset, ISO-8859-1 XML) or foundry (an
                         actor for Foundry VTT's adnd2e system, Import Data)
      --rules SET      the rule set the character was made by: classic (the
                         default) or book; overrides VELLAMOR_RULES. A record
                         does not hold its rule set, so a book character is
                         exported with --rules book (its JSON then says
                         "rules": "book"); a record the set could not have
                         made is refused with the reason
  -o, --output FILE    write FILE (whole or not at all) instead of standard output

The README tells how each tabletop takes its file in.
)";

// print_command accepts no options, so the printer is chosen through the environment alone, in the
// forms listed here.
inline constexpr const char* print_help = R"(Usage: vellamor print FILE.DAT

Sends the 27-line sheet of a saved record to the printer, as P on the
character menu does, as one job named "Vellamor - NAME":

  HEROGEN_PRINTER=cups:QUEUE  the print server's queue QUEUE (UTF-8 text)
  HEROGEN_PRINTER=FILE        a file or device (code page 437)
  otherwise                   the print server's (CUPS) default printer,
                              else the parallel printer /dev/lp0 if there
                              is one

When none is found the message says why: no print server, or no default
printer.
)";

}  // namespace vellamor::cli
