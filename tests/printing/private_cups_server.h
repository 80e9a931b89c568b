#pragma once
// A print server of the test's own: cupsd with its configuration, socket,
// spool and logs in a temporary folder, and one raw queue, made the default
// destination, whose backend copies each job into a file. The client side of
// this process is pointed at it through CUPS_SERVER. Stopped when destroyed.

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"

namespace vellamor::testing {

class PrivateCupsServer {
  public:
    static constexpr const char* queue = "sheets";

    PrivateCupsServer();
    ~PrivateCupsServer();
    PrivateCupsServer(const PrivateCupsServer&) = delete;
    PrivateCupsServer& operator=(const PrivateCupsServer&) = delete;

    // Empty when the server runs with its queue; else why not (tools missing, start failed).
    const std::string& problem() const { return problem_; }

    // Runs a CUPS command line tool against this server ("cupsdisable sheets"); true on success.
    bool tool(const std::string& command_line) const;
    // Adds another queue, whose jobs go nowhere a test reads, and makes it the default.
    bool add_default_queue(const std::string& name) const;
    // The jobs the queue's backend has written, in the order printed.
    struct Job {
        std::string title;
        std::string bytes;
    };
    std::vector<Job> printed_jobs() const;
    // Waits (five seconds at most) until the backend has written `count` jobs; returns them all.
    std::vector<Job> wait_for_jobs(std::size_t count) const;
    // What "lpstat -W all -o QUEUE" lists: every job the queue has had, done or not.
    std::string job_list() const;
    // Ends the server now (a test of an absent server).
    void stop();

  private:
    bool start();
    TemporaryDirectory folder_;
    pid_t pid_ = -1;
    std::string problem_;
};

}  // namespace vellamor::testing
