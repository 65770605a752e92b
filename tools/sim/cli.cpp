/*
 * Parses a mode's arguments into options and plain arguments, checks numbers and seeds against
 * their ranges, and runs indexed tasks on several threads under an optional progress line. A
 * CommandLine is built once from the argument list and the mode's rules; has, value and values
 * then read the recorded option pairs in the order they were given. runOptions turns the common
 * options into a RunOptions through parseNumber and parseSeed. runSpread hands indices to worker
 * threads from a shared atomic counter while the calling thread feeds the finished count to a
 * Progress, which draws and finally clears one line on standard error under its mutex.
 */
#include "tools/sim/cli.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace vandrosk::sim {

CommandLine::CommandLine(const std::vector<std::string>& args,
                         std::initializer_list<OptionRule> rules, std::size_t maxPositional) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An empty text, a lone "-" and anything like "-5" land here: "-5" has a digit at a[1], so
        // it is kept as a plain argument.
        if (a.size() < 2 || a[0] != '-' || (a[1] >= '0' && a[1] <= '9')) {
            // A plain argument (a negative number is one, and is refused where it is read).
            positional_.push_back(a);
            continue;
        }
        std::string name = a, value;
        bool inlineValue = false;
        // Splits at the first '=' only: "--seed=7" gives name "--seed" and value "7", and
        // "--seed=" gives an empty value that still counts as inline.
        if (const auto eq = a.find('='); eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            inlineValue = true;
        }
        // The loop does not stop at a match, so if a name appears twice among the rules, the last
        // rule is the one used.
        const OptionRule* rule = nullptr;
        for (const OptionRule& s : rules)
            if (name == s.name) rule = &s;
        if (!rule) throw UsageError("unknown option '" + name + "'");
        if (rule->takesValue && !inlineValue) {
            if (i + 1 >= args.size()) throw UsageError("option " + name + " needs a value");
            // Takes the next argument whatever it looks like: "-n -3" makes "-3" the value, which
            // parseNumber then refuses as out of range.
            value = args[++i];
        } else if (!rule->takesValue && inlineValue) {
            throw UsageError("option " + name + " takes no value");
        }
        options_.emplace_back(name, value);
    }
    // The message names the first argument past the limit: with a limit of 1 and "a b", it names
    // "b".
    if (positional_.size() > maxPositional)
        throw UsageError(maxPositional == 0
                             ? "unexpected argument '" + positional_[0] + "'"
                             : "unexpected argument '" + positional_[maxPositional] + "'");
}

bool CommandLine::has(const std::string& name) const {
    for (const auto& o : options_)
        if (o.first == name) return true;
    return false;
}

// Every match overwrites v, so a repeated option reads as its last value; values() keeps them all
// in order.
std::optional<std::string> CommandLine::value(const std::string& name) const {
    std::optional<std::string> v;
    for (const auto& o : options_)
        if (o.first == name) v = o.second;
    return v;
}

std::vector<std::string> CommandLine::values(const std::string& name) const {
    std::vector<std::string> v;
    for (const auto& o : options_)
        if (o.first == name) v.push_back(o.second);
    return v;
}

long long parseNumber(const std::string& text, const std::string& what, long long lo,
                      long long hi) {
    long long v = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars does not accept '+', so one leading '+' is stepped over; a lone "+" leaves
    // nothing to read and is reported as not a whole number.
    if (!text.empty() && text[0] == '+') ++first;
    const auto r = std::from_chars(first, last, v);
    // r.ptr != last refuses trailing text such as "12x". Overflow is let through here so that
    // "99999999999999999999" is reported as out of range rather than as not a number.
    if (text.empty() || r.ptr != last ||
        (r.ec != std::errc() && r.ec != std::errc::result_out_of_range))
        throw UsageError(what + " '" + text + "' is not a whole number");
    if (r.ec == std::errc::result_out_of_range || v < lo || v > hi)
        throw UsageError(what + " '" + text + "' is out of range (" + std::to_string(lo) + " to " +
                         std::to_string(hi) + ")");
    return v;
}

