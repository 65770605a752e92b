// vandrosk-sim: the game on virtual time, for scripts, tests and measurements.
#include <cstring>
#include <fstream>
#include <iostream>

#include "tools/sim/script_driver.h"

namespace {

int usage() {
    std::cerr << "usage: vandrosk-sim script [FILE]\n";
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
    return usage();
}
