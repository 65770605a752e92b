#include "tools/sim/play_bot.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <ostream>

#include "outfit/shop_tables.h"
#include "session/script_driver.h"
#include "tools/sim/cli.h"
#include "tools/sim/player.h"

namespace vandrosk::sim {

using namespace ui;

namespace {

constexpr std::int64_t kLook = 100;                   // ms between two looks of the player
constexpr std::int64_t kFightLimit = 30 * 60 * 1000;  // a fight still on after this is a draw
constexpr std::int64_t kGameLimit = 4 * 60 * 60 * 1000;

// What a loadout may spend its cash on, and the outfitting screen's button that buys one.
struct Purchase {
    const char* name;
    const char* button;
};
constexpr Purchase kPurchases[] = {
    {"str", "plusstr"}, {"att", "plusatt"},     {"def", "plusdef"},
    {"hp", "plushp"},   {"herbs", "plusherbs"}, {"kinga", "pluskingas"},
};

const char* buttonOf(const std::string& item) {
    for (const Purchase& p : kPurchases)
        if (item == p.name) return p.button;
    return nullptr;
}

const char* kDefaultLoadouts[] = {"dagger+hp",     "dagger+att+str+hp", "crystal+att+hp",
                                  "darkness+hp",   "colossus+hp",       "bloodholder+hp",
                                  "crossbow+kinga"};

// The player's hands on a game: clicks and keys through the runtime's entry points, on controls
// found by name, as the script driver finds them. A screen that is not open has no controls.
class Hands {
  public:
    explicit Hands(Runtime& rt) : rt_(rt) {}
    static Control* find(Screen& s, const char* name, int index = -1) {
        return s.isOpen() ? s.find(name, index) : nullptr;
    }
    bool click(Screen& s, const char* name, int index = -1) {
        Control* c = find(s, name, index);
        return c && rt_.click(*c);
    }
    bool click(Control& c) { return rt_.click(c); }
    bool key(Screen& s, int ch) { return rt_.keyPress(s, ch); }

