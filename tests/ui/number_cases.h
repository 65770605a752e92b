// The numbers the game's text conversions are checked on: every Single the game's screens can
// show (places and sizes in twips, fractions of them, the outfitting screen's quotients), the
// edges of float (powers of two, subnormals, the largest), random bit patterns from a fixed seed,
// and texts to read as numbers. Shared by the native test, which compares with the C++ library's
// own conversions, and by the number table, which is compared between the native and the
// WebAssembly build.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace number_cases {

// The value with these bits (std::bit_cast is missing from WebAssembly's C++ library).
template <class To, class From>
To bitsAs(From from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

// `perTwip` places per twip over the desktop (8: every eighth of a twip).
inline std::vector<float> singles(std::size_t randomCount, int perTwip = 8) {
    std::vector<float> out;
    // Twips on any desktop and their fractions (a picture can sit at 4822.5).
    for (int n = -40000 * perTwip; n <= 40000 * perTwip; n += 1)
        out.push_back(static_cast<float>(static_cast<double>(n) / perTwip));
    // Quotients such as 9765 - 9765 / 11 and percentages.
    for (int a = 0; a <= 20000; a += 7)
        for (int d = 1; d <= 40; ++d) {
            out.push_back(static_cast<float>(static_cast<double>(a) / d));
            out.push_back(static_cast<float>(a - static_cast<double>(a) / d));
        }
    for (int n = 0; n <= 100000; ++n)
        out.push_back(static_cast<float>(n / 1000.0));
    // Powers of two and ten with their neighbours, subnormals, the largest float.
    for (int e = -149; e <= 127; ++e) {
        const float p = std::ldexp(1.0f, e);
        out.push_back(p);
        out.push_back(std::nextafter(p, 0.0f));
        out.push_back(std::nextafter(p, 1e38f * 10));
    }
    for (int e = -45; e <= 38; ++e) {
        const float p = static_cast<float>(std::pow(10.0, e));
        out.push_back(p);
        out.push_back(std::nextafter(p, 0.0f));
        out.push_back(std::nextafter(p, 1e38f * 10));
    }
    out.push_back(std::numeric_limits<float>::max());
    out.push_back(std::numeric_limits<float>::denorm_min());
    out.push_back(-0.0f);
    out.push_back(0.0f);
    // Random bit patterns, every exponent alike (NaNs and infinities skipped).
    std::mt19937 bits(20261213);
    while (randomCount > 0) {
        const float f = bitsAs<float>(static_cast<std::uint32_t>(bits()));
        if (!std::isfinite(f)) continue;
        out.push_back(f);
        --randomCount;
    }
    return out;
}

// Texts to read: well-formed numbers, what stops a reading early, and what is no number.
inline std::vector<std::string> texts() {
    std::vector<std::string> out = {"0",
                                    "12",
                                    "-1",
                                    "4822.5",
                                    "0.7",
                                    "1e3",
                                    "1E-3",
                                    "1.",
                                    ".5",
                                    "-.5",
                                    "1e",
                                    "1e+",
                                    "1.5e-3x",
                                    "+1",
                                    "-",
                                    "-.",
                                    ".",
                                    "",
                                    " 1",
                                    "$5",
                                    "0x10",
                                    "12abc",
                                    "1,5",
                                    "1e400",
                                    "-1e400",
                                    "1e-400",
                                    "4e-320",
                                    "1e-5000",
                                    "inf",
                                    "-INFINITY",
                                    "Infin",
                                    "nan",
                                    "NaN(abc",
                                    "nan(12)",
                                    "007",
                                    "0.99999999999999999",
                                    "0.30000000000000004",
                                    "123456789012345678901234567890",
                                    "2.4703282292062327e-324",
                                    "4.9406564584124654e-324",
                                    "1.7976931348623157e308",
                                    "1.7976931348623159e308",
                                    "32767.5",
                                    "-32768.5",
                                    "1e-5",
                                    "0.000001"};
    std::mt19937_64 bits(1312);
    for (int i = 0; i < 20000; ++i) {
        const double d = bitsAs<double>(static_cast<std::uint64_t>(bits()));
        if (!std::isfinite(d)) continue;
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.*g", 1 + i % 18, d);
        out.push_back(buffer);
    }
    return out;
}

}  // namespace number_cases
