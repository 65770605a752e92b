// The game's own float writing and reading give exactly what the C++ library's to_chars and
// from_chars give, whatever the locale: the game prints a Single as the shortest decimal that
// reads back to the same float, in the shorter of the plain and exponent forms.
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "tests/ui/number_cases.h"
#include "ui/numbers.h"

namespace {

std::string libraryText(float f) {
    char buffer[64];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, f);
    return std::string(buffer, r.ptr);
}

void expectSinglesAsLibrary() {
    int wrong = 0;
    for (float f : number_cases::singles(300'000)) {
        const std::string want = libraryText(f);
        const std::string got = ui::text(f);
        if (got != want && ++wrong <= 20)
            ADD_FAILURE() << "text(" << want << ") gave " << got << " (bits "
                          << number_cases::bitsAs<std::uint32_t>(f) << ")";
    }
    EXPECT_EQ(wrong, 0);
}

void expectReadingAsLibrary() {
    for (const std::string& s : number_cases::texts()) {
        double want = -7, got = -7;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), want);
        const bool whole = r.ec == std::errc() && r.ptr == s.data() + s.size();
        EXPECT_EQ(ui::parseNumber(s, got), whole) << '"' << s << '"';
        if (whole && !std::isnan(want)) {
            EXPECT_EQ(got, want) << '"' << s << '"';
        }
        if (!whole) {
            EXPECT_EQ(got, -7) << '"' << s << "\" changed the value";
        }

        // A caption reads its leading number after blanks and a plus sign, 0 when none.
        const std::string caption = "  +" + s;
        const char* first = caption.data() + 3;
        double lead = 0;
        if (std::from_chars(first, caption.data() + caption.size(), lead).ec != std::errc())
            lead = 0;
        const double shown = ui::shownNumber(caption);
        if (!std::isnan(lead)) {
            EXPECT_EQ(shown, lead) << '"' << caption << '"';
        } else {
            EXPECT_TRUE(std::isnan(shown)) << '"' << caption << '"';
        }
    }
}

TEST(NumberText, SinglesPrintAsTheLibraryPrintsThem) {
    expectSinglesAsLibrary();
}

TEST(NumberText, NumbersReadAsTheLibraryReadsThem) {
    expectReadingAsLibrary();
}

// A player's locale with a decimal comma changes neither writing nor reading (where such a
// locale is installed; the C library's own functions would write "4822,5" there).
TEST(NumberText, ALocaleWithADecimalCommaChangesNothing) {
    const char* names[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8", "ru_RU.UTF-8"};
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char* found = nullptr;
    for (const char* n : names)
        if (std::setlocale(LC_ALL, n)) {
            found = n;
            break;
        }
    if (!found) {
        // CTest's numbers.decimal_comma_locale compiles one for this test and asks for it.
        if (std::getenv("VANDROSK_NEEDS_COMMA_LOCALE")) FAIL() << "no locale with a decimal comma";
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    EXPECT_EQ(ui::text(4822.5f), "4822.5");
    double v = 0;
    EXPECT_TRUE(ui::parseNumber("0.25", v));
    EXPECT_EQ(v, 0.25);
    EXPECT_EQ(ui::shownNumber("12.5 kingas"), 12.5);
    std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
