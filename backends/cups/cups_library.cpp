/*
 * Looks up a fixed set of libcups functions at run time and forwards calls to them. One macro list
 * declares the typed pointers and also drives their lookup, so the two cannot drift apart. The
 * first call to a wrapper or to the loaded query runs the load, and its outcome, good or bad,
 * stays in one static table. Each wrapper checks that table and, without the library, returns a
 * fixed fallback or does nothing.
 */
#include "backends/cups/cups_library.h"

#include <dlfcn.h>

namespace vellamor {

namespace {

// The libcups functions the printing uses, each taken from the library by name.
#define VELLAMOR_CUPS_FUNCTIONS(X) \
    X(cupsGetNamedDest)            \
    X(cupsFreeDests)               \
    X(cupsGetOption)               \
    X(httpConnect2)                \
    X(httpClose)                   \
    X(cupsServer)                  \
    X(ippPort)                     \
    X(cupsEncryption)              \
    X(cupsCreateJob)               \
    X(cupsLastError)               \
    X(cupsStartDocument)           \
    X(cupsWriteRequestData)        \
    X(cupsFinishDocument)          \
    X(cupsCancelJob2)

struct Functions {
// decltype takes the pointer type from the CUPS header without using the function itself, so no
// link dependency arises. The leading :: picks libcups's own declaration, not the member being
// declared.
#define VELLAMOR_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    VELLAMOR_CUPS_FUNCTIONS(VELLAMOR_CUPS_POINTER)
#undef VELLAMOR_CUPS_POINTER
    bool loaded = false;
};

// All of them or none: a library without one of them is not used at all.
Functions load() {
    // RTLD_NOW binds the library's undefined functions here, so a broken installation fails at
    // this call instead of in the middle of a printout.
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return {};
    Functions f;
    bool all = true;
#define VELLAMOR_CUPS_LOOKUP(name)                                       \
    f.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
    all = all && f.name != nullptr;
    VELLAMOR_CUPS_FUNCTIONS(VELLAMOR_CUPS_LOOKUP)
#undef VELLAMOR_CUPS_LOOKUP
    if (!all) {
        // After this the pointers in f would lead into an unloaded library, so an empty table is
        // returned in place of f.
        dlclose(library);
        return {};
    }
    f.loaded = true;  // and kept loaded for the rest of the run
    return f;
}

const Functions& cups() {
    // Initialised once, even with several threads calling; a failed load is therefore not tried
    // again during the run.
    static const Functions functions = load();
    return functions;
}

}  // namespace

bool cups_library_loaded() {
    return cups().loaded;
}

namespace libcups {

cups_dest_t* cupsGetNamedDest(http_t* http, const char* name, const char* instance) {
    return cups().loaded ? cups().cupsGetNamedDest(http, name, instance) : nullptr;
}

void cupsFreeDests(int num_dests, cups_dest_t* dests) {
    if (cups().loaded) cups().cupsFreeDests(num_dests, dests);
}

const char* cupsGetOption(const char* name, int num_options, cups_option_t* options) {
    return cups().loaded ? cups().cupsGetOption(name, num_options, options) : nullptr;
}

http_t* httpConnect2(const char* host, int port, http_addrlist_t* addrlist, int family,
                     http_encryption_t encryption, int blocking, int msec, int* cancel) {
    return cups().loaded ? cups().httpConnect2(host, port, addrlist, family, encryption, blocking,
                                               msec, cancel)
                         : nullptr;
}

void httpClose(http_t* http) {
    if (cups().loaded) cups().httpClose(http);
}

const char* cupsServer() {
    // This name and the port 631 below only fill in arguments: without the library httpConnect2
    // returns null whatever it is given.
    return cups().loaded ? cups().cupsServer() : "localhost";
}

int ippPort() {
    return cups().loaded ? cups().ippPort() : 631;
}

http_encryption_t cupsEncryption() {
    return cups().loaded ? cups().cupsEncryption() : HTTP_ENCRYPTION_IF_REQUESTED;
}

int cupsCreateJob(http_t* http, const char* name, const char* title, int num_options,
                  cups_option_t* options) {
    // 0 is also what libcups returns when no job was made, so callers need one test for both
    // cases.
    return cups().loaded ? cups().cupsCreateJob(http, name, title, num_options, options) : 0;
}

ipp_status_t cupsLastError() {
    return cups().loaded ? cups().cupsLastError() : IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
}

http_status_t cupsStartDocument(http_t* http, const char* name, int job_id, const char* docname,
                                const char* format, int last_document) {
    return cups().loaded
               ? cups().cupsStartDocument(http, name, job_id, docname, format, last_document)
               : HTTP_STATUS_ERROR;
}

http_status_t cupsWriteRequestData(http_t* http, const char* buffer, std::size_t length) {
    return cups().loaded ? cups().cupsWriteRequestData(http, buffer, length) : HTTP_STATUS_ERROR;
}

ipp_status_t cupsFinishDocument(http_t* http, const char* name) {
    return cups().loaded ? cups().cupsFinishDocument(http, name) : IPP_STATUS_ERROR_INTERNAL;
}

int cupsCancelJob2(http_t* http, const char* name, int job_id, int purge) {
    return cups().loaded ? cups().cupsCancelJob2(http, name, job_id, purge)
                         : IPP_STATUS_ERROR_INTERNAL;
}

}  // namespace libcups
}  // namespace vellamor
