/*
 * Checks step_cursor and first_available on lists where a leading star marks an entry that cannot
 * be taken. Entries count from 1, which leaves 0 free to mean that none is available.
 */
#include "ui/menu_cursor.h"

#include <gtest/gtest.h>

namespace vellamor {
namespace {

TEST(MenuCursor, StepsOverStarredEntriesBothWaysAndWraps) {
    const std::vector<std::string> races{"*warf   ", "Elf",      "*nome   ",
                                         "*alfElf ", "Halfling", "Human"};
    struct Case {
        int from, direction, to;
    };
    // Only 2, 5 and 6 can be taken: down from 2 passes 3 and 4 to reach 5, and up from 2 passes 1
    // and wraps to 6.
    for (const Case c :
         {Case{2, +1, 5}, Case{5, -1, 2}, Case{6, +1, 2}, Case{2, -1, 6}, Case{5, +1, 6}}) {
        EXPECT_EQ(step_cursor(races, c.from, c.direction), c.to) << c.from << " " << c.direction;
    }
    EXPECT_EQ(first_available(races), 2);
}

TEST(MenuCursor, ALoneOrMissingChoiceKeepsTheCursor) {
    const std::vector<std::string> one{"*a", "*b", "c", "*d"};
    EXPECT_EQ(step_cursor(one, 3, +1), 3);
    EXPECT_EQ(step_cursor(one, 3, -1), 3);
    const std::vector<std::string> none{"*a", "*b", "*c"};
    EXPECT_EQ(step_cursor(none, 2, +1), 2);
    EXPECT_EQ(first_available(none), 0);
    // An empty list gives the cursor back unchanged.
    EXPECT_EQ(step_cursor({}, 1, +1), 1);
}

TEST(MenuCursor, TheClassListWrapsBetweenItsEnds) {
    std::vector<std::string> classes(29, "*x");
    classes[1] = "Fighter/Thief";  // entry 2
    classes[21] = "Cleric";        // entry 22
    classes[28] = "Bard";          // entry 29
    EXPECT_EQ(step_cursor(classes, 29, +1), 2);
    EXPECT_EQ(step_cursor(classes, 2, -1), 29);
    EXPECT_EQ(step_cursor(classes, 22, +1), 29);
    // With entry 1 free as well, up from it wraps straight to 29.
    classes[0] = "Fighter";
    EXPECT_EQ(step_cursor(classes, 1, -1), 29);
}

}  // namespace
}  // namespace vellamor
