// The script driver as a whole under libFuzzer: any bytes, read as a script, run the real game
// on virtual time and must end in a status (0, 1 or 2), never in a crash, a leak, undefined
// behaviour or a hang.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "session/script_driver.h"

namespace {

// Virtual time a single command may ask for. The driver takes up to eleven days a command; the
// fuzzer skips such lines so that each input runs in milliseconds (a game that keeps ticking
// would otherwise take seconds to wait them out).
constexpr long long kMaxMs = 600'000;

bool tooLong(const std::string& line) {
    std::istringstream in(line);
    std::string cmd, a, b, c;
    in >> cmd >> a >> b >> c;
    const std::string& ms = cmd == "answer" ? c : a;
    if (cmd != "wait" && cmd != "step" && cmd != "answer") return false;
    if (ms.empty()) return false;
    try {
        return std::stoll(ms) > kMaxMs;
    } catch (...) {
        return false;  // not a number: the driver refuses it
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ostream sink(nullptr);
    vandrosk::ScriptDriver driver(sink, sink);
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (tooLong(line)) continue;
        const int status = driver.line(line, number);
        if (status >= 0) {
            if (status > 2) __builtin_trap();
            break;
        }
    }
    return 0;
}
