#include "rules/class_groups.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "rules/classes.h"

namespace vellamor {
namespace {

bool has_component(int class_code, std::initializer_list<const char*> names) {
    std::istringstream parts(class_name(class_code, Edition::graphics));
    for (std::string part; std::getline(parts, part, '/');)
        for (const char* name : names)
            if (part == name) return true;
    return false;
}

// The groups follow from the components named in the class list, so a code
// shifted by one in either list shows here.
TEST(ClassGroups, FollowTheComponentsOfEveryClass) {
    for (int code = 1; code <= class_count; ++code) {
        SCOPED_TRACE(class_name(code, Edition::graphics));
        EXPECT_EQ(is_wizard_class(code),
                  has_component(code, {"Mage", "Abjurer", "Conjurer", "Diviner", "Enchanter",
                                       "Illusionist", "Invoker", "Necromancer", "Transmuter"}));
        EXPECT_EQ(is_priest_class(code), has_component(code, {"Cleric", "Druid"}));
    }
}

TEST(ClassGroups, CodesOutsideTheListBelongToNoGroup) {
    for (int code : {0, -1, 30}) {
        EXPECT_FALSE(is_wizard_class(code)) << code;
        EXPECT_FALSE(is_priest_class(code)) << code;
    }
}

}  // namespace
}  // namespace vellamor
