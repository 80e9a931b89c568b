#pragma once
// The keys of one whole run of either edition, from the title to a saved
// character and the exit screen: the path a user takes most often.

#include "platform/headless/scripted_input.h"
#include "platform/keyboard.h"

namespace vellamor::bench {

// What the run does with the finished character: saves it (NAME.DAT,
// NAME.CHR and NAME.PDF), or abandons it, which leaves only the screens'
// own work to measure.
enum class RunEnd { save, abandon };

// Queues the run's keys, all at once (type-ahead), and returns how many
// keys a user presses for it. The graphics edition's exit screen waits
// for one key more; the text edition's ends by itself.
inline int queue_creation_run(ScriptedInput& input, bool graphics, RunEnd end = RunEnd::save) {
    input.key(' ');              // title
    input.extended(scan::down);  // main menu: "Create a Character"
    input.key(key::enter);
    input.key('5');                     // method 5
    input.key(key::enter);              // race
    input.key(key::enter);              // class
    input.key(key::enter);              // alignment
    input.key(key::enter);              // sex
    input.type("Tom").key(key::enter);  // name
    input.key(' ');                     // to the character menu
    input.key('p');                     // print
    int keys = 21;
    if (end == RunEnd::save) {
        input.key('s').type("HERO").key(key::enter);  // save, back to the main menu
    } else {
        input.key('a').key('y');  // abandon, back to the main menu
        keys -= 4;
    }
    input.key(key::escape);  // exit screen
    if (graphics) {
        input.key(' ');
        ++keys;
    }
    return keys;
}

}  // namespace vellamor::bench
