#pragma once
// The command line run in process, as its tests run it: the status and what
// it wrote on each stream.
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "programs/vellamor/cli.h"

namespace vellamor::cli_test {

struct Outcome {
    int status = 0;
    std::string out, err;
};

// `rules_variable` stands for VELLAMOR_RULES.
inline Outcome vellamor(const std::vector<std::string>& args,
                        std::string_view rules_variable = {}) {
    std::ostringstream out, err;
    Outcome r;
    r.status = cli::run(args, out, err, rules_variable);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// A file's bytes, or nothing when it cannot be read.
inline std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace vellamor::cli_test
