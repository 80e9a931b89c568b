#pragma once
// libcups, loaded when a printout first needs the print server rather than
// at start: it brings some thirty libraries (TLS, Kerberos, service
// discovery) that a run which never prints would map, relocate and page in
// for nothing. The functions of namespace libcups stand in for libcups's own
// of the same names, so the printing code reads as plain libcups calls. When
// the library cannot be loaded each one fails as libcups does when the print
// server is absent (no destination, no connection, no job), and the printout
// reports "No print server".

#include <cups/cups.h>

#include <cstddef>

namespace vellamor {

// Whether libcups is loaded; the first call loads it.
bool cups_library_loaded();

namespace libcups {

cups_dest_t* cupsGetNamedDest(http_t* http, const char* name, const char* instance);
void cupsFreeDests(int num_dests, cups_dest_t* dests);
const char* cupsGetOption(const char* name, int num_options, cups_option_t* options);
http_t* httpConnect2(const char* host, int port, http_addrlist_t* addrlist, int family,
                     http_encryption_t encryption, int blocking, int msec, int* cancel);
void httpClose(http_t* http);
const char* cupsServer();
int ippPort();
http_encryption_t cupsEncryption();
int cupsCreateJob(http_t* http, const char* name, const char* title, int num_options,
                  cups_option_t* options);
ipp_status_t cupsLastError();
http_status_t cupsStartDocument(http_t* http, const char* name, int job_id, const char* docname,
                                const char* format, int last_document);
http_status_t cupsWriteRequestData(http_t* http, const char* buffer, std::size_t length);
ipp_status_t cupsFinishDocument(http_t* http, const char* name);
int cupsCancelJob2(http_t* http, const char* name, int job_id, int purge);

}  // namespace libcups
}  // namespace vellamor
