/*
 * Checks a scripted keyboard against its virtual clock, which a delay moves forward and a read
 * advances to the next key's time, so no test waits in real time.
 */
#include "platform/headless/scripted_input.h"

#include <gtest/gtest.h>

namespace vellamor {
namespace {

TEST(ScriptedInput, KeysArriveAtTheirVirtualTimes) {
    ScriptedInput in;
    in.at(1000).key('a').extended(72);
    EXPECT_FALSE(in.key_pressed());
    in.delay_ms(999);
    EXPECT_FALSE(in.key_pressed());
    in.delay_ms(1);
    EXPECT_TRUE(in.key_pressed());
    EXPECT_EQ(in.read_key(), 'a');
    // An extended key takes two reads: a 0, then its code.
    EXPECT_EQ(in.read_key(), 0);
    EXPECT_EQ(in.read_key(), 72);
    EXPECT_EQ(in.now_ms(), 1000);
}

TEST(ScriptedInput, AReadWaitsForTheNextKeyAndAnEmptyScriptEnds) {
    ScriptedInput in;
    in.at(5000).key(13);
    EXPECT_EQ(in.read_key(), 13);
    EXPECT_EQ(in.now_ms(), 5000);
    EXPECT_THROW(in.read_key(), ScriptExhausted);
    EXPECT_THROW(in.delay_ms(in.idle_limit_ms + 1), ScriptExhausted);
}

TEST(ScriptedInput, TimeOfDayFollowsTheVirtualClock) {
    ScriptedInput in;
    const TimeOfDay start = in.time_of_day();
    in.delay_ms(1230);
    const TimeOfDay later = in.time_of_day();
    EXPECT_EQ(start.hours, 12);
    EXPECT_EQ(later.seconds, 1);
    // 1230 ms is 1 whole second and 230 ms, hence 23 hundredths.
    EXPECT_EQ(later.hundredths, 23);
}

}  // namespace
}  // namespace vellamor
