// The folders' include graph, derived from the sources: it has no cycle,
// and no include reaches up or sideways to a layer the includer may not
// use. The build enforces the same through each layer's include root; this
// check also covers the folders inside one library (the graphics screens)
// and says in words what is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One row of the table. A layer is known elsewhere by its index in layers(), with -1 for none.
struct Layer {
    std::string library;               // "-" for a folder built elsewhere
    std::vector<std::string> folders;  // each with everything below it but other layers' folders
    std::vector<std::string> uses;     // libraries of the layers it may include; "*" for all
    std::string kind;                  // "forbidden", "tests-only", "tests" or "-"
};

// Empty parts and "-" are dropped, so a column holding only "-" gives an empty list, and "a,,b"
// gives a and b.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);)
        if (!part.empty() && part != "-") parts.push_back(part);
    return parts;
}

// cmake/layers.txt, the table the build reads too.
std::vector<Layer> parse_layer_table(const std::string& text) {
    std::vector<Layer> table;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        // The columns are separated by blanks, so a list must be written without any: in "rules,
        // formats" the second name would be read as the next column.
        std::stringstream fields(line);
        Layer l;
        std::string folders, uses;
        fields >> l.library >> folders >> uses >> l.kind;
        l.folders = split(folders, ',');
        l.uses = split(uses, ',');
        table.push_back(l);
    }
    return table;
}