std::uint64_t parseSeed(const std::string& text) {
    std::uint64_t v = 0;
    // from_chars for an unsigned type does not read a '-' sign, so "-1" would otherwise get the
    // vaguer "not a whole number" message.
    if (!text.empty() && text[0] == '-')
        throw UsageError("seed '" + text + "' is negative (seeds are 0 to 18446744073709551615)");
    // No '+' is skipped here, so "+5" is refused as not a whole number.
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || r.ptr != text.data() + text.size() ||
        (r.ec != std::errc() && r.ec != std::errc::result_out_of_range))
        throw UsageError("seed '" + text + "' is not a whole number");
    if (r.ec == std::errc::result_out_of_range)
        throw UsageError("seed '" + text + "' is out of range (0 to 18446744073709551615)");
    return v;
}

RunOptions runOptions(const CommandLine& cl, long long defaultN, long long maxN) {
    RunOptions o;
    if (auto s = cl.value("--seed")) o.seed = parseSeed(*s);
    o.n = defaultN;
    if (auto n = cl.value("-n")) o.n = parseNumber(*n, "-n", 1, maxN);
    // hardware_concurrency may return 0 when the count is unknown; one job is used then.
    const unsigned cores = std::thread::hardware_concurrency();
    o.jobs = cores > 0 ? static_cast<int>(cores) : 1;
    if (auto j = cl.value("-j")) o.jobs = static_cast<int>(parseNumber(*j, "-j", 1, 256));
    o.json = cl.has("--json");
    return o;
}

// ---- Progress --------------------------------------------------------------------------------

Progress::Progress(std::string what, long long total)
    : what_(std::move(what)),
      total_(total),
      start_(std::chrono::steady_clock::now()),
      last_(start_) {}

// Clears any shown line even when the owner never called finish, for example while an exception
// unwinds.
Progress::~Progress() {
    finish();
}

void Progress::update(long long done) {
    // A thread that finds the mutex busy drops this update instead of waiting, so callers never
    // block on each other.
    std::unique_lock<std::mutex> lock(mutex_, std::try_to_lock);
    if (!lock || finished_) return;
    const auto now = std::chrono::steady_clock::now();
    // Nothing is drawn during the first second, or at all when standard error is not a terminal.
    if (now - start_ < std::chrono::seconds(1) || !isatty(2)) return;
    // After the first drawing, redraws come at most every 200 ms.
    if (shown_ && now - last_ < std::chrono::milliseconds(200)) return;
    last_ = now;
    shown_ = true;
    const double s = std::chrono::duration<double>(now - start_).count();
    // The leading "\r" overwrites the previous line in place, and the trailing spaces cover what
    // is left of a longer earlier line. A total of 0 shows as 100 %.
    std::fprintf(stderr, "\r%s: %lld of %lld (%.0f %%), %.1f s  ", what_.c_str(), done, total_,
                 total_ > 0 ? 100.0 * done / total_ : 100.0, s);
    std::fflush(stderr);
}

void Progress::finish() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (finished_) return;
    finished_ = true;
    if (shown_) {
        // Blanks what_.size() + 48 columns, taken as the widest the drawn line gets, and then
        // returns to the start of the line.
        std::fprintf(stderr, "\r%*s\r", static_cast<int>(what_.size()) + 48, "");
        std::fflush(stderr);
    }
}

// ---- Runs spread over the cores ----------------------------------------------------------------

std::vector<double> runSpread(long long count, int jobs, Progress* progress,
                              const std::function<void(long long)>& task) {
    if (jobs < 1) jobs = 1;
    // Keeps the thread count between 1 and count: count 3 with jobs 8 gives 3 threads, and count 0
    // gives one thread that finds no work.
    if (jobs > count) jobs = static_cast<int>(count > 0 ? count : 1);
    std::atomic<long long> next{0}, done{0};
    std::vector<double> busy(static_cast<std::size_t>(jobs), 0.0);
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t) {
        threads.emplace_back([&, t] {
            const auto start = std::chrono::steady_clock::now();
            // Each next++ is an atomic fetch-add, so every index from 0 to count - 1 goes to
            // exactly one thread.
            for (long long i = next++; i < count; i = next++) {
                task(i);
                ++done;
            }
            // Each thread writes only its own slot, and the slots are read only after the joins
            // below.
            busy[static_cast<std::size_t>(t)] =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        });
    }
    // Polls every 5 ms; done counts finished tasks, not claimed ones.
    while (done.load() < count) {
        if (progress) progress->update(done.load());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (std::thread& t : threads)
        t.join();
    if (progress) progress->finish();
    return busy;
}

std::string jsonText(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace vandrosk::sim
