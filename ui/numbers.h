// The game's number types: 16-bit Integers that saturate instead of wrapping, and Singles.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

using Integer = std::int16_t;
using Single = float;

// Rounds to the nearest integer, a tie going to the even neighbour (2.5 -> 2, 3.5 -> 4), and
// saturates at -32768 and 32767. Every store into an Integer goes through here. NaN gives 0.
Integer nearest(double value);

// Rounds a real value to single precision.
inline Single single(double value) {
    return static_cast<Single>(value);
}

// Decimal text of an Integer: minus sign when negative, no leading zeros or blanks.
std::string text(Integer value);

// The shortest decimal that reads back to the same float (4822.5, 0.7, 1e+10).
std::string text(Single value);

// The number a caption shows, read back the way the game reads a label: its leading decimal
// number after any blanks, 0 when it shows none ("12" -> 12, "-1" -> -1, "$5" -> 0).
double shownNumber(const std::string& caption);

// Reads the whole of `text` as a number (an optional minus, digits with an optional point, an
// optional exponent: "12", "-0.5", "1e3"), whatever the locale. False when it is not one number
// or lies out of a double's range; `value` is then unchanged.
bool parseNumber(const std::string& text, double& value);

}  // namespace ui
