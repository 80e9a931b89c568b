/*
 * Runs a cupsd of its own inside one folder and lets a test read back what was printed. The
 * constructor does the whole start: it writes the configuration, points this process and its
 * children at the server's socket, forks the daemon and sets up a default queue. Jobs pass through
 * a small shell backend into files, which printed_jobs and wait_for_jobs read. If a step fails,
 * the object still exists but `problem_` says why, so a test must look at that first. The
 * environment stays changed after the server has stopped.
 */
#include "tests/printing/private_cups_server.h"

#include <cups/cups.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace vellamor::testing {

namespace {

namespace fs = std::filesystem;

constexpr const char* cupsd = "/usr/sbin/cupsd";
constexpr const char* cups_exec = "/usr/lib/cups/daemon/cups-exec";

// The temporary stream closes at the end of the statement, so the text is in the file before cupsd
// is started.
void write_text(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Read as binary so that a job's bytes can be compared exactly; a file that cannot be opened gives
// an empty string.
std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Copies the job (its file, or standard input when none is named) and its
// title into the folder of the device URI "sheetfile:/FOLDER", one pair of
// files per job, named by the job's number.
constexpr const char* backend_script = R"(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct sheetfile "Unknown" "Sheet file"'; exit 0; fi
folder=${DEVICE_URI#sheetfile:}
job=$(printf '%06d' "$1")
if [ -n "$6" ]; then cat "$6"; else cat; fi > "$folder/$job.part" || exit 1
printf '%s' "$3" > "$folder/$job.title"
mv "$folder/$job.part" "$folder/$job.job"
)";

}  // namespace

PrivateCupsServer::PrivateCupsServer() {
    // start() can fail without giving a reason, when the fork fails or the server does not answer
    // in time; this fills in a general one.
    if (!start() && problem_.empty()) problem_ = "cupsd did not start";
}

PrivateCupsServer::~PrivateCupsServer() {
    stop();
}

void PrivateCupsServer::stop() {
    // Makes a second call do nothing, so a test may stop the server before the destructor does. It
    // also matters for kill itself, which takes 0 and -1 to mean whole groups of processes.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

// The line goes through the shell, and the tool finds this server by the environment set in
// start(). Its output is thrown away; only an exit status of 0 counts as success.
bool PrivateCupsServer::tool(const std::string& command_line) const {
    return std::system((command_line + " >/dev/null 2>&1").c_str()) == 0;
}

bool PrivateCupsServer::start() {
    if (::access(cupsd, X_OK) != 0 || ::access(cups_exec, X_OK) != 0 ||
        std::system("command -v lpadmin >/dev/null 2>&1") != 0) {
        problem_ = "cups-daemon and cups-client are not installed";
        return false;
    }
    const fs::path d = folder_.path();
    for (const char* sub : {"etc", "lib/backend", "lib/daemon", "spool", "tmp", "cache", "state",
                            "log", "out", "home"})
        fs::create_directories(d / sub);
    const bool root = ::geteuid() == 0;
    // Listening on a socket file takes no network port, so a system print server can run
    // alongside. The path must fit a Unix socket address, about 108 bytes on Linux, so the
    // folder's path has to stay short.
    write_text(d / "etc/cupsd.conf",
               "Listen " + (d / "cups.sock").string() +
                   "\nBrowsing No\nBrowseLocalProtocols none\nWebInterface No\n"
                   "DefaultShared No\nErrorPolicy abort-job\nJobRetryLimit 0\nLogLevel warn\n"
                   "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                   "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n"
                   "  </Limit>\n</Policy>\n");
    // Spool, cache, state and logs are all directed into the folder, apart from the system's own.
    std::string files =
        "ServerRoot " + (d / "etc").string() + "\nServerBin " + (d / "lib").string() +
        "\nRequestRoot " + (d / "spool").string() + "\nTempDir " + (d / "tmp").string() +
        "\nCacheDir " + (d / "cache").string() + "\nStateDir " + (d / "state").string() +
        "\nErrorLog " + (d / "log/error_log").string() + "\nAccessLog " +
        (d / "log/access_log").string() + "\nPageLog " + (d / "log/page_log").string() +
        "\nPrintcap " + (d / "etc/printcap").string() + "\nSystemGroup root\n";
    // Only a daemon started as root can change to another user.
    if (root) files += "User lp\nGroup lp\n";
    write_text(d / "etc/cups-files.conf", files);
    // CUPS picks the backend by the scheme of the device URI, so this file name must match the
    // "sheetfile:" given to lpadmin below.
    write_text(d / "lib/backend/sheetfile", backend_script);
    // Run as root only when its mode keeps others out; as lp it could not write the output folder.
    fs::permissions(d / "lib/backend/sheetfile", fs::perms::owner_all);
    // ServerBin now points at the private lib folder, so cupsd looks for its helper there.
    fs::create_symlink(cups_exec, d / "lib/daemon/cups-exec");

    ::setenv("CUPS_SERVER", (d / "cups.sock").c_str(), 1);
    ::setenv("CUPS_SERVERROOT", (d / "etc").c_str(), 1);
    ::setenv("HOME", (d / "home").c_str(), 1);
    ::unsetenv("LPDEST");
    ::unsetenv("PRINTER");
    // libcups keeps the server it found first; a test may start several in turn.
    cupsSetServer((d / "cups.sock").c_str());

    // Both strings are built before the fork, leaving the child nothing to do but exec.
    const std::string conf = (d / "etc/cupsd.conf").string();
    const std::string files_conf = (d / "etc/cups-files.conf").string();
    pid_ = ::fork();
    // With -f cupsd stays in the foreground, so `pid_` remains the daemon's own number for stop().
    // If exec fails, _exit ends the child without running the exit handlers copied from the test
    // program.
    if (pid_ == 0) {
        ::execl(cupsd, cupsd, "-f", "-c", conf.c_str(), "-s", files_conf.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (pid_ < 0) return false;
    // cupsd answers within tens of milliseconds; give it five seconds at most.
    bool ready = false;
    for (int i = 0; i < 250 && !ready; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        int status = 0;
        // With WNOHANG the call gives 0 while cupsd is running and its number once it has ended.
        // The process is then already reaped, so `pid_` is cleared to keep stop() from signalling
        // a number that may be in use again.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            problem_ = "cupsd ended: " + read_text(d / "log/error_log");
            return false;
        }
        ready = tool("lpstat -r");
    }
    if (!ready) return false;
    // The -E after -p enables the queue and lets it accept jobs; the second command makes it the
    // default.
    if (!tool(std::string("lpadmin -p ") + queue + " -v sheetfile:" + (d / "out").string() +
              " -E") ||
        !tool(std::string("lpadmin -d ") + queue)) {
        problem_ = "lpadmin failed: " + read_text(d / "log/error_log");
        return false;
    }
    return true;
}

// Reads only the first queue's folder; jobs sent to a queue from add_default_queue do not appear
// here.
std::vector<PrivateCupsServer::Job> PrivateCupsServer::printed_jobs() const {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(fs::path(folder_.path()) / "out"))
        if (entry.path().extension() == ".job") names.push_back(entry.path());
    // The numbers are padded to six digits, so order by name is order by job: 000002 comes before
    // 000010.
    std::sort(names.begin(), names.end());
    std::vector<Job> jobs;
    for (const fs::path& name : names)
        jobs.push_back({read_text(fs::path(name).replace_extension(".title")), read_text(name)});
    return jobs;
}

}  // namespace vellamor::testing

namespace vellamor::testing {

// Printing goes on in the server after the job has been sent, so this looks again every 20 ms, up
// to 250 times, or about five seconds. It may return fewer jobs than `count`, or more, so the
// caller has to check the size.
std::vector<PrivateCupsServer::Job> PrivateCupsServer::wait_for_jobs(std::size_t count) const {
    std::vector<Job> jobs = printed_jobs();
    for (int i = 0; i < 250 && jobs.size() < count; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        jobs = printed_jobs();
    }
    return jobs;
}

// The new queue takes over as the default and writes to a folder of its own. `name` goes into a
// shell command unquoted and also names that folder, so it must be one plain word.
bool PrivateCupsServer::add_default_queue(const std::string& name) const {
    const std::filesystem::path folder = std::filesystem::path(folder_.path()) / name;
    std::filesystem::create_directories(folder);
    return tool("lpadmin -p " + name + " -v sheetfile:" + folder.string() + " -E") &&
           tool("lpadmin -d " + name);
}

// "-W all" also lists finished jobs, so an empty answer covers more than the jobs still waiting.
// It is empty as well when the command cannot be run.
std::string PrivateCupsServer::job_list() const {
    std::string out;
    if (FILE* pipe =
            ::popen((std::string("lpstat -W all -o ") + queue + " 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
        ::pclose(pipe);
    }
    return out;
}

}  // namespace vellamor::testing
