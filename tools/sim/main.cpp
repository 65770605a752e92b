// vandrosk-sim: the game on virtual time, for scripts, tests and measurements.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "session/script_driver.h"
#include "tools/sim/cli.h"
#include "tools/sim/encounter_bench.h"
#include "tools/sim/fight_bench.h"
#include "tools/sim/monkey.h"
#include "tools/sim/odds.h"
#include "tools/sim/play_bot.h"

namespace {

using vandrosk::sim::CommandLine;
using vandrosk::sim::UsageError;

// The modes listed here are the ones main dispatches to.
void usage(std::ostream& out) {
    out << "usage: vandrosk-sim MODE [OPTIONS]   (vandrosk-sim MODE --help tells more)\n"
           "  script [FILE]          run a driver script (standard input without FILE)\n"
           "  odds                   every rolled table of the game drawn and checked\n"
           "  play                   the balance bot: whole games per loadout\n"
           "  monkey                 seeded random input with the game's invariants checked\n"
           "  encounters             encounter checks per second and outcome shares\n"
           "  fights                 whole fights per monster kind and weapon\n";
}

int scriptMode(const std::vector<std::string>& args) {
    // Takes at most one plain argument, the script file; help is answered before anything is
    // opened.
    CommandLine cl(args, {{"--help", false}, {"-h", false}}, 1);
    if (cl.has("--help") || cl.has("-h")) {
        std::cout << "usage: vandrosk-sim script [FILE]\n"
                     "Runs the real game on virtual time, one driver command a line, from FILE or\n"
                     "standard input. Exit status: 0 done, 1 a failed expect, 2 bad input.\n";
        vandrosk::ScriptDriver::help(std::cout);
        return 0;
    }
    vandrosk::ScriptDriver driver(std::cout, std::cerr);
    // Without a file, the script is read from standard input.
    if (cl.positional().empty()) return driver.run(std::cin);
    const std::string& path = cl.positional()[0];
    std::error_code ec;
    // With an error_code, a missing path gives ec rather than throwing, and is reported as a usage
    // error with status 2.
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status))
        throw UsageError("cannot read '" + path + "': no such file");
    if (std::filesystem::is_directory(status))
        throw UsageError("'" + path + "' is a folder, not a script file");
    // Binary mode passes the script's bytes through unchanged to the driver.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw UsageError("cannot read '" + path + "'");
    const int result = driver.run(file);
    // bad() tells a failed read apart from an ordinary end of file once the driver has finished.
    if (file.bad()) throw UsageError("reading '" + path + "' failed");
    return result;
}

// The benchmarks on virtual time take -n, --seed and --json like the other modes.
int countedMode(const std::string& mode, const std::vector<std::string>& args) {
    // A limit of 0 plain arguments means any plain argument is refused.
    CommandLine cl(
        args, {{"--help", false}, {"-h", false}, {"--seed", true}, {"-n", true}, {"--json", false}},
        0);
    const bool encounters = mode == "encounters";
    if (cl.has("--help") || cl.has("-h")) {
        if (encounters)
            std::cout << "usage: vandrosk-sim encounters [-n CHECKS] [--seed N] [--json]\n"
                         "Encounter checks of the real dungeon screen, half on each level, with\n"
                         "checks per second and the share of each outcome beside its chance.\n"
                         "  -n CHECKS  encounter checks in all (default 1000000)\n"
                         "  --seed N   seed of the run (default 1)\n"
                         "  --json     one JSON object instead of text\n";
        else
            std::cout << "usage: vandrosk-sim fights [-n FIGHTS] [--seed N] [--json]\n"
                         "Whole fights of the real fight screen per monster kind and weapon, with\n"
                         "fights per second and the hero's win rates.\n"
                         "  -n FIGHTS  fights per monster kind and weapon (default 100)\n"
                         "  --seed N   seed of the run (default 1)\n"
                         "  --json     one JSON object instead of text\n";
        return 0;
    }
    // The -n limits and defaults differ by mode: checks in all (up to 1,000,000,000, default
    // 1,000,000) for encounters, and fights per kind and weapon (up to 1,000,000, default 100) for
    // fights.
    const long long maxN = encounters ? 1'000'000'000 : 1'000'000;
    const vandrosk::sim::RunOptions o =
        vandrosk::sim::runOptions(cl, encounters ? 1'000'000 : 100, maxN);
    // The cast to long keeps the value, since n is at most 1,000,000,000.
    return encounters ? vandrosk::encounterBench(std::cout, static_cast<long>(o.n), o.seed, o.json)
                      : vandrosk::fightBench(std::cout, static_cast<long>(o.n), o.seed, o.json);
}

}  // namespace

int main(int argc, char** argv) {
    // Without a mode, the usage goes to standard error with status 2.
    if (argc < 2) {
        usage(std::cerr);
        return 2;
    }
    const std::string mode = argv[1];
    // Everything after the mode is handed to the mode's own parser.
    const std::vector<std::string> args(argv + 2, argv + argc);
    // Only UsageError is caught here, giving status 2; any other exception leaves main.
    try {
        if (mode == "--help" || mode == "-h" || mode == "help") {
            usage(std::cout);
            return 0;
        }
        if (mode == "script") return scriptMode(args);
        if (mode == "encounters" || mode == "fights") return countedMode(mode, args);
        if (mode == "odds") return vandrosk::sim::oddsMode(args, std::cout);
        if (mode == "play") return vandrosk::sim::playMode(args, std::cout);
        if (mode == "monkey") return vandrosk::sim::monkeyMode(args, std::cout);
    } catch (const UsageError& e) {
        std::cerr << "vandrosk-sim " << mode << ": " << e.what() << '\n';
        return 2;
    }
    // Reached only when no mode above matched.
    std::cerr << "vandrosk-sim: unknown mode '" << mode << "'\n";
    usage(std::cerr);
    return 2;
}
