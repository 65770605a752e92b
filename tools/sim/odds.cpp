/*
 * Runs the odds check. It builds the tasks for n draws each and plays every task on its own seed
 * across threads, into that task's Counts. It then merges the counts into the tables from
 * tableSpecs by table name, runs the chi-square test on each, and prints text or JSON. The exit
 * status is 1 when any table has p below 0.001 or no draws.
 */
#include "tools/sim/odds.h"

#include <chrono>
#include <cstdio>
#include <ostream>

#include "tools/sim/cli.h"
#include "tools/sim/odds_tables.h"
#include "tools/sim/odds_tasks.h"
#include "tools/sim/play_bot.h"

namespace vandrosk::sim {

namespace {

void usage(std::ostream& out) {
    out << "usage: vandrosk-sim odds [-n DRAWS] [--seed N] [-j THREADS] [--json]\n"
           "Draws every rolled table of the game through the real handlers, on games played by\n"
           "clicks and keys with a seeded generator: the encounter numbers of both levels, the\n"
           "finds, each monster's starting hit points, the hero's and the monsters' hit chances\n"
           "per threshold, the damage of each side, the kinga potion's rolls, the herb's gain,\n"
           "the bosses' moves and the rewards. Prints each table beside the chances the game's\n"
           "tables give, with a chi-square p-value; the exit status is 1 when a table is off\n"
           "(p < 0.001).\n"
           "  -n DRAWS    draws per task (default 2000)\n"
           "  --seed N    seed of the run (default 1)\n"
           "  -j THREADS  threads (default: the number of cores)\n"
           "  --json      one JSON object instead of text\n";
}

}  // namespace

int oddsMode(const std::vector<std::string>& args, std::ostream& out) {
    CommandLine cl(args,
                   {{"--help", false},
                    {"-h", false},
                    {"--seed", true},
                    {"-n", true},
                    {"-j", true},
                    {"--json", false}},
                   0);
    if (cl.has("--help") || cl.has("-h")) {
        usage(out);
        return 0;
    }
    // 2000 draws per task is the default for -n, as the usage text says.
    const RunOptions o = runOptions(cl, 2000, 1'000'000);
    const std::vector<odds::Task> all = odds::tasks(o.n);
    std::vector<odds::Counts> counts(all.size());
    Progress progress("odds", static_cast<long long>(all.size()));
    const auto t0 = std::chrono::steady_clock::now();
    // Each task writes only its own slot of counts, so threads share no map. Seeds come from
    // stream 2, indexed by task.
    runSpread(static_cast<long long>(all.size()), o.jobs, &progress, [&](long long i) {
        odds::play(all[static_cast<std::size_t>(i)], i,
                   gameSeed(o.seed, 2, static_cast<std::uint64_t>(i)),
                   counts[static_cast<std::size_t>(i)]);
    });
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    std::vector<odds::Table> tables = odds::tableSpecs();
    long long draws = 0;
    for (odds::Table& t : tables) {
        // A table named with " (each number)" reads the same counts as the table without the
        // suffix. For example, "encounter level 1 (each number)" looks up "encounter level 1".
        std::string source = t.name;
        const std::string suffix = " (each number)";
        if (source.size() > suffix.size() && source.ends_with(suffix))
            source.resize(source.size() - suffix.size());
        for (const odds::Counts& c : counts)
            if (auto it = c.find(source); it != c.end()) odds::add(t, it->second);
        odds::test(t);
        // Only tables without the suffix add to draws, so the shared encounter counts are not
        // counted twice.
        if (!t.name.ends_with(suffix)) draws += t.draws;
    }
    bool off = false;
    for (const odds::Table& t : tables)
        off = off || t.p < 0.001 || t.draws == 0;

    char line[256];
    // The JSON branch returns here, with the same exit status as the text branch.
    if (o.json) {
        std::snprintf(line, sizeof line,
                      "{\"mode\":\"odds\",\"seed\":%llu,\"draws_per_task\":%lld,\"threads\":%d,"
                      "\"seconds\":%.3f,\"draws\":%lld,\"draws_per_second\":%.0f,\"off\":%s,"
                      "\"tables\":[",
                      static_cast<unsigned long long>(o.seed), o.n, o.jobs, wall, draws,
                      wall > 0 ? draws / wall : 0.0, off ? "true" : "false");
        out << line;
        for (std::size_t i = 0; i < tables.size(); ++i) {
            const odds::Table& t = tables[i];
            std::snprintf(line, sizeof line,
                          "%s{\"table\":%s,\"draws\":%lld,\"chi2\":%.4f,\"df\":%d,"
                          "\"p\":%.6g,\"bins\":[",
                          i ? "," : "", jsonText(t.name).c_str(), t.draws, t.chi2, t.df, t.p);
            out << line;
            bool first = true;
            for (const odds::Group& g : t.groups)
                for (const odds::Bin& b : g.bins) {
                    std::snprintf(
                        line, sizeof line,
                        "%s{\"group\":%s,\"bin\":%s,\"count\":%lld,\"expected_share\":%.6g}",
                        first ? "" : ",", jsonText(g.label).c_str(), jsonText(b.label).c_str(),
                        b.count, b.share);
                    out << line;
                    first = false;
                }
            out << "]}";
        }
        out << "]}\n";
        return off ? 1 : 0;
    }
    std::snprintf(line, sizeof line,
                  "odds: %lld draws per task, seed %llu, %d thread%s: %lld draws in %.2f s (%.0f "
                  "per second)\n",
                  o.n, static_cast<unsigned long long>(o.seed), o.jobs, o.jobs == 1 ? "" : "s",
                  draws, wall, wall > 0 ? draws / wall : 0.0);
    out << line;
    for (const odds::Table& t : tables) {
        const bool bad = t.p < 0.001 || t.draws == 0;
        std::snprintf(line, sizeof line, "\n%-44s %8lld draws  chi2 %9.2f  df %3d  p %.4f  %s\n",
                      t.name.c_str(), t.draws, t.chi2, t.df, t.p, bad ? "OFF" : "ok");
        out << line;
        // Tables with showBins false, the per-number encounter tables, print only their summary
        // line.
        if (!t.showBins) continue;
        for (const odds::Group& g : t.groups) {
            // n includes draws outside every bin. Bin percentages then sum below 100 when such
            // draws exist, and are 0 for an empty group.
            long long n = g.unexpected;
            for (const odds::Bin& b : g.bins)
                n += b.count;
            for (const odds::Bin& b : g.bins) {
                std::snprintf(line, sizeof line, "  %-14s %-14s %9.3f %%  expected %7.3f %%\n",
                              g.label.c_str(), b.label.c_str(), n ? 100.0 * b.count / n : 0.0,
                              100 * b.share);
                out << line;
            }
            if (g.unexpected > 0) {
                std::snprintf(line, sizeof line, "  %-14s %lld draws outside every bin\n",
                              g.label.c_str(), g.unexpected);
                out << line;
            }
        }
    }
    out << (off ? "\nsome table is off\n" : "\nevery table is within its chances\n");
    return off ? 1 : 0;
}

}  // namespace vandrosk::sim
