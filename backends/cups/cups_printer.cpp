/*
 * Gathers a printout in memory and hands it to the print server as one job when the printout ends.
 * begin_job resets the buffers, write_line appends converted text, and end_job looks up the queue,
 * judges its state, creates the job, sends the text and cancels the job if sending fails. Callers
 * get an io_error code, while the matching text stays in reason_ until the next failure or
 * begin_job.
 */
#include "backends/cups/cups_printer.h"

#include <cstdint>
#include <memory>

#include "backends/cups/cups_library.h"
#include "platform/cp437.h"
#include "platform/io_error.h"

namespace vellamor {

namespace {

// cupsGetNamedDest hands over a single destination, hence the count of 1. unique_ptr does not call
// this for a null pointer.
struct DestinationFree {
    void operator()(cups_dest_t* dest) const { libcups::cupsFreeDests(1, dest); }
};
using Destination = std::unique_ptr<cups_dest_t, DestinationFree>;

Destination find_destination(const std::string& queue) {
    return Destination(libcups::cupsGetNamedDest(CUPS_HTTP_DEFAULT,
                                                 queue.empty() ? nullptr : queue.c_str(), nullptr));
}

// The view points into the destination's own options, so it must not outlive dest. A missing
// attribute gives an empty view.
std::string_view option(const cups_dest_t& dest, const char* name) {
    const char* value = libcups::cupsGetOption(name, dest.num_options, dest.options);
    return value == nullptr ? std::string_view{} : std::string_view{value};
}

// libcups reports an absent server and an absent queue alike; a connection
// of its own tells them apart.
bool server_answers() {
    // A blocking connect with a limit of 5000 ms, so a caller can be held up for about five
    // seconds.
    http_t* http = libcups::httpConnect2(libcups::cupsServer(), libcups::ippPort(), nullptr,
                                         AF_UNSPEC, libcups::cupsEncryption(), 1, 5000, nullptr);
    if (http == nullptr) return false;
    libcups::httpClose(http);
    return true;
}

constexpr ipp_pstate_t printer_stopped = IPP_PSTATE_STOPPED;

}  // namespace

// The order of the tests decides which reason wins: state "5" with reasons "media-needed,paused"
// gives "Out of paper", not "Print queue stopped". Substring search also matches suffixed forms
// such as "media-empty-error". Empty texts match no test and give ok, and `reason` is then left as
// it was.
int queue_refusal(std::string_view state, std::string_view state_reasons,
                  std::string_view accepting_jobs, std::string& reason) {
    // A printer without paper says so in its state reasons, stopped or not.
    if (state_reasons.find("media-empty") != std::string_view::npos ||
        state_reasons.find("media-needed") != std::string_view::npos) {
        reason = "Out of paper";
        return io_error::out_of_paper;
    }
    if (accepting_jobs == "false") {
        reason = "Queue refused job";
        return io_error::not_ready;
    }
    // A stopped queue would take the job and hold it until someone starts
    // the queue again, which a player cannot tell from a lost printout.
    if (state == std::to_string(static_cast<int>(printer_stopped))) {
        reason = "Print queue stopped";
        return io_error::not_ready;
    }
    return io_error::ok;
}

CupsPrinter::CupsPrinter(std::string queue) : queue_(std::move(queue)) {}

bool CupsPrinter::has_default_destination() {
    return find_destination({}) != nullptr;
}

bool CupsPrinter::server_answers() {
    // The qualified name reaches the function above; a plain server_answers() here would call this
    // method again without end.
    return vellamor::server_answers();
}

int CupsPrinter::fail(int code, std::string reason) {
    reason_ = std::move(reason);
    return code;
}

int CupsPrinter::begin_job(std::string_view title_utf8) {
    title_ = title_utf8;
    text_.clear();
    reason_.clear();
    return io_error::ok;
}

int CupsPrinter::write_line(std::string_view line) {
    text_ += cp437_to_utf8(line);
    text_ += '\n';
    return io_error::ok;
}

int CupsPrinter::end_job() {
    const Destination dest = find_destination(queue_);
    if (dest == nullptr) {
        if (!server_answers()) return fail(io_error::not_ready, "No print server");
        return fail(io_error::not_ready,
                    queue_.empty() ? "No default printer" : "No such print queue");
    }
    std::string reason;
    if (const int refused =
            queue_refusal(option(*dest, "printer-state"), option(*dest, "printer-state-reasons"),
                          option(*dest, "printer-is-accepting-jobs"), reason);
        refused != io_error::ok)
        return fail(refused, reason);

    // dest->name is used because queue_ is empty when the default destination was meant.
    const int job =
        libcups::cupsCreateJob(CUPS_HTTP_DEFAULT, dest->name, title_.c_str(), 0, nullptr);
    if (job == 0) {
        switch (libcups::cupsLastError()) {
            case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
                return fail(io_error::not_ready, "Queue refused job");
            case IPP_STATUS_ERROR_NOT_FOUND:
                return fail(io_error::not_ready, "No such print queue");
            case IPP_STATUS_ERROR_FORBIDDEN:
            case IPP_STATUS_ERROR_NOT_AUTHORIZED:
            case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
                return fail(io_error::access_denied, "No printer access");
            default:
                return fail(io_error::not_ready,
                            server_answers() ? "Queue refused job" : "No print server");
        }
    }
    // HTTP_STATUS_CONTINUE means the server is ready for document data; any other status skips the
    // write below. The final 1 marks this as the job's last document.
    bool sent = libcups::cupsStartDocument(CUPS_HTTP_DEFAULT, dest->name, job, title_.c_str(),
                                           CUPS_FORMAT_TEXT, 1) == HTTP_STATUS_CONTINUE;
    sent = sent && libcups::cupsWriteRequestData(CUPS_HTTP_DEFAULT, text_.data(), text_.size()) ==
                       HTTP_STATUS_CONTINUE;
    // The document is finished even after a failed write, which ends the request.
    const ipp_status_t finished = libcups::cupsFinishDocument(CUPS_HTTP_DEFAULT, dest->name);
    // The IPP success codes used here run from 0 to IPP_STATUS_OK_CONFLICTING (2), so a larger
    // value is an error. The job already exists by now and is cancelled so that no empty or
    // partial one stays queued.
    if (!sent || finished > IPP_STATUS_OK_CONFLICTING) {
        libcups::cupsCancelJob2(CUPS_HTTP_DEFAULT, dest->name, job, 0);
        return fail(io_error::device_write_fault, "Job not sent");
    }
    text_.clear();
    return io_error::ok;
}

}  // namespace vellamor
