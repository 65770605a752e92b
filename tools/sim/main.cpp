// vandrosk-sim: the game on virtual time, for scripts, tests and measurements.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

#include "tools/sim/encounter_bench.h"
#include "tools/sim/fight_bench.h"
#include "tools/sim/script_driver.h"

namespace {

int usage() {
    std::cerr << "usage: vandrosk-sim script [FILE]\n"
                 "       vandrosk-sim encounters [N] [SEED]\n"
                 "       vandrosk-sim fights [N] [SEED]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    if (std::strcmp(argv[1], "script") == 0 && argc <= 3) {
        vandrosk::ScriptDriver driver(std::cout, std::cerr);
        if (argc == 3) {
            std::ifstream file(argv[2], std::ios::binary);
            if (!file) {
                std::cerr << "cannot read " << argv[2] << '\n';
                return 2;
            }
            return driver.run(file);
        }
        return driver.run(std::cin);
    }
    if (std::strcmp(argv[1], "encounters") == 0 && argc <= 4) {
        char* end = nullptr;
        const long checks = argc >= 3 ? std::strtol(argv[2], &end, 10) : 1'000'000;
        if (argc >= 3 && (*end != '\0' || checks < 1)) return usage();
        const unsigned long long seed = argc >= 4 ? std::strtoull(argv[3], &end, 10) : 1;
        if (argc >= 4 && *end != '\0') return usage();
        return vandrosk::encounterBench(std::cout, checks, seed);
    }
    if (std::strcmp(argv[1], "fights") == 0 && argc <= 4) {
        char* end = nullptr;
        const long fights = argc >= 3 ? std::strtol(argv[2], &end, 10) : 100;
        if (argc >= 3 && (*end != '\0' || fights < 1 || fights > 1'000'000)) return usage();
        const unsigned long long seed = argc >= 4 ? std::strtoull(argv[3], &end, 10) : 1;
        if (argc >= 4 && *end != '\0') return usage();
        return vandrosk::fightBench(std::cout, fights, seed);
    }
    return usage();
}
