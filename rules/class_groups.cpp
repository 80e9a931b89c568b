#include "rules/class_groups.h"

namespace vellamor {

// Every class with Mage, Illusionist or a specialist among its components.
bool is_wizard_class(int class_code) {
    return class_code == 4 || class_code == 5 || class_code == 7 || class_code == 8 ||
           (class_code >= 11 && class_code <= 21) || class_code == 23 || class_code == 26;
}

// Every class with Cleric or Druid among its components.
bool is_priest_class(int class_code) {
    return class_code == 3 || class_code == 6 || class_code == 8 ||
           (class_code >= 22 && class_code <= 27);
}

}  // namespace vellamor
