// What the kernel tells a benchmark about its own process: a line of /proc/self/status and the
// processor time used so far. The window benchmarks read their memory and wake-ups through it.
#pragma once

#include <ctime>
#include <fstream>
#include <string>

namespace bench {

// A line of /proc/self/status, as a number (kB for memory lines such as "VmHWM:"); -1 when the
// line is missing.
inline long procStatus(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string name;
    long value = 0;
    while (in >> name) {
        if (name == key) {
            in >> value;
            return value;
        }
        in.ignore(4096, '\n');
    }
    return -1;
}

// The processor time this process has used, in seconds.
inline double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace bench
