#include "rules/version.h"
