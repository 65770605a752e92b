// The command line of vandrosk-sim's modes: options, numbers checked against their ranges, the
// progress line of long runs, and runs spread over the processor's cores.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vandrosk::sim {

// Bad input on the command line: the mode exits with status 2 and this message.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct OptionRule {
    const char* name;  // "--seed", "-n", "--json"
    bool takesValue;
};

// The options and plain arguments after the mode's name. `--name VALUE` and `--name=VALUE`
// both work; an option may be given more than once (the last counts, or all for values()).
class CommandLine {
  public:
    CommandLine(const std::vector<std::string>& args, std::initializer_list<OptionRule> rules,
                std::size_t maxPositional);

    bool has(const std::string& name) const;
    std::optional<std::string> value(const std::string& name) const;
    std::vector<std::string> values(const std::string& name) const;
    const std::vector<std::string>& positional() const { return positional_; }

  private:
    std::vector<std::pair<std::string, std::string>> options_;
    std::vector<std::string> positional_;
};

// A whole decimal number from `lo` to `hi`; anything else (a sign where none may be, letters,
// a number past the range) is a UsageError that names `what`.
long long parseNumber(const std::string& text, const std::string& what, long long lo, long long hi);
// A seed: a whole number from 0 to 18446744073709551615, without a sign.
std::uint64_t parseSeed(const std::string& text);

// The common options of the measuring modes.
struct RunOptions {
    std::uint64_t seed = 1;
    long long n = 0;
    int jobs = 1;
    bool json = false;
};
// Reads --seed, -n (from 1 to `maxN`, `defaultN` when absent), -j (1 to 256, the number of
// cores when absent) and --json.
RunOptions runOptions(const CommandLine& cl, long long defaultN, long long maxN);

// The line on standard error that shows how far a run has come; it appears only once a run has
// taken more than a second, and is cleared at the end.
class Progress {
  public:
    Progress(std::string what, long long total);
    ~Progress();
    // Safe to call from any thread.
    void update(long long done);
    void finish();

  private:
    std::mutex mutex_;
    std::string what_;
    long long total_;
    std::chrono::steady_clock::time_point start_, last_;
    bool shown_ = false;
    bool finished_ = false;
};

// Runs `task(i)` for i from 0 to count - 1 on `jobs` threads, each taking the next index as it
// is free, while the calling thread keeps `progress` up to date. Each task must use only state
// of its own (its own runtime, game and generator). Returns the wall seconds each thread spent
// busy, so that rates can be given per core.
std::vector<double> runSpread(long long count, int jobs, Progress* progress,
                              const std::function<void(long long)>& task);

// A text as a JSON string, quotes included.
std::string jsonText(const std::string& s);

}  // namespace vandrosk::sim