// A file that cannot be opened reads as empty text. For the layer table this means no layers, so
// every source is then reported as being in none; for the README it means the table's header is
// not found.
std::string read_file(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The table is read at the first call and never changes afterwards, so indexes into it and
// references to its rows stay valid for the whole run.
const std::vector<Layer>& layers() {
    static const std::vector<Layer> table =
        parse_layer_table(read_file(fs::path(VELLAMOR_SOURCE_DIR) / "cmake/layers.txt"));
    return table;
}

// The slash keeps a folder from matching a longer name that begins alike: "text" holds
// "text/a.cpp" but not "textual/a.cpp".
bool starts_with_folder(const std::string& path, const std::string& folder) {
    return path == folder || path.rfind(folder + "/", 0) == 0;
}

// The layer a file or included path belongs to (none: -1), the folder of
// that layer it lies in, and whether it lies in that folder's tests/. The
// longest folder wins: platform/headless/ is not platform/.
struct Place {
    int layer = -1;
    std::string folder;
    bool in_tests = false;
};

// Tries every folder of every layer and keeps the longest match. If both "platform" and
// "platform/headless" are listed, "platform/headless/scripted_input.h" matches the first with 8
// characters and then the second with 17, and the second wins in whatever order the rows stand.
// The path must start at the source root, since it is compared as plain text.
Place place_of(const std::string& path) {
    Place best;
    for (std::size_t i = 0; i < layers().size(); ++i) {
        for (const std::string& folder : layers()[i].folders) {
            // `best.folder` starts out empty, so the first match is taken; a later match of the
            // same length does not replace it.
            if (!starts_with_folder(path, folder) || folder.size() <= best.folder.size()) continue;
            const std::string rest = path.substr(folder.size());
            // Only a tests/ directly below the matched folder counts: with the folder "rules",
            // "rules/tests/races_test.cpp" leaves "/tests/races_test.cpp", which is in the tests.
            best = {static_cast<int>(i), folder, rest.rfind("/tests/", 0) == 0};
        }
    }
    return best;
}

// The "*" of a uses column is no library and gives -1, so callers look for it separately. Rows
// whose library is "-" are not found through a uses column, because split drops that mark.
int find_library(const std::string& library) {
    for (std::size_t i = 0; i < layers().size(); ++i)
        if (layers()[i].library == library) return static_cast<int>(i);
    return -1;
}

// Whether code of layer `from` may include a header of layer `to`: its own,
// the ones it uses and theirs; the tests-only layers only from tests.
bool may_use(int from, int to, bool from_tests) {
    // This comes before the tests-only check, so that a tests-only layer can include its own
    // headers.
    if (from == to) return true;
    const Layer& target = layers()[static_cast<std::size_t>(to)];
    const Layer& source = layers()[static_cast<std::size_t>(from)];
    // Tests are linked with the test support, which sees every layer, so
    // they may include any; only the layers' own code is held to its uses.
    if (from_tests || source.kind == "tests") return true;
    // Checked ahead of the uses, so that not even "*" opens a tests-only layer to ordinary code.
    if (target.kind == "tests-only") return false;
    for (const std::string& u : source.uses) {
        if (u == "*") return true;
        const int used = find_library(u);
        // `from_tests` is already known to be false here, and the layers further along the chain
        // are judged as ordinary code too.
        if (used == to || (used >= 0 && may_use(used, to, false))) return true;
    }
    return false;
}

// A source held in memory, so that check_layers can run on the real tree as well as on made-up
// files that exist nowhere on disk.
struct SourceFile {
    std::string path;  // from the source root
    std::string text;
};

// Every problem found, one sentence each: includes that go the wrong way,
// system headers that reach the machine from a machine-free layer, and
// each cycle of folders.
std::vector<std::string> check_layers(const std::vector<SourceFile>& files) {
    std::vector<std::string> problems;
    // The raw text is searched, so an include inside a comment counts as well. The samples in this
    // file's own tests do not match, because a backslash stands before their opening quote.
    const std::regex quoted(R"(#\s*include\s*"([^"]+)\")");
    // These are beginnings of names with no closing bracket: "SDL" also finds <SDL_image.h>, and
    // "sys/" finds all headers below it. Only the beginning is captured, which is why the message
    // goes on with "...>".
    const std::regex machine(
        R"(#\s*include\s*<(SDL|SDL2/|curses|ncurses|unistd|fcntl|sys/|fstream|filesystem|cstdio|emscripten|cups/))");
    // Taking back what platform/forbidden_symbols.h forbids.
    const std::regex undo(R"(#\s*(undef|pragma\s+push_macro)\b[^\n]*)");
    // The nodes are the directories the files really lie in, not the layers' folders. Two screen
    // folders of one library are thus separate nodes, and so are a folder and its tests/: a test
    // that includes the code it tests closes no circle.
    std::map<std::string, std::set<std::string>> graph;  // folder -> folders it includes

    for (const SourceFile& f : files) {
        const Place from = place_of(f.path);
        // Such a file gives this one problem; its includes are not looked at and add nothing to
        // the graph.
        if (from.layer < 0) {
            problems.push_back(f.path + " is in no layer: add its folder to cmake/layers.txt");
            continue;
        }
        const Layer& l = layers()[static_cast<std::size_t>(from.layer)];
        const std::string from_folder = fs::path(f.path).parent_path().string();
        for (auto it = std::sregex_iterator(f.text.begin(), f.text.end(), quoted);
             it != std::sregex_iterator(); ++it) {
            const std::string included = (*it)[1];
            // Refused even when the path would lead back into the same folder: place_of does not
            // resolve "..", so it would find no layer and the include would slip through as a
            // generated file.
            if (included.find("..") != std::string::npos) {
                problems.push_back(f.path + " includes \"" + included +
                                   "\": write includes from the source root, without \"..\"");
                continue;
            }
            const Place to = place_of(included);
            if (to.layer < 0) continue;  // a file beside the includer, or generated
            const std::string& to_name = layers()[static_cast<std::size_t>(to.layer)].library;
            // The order of the two tests decides the wording, and one include gets at most one of
            // the two messages. Code may not reach into the tests/ of another folder even if that
            // folder's layer is open to it.
            if (to.in_tests && !from.in_tests && from.folder != to.folder)
                problems.push_back(f.path + " includes the tests' " + included);
            else if (!may_use(from.layer, to.layer, from.in_tests))
                problems.push_back(f.path + " (" + from.folder + ") includes " + included + " (" +
                                   to.folder + ", " + to_name + "), a layer it may not use");
            const std::string to_folder = fs::path(included).parent_path().string();
            // Includes within one directory add no edge, so a folder is never reported as a circle
            // with itself. An include reported just above still adds its edge.
            if (to_folder != from_folder) graph[from_folder].insert(to_folder);
        }
        // What follows applies only to the layers marked "forbidden", and not to their tests,
        // which may use headers such as <fstream>.
        if (l.kind != "forbidden" || from.in_tests) continue;
        std::smatch m;
        // regex_search stops at the first match, so a file gives at most one problem here, however
        // many such headers it includes.
        if (std::regex_search(f.text, m, machine))
            problems.push_back(f.path + " includes <" + m[1].str() +
                               "...>: the rules and screens reach the machine only through "
                               "the platform interfaces");
        // Every #undef is reported, whatever name it takes back. The pattern runs on to the end of
        // the line, so the message shows which name it was.
        if (std::regex_search(f.text, m, undo))
            problems.push_back(f.path + " undoes the forbidden-symbols header (" + m[0].str() +
                               ")");
    }

    // Cycles: a depth-first walk that reports each back edge with its path.
    std::map<std::string, int> state;  // 0 new, 1 on the path, 2 done
    // The folders from the start of the walk down to the current one, in order; a circle is cut
    // out of it.
    std::vector<std::string> path;
    // Held in a std::function so that the lambda can call itself by name.
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        // Looking up a folder that includes no other adds an empty entry to `graph`. A std::map
        // keeps its other entries in place when one is added, so the sets being walked in the
        // outer calls stay valid.
        for (const std::string& next : graph[node]) {
            // State 1 means `next` is still on the path, so the walk has come back to it. With
            // graphics/output and graphics/sheet including each other, the walk starts at output,
            // goes to sheet and finds output in state 1. The path from output onward, closed with
            // `next`, reads "graphics/output -> graphics/sheet -> graphics/output".
            if (state[next] == 1) {
                std::string cycle;
                for (auto p = std::find(path.begin(), path.end(), next); p != path.end(); ++p)
                    cycle += *p + " -> ";
                problems.push_back("the folders include each other in a circle: " + cycle + next);
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        // State 2 keeps a folder that is reached again by another route from being walked twice or
        // taken for a circle.
        state[node] = 2;
    };
    // The names are copied first because visit can add keys to `graph`. The folders it adds
    // include nothing, so leaving them out of this list loses no circle.
    std::vector<std::string> nodes;
    for (const auto& [node, _] : graph) nodes.push_back(node);
    for (const std::string& node : nodes)
        if (state[node] == 0) visit(node);
    return problems;
}

// Collects the .cpp and .h files below `root`. Hidden folders, node_modules and all folders whose
// names begin with "build" are passed over at any depth; the name of `root` itself is not tested.
std::vector<SourceFile> read_tree(const fs::path& root) {
    std::vector<SourceFile> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::path& p = it->path();
        const std::string name = p.filename().string();
        if (it->is_directory() &&
            (name.starts_with(".") || name.starts_with("build") || name == "node_modules")) {
            // Without this the iterator would go down into the folder at its next step.
            it.disable_recursion_pending();
            continue;
        }
        const auto ext = p.extension();
        if (ext != ".cpp" && ext != ".h") continue;
        // Relative and with forward slashes on every platform, the form in which place_of compares
        // paths.
        files.push_back({fs::relative(p, root).generic_string(), read_file(p)});
    }
    // The directory iterator promises no order; sorting keeps the problems in the same order from
    // run to run.
    std::sort(files.begin(), files.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

// README.md's table of layers against cmake/layers.txt: each row's folders
// are folders of the table, and its "May use" column names (by any of
// their folders) the layers those use: "nothing", or "everything" for "*".
// Every layer with a library stands in some row.
std::vector<std::string> check_readme_table(const std::string& readme) {
    std::vector<std::string> problems;
    const std::string header = "| Layer | Folder | May use |";
    const auto at = readme.find(header);
    if (at == std::string::npos) return {"README.md has no table \"" + header + "\""};
    // Takes only names in backquotes that end in a slash: "`rules/`" gives "rules", while a file
    // name in backquotes is passed over.
    const std::regex quoted_folder("`([^`]+)/`");
    // Needs the exact folder name, unlike place_of, which also accepts anything below a folder.
    const auto layer_of_folder = [](const std::string& folder) {
        for (std::size_t i = 0; i < layers().size(); ++i)
            for (const std::string& f : layers()[i].folders)
                if (f == folder) return static_cast<int>(i);
        return -1;
    };
    const auto folders_in = [&](const std::string& cell) {
        std::vector<std::string> found;
        for (auto it = std::sregex_iterator(cell.begin(), cell.end(), quoted_folder);
             it != std::sregex_iterator(); ++it)
            found.push_back((*it)[1]);
        return found;
    };
    // The layers met in some row; the final loop reports those with a library that are not among
    // them.
    std::set<int> listed;
    std::stringstream rows(readme.substr(at));
    std::string row;
    std::getline(rows, row);  // the header
    std::getline(rows, row);  // |---|
    // The table ends at the first line that does not begin with a bar.
    while (std::getline(rows, row) && row.rfind("|", 0) == 0) {
        std::vector<std::string> cells;
        // The leading bar is dropped so that no empty cell comes first: "| x | `ui/` | nothing |"
        // gives the layer in cell 0, the folders in cell 1 and the uses in cell 2.
        std::stringstream in(row.substr(1));
        for (std::string cell; std::getline(in, cell, '|');) cells.push_back(cell);
        if (cells.size() < 3) {
            problems.push_back("README.md: a row of the layer table without three cells: " + row);
            continue;
        }
        // Kept as layer indexes, so naming one folder of a layer or several of them comes to the
        // same.
        std::set<int> named;
        for (const std::string& folder : folders_in(cells[2]))
            named.insert(layer_of_folder(folder));
        const bool everything = cells[2].find("everything") != std::string::npos;
        // Each folder is held against its own layer's uses, so folders sharing a row must belong
        // to layers with the same uses.
        for (const std::string& folder : folders_in(cells[1])) {
            const int i = layer_of_folder(folder);
            if (i < 0) {
                problems.push_back("README.md lists " + folder +
                                   "/, which is no folder of cmake/layers.txt");
                continue;
            }
            listed.insert(i);
            const Layer& l = layers()[static_cast<std::size_t>(i)];
            const bool all = std::find(l.uses.begin(), l.uses.end(), "*") != l.uses.end();
            std::set<int> expected;
            for (const std::string& u : l.uses)
                if (u != "*") expected.insert(find_library(u));
            // The two sets must be equal, so a use missing from the README is reported just like
            // one too many. Only the uses written in the table count here, not those may_use
            // reaches through them. For "*" the word "everything" is enough, and any folders named
            // beside it are not compared.
            if (all != everything || (!all && expected != named))
                problems.push_back("README.md says " + folder +
                                   "/ may use what cmake/layers.txt does not: " + cells[2]);
        }
    }
    for (std::size_t i = 0; i < layers().size(); ++i)
        if (layers()[i].library != "-" && !listed.count(static_cast<int>(i)))
            problems.push_back("README.md's layer table lacks " + layers()[i].folders.front() +
                               "/ (" + layers()[i].library + ")");
    return problems;
}

TEST(Layers, TheReadmeTableIsTheLayerTable) {
    for (const std::string& problem :
         check_readme_table(read_file(fs::path(VELLAMOR_SOURCE_DIR) / "README.md")))
        ADD_FAILURE() << problem;
}

// Builds a README out of the layer table itself, which must pass, and then spoils it in one way
// per case. Changing the layers therefore changes the correct rows along with them.
TEST(Layers, TheReadmeCheckFindsWhatIsWrong) {
    const std::string head = "| Layer | Folder | May use |\n|---|---|---|\n";
    std::string all_rows;
    for (const Layer& l : layers()) {
        if (l.library == "-") continue;
        std::string folders, uses;
        for (const std::string& f : l.folders) folders += "`" + f + "/` ";
        for (const std::string& u : l.uses) {
            // Replaces whatever was gathered so far; "*" is no library, so the lookup below then
            // adds no folders for it.
            if (u == "*") uses = "everything";
            if (const int i = find_library(u); i >= 0)
                for (const std::string& f : layers()[static_cast<std::size_t>(i)].folders)
                    uses += "`" + f + "/` ";
        }
        all_rows += "| x | " + folders + "| " + (uses.empty() ? "nothing" : uses) + " |\n";
    }
    // The message is evaluated only when the check fails, so [0] is not applied to an empty list.
    EXPECT_TRUE(check_readme_table(head + all_rows).empty())
        << check_readme_table(head + all_rows)[0];

    struct Case {
        const char* what;
        std::string readme;
        const char* expected;
    };
    // The cases lean on the real table. "A layer missing" needs its rules row to be correct and
    // platform to be the first library left out, since only the first problem is compared. The
    // last two cases add their row after the complete set, so nothing else is reported before it.
    const std::vector<Case> cases{
        {"no table", "# Vellamor\n", "has no table"},
        {"a layer missing", head + "| x | `rules/` | `platform/` |\n", "lacks platform/"},
        {"the wrong uses", head + all_rows + "| x | `ui/` | `rules/`, `formats/` |\n",
         "ui/ may use"},
        {"a folder that is no layer", head + all_rows + "| x | `misc/` | nothing |\n",
         "no folder of cmake/layers.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto problems = check_readme_table(c.readme);
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    }
}

TEST(Layers, TheTreeHasNoCycleAndNoIncludeGoesUp) {
    const auto files = read_tree(VELLAMOR_SOURCE_DIR);
    // Guards against a wrong root or an overeager folder filter: a walk that found almost nothing
    // would otherwise pass without checking much.
    ASSERT_GT(files.size(), 100u);
    for (const std::string& problem : check_layers(files)) ADD_FAILURE() << problem;
}

// Runs check_layers on small made-up sources. They need not exist, but their paths are placed by
// the real cmake/layers.txt, so renaming a layer's folder means changing the cases here too.
TEST(Layers, TheCheckFindsWhatIsWrong) {
    struct Case {
        const char* what;
        std::vector<SourceFile> files;
        const char* expected;  // a part of the one problem reported, or "" for none
    };
    const std::vector<Case> cases{
        {"a rule that includes a screen",
         {{"rules/races.cpp", "#include \"graphics/kit/screen_kit.h\"\n"}},
         "a layer it may not use"},
        {"the platform reaching up to the rules",
         {{"platform/files.cpp", "#include \"rules/records.h\"\n"}},
         "a layer it may not use"},
        {"a backend reaching the screens",
         {{"backends/sdl/sdl_backend.cpp", "#include \"text/text_screens.h\"\n"}},
         "a layer it may not use"},
        {"the text edition using a graphics screen",
         {{"text/text_menu.cpp", "#include \"graphics/shell/shell_texts.h\"\n"}},
         "a layer it may not use"},
        {"a screen including curses",
         {{"graphics/shell/main_menu.cpp", "#include <curses.h>\n"}},
         "reach the machine only through"},
        {"library code including the tests' helpers",
         {{"rules/races.cpp", "#include \"tests/support/record_fixture.h\"\n"}},
         "a layer it may not use"},
        {"one folder's code including another folder's tests",
         {{"graphics/sheet/a.cpp", "#include \"graphics/kit/tests/helper.h\"\n"}},
         "includes the tests'"},
        {"two screen folders in a circle",
         {{"graphics/sheet/a.cpp", "#include \"graphics/output/b.h\"\n"},
          {"graphics/output/b.cpp", "#include \"graphics/sheet/a.h\"\n"}},
         "in a circle: graphics/output -> graphics/sheet -> graphics/output"},
        {"a file outside every layer", {{"misc/x.cpp", ""}}, "in no layer"},
        {"a relative include across layers",
         {{"graphics/shell/a.cpp", "#include \"../../text/cell_kit.h\"\n"}},
         "without \"..\""},
        {"a relative include inside a folder",
         {{"rules/races.cpp", "#include \"../rules/races.h\"\n"}},
         "without \"..\""},
        {"the rules reaching the headless platform",
         {{"rules/rolling.cpp", "#include \"platform/headless/scripted_input.h\"\n"}},
         "a layer it may not use"},
        {"a program using the headless platform",
         {{"programs/herogen/main.cpp", "#include \"platform/headless/headless_platform.h\"\n"}},
         "a layer it may not use"},
        {"the command line using a text screen",
         {{"programs/vellamor/cli.cpp", "#include \"text/text_screens.h\"\n"}},
         "a layer it may not use"},
        {"a screen taking back a forbidden name",
         {{"text/text_menu.cpp", "#undef fopen\n"}},
         "undoes the forbidden-symbols header"},
        {"a benchmark over the headless platform",
         {{"bench/screens_bench.cpp", "#include \"platform/headless/headless_platform.h\"\n"}},
         ""},
        {"a screen over the kit, the rules and the platform",
         {{"graphics/sheet/character_sheet.cpp",
           "#include \"graphics/kit/screen_kit.h\"\n#include \"rules/records.h\"\n"
           "#include \"platform/graphics.h\"\n#include <string>\n"}},
         ""},
        {"a test using the headless platform and the support library",
         {{"rules/tests/races_test.cpp",
           "#include \"platform/headless/headless_platform.h\"\n"
           "#include \"tests/support/record_fixture.h\"\n#include <fstream>\n"}},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto problems = check_layers(c.files);
        if (*c.expected == '\0') {
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            // Exactly one, so that a single mistake is not reported twice; it also makes the
            // access to problems[0] below valid.
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
        }
    }
}

}  // namespace
