/*
 * Serves file calls from one of two stores, chosen by name alone: names given at construction use
 * a map that lasts as long as the object, all others go to the page. Page reads return at once,
 * while page writes and removals suspend the program until the page answers with the code that is
 * returned.
 */
#include "backends/web/web_files.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/io_error.h"

namespace vellamor {

namespace {

// The page keeps a copy of the stored files, read at start-up, so reads need
// no wait; writes and removals wait for the storage to confirm them.
// clang-format off
EM_JS(int, page_stored_size, (const char* name), {
    const bytes = Module.page.storedFile(UTF8ToString(name));
    return bytes ? bytes.length : -1;
});
EM_JS(void, page_copy_stored, (const char* name, char* out), {
    HEAPU8.set(Module.page.storedFile(UTF8ToString(name)), out);
});
// slice copies the bytes out of the program's memory before the wait, so the page's data does not
// depend on that memory afterwards.
EM_ASYNC_JS(int, page_store, (const char* name, const char* bytes, int length), {
    return await Module.page.storeFile(UTF8ToString(name), HEAPU8.slice(bytes, bytes + length));
});
EM_ASYNC_JS(int, page_remove_stored, (const char* name), {
    return await Module.page.removeStored(UTF8ToString(name));
});
// clang-format on

}  // namespace

WebFiles::WebFiles(std::vector<std::string> in_memory) : in_memory_names_(std::move(in_memory)) {}

bool WebFiles::kept_in_memory(const std::string& name) const {
    return std::find(in_memory_names_.begin(), in_memory_names_.end(), name) !=
           in_memory_names_.end();
}

int WebFiles::read_file(const std::string& name, std::string& bytes) {
    bytes.clear();
    if (kept_in_memory(name)) {
        const auto found = memory_.find(name);
        if (found == memory_.end()) return io_error::file_missing;
        bytes = found->second;
        return io_error::ok;
    }
    const int size = page_stored_size(name.c_str());
    // A missing file gives -1 and an empty one 0, so an empty file still reads as ok, with no copy
    // made.
    if (size < 0) return io_error::file_missing;
    bytes.resize(static_cast<std::size_t>(size));
    if (size > 0) page_copy_stored(name.c_str(), bytes.data());
    return io_error::ok;
}

int WebFiles::write_file(const std::string& name, std::string_view bytes) {
    if (kept_in_memory(name)) {
        memory_[name] = std::string(bytes);
        return io_error::ok;
    }
    return page_store(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

int WebFiles::remove_file(const std::string& name) {
    // Only the contents go; the name stays on the in-memory list, so a later write under it
    // returns to the map.
    if (kept_in_memory(name))
        return memory_.erase(name) == 1 ? io_error::ok : io_error::file_missing;
    return page_remove_stored(name.c_str());
}

bool WebFiles::exists(const std::string& name) {
    if (kept_in_memory(name)) return memory_.count(name) == 1;
    return page_stored_size(name.c_str()) >= 0;
}

}  // namespace vellamor
