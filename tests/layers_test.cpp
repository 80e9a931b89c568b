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

struct Layer {
    std::string folder;             // a source folder and everything below it
    std::vector<std::string> uses;  // the layers it may include, besides its own
    bool machine_free = false;      // no system headers that reach the machine
};

// Lower layers first. A folder's tests/ may use what the folder may, the
// folder itself, the headless platform and the test support.
const std::vector<Layer>& layers() {
    static const std::vector<Layer> table{
        {"platform/headless", {"platform"}},
        {"platform", {}},
        {"backends/sdl", {"platform"}},
        {"backends/terminal", {"platform"}},
        {"backends/web", {"platform"}},
        {"backends/cups", {"platform"}},
        {"rules", {"platform"}, true},
        {"formats", {"rules", "platform"}, true},
        {"ui", {"rules", "platform"}, true},
        {"graphics/kit", {"ui", "rules", "platform"}, true},
        {"graphics/shell", {"graphics/*", "ui", "rules", "platform"}, true},
        {"graphics/creation", {"graphics/*", "ui", "rules", "platform"}, true},
        {"graphics/sheet", {"graphics/*", "ui", "rules", "platform"}, true},
        {"graphics/output", {"graphics/*", "formats", "ui", "rules", "platform"}, true},
        {"graphics/glossary", {"graphics/*", "ui", "rules", "platform"}, true},
        {"text", {"formats", "ui", "rules", "platform"}, true},
        {"tests/support", {"*"}},
        {"programs", {"*"}},
        {"bench", {"*"}},
        {"e2e", {}},
        {"fuzz", {"rules", "platform"}},
        {"tests", {"*"}},
        {"web", {"*"}},
    };
    return table;
}

bool starts_with_folder(const std::string& path, const std::string& folder) {
    return path == folder || path.rfind(folder + "/", 0) == 0;
}

// The layer a file or included path belongs to ("" for none), and whether
// it lies in that layer's tests/.
struct Place {
    std::string layer;
    bool in_tests = false;
};

Place place_of(const std::string& path) {
    for (const Layer& l : layers()) {
        if (!starts_with_folder(path, l.folder)) continue;
        const std::string rest = path.substr(l.folder.size());
        return {l.folder, rest.rfind("/tests/", 0) == 0};
    }
    return {};
}

const Layer* find_layer(const std::string& folder) {
    for (const Layer& l : layers())
        if (l.folder == folder) return &l;
    return nullptr;
}

bool may_use(const std::string& from, const std::string& to, bool from_tests) {
    if (from == to) return true;
    if (from_tests && (to == "tests/support" || to == "platform/headless")) return true;
    const Layer* l = find_layer(from);
    if (!l) return false;
    for (const std::string& u : l->uses) {
        if (u == "*" || u == to) return true;
        if (u.size() > 2 && u.ends_with("/*") && to.rfind(u.substr(0, u.size() - 1), 0) == 0)
            return true;
        // Using a layer includes using the layers it uses.
        if (u != from && may_use(u, to, false)) return true;
    }
    return false;
}

struct SourceFile {
    std::string path;  // from the source root
    std::string text;
};

// Every problem found, one sentence each: includes that go the wrong way,
// system headers that reach the machine from a machine-free layer, and
// each cycle of folders.
std::vector<std::string> check_layers(const std::vector<SourceFile>& files) {
    std::vector<std::string> problems;
    const std::regex quoted(R"(#\s*include\s*"([^"]+)\")");
    const std::regex machine(
        R"(#\s*include\s*<(SDL|SDL2/|curses|ncurses|unistd|fcntl|sys/|fstream|filesystem|cstdio|emscripten|cups/))");
    std::map<std::string, std::set<std::string>> graph;  // folder -> folders it includes

    for (const SourceFile& f : files) {
        const Place from = place_of(f.path);
        if (from.layer.empty()) {
            problems.push_back(f.path + " is in no layer: add its folder to the layer table");
            continue;
        }
        const std::string from_folder = fs::path(f.path).parent_path().string();
        for (auto it = std::sregex_iterator(f.text.begin(), f.text.end(), quoted);
             it != std::sregex_iterator(); ++it) {
            const std::string included = (*it)[1];
            const Place to = place_of(included);
            if (to.layer.empty()) continue;  // a file beside the includer, or generated
            if (to.in_tests && !from.in_tests && from.layer != to.layer)
                problems.push_back(f.path + " includes the tests' " + included);
            else if (!may_use(from.layer, to.layer, from.in_tests))
                problems.push_back(f.path + " (" + from.layer + ") includes " + included + " (" +
                                   to.layer + "), a layer it may not use");
            const std::string to_folder = fs::path(included).parent_path().string();
            if (to_folder != from_folder) graph[from_folder].insert(to_folder);
        }
        const Layer* l = find_layer(from.layer);
        std::smatch m;
        if (l && l->machine_free && !from.in_tests && std::regex_search(f.text, m, machine))
            problems.push_back(f.path + " includes <" + m[1].str() +
                               "...>: the rules and screens reach the machine only through "
                               "the platform interfaces");
    }

    // Cycles: a depth-first walk that reports each back edge with its path.
    std::map<std::string, int> state;  // 0 new, 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        for (const std::string& next : graph[node]) {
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
        state[node] = 2;
    };
    std::vector<std::string> nodes;
    for (const auto& [node, _] : graph) nodes.push_back(node);
    for (const std::string& node : nodes)
        if (state[node] == 0) visit(node);
    return problems;
}

std::vector<SourceFile> read_tree(const fs::path& root) {
    std::vector<SourceFile> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::path& p = it->path();
        const std::string name = p.filename().string();
        if (it->is_directory() &&
            (name.starts_with(".") || name.starts_with("build") || name == "node_modules")) {
            it.disable_recursion_pending();
            continue;
        }
        const auto ext = p.extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(p);
        std::stringstream text;
        text << in.rdbuf();
        files.push_back({fs::relative(p, root).generic_string(), text.str()});
    }
    std::sort(files.begin(), files.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

TEST(Layers, TheTreeHasNoCycleAndNoIncludeGoesUp) {
    const auto files = read_tree(VELLAMOR_SOURCE_DIR);
    ASSERT_GT(files.size(), 100u);
    for (const std::string& problem : check_layers(files)) ADD_FAILURE() << problem;
}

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
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
        }
    }
}

}  // namespace
