// The odds' statistics: the tables of the rolls the game draws, each with the shares that the
// game's own tables give its values, the draws counted into them, and Pearson's chi-square test
// of the counts against the shares.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/roster.h"
#include "tools/sim/player.h"

namespace vandrosk::sim::odds {

// One bin of a table: the values it gathers and their expected share within its group.
struct Bin {
    std::string label;
    std::vector<int> values;
    double share = 0;
    long long count = 0;
};

// A group of bins whose shares add up to 1: a table of one roll has one group; the hit tables
// have one per threshold.
struct Group {
    int id = 0;
    std::string label;
    std::vector<Bin> bins;
    long long unexpected = 0;  // values in no bin
};

struct Table {
    std::string name;
    std::vector<Group> groups;
    bool showBins = true;
    // Results.
    long long draws = 0;
    double chi2 = 0, p = 1;
    int df = 0;
};

// Observations of a task: table name -> (group, value) -> count.
using Counts = std::map<std::string, std::map<std::pair<int, int>, long long>>;

// The tables and their expected shares, from the game's tables.
std::vector<Table> tableSpecs();

// Adds a task's counts of one table to it.
void add(Table& t, const std::map<std::pair<int, int>, long long>& counts);

// Pearson's chi-square over every group of the table, and its p-value.
void test(Table& t);

// A kind of monster by its name.
const MonsterKind& kindNamed(const char* name);
// A kind's strength on a level, by the kind's name.
const MonsterLevel& foeRow(const char* name, int level);
// The name of the table of the hero's damage with the dagger at the hero's strength.
std::string heroDamageTable(const Hero& h);

}  // namespace vandrosk::sim::odds
