#include "ui/numbers.h"

#include <locale.h>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ui {

namespace {

// Runs `f` with the "C" locale for this thread, so a player's locale (a decimal comma) never
// changes how numbers are written or read. The C library's printf and strtod are exact (correctly
// rounded) on every platform the game builds for, including WebAssembly, whose C++ library has no
// floating-point to_chars/from_chars.
template <class F>
auto inCLocale(F f) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const locale_t old = c ? uselocale(c) : locale_t(0);
    auto result = f();
    if (c) uselocale(old);
    return result;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool startsWithNoCase(const char* first, const char* last, const char* word) {
    for (; *word; ++word, ++first)
        if (first == last || (*first | 0x20) != *word) return false;
    return true;
}

// The decimal digits of `value` rounded to `precision` significant digits, and the power of ten
// of the first one: 4822.5 at 5 digits gives "48225" and 3.
void roundedDigits(double value, int precision, std::string& digits, int& exponent) {
    char buffer[64];
    inCLocale([&] { return std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value); });
    digits.clear();
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p)) digits += *p;
    exponent = std::atoi(p + 1);
}

float readsBackAs(const std::string& digits, int exponent) {
    const std::string s =
        digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent);
    return inCLocale([&] { return std::strtof(s.c_str(), nullptr); });
}

// The other `digits`-long decimal next to the value: one unit in the last place up or down.
bool stepDigits(std::string& digits, int& exponent, bool up) {
    const std::size_t n = digits.size();
    if (up) {
        std::size_t i = n;
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) {
            digits = "1" + std::string(n - 1, '0');
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    } else {
        std::size_t i = n;
        while (i > 0 && digits[i - 1] == '0')
            digits[--i] = '9';
        if (i == 0) return false;
        --digits[i - 1];
        if (digits[0] == '0') {
            if (n == 1) return false;
            digits = std::string(n, '9');
            --exponent;
        }
    }
    return true;
}

}  // namespace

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
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const std::string sign = std::signbit(value) ? "-" : "";
    const float magnitude = std::fabs(value);
    if (magnitude == 0) return sign + "0";

    // The fewest significant digits that read back to the same float; of those, the nearest to
    // the value (printf rounds to nearest, ties to even). Where the nearest misses, the
    // neighbour on the other side may still hit: the gap below a power of two is half the gap
    // above it.
    std::string digits;
    int exponent = 0;
    for (int precision = 1; precision <= 9; ++precision) {
        roundedDigits(magnitude, precision, digits, exponent);
        if (readsBackAs(digits, exponent) == magnitude) break;
        std::string other = digits;
        int otherExponent = exponent;
        const double shown =
            std::strtod((digits + "e" + std::to_string(exponent - precision + 1)).c_str(), nullptr);
        if (stepDigits(other, otherExponent, shown < magnitude) && other.size() == digits.size() &&
            readsBackAs(other, otherExponent) == magnitude) {
            digits = other;
            exponent = otherExponent;
            break;
        }
    }
    const int count = static_cast<int>(digits.size());

    // Plain or exponent form, whichever is shorter, plain on a tie. The plain form of a whole
    // number shows its exact digits (123456792, not 123456790), as printf's %f would.
    std::string scientific = digits.substr(0, 1);
    if (count > 1) scientific += "." + digits.substr(1);
    scientific += exponent < 0 ? "e-" : "e+";
    const int e = std::abs(exponent);
    if (e < 10) scientific += '0';
    scientific += std::to_string(e);

    std::size_t plainLength = 0;
    if (exponent >= count - 1)
        plainLength = exponent + 1;
    else if (exponent >= 0)
        plainLength = count + 1;
    else
        plainLength = count + 1 - exponent;
    if (scientific.size() < plainLength) return sign + scientific;

    std::string plain;
    if (exponent >= count - 1) {
        char buffer[64];
        inCLocale([&] { return std::snprintf(buffer, sizeof buffer, "%.0f", double(magnitude)); });
        plain = buffer;
    } else if (exponent >= 0) {
        plain = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    } else {
        plain = "0." + std::string(-exponent - 1, '0') + digits;
    }
    return sign + plain;
}

// Reads a number as the game reads one: an optional minus, digits with an optional point, an
// optional exponent; or inf, infinity, nan. Returns where it stopped, nullptr when it read none.
static const char* readNumber(const char* first, const char* last, double& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    if (startsWithNoCase(p, last, "inf")) {
        p += startsWithNoCase(p, last, "infinity") ? 8 : 3;
        value = negative ? -HUGE_VAL : HUGE_VAL;
        return p;
    }
    if (startsWithNoCase(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last &&
                   (isDigit(*q) || *q == '_' || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z')))
                ++q;
            if (q != last && *q == ')') p = q + 1;
        }
        value = negative ? -std::nan("") : std::nan("");
        return p;
    }
    const char* digitsStart = p;
    bool anyDigit = false, nonZero = false;
    for (; p != last && isDigit(*p); ++p)
        anyDigit = true, nonZero |= *p != '0';
    if (p != last && *p == '.') {
        ++p;
        for (; p != last && isDigit(*p); ++p)
            anyDigit = true, nonZero |= *p != '0';
    }
    if (!anyDigit) return nullptr;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && isDigit(*q)) {
            while (q != last && isDigit(*q))
                ++q;
            p = q;
        }
    }
    const std::string number(digitsStart, p);
    double v = inCLocale([&] { return std::strtod(number.c_str(), nullptr); });
    // Too large for a double, or so small that it reads as zero: no number, as the game's
    // reading of a value out of range.
    if (std::isinf(v) || (v == 0 && nonZero)) return nullptr;
    value = negative ? -v : v;
    return p;
}

double shownNumber(const std::string& caption) {
    double v = 0;
    const char* first = caption.data();
    const char* last = first + caption.size();
    while (first != last && *first == ' ')
        ++first;
    if (first != last && *first == '+') ++first;
    if (!readNumber(first, last, v)) return 0;
    return v;
}

bool parseNumber(const std::string& text, double& value) {
    double v = 0;
    const char* last = text.data() + text.size();
    if (readNumber(text.data(), last, v) != last) return false;
    value = v;
    return true;
}

}  // namespace ui
