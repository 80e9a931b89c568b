// libcups loaded on demand: this test program, like the editions, is not
// linked with it, so its functions come only through the loader.

#include "backends/cups/cups_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace vellamor {
namespace {

TEST(CupsLibrary, IsLoadedOnlyWhenFirstNeeded) {
    // Not mapped at start (RTLD_NOLOAD only finds a library already loaded).
    void* before = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(before, nullptr);
    if (before != nullptr) dlclose(before);

    ASSERT_TRUE(cups_library_loaded());
    EXPECT_GT(libcups::ippPort(), 0);
    cups_option_t option{const_cast<char*>("copies"), const_cast<char*>("2")};
    EXPECT_STREQ(libcups::cupsGetOption("copies", 1, &option), "2");
}

}  // namespace
}  // namespace vellamor
