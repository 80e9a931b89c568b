#pragma once
// The two editions share every rule; where they store or show a text
// differently (the text edition blank-fills race, class and alignment names)
// the difference is this parameter.

namespace vellamor {

enum class Edition { graphics, text };

}  // namespace vellamor
