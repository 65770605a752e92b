/*
 * Plays whole games headlessly through the simulated player and sums their outcomes per loadout.
 * parseLoadout and parseStrategy turn command-line text into a Loadout and a Strategy, throwing
 * UsageError on unknown names. playGame plays one game from one seed by polling the screens in
 * virtual time and clicking or stepping as the player would. playMode runs n games per loadout
 * across threads, each seeded by gameSeed from the run seed, the loadout's position and the game's
 * index, so a game's outcome does not depend on which thread plays it. It then adds every
 * GameResult into a Tally and prints JSON or a table.
 */
#include "tools/sim/play_bot.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <ostream>

#include "combat/fight_tables.h"
#include "session/script_driver.h"
#include "shell/armoury.h"
#include "shell/roster.h"
#include "tools/sim/cli.h"
#include "tools/sim/player.h"

namespace vandrosk::sim {

using namespace ui;

namespace {

// Virtual milliseconds the player waits whenever it has nothing to do, so time advances between
// looks.
constexpr std::int64_t kLook = 100;                   // ms between two looks of the player
// 30 minutes of virtual time, in milliseconds; playGame stops a longer fight and marks the game
// undecided.
constexpr std::int64_t kFightLimit = 30 * 60 * 1000;  // a fight still on after this is a draw
// 4 hours of virtual time, in milliseconds; the main loop stops here and the game counts as
// undecided unless Captain Chaos was killed.
constexpr std::int64_t kGameLimit = 4 * 60 * 60 * 1000;

// Used only when no --loadout is given; each goes through parseLoadout, so every name must start
// with a known weapon tool.
const char* kDefaultLoadouts[] = {"dagger+hp",     "dagger+att+str+hp", "crystal+att+hp",
                                  "darkness+hp",   "colossus+hp",       "bloodholder+hp",
                                  "crossbow+kinga"};

// The SplitMix64 finalizer: mixes the bits so that neighbouring inputs such as 5 and 6 give
// unrelated outputs.
std::uint64_t splitmix(std::uint64_t x) {
    std::uint64_t z = x + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

// Splits the text on '+'; the first part must equal some weapon's tool name, and every later part
// must be an item purchaseButton knows. Repeated items are kept in order, so "dagger+hp+hp" spends
// on hp twice.
Loadout parseLoadout(const std::string& text) {
    Loadout l;
    l.name = text;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        // On the last part find returns npos, and npos - start is big enough that substr takes the
        // rest of the text.
        const auto plus = text.find('+', start);
        parts.push_back(text.substr(start, plus - start));
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    // The weapon is stored 1-based, so 0 means none matched; "dagger+hp" gives the first weapon
    // whose tool is "dagger", as i + 1.
    l.weapon = 0;
    std::string known;
    for (int i = 0; i < kWeaponCount; ++i) {
        if (parts[0] == kWeapons[i].tool) l.weapon = i + 1;
        known += (i ? ", " : "") + std::string(kWeapons[i].tool);
    }
    // Empty text gives the single part "", which matches no weapon and lands here.
    if (l.weapon == 0)
        throw UsageError("loadout '" + text + "' does not start with a weapon (" + known + ")");
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (!purchaseButton(parts[i]))
            throw UsageError("loadout '" + text + "': unknown item '" + parts[i] +
                             "' (str, att, def, hp, herbs, kinga)");
        l.spend.push_back(parts[i]);
    }
    return l;
}

// Names must match exactly; "items-below=30" sets itemsBelow to 30, with parseNumber limiting the
// share to 1..100.
Strategy parseStrategy(const std::string& text) {
    Strategy s;
    s.name = text;
    if (text == "attack") return s;
    if (text == "defend-first") {
        s.defendFirst = true;
        return s;
    }
    const std::string prefix = "items-below=";
    // rfind with position 0 only matches at the start, so this is a prefix test.
    if (text.rfind(prefix, 0) == 0) {
        s.itemsBelow =
            static_cast<int>(parseNumber(text.substr(prefix.size()), "items-below", 1, 100));
        return s;
    }
    throw UsageError("unknown strategy '" + text + "' (attack, defend-first, items-below=PERCENT)");
}

// The loadout is shifted 40 bits up before the XOR and mixed once more, and the game index is
// added after the first mix. Seed 1, loadout 0, index 5 gives splitmix(splitmix(1) + 5), so each
// triple gets its own stream.
std::uint64_t gameSeed(std::uint64_t seed, std::uint64_t loadout, std::uint64_t index) {
    return splitmix(splitmix(seed ^ (loadout << 40)) + index);
}

GameResult playGame(const Loadout& loadout, const Strategy& strategy, std::uint64_t seed) {
    // A stream with no buffer discards everything written to it.
    std::ostream sink(nullptr);  // boxes are answered as the driver answers unscripted ones
    ScriptDriver driver(sink, sink);
    driver.random().seed(seed);
    Player player(driver.session());
    Game& g = player.game;
    Runtime& rt = player.runtime;
    HeadlessHost& host = player.host;
    GameState& s = player.state;
    GameResult r;
    // itemsBelow is a percent, so its base is 100.
    const FightHabits habits{
        .defendFirst = strategy.defendFirst, .lowShare = strategy.itemsBelow, .lowOf = 100};

    // The title screen's New Game, then the outfitting screen: the weapon first, the rest of
    // the cash on the loadout's items, then Start Game.
    player.newGame();
    player.chooseWeapon(Integer(loadout.weapon));
    player.spend(loadout.spend);
    player.click(g.Form6, "sendinginfo");

    // deathCounted keeps one game-over screen from being counted twice; defended is handed to
    // player.move for the whole fight and cleared at each new fight.
    bool inFight = false, defended = false, deathCounted = false;
    std::int64_t fightStart = 0;
    const BossRow* foeBoss = nullptr;  // the boss row of the monster fought, null for no boss
    auto endFight = [&] {
        inFight = false;
        ++r.fights;
        r.fightSeconds += (host.now() - fightStart) / 1000.0;
    };

    // Every branch either acts or waits, so the loop advances the virtual clock until the program
    // ends or the game limit is reached.
    while (!rt.ended() && host.now() < kGameLimit) {
        // The game-over screen: Continue while it is offered, else the game is over.
        if (g.Form8.visible()) {
            // A death inside a fight still closes that fight's time and count.
            if (inFight) endFight();
            if (!deathCounted) {
                deathCounted = true;
                ++r.deaths;
                // Waiting one tick before looking for Continue lets the screen set it up; the next
                // pass clicks it.
                host.wait(1);  // its first tick writes Continue's caption and state
                continue;
            }
            Control* cont = Player::find(g.Form8, "Command1");
            // A successful Continue re-arms deathCounted so that a later death counts again; with
            // no usable Continue the game is over.
            if (cont && cont->visible() && cont->enabled() && player.click(*cont)) {
                ++r.continues;
                deathCounted = false;
                continue;
            }
            break;
        }
        deathCounted = false;

        if (g.Form3.visible()) {
            FightControls* c = g.Form3.peek();
            // The first pass that sees the fight screen starts the clock and remembers the foe's
            // boss row, since the outcome is only read when the fight closes.
            if (!inFight) {
                inFight = true;
                defended = false;
                fightStart = host.now();
                const MonsterKind* kind = monsterOf(s.intFighter, s.intLevel);
                foeBoss = kind && kind->boss != 0 ? bossOf(kind->boss) : nullptr;
            }
            // Command1 shows when the fight is won; clicking it closes the screen.
            if (c->Command1.visible()) {
                player.click(c->Command1);
                endFight();
                // The boss whose kill opens a level is the Hydra; the other ends the game.
                if (foeBoss && foeBoss->opensLevel != 0) r.hydraKilled = true;
                if (foeBoss && foeBoss->opensLevel == 0) {
                    r.chaosKilled = true;
                    break;
                }
                continue;
            }
            // Measured from fightStart; once over the limit the game stops here instead of
            // continuing.
            if (host.now() - fightStart > kFightLimit) {
                r.undecided = true;
                break;
            }
            // The player moves only when neither side is acting, so one move is made per turn.
            if (!Player::anyoneActs(*c)) player.move(*c, habits, defended);
            host.wait(kLook);
            continue;
        }

        // The map accepts input, so the player steps toward the door.
        if (g.Form1.visible() && g.Form1.enabled()) {
            // The step, then the door watch and the encounter check.
            if (player.step(player.keyTowardDoor())) ++r.steps;
            continue;
        }
        host.wait(kLook);  // a notice is up, or nothing takes input
    }
    // A break for a kill, a death or the fight limit leaves now below the game limit, so only
    // running out of game time is marked here.
    if (!rt.ended() && !r.chaosKilled && host.now() >= kGameLimit) r.undecided = true;
    r.cash = s.intCash;
    r.virtualSeconds = host.now() / 1000.0;
    return r;
}

namespace {

// Sums GameResults for one loadout; wall and busy are filled in by playMode, not by add.
struct Tally {
    long long games = 0, hydra = 0, chaos = 0, deaths = 0, continues = 0, steps = 0, fights = 0,
              undecided = 0;
    double cash = 0, fightSeconds = 0, wall = 0, busy = 0;
    void add(const GameResult& r) {
        ++games;
        hydra += r.hydraKilled;
        chaos += r.chaosKilled;
        deaths += r.deaths;
        continues += r.continues;
        steps += r.steps;
        fights += r.fights;
        undecided += r.undecided;
        cash += r.cash;
        fightSeconds += r.fightSeconds;
    }
};

void usage(std::ostream& out) {
    out << "usage: vandrosk-sim play [--loadout NAME]... [--strategy NAME] [-n GAMES] [--seed N]\n"
           "                         [-j THREADS] [--json]\n"
           "Plays whole games from the title screen through the player's clicks and keys: the\n"
           "outfitting by a loadout, walking to the door, fights by a strategy, continues after\n"
           "a death while the game-over screen offers them. Prints per loadout the games, Hydra\n"
           "and Captain Chaos kills, deaths, continues, steps, fights, cash, the average fight\n"
           "in virtual seconds and the games per wall second.\n"
           "  --loadout NAME   WEAPON[+ITEM...]: dagger, crystal, darkness, colossus, "
           "bloodholder,\n"
           "                   crossbow; the rest of the cash spent in turn on str, att, def, hp,\n"
           "                   herbs, kinga (a dearer weapon takes the hidden bonus). Repeatable;\n"
           "                   by default seven loadouts from dagger+hp to crossbow+kinga\n"
           "  --strategy NAME  attack (default), defend-first, items-below=PERCENT\n"
           "  -n GAMES         games per loadout (default 200)\n"
           "  --seed N         seed of the run (default 1); the same seed plays the same games\n"
           "  -j THREADS       threads (default: the number of cores)\n"
           "  --json           one JSON object instead of the table\n";
}

}  // namespace

int playMode(const std::vector<std::string>& args, std::ostream& out) {
    CommandLine cl(args,
                   {{"--help", false},
                    {"-h", false},
                    {"--seed", true},
                    {"-n", true},
                    {"-j", true},
                    {"--json", false},
                    {"--loadout", true},
                    {"--strategy", true}},
                   0);
    if (cl.has("--help") || cl.has("-h")) {
        usage(out);
        return 0;
    }
    const RunOptions o = runOptions(cl, 200, 100'000'000);
    std::vector<Loadout> loadouts;
    for (const std::string& l : cl.values("--loadout"))
        loadouts.push_back(parseLoadout(l));
    // The default loadouts apply only when no --loadout was given.
    if (loadouts.empty())
        for (const char* l : kDefaultLoadouts)
            loadouts.push_back(parseLoadout(l));
    const Strategy strategy = parseStrategy(cl.value("--strategy").value_or("attack"));

    std::vector<Tally> tallies(loadouts.size());
    for (std::size_t li = 0; li < loadouts.size(); ++li) {
        // Each game writes only the slot of its own index, so the threads share no slot; the sums
        // are taken after runSpread returns.
        std::vector<GameResult> results(static_cast<std::size_t>(o.n));
        Progress progress("play " + loadouts[li].name, o.n);
        const auto t0 = std::chrono::steady_clock::now();
        const std::vector<double> busy = runSpread(o.n, o.jobs, &progress, [&](long long i) {
            results[static_cast<std::size_t>(i)] = playGame(
                loadouts[li], strategy, gameSeed(o.seed, li, static_cast<std::uint64_t>(i)));
        });
        Tally& t = tallies[li];
        // Wall time covers the whole spread of this loadout, so games/s is its throughput.
        t.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // The busy values are summed into the per-core rate, games per busy second.
        for (double b : busy)
            t.busy += b;
        for (const GameResult& r : results)
            t.add(r);
    }

    // Averages give 0 instead of dividing by zero, such as the fight length when no fight was
    // fought.
    auto per = [](double v, long long n) { return n > 0 ? v / n : 0.0; };
    char line[512];
    if (o.json) {
        out << "{\"mode\":\"play\",\"seed\":" << o.seed << ",\"games_per_loadout\":" << o.n
            << ",\"threads\":" << o.jobs << ",\"strategy\":" << jsonText(strategy.name)
            << ",\"loadouts\":[";
        for (std::size_t i = 0; i < loadouts.size(); ++i) {
            const Tally& t = tallies[i];
            std::snprintf(line, sizeof line,
                          "%s{\"loadout\":%s,\"games\":%lld,\"hydra_kills\":%lld,"
                          "\"chaos_kills\":%lld,\"deaths\":%lld,\"continues\":%lld,"
                          "\"steps\":%lld,\"fights\":%lld,\"undecided\":%lld,"
                          "\"average_cash\":%.2f,\"average_fight_seconds\":%.3f,"
                          "\"games_per_second\":%.1f,\"games_per_second_per_core\":%.1f}",
                          i ? "," : "", jsonText(loadouts[i].name).c_str(), t.games, t.hydra,
                          t.chaos, t.deaths, t.continues, t.steps, t.fights, t.undecided,
                          per(t.cash, t.games), per(t.fightSeconds, t.fights),
                          per(double(t.games), 1) / (t.wall > 0 ? t.wall : 1),
                          t.busy > 0 ? t.games / t.busy : 0.0);
            out << line;
        }
        out << "]}\n";
        return 0;
    }
    std::snprintf(line, sizeof line,
                  "play: %lld games per loadout, strategy %s, seed %llu, %d thread%s\n", o.n,
                  strategy.name.c_str(), static_cast<unsigned long long>(o.seed), o.jobs,
                  o.jobs == 1 ? "" : "s");
    out << line;
    std::snprintf(line, sizeof line, "%-22s %7s %6s %6s %7s %6s %8s %7s %8s %8s %9s %9s\n",
                  "loadout", "games", "Hydra", "Chaos", "deaths", "cont.", "steps/g", "fights/g",
                  "cash/g", "fight s", "games/s", "per core");
    out << line;
    for (std::size_t i = 0; i < loadouts.size(); ++i) {
        const Tally& t = tallies[i];
        std::snprintf(line, sizeof line,
                      "%-22s %7lld %6lld %6lld %7lld %6lld %8.1f %7.2f %8.0f %8.1f %9.0f %9.0f\n",
                      loadouts[i].name.c_str(), t.games, t.hydra, t.chaos, t.deaths, t.continues,
                      per(double(t.steps), t.games), per(double(t.fights), t.games),
                      per(t.cash, t.games), per(t.fightSeconds, t.fights),
                      t.wall > 0 ? t.games / t.wall : 0.0, t.busy > 0 ? t.games / t.busy : 0.0);
        out << line;
        // The undecided count gets its own indented line, and only when it is not zero.
        if (t.undecided > 0) {
            std::snprintf(line, sizeof line,
                          "%-22s %lld games undecided (a fight over 30 min "
                          "or a game over 4 h of virtual time)\n",
                          "", t.undecided);
            out << line;
        }
    }
    return 0;
}

}  // namespace vandrosk::sim
