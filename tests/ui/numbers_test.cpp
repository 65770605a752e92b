/*
 * Checks two number helpers: ui::nearest rounds halves to even and clamps to -32768..32767, with
 * NaN giving 0, and ui::text writes Singles in their shortest form and Integers as plain digits.
 */
#include "ui/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Clamping comes after rounding: 32767.5 rounds to the even 32768, then clamps to 32767, while
// -32768.5 rounds to the even -32768 and stays.
TEST(Nearest, RoundsHalfToEvenAndSaturates) {
    struct Case {
        double in;
        int out;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {4822.5, 4822},
        {-2.5, -2},
        {-3.5, -4},
        {0.4999, 0},
        {0.5, 0},
        {1.5, 2},
        {2.5000001, 3},
        {-0.5, 0},
        {6190, 6190},
        {8877.27, 8877},
        {6368.28, 6368},
        {32767.4, 32767},
        {32767.5, 32767},
        {32768, 32767},
        {1e9, 32767},
        {-32768.5, -32768},
        {-1e9, -32768},
        {std::numeric_limits<double>::infinity(), 32767},
        {-std::numeric_limits<double>::infinity(), -32768},
        {std::nan(""), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::nearest(c.in), c.out) << "nearest(" << c.in << ")";
}

TEST(Text, PrintsSinglesShortestAndIntegersPlainly) {
    EXPECT_EQ(ui::text(ui::Single(4822.5f)), "4822.5");
    // 9765 - 9765 / 11.0 is 8877.2727... as a double; narrowed to a Single, it prints as 8877.272.
    EXPECT_EQ(ui::text(ui::single(9765 - 9765 / 11.0)), "8877.272");
    EXPECT_EQ(ui::text(ui::single(0.7)), "0.7");
    EXPECT_EQ(ui::text(ui::Single(-140)), "-140");
    EXPECT_EQ(ui::text(ui::Integer(-32768)), "-32768");
    EXPECT_EQ(ui::text(ui::Integer(1250)), "1250");
}

}  // namespace