  private:
    Runtime& rt_;
};

std::uint64_t splitmix(std::uint64_t x) {
    std::uint64_t z = x + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

Loadout parseLoadout(const std::string& text) {
    Loadout l;
    l.name = text;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto plus = text.find('+', start);
        parts.push_back(text.substr(start, plus - start));
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    l.weapon = 0;
    for (int i = 0; i < 6; ++i)
        if (parts[0] == player::kWeaponNames[i]) l.weapon = i + 1;
    if (l.weapon == 0)
        throw UsageError("loadout '" + text +
                         "' does not start with a weapon (dagger, crystal, darkness, colossus, "
                         "bloodholder, crossbow)");
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (!buttonOf(parts[i]))
            throw UsageError("loadout '" + text + "': unknown item '" + parts[i] +
                             "' (str, att, def, hp, herbs, kinga)");
        l.spend.push_back(parts[i]);
    }
    return l;
}

Strategy parseStrategy(const std::string& text) {
    Strategy s;
    s.name = text;
    if (text == "attack") return s;
    if (text == "defend-first") {
        s.defendFirst = true;
        return s;
    }
    const std::string prefix = "items-below=";
    if (text.rfind(prefix, 0) == 0) {
        s.itemsBelow =
            static_cast<int>(parseNumber(text.substr(prefix.size()), "items-below", 1, 100));
        return s;
    }
    throw UsageError("unknown strategy '" + text + "' (attack, defend-first, items-below=PERCENT)");
}

std::uint64_t gameSeed(std::uint64_t seed, std::uint64_t loadout, std::uint64_t index) {
    return splitmix(splitmix(seed ^ (loadout << 40)) + index);
}

GameResult playGame(const Loadout& loadout, const Strategy& strategy, std::uint64_t seed) {
    std::ostream sink(nullptr);  // boxes are answered as the driver answers unscripted ones
    ScriptDriver driver(sink, sink);
    driver.random().seed(seed);
    Game& g = driver.game();
    Runtime& rt = g.runtime;
    HeadlessHost& host = driver.host();
    GameState& s = g.state;
    Hands hands(rt);
    GameResult r;

    // The title screen's New Game, then the outfitting screen.
    hands.click(g.Form5, "mnuNew");
    Screen& shop = g.Form6;
    const Integer price = weaponPrice(loadout.weapon);
    if (loadout.weapon == 6) {
        // The sixth weapon lies in the panel that the hidden hot spot's button opens.
        hands.click(shop, "Label6");
        hands.click(shop, "opennew");
    }
    while (s.intCash < price && hands.click(shop, "Label7")) {
        // the hidden bonus, until the weapon can be paid
    }
    hands.click(shop, "Option1", loadout.weapon - 1);
    for (bool bought = !loadout.spend.empty(); bought;) {
        bought = false;
        for (const std::string& item : loadout.spend) {
            const Integer before = s.intCash;
            hands.click(shop, buttonOf(item));
            bought = bought || s.intCash < before;
        }
    }
    hands.click(shop, "sendinginfo");

    bool inFight = false, defended = false, deathCounted = false;
    std::int64_t fightStart = 0;
    Integer foe = 0;
    auto endFight = [&] {
        inFight = false;
        ++r.fights;
        r.fightSeconds += (host.now() - fightStart) / 1000.0;
    };

    while (!rt.ended() && host.now() < kGameLimit) {
        // The game-over screen: Continue while it is offered, else the game is over.
        if (g.Form8.visible()) {
            if (inFight) endFight();
            if (!deathCounted) {
                deathCounted = true;
                ++r.deaths;
                host.wait(1);  // its first tick writes Continue's caption and state
                continue;
            }
            Control* cont = Hands::find(g.Form8, "Command1");
            if (cont && cont->visible() && cont->enabled() && hands.click(*cont)) {
                ++r.continues;
                deathCounted = false;
                continue;
            }
            break;
        }
        deathCounted = false;

        if (g.Form3.visible()) {
            FightControls* c = g.Form3.peek();
            if (!inFight) {
                inFight = true;
                defended = false;
                fightStart = host.now();
                foe = s.intFighter;
            }
            if (c->Command1.visible()) {
                hands.click(c->Command1);
                endFight();
                if (foe == 500) r.hydraKilled = true;
                if (foe == 600) {
                    r.chaosKilled = true;
                    break;
                }
                continue;
            }
            if (host.now() - fightStart > kFightLimit) {
                r.undecided = true;
                break;
            }
            if (!player::anyoneActs(*c)) {
                const bool low =
                    strategy.itemsBelow > 0 && s.intMyCur * 100 < strategy.itemsBelow * s.intMyMax;
                if (s.intPara == 1) {
                    hands.click(c->skip);
                } else if (strategy.defendFirst && !defended && c->Command2.enabled()) {
                    defended = hands.click(c->Command2);
                } else if (low && s.intHerbs > 0 && c->herbbut.enabled()) {
                    if (!c->herbbut.visible()) hands.click(c->item);
                    hands.click(c->herbbut);
                } else if (low && s.intKinga > 0 && c->kingabut.enabled()) {
                    if (!c->kingabut.visible()) hands.click(c->item);
                    hands.click(c->kingabut);
                } else {
                    hands.click(c->attack);
                }
            }
            host.wait(kLook);
            continue;
        }

        if (g.Form1.visible() && g.Form1.enabled()) {
            if (hands.key(g.Form1, player::keyTowardDoor(g))) ++r.steps;
            host.wait(1);  // the door watch and the encounter check
            continue;
        }
        host.wait(kLook);  // a notice is up, or nothing takes input
    }
    if (!rt.ended() && !r.chaosKilled && host.now() >= kGameLimit) r.undecided = true;
    r.cash = s.intCash;
    r.virtualSeconds = host.now() / 1000.0;
    return r;
}

namespace {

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
    if (loadouts.empty())
        for (const char* l : kDefaultLoadouts)
            loadouts.push_back(parseLoadout(l));
    const Strategy strategy = parseStrategy(cl.value("--strategy").value_or("attack"));

    std::vector<Tally> tallies(loadouts.size());
    for (std::size_t li = 0; li < loadouts.size(); ++li) {
        std::vector<GameResult> results(static_cast<std::size_t>(o.n));
        Progress progress("play " + loadouts[li].name, o.n);
        const auto t0 = std::chrono::steady_clock::now();
        const std::vector<double> busy = runSpread(o.n, o.jobs, &progress, [&](long long i) {
            results[static_cast<std::size_t>(i)] = playGame(
                loadouts[li], strategy, gameSeed(o.seed, li, static_cast<std::uint64_t>(i)));
        });
        Tally& t = tallies[li];
        t.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        for (double b : busy)
            t.busy += b;
        for (const GameResult& r : results)
            t.add(r);
    }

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
