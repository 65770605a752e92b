#include "ui/numbers.h"

#include <charconv>
#include <cmath>

namespace ui {

Integer nearest(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 32767.0) return 32767;
    if (value <= -32768.0) return -32768;
    // Banker's rounding, independent of the floating-point environment.
    double whole = std::floor(value);
    double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    if (whole > 32767.0) return 32767;
    return static_cast<Integer>(whole);
}

std::string text(Integer value) {
    return std::to_string(value);
}

std::string text(Single value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

double shownNumber(const std::string& caption) {
    double v = 0;
    const char* first = caption.data();
    const char* last = first + caption.size();
    while (first != last && *first == ' ')
        ++first;
    if (first != last && *first == '+') ++first;
    if (std::from_chars(first, last, v).ec != std::errc()) return 0;
    return v;
}

}  // namespace ui
