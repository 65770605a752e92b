// Prints the game's writing of many Singles and its reading of many texts, one a line, so the
// WebAssembly build can be compared with the native one byte for byte (the native one is checked
// against the C++ library by the core's tests).
#include <cinttypes>
#include <cstdio>

#include "tests/ui/number_cases.h"
#include "ui/numbers.h"

int main() {
    for (float f : number_cases::singles(100'000, 2))
        std::printf("%08" PRIx32 " %s\n", number_cases::bitsAs<std::uint32_t>(f),
                    ui::text(f).c_str());
    for (const std::string& s : number_cases::texts()) {
        double v = 0;
        const bool ok = ui::parseNumber(s, v);
        // Bits, not %a: C libraries write subnormals differently in %a.
        std::printf("read \"%s\" %s %016" PRIx64 " %016" PRIx64 "\n", s.c_str(), ok ? "yes" : "no",
                    number_cases::bitsAs<std::uint64_t>(ok ? v : 0.0),
                    number_cases::bitsAs<std::uint64_t>(ui::shownNumber(s)));
    }
}
