// Prints the game's writing of many Singles and its reading of many texts, one a line, so the
// WebAssembly build can be compared with the native one byte for byte (the native one is checked
// against the C++ library by the core's tests).
#include <bit>
#include <cinttypes>
#include <cstdio>

#include "tests/ui/number_cases.h"
#include "ui/numbers.h"

int main() {
    for (float f : number_cases::singles(200'000))
        std::printf("%08" PRIx32 " %s\n", std::bit_cast<std::uint32_t>(f), ui::text(f).c_str());
    for (const std::string& s : number_cases::texts()) {
        double v = 0;
        const bool ok = ui::parseNumber(s, v);
        std::printf("read \"%s\" %s %a %a\n", s.c_str(), ok ? "yes" : "no", ok ? v : 0.0,
                    ui::shownNumber(s));
    }
}
