/*
 * Plays seeded random games against a script driver and checks the game's invariants after every
 * event, then reports the first failure as a shortened replay script. monkeyMode spreads numbered
 * games over threads through runSpread. Each game is a MonkeyGame, which records every line it
 * feeds to a ScriptDriver, and a Monkey, which picks the next line from the screens the game
 * currently has. After each line, brokenInvariant compares the game with a Ledger taken just
 * before it. A failing game's lines are cut down by shorten, which replays candidates in fresh
 * drivers through fails, and the result is printed as text or JSON.
 */
#include "tools/sim/monkey.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <ostream>
#include <random>

#include "combat/fight_tables.h"
#include "outfit/shop_tables.h"
#include "session/script_driver.h"
#include "tools/sim/cli.h"
#include "tools/sim/play_bot.h"

namespace vandrosk::sim {

using namespace ui;

namespace {

// Cap on events per game. A game also stops early when its runtime ends, when another game has
// failed, or when the run's event total reaches -n.
constexpr long long kEventsPerGame = 5000;

// Controls whose click ends the program: the monkey hits them seldom, so that its games get
// past the title screen and into the dungeon and its fights.
bool endsTheGame(const std::string& screen, const std::string& control) {
    // target keeps a control that matches here only with a 2% chance on each pick, so ordinary
    // controls make up nearly all clicks and hovers.
    return (screen == "Form5" && control == "mnuExit") ||
           (screen == "Form1" && control == "Label1") ||
           (screen == "Form8" && control == "Command2");
}

// Only controls of these kinds are ever named as click or hover targets.
bool clickable(Kind k) {
    return k == Kind::Label || k == Kind::Button || k == Kind::Option || k == Kind::Image ||
           k == Kind::Menu;
}

// Converts to single before text(), so move and resize coordinates are written in the same form as
// other single values.
std::string number(double v) {
    return text(single(v));
}

// What the shop has sold so far, read before each event: the cash, and what it buys.
struct Ledger {
    Integer cash = 0;
    Integer str = 0, att = 0, def = 0, hp = 0, herbs = 0, kinga = 0, bought = 0;
    // Taken from Form6.openCount. A change between two snapshots marks a new outfitting rather
    // than a purchase.
    unsigned shopOpenings = 0;
};

// Fills Ledger by position, so the order here must follow the order of Ledger's fields.
Ledger ledgerOf(Game& g) {
    const OutfitScreen& shop = g.Form6;
    return {g.state.intCash,  shop.intShopStr,  shop.intShopAtt, shop.intShopDef, shop.intShopHp,
            g.state.intHerbs, g.state.intKinga, shop.intBought,  shop.openCount};
}

// No purchase takes cash without adding what it bought: when an event lowered the cash, what
// came in (stat points, herbs, potions, a dearer weapon) is worth at least what went. A new
// outfitting (its Load sets the cash to the budget) is not a purchase.
std::string unpaidPurchase(Game& g, const Ledger& before) {
    const Ledger after = ledgerOf(g);
    // No check when the cash did not drop. There is also no check when the shop was opened again
    // in between, because its Load resets the cash.
    if (after.cash >= before.cash || after.shopOpenings != before.shopOpenings) return {};
    // Differences are taken in long, and all bought goods are priced at the same constants the
    // shop uses. For example, cash going from 500 to 440 with one herb bought passes only if
    // kHerbPrice is at least 60.
    const long spent = long{before.cash} - after.cash;
    const long worth = (long{after.str} - before.str + after.att - before.att + after.def -
                        before.def + after.hp - before.hp) *
                           kStatPrice +
                       (long{after.herbs} - before.herbs) * kHerbPrice +
                       (long{after.kinga} - before.kinga) * kKingaPrice +
                       weaponPrice(after.bought) - weaponPrice(before.bought);
    // Equal worth passes, so a purchase that costs exactly its goods' price is fine.
    if (worth >= spent) return {};
    return "a purchase took cash for nothing: intCash " + std::to_string(before.cash) + " -> " +
           std::to_string(after.cash) + " for goods worth $" + std::to_string(worth);
}

// The game's invariants, checked after every event; the empty text when all hold.
std::string brokenInvariant(Game& g, const Ledger& before) {
    const GameState& s = g.state;
    // The purchase check runs first, so when several invariants break on one event, the message
    // names the unpaid purchase.
    if (std::string unpaid = unpaidPurchase(g, before); !unpaid.empty()) return unpaid;
    if (s.intHerbs < 0) return "herbs below 0: intHerbs = " + text(s.intHerbs);
    if (s.intKinga < 0) return "kinga potions below 0: intKinga = " + text(s.intKinga);
    if (s.intCash < 0) return "cash below 0: intCash = " + text(s.intCash);
    if (s.intContinues < 0 || s.intContinues > 3)
        return "continues out of 0 to 3: intContinues = " + text(s.intContinues);
    // The level is only checked once Form1 has been opened at least once. Before that, intLevel is
    // not judged.
    if (g.Form1.openCount > 0 && s.intLevel != 1 && s.intLevel != 2)
        return "level neither 1 nor 2: intLevel = " + text(s.intLevel);
    // While the runtime has not ended, at least one screen must be visible. Once it has ended, no
    // window is required.
    if (!g.runtime.ended()) {
        bool any = false;
        for (const Screen* sc : g.runtime.screens())
            any = any || sc->visible();
        if (!any) return "the game runs with no visible window";
    }
    // While Form2 is open, Form3 must be hidden, and Form1 must not be both visible and enabled.
    if (g.Form2.isOpen()) {
        if (g.Form3.visible()) return "an encounter notice is up during a fight";
        if (g.Form1.visible() && g.Form1.enabled())
            return "an encounter notice is up while the dungeon takes steps";
    }
    if (g.Form3.visible()) {
        // The picture check is skipped when peek gives no controls, or when monsterOf finds no row
        // for intFighter on intLevel.
        FightControls* c = g.Form3.peek();
        if (const MonsterKind* row = monsterOf(s.intFighter, s.intLevel); c && row) {
            // The allowed pictures are the monster's picture and its hit picture as stored in the
            // FightControls, plus every idle frame of its boss row when bossOf finds one. Frames
            // without a picture are left out.
            std::vector<const Control*> allowed = {c->store(row->picture), c->store(row->hit)};
            if (const BossRow* boss = bossOf(row->boss))
                for (const IdleFrame& frame : boss->idle)
                    if (frame.picture) allowed.push_back(c->store(frame.picture));
            const PictureRef& shown = c->enemypic.picture();
            // Pictures are compared as PictureRef values against each stored control's picture. An
            // empty enemypic never matches, so it fails with "nothing".
            bool ok = false;
            for (const Control* store : allowed)
                ok = ok || (shown && shown == store->picture());
            if (!ok)
                return std::string("enemypic does not show the ") + row->name + ": it shows " +
                       (shown ? "'" + shown->origin + "'" : "nothing");
        }
    }
    return {};
}

// One game of the monkey: a driver, and the lines it was given.
class MonkeyGame {
  public:
    explicit MonkeyGame(std::uint64_t gameSeed) : driver_(sink_, sink_) {
        lines_.push_back("seed " + std::to_string(gameSeed));
        driver_.line(lines_.back(), 1);
    }

    // Runs one line; returns the broken invariant, or the driver's refusal, if any.
    std::string run(const std::string& line) {
        lines_.push_back(line);
        const Ledger before = ledgerOf(driver_.game());
        // Lines are numbered from 1, counting the seed line, so the line just pushed gets its
        // position in lines_. Status 2 is the driver refusing the line, which counts as a failure.
        const int status = driver_.line(line, static_cast<int>(lines_.size()));
        if (status == 2) return "the driver refused '" + line + "'";
        return brokenInvariant(driver_.game(), before);
    }
    Game& game() { return driver_.game(); }
    bool ended() { return driver_.game().runtime.ended(); }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    // Declared before driver_ so that it is constructed first. Members are built in declaration
    // order, and driver_ receives this stream in the constructor.
    std::ostream sink_{nullptr};
    ScriptDriver driver_;
    std::vector<std::string> lines_;
};

// The monkey's hands: what it does next, from what it sees.
class Monkey {
  public:
    explicit Monkey(std::uint64_t seed) : rng_(seed) {}

    // Each call draws r once and uses it for bands. Below 0.15 it waits; up to 0.40 it presses a
    // key (25%); up to 0.80 it clicks (40%). Then come hover 8%, answer 6%, step 2%, and move or
    // resize 2%. The last 2% is a close request, taken only 30% of the time, otherwise a wait.
    // With no visible screen it always waits.
    std::string next(Game& g) {
        std::vector<Screen*> visible, open;
        for (Screen* s : g.runtime.screens()) {
            if (s->visible()) visible.push_back(s);
            // Open screens may be hidden. Form7 is never in this list, so the switch below never
            // targets it.
            if (s->isOpen() && s->name() != "Form7") open.push_back(s);
        }
        const double r = uniform();
        if (r < 0.15 || visible.empty()) return wait();
        Screen* screen = visible[index(visible.size())];
        // One time in ten, the target is any open screen other than Form7, hidden or not, instead
        // of a visible one.
        if (uniform() < 0.1 && !open.empty()) screen = open[index(open.size())];
        if (r < 0.40) return key(*screen);
        if (r < 0.80) return click(*screen);
        if (r < 0.88) return hover(*screen);
        if (r < 0.94) return answer();
        // Steps counts from 1 to 40.
        if (r < 0.96) return "step " + std::to_string(1 + index(40));
        if (r < 0.98) return place(*screen);
        // The window's own close button, on windows that have one.
        if (screen->design().border != Border::None && screen->design().closeButton &&
            uniform() < 0.3)
            return "close " + screen->name();
        return wait();
    }

  private:
    double uniform() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
    // Callers pass n of at least 1. Every list is checked for emptiness before its index is drawn.
    std::size_t index(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }

    // From 1 ms to 2 s, most of them short.
    std::string wait() {
        // The wait is log-uniform, ms = 2000^u. u = 0 gives 1 ms, u = 0.5 gives about 45 ms, and u
        // = 1 gives 2000 ms, so half of all waits are under 45 ms.
        const double ms = std::exp(uniform() * std::log(2000.0));
        return "wait " + std::to_string(std::max<long long>(1, std::llround(ms)));
    }

    // Walking keys most of the time; the keyboard's play too (the focus moved by Tab, Shift+Tab
    // and the arrows, Space on the focused control, the function keys), so that keyboard play
    // is judged by the same invariants as the mouse's.
    std::string key(Screen& s) {
        static const char walk[] = "wasd";
        static const char* const focusKeys[] = {"Tab", "Shift+Tab", "Left", "Right", "Up", "Down"};
        // The bands of r are: 55% a walking key, 8% Enter, 4% Esc, 10% a focus key, 10% Space, and
        // 3% one of F1 to F12. The last 10% is a printable ASCII character from '!' to '~' (94
        // characters).
        const double r = uniform();
        std::string k;
        if (r < 0.55)
            k = std::string(1, walk[index(4)]);
        else if (r < 0.63)
            k = "Enter";
        else if (r < 0.67)
            k = "Esc";
        else if (r < 0.77)
            k = focusKeys[index(std::size(focusKeys))];
        else if (r < 0.87)
            k = "Space";
        else if (r < 0.90)
            k = "F" + std::to_string(1 + index(12));
        else
            k = std::string(1, static_cast<char>('!' + index(94)));
        return "key " + s.name() + " " + k;
    }

    std::string target(Screen& s) {
        // Builds the candidates afresh on each call, so the 2% draw for game-ending controls is
        // made again every time. Returns "Screen.fullName", or empty text when the screen has
        // nothing clickable.
        std::vector<const Control*> pick;
        for (const Control* c : s.controls())
            if (clickable(c->kind()) && (!endsTheGame(s.name(), c->name()) || uniform() < 0.02))
                pick.push_back(c);
        if (pick.empty()) return {};
        return s.name() + "." + pick[index(pick.size())]->fullName();
    }

    std::string click(Screen& s) {
        const std::string t = target(s);
        // With nothing clickable on the screen, the click turns into a wait.
        return t.empty() ? wait() : "click " + t;
    }

    std::string hover(Screen& s) {
        // 30% of hovers are over the screen itself. The rest are over a control, falling back to
        // the screen when none is clickable.
        if (uniform() < 0.3) return "hover " + s.name();
        const std::string t = target(s);
        return t.empty() ? "hover " + s.name() : "hover " + t;
    }

    std::string answer() {
        static const char* answers[] = {"Yes", "No", "OK"};
        std::string a = std::string("answer ") + answers[index(3)];
        // 30% of answers carry a delay from 0 to 1999.
        if (uniform() < 0.3) a += " after " + std::to_string(index(2000));
        return a;
    }

    // The player drags or resizes a window (the outer size, at least the frame).
    std::string place(Screen& s) {
        // Move targets are whole numbers from -300 to 1200 (x) and -300 to 700 (y), times 15. So x
        // spans -4500 to 18000 and y spans -4500 to 10500; for example, u = 0.2 for x gives
        // round(0) × 15 = 0.
        if (uniform() < 0.5)
            return "move " + s.name() + " " + number(std::round(uniform() * 1500 - 300) * 15) +
                   " " + number(std::round(uniform() * 1000 - 300) * 15);
        const FrameMetrics f = s.frame();
        // Resize only grows the window: it adds 0 to 1200 steps of 15 to the width and 0 to 900
        // steps to the height, so a window is never set smaller than its current frame.
        return "resize " + s.name() + " " + number(f.width + std::round(uniform() * 1200) * 15) +
               " " + number(f.height + std::round(uniform() * 900) * 15);
    }

    std::mt19937_64 rng_;
};

struct Failure {
    // -1 and the zero seed are only defaults. A Failure is stored only with a real game index and
    // seed.
    long long game = -1;
    std::uint64_t seed = 0;
    std::string message;
    std::vector<std::string> lines;  // the seed line first
};

// Replays lines in a fresh game; returns whether any invariant broke (its text in `message`).
bool fails(const std::vector<std::string>& lines, std::string& message) {
    // Runs the same per-line checks as MonkeyGame::run, but in a fresh driver, so a shortened
    // script is judged exactly as the game was. Ends with message empty when every line passed.
    std::ostream sink(nullptr);
    ScriptDriver driver(sink, sink);
    int n = 0;
    for (const std::string& line : lines) {
        const Ledger before = ledgerOf(driver.game());
        const int status = driver.line(line, ++n);
        if (status == 2) {
            message = "the driver refused '" + line + "'";
            return true;
        }
        message = brokenInvariant(driver.game(), before);
        if (!message.empty()) return true;
    }
    return false;
}

std::string kindOf(const std::string& message) {
    // Keeps the text before the first ':'. Two failures count as the same kind when this prefix
    // matches, e.g. "cash below 0" whatever the value; a message without ':' is its own kind.
    return message.substr(0, message.find(':'));
}

// Shortens a failing list of events (delta debugging): drops chunks of events, ever smaller,
// as long as the rest still breaks the same invariant.
std::vector<std::string> shorten(std::vector<std::string> lines, const std::string& message) {
    const std::string kind = kindOf(message);
    std::string m;
    // A candidate counts only if it fails with the same kind. Failing in another way does not let
    // it replace the list.
    auto stillFails = [&](const std::vector<std::string>& candidate) {
        return fails(candidate, m) && kindOf(m) == kind;
    };
    // The seed line stays first.
    std::size_t chunk = (lines.size() - 1) / 2;
    // The 60 s limit only caps the chunk passes. The prefix pass below still runs after the
    // deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (chunk >= 1 && std::chrono::steady_clock::now() < deadline) {
        bool removed = false;
        for (std::size_t start = 1; start < lines.size();) {
            // The candidate is lines without [start, start + chunk). start is never 0, so the seed
            // line is kept.
            std::vector<std::string> candidate(lines.begin(), lines.begin() + start);
            const std::size_t end = std::min(lines.size(), start + chunk);
            candidate.insert(candidate.end(), lines.begin() + end, lines.end());
            // When the cut keeps the failure, start stays put, so the events that moved into that
            // place are tried next. Otherwise the pass moves past the chunk. For example, seed
            // plus 8 events starts with chunk 4, trying events 1–4, then 5–8.
            if (candidate.size() < lines.size() && stillFails(candidate)) {
                lines = std::move(candidate);
                removed = true;
            } else {
                start += chunk;
            }
        }
        // chunk halves only after a whole pass removed nothing, so passes repeat at one size while
        // they keep shrinking the list.
        if (!removed) chunk /= 2;
    }
    // The events after the failure are not needed.
    for (std::size_t n = 1; n < lines.size(); ++n) {
        // head is the seed line plus the first n events. The first prefix that still fails is
        // returned, so the script ends at the failing event.
        std::vector<std::string> head(lines.begin(), lines.begin() + static_cast<long>(n) + 1);
        if (stillFails(head)) return head;
    }
    return lines;
}

void usage(std::ostream& out) {
    out << "usage: vandrosk-sim monkey [-n EVENTS] [--seed N] [-j THREADS] [--json] [--out FILE]\n"
           "Plays seeded random input over every screen (keys, clicks on every control, the\n"
           "hidden hot spots included, hovers, close requests, box answers, moves and resizes,\n"
           "waits from 1 ms to 2 s), in games of up to 5000 events, and checks the game's\n"
           "invariants after every event. A failure prints the seed and a shortened driver\n"
           "script that still fails (to FILE with --out); the exit status is then 1.\n"
           "  -n EVENTS   events in all (default 100000)\n"
           "  --seed N    seed of the run (default 1); game G of a run plays from its own seed\n"
           "  -j THREADS  threads (default: the number of cores)\n"
           "  --json      one JSON object instead of text\n";
}

}  // namespace

int monkeyMode(const std::vector<std::string>& args, std::ostream& out) {
    CommandLine cl(args,
                   {{"--help", false},
                    {"-h", false},
                    {"--seed", true},
                    {"-n", true},
                    {"-j", true},
                    {"--json", false},
                    {"--out", true}},
                   0);
    if (cl.has("--help") || cl.has("-h")) {
        usage(out);
        return 0;
    }
    // 100000 events is the default for -n, as the usage text says.
    const RunOptions o = runOptions(cl, 100'000, 1'000'000'000'000LL);
    const std::optional<std::string> outFile = cl.value("--out");

    std::atomic<long long> events{0}, games{0};
    std::mutex failureMutex;
    std::optional<Failure> failure;
    std::atomic<bool> stop{false};
    // Games are numbered; a thread takes the next game while events are still wanted. Each game
    // plays from its own seed, so a game replays alike whatever the number of threads.
    const long long maxGames = (o.n + 9) / 10 + 1;  // a bound; games end once enough events ran
    Progress progress("monkey", o.n);
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<double> busy;
    std::atomic<long long> dungeons{0}, fights{0}, deaths{0};
    {
        // The vector runSpread returns is summed below as busy seconds for the per-core rate.
        busy = runSpread(maxGames, o.jobs, nullptr, [&](long long gameIndex) {
            if (stop.load() || events.load() >= o.n) return;
            // Each game's seed depends only on the run seed, stream 1 and the game index. Odds
            // mode passes 2 as the stream.
            const std::uint64_t seed = gameSeed(o.seed, 1, static_cast<std::uint64_t>(gameIndex));
            MonkeyGame game(seed);
            // The monkey's generator is seeded with the game seed XORed with a fixed constant, so
            // it does not start from the same seed the game's seed line gives.
            Monkey monkey(seed ^ 0x6d6f6e6b6579ULL);
            ++games;
            // Its destructor runs on every exit from the lambda, including the failure return, so
            // each game played adds to the reach counts exactly once.
            struct Reach {
                MonkeyGame& game;
                std::atomic<long long>& dungeons;
                std::atomic<long long>& fights;
                std::atomic<long long>& deaths;
                ~Reach() {
                    dungeons += game.game().Form1.openCount > 0;
                    fights += game.game().Form3.openCount > 0;
                    deaths += game.game().Form8.openCount > 0;
                }
            } reach{game, dungeons, fights, deaths};
            for (long long e = 0; e < kEventsPerGame && !game.ended() && !stop.load(); ++e) {
                const std::string message = game.run(monkey.next(game.game()));
                // The increment's result is unique across threads, so progress is updated once per
                // 4096 events overall.
                const long long total = ++events;
                if (total % 4096 == 0) progress.update(total);
                if (!message.empty()) {
                    std::lock_guard<std::mutex> lock(failureMutex);
                    // Among failing games, the one with the lowest index is kept. stop ends the
                    // event loops of the other threads.
                    if (!failure || gameIndex < failure->game)
                        failure = Failure{gameIndex, seed, message, game.lines()};
                    stop = true;
                    return;
                }
                // Each running game stops after the event that takes the total to n, so the final
                // count can exceed n slightly.
                if (total >= o.n) break;
            }
        });
    }
    progress.finish();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    double busySum = 0;
    for (double b : busy)
        busySum += b;
    // Read only after runSpread has returned, so every thread's events are counted.
    const long long n = events.load();

    std::string script;
    std::size_t shortened = 0;
    if (failure) {
        const std::vector<std::string> lines = shorten(failure->lines, failure->message);
        // The count excludes the seed line, as does "after event" below.
        shortened = lines.size() - 1;
        // The script starts with two '#' lines, naming the run seed and game and then the
        // invariant, followed by the replayable lines with the seed line first.
        script = "# vandrosk-sim monkey --seed " + std::to_string(o.seed) + ": game " +
                 std::to_string(failure->game) + " broke an invariant\n# " + failure->message +
                 "\n";
        for (const std::string& l : lines)
            script += l + "\n";
        if (outFile) {
            std::ofstream f(*outFile);
            f << script;
            // The stream state is checked after writing, so a file that cannot be opened or
            // written throws UsageError.
            if (!f) throw UsageError("cannot write '" + *outFile + "'");
        }
    }
    // Each fixed piece of output is formatted into this buffer. The failure object, whose script
    // can be long, is streamed separately.
    char line[256];
    if (o.json) {
        // events_per_second divides by wall time and the per-core rate by summed busy time. Each
        // is 0 when its divisor is 0.
        std::snprintf(line, sizeof line,
                      "{\"mode\":\"monkey\",\"seed\":%llu,\"events\":%lld,\"games\":%lld,"
                      "\"threads\":%d,\"seconds\":%.3f,\"events_per_second\":%.0f,"
                      "\"events_per_second_per_core\":%.0f,\"games_in_dungeon\":%lld,"
                      "\"games_in_fight\":%lld,\"games_at_game_over\":%lld,\"failure\":",
                      static_cast<unsigned long long>(o.seed), n, games.load(), o.jobs, wall,
                      wall > 0 ? n / wall : 0.0, busySum > 0 ? n / busySum : 0.0, dungeons.load(),
                      fights.load(), deaths.load());
        out << line;
        if (failure)
            out << "{\"game\":" << failure->game << ",\"game_seed\":" << failure->seed
                << ",\"invariant\":" << jsonText(failure->message)
                << ",\"script\":" << jsonText(script) << "}";
        else
            out << "null";
        out << "}\n";
    } else {
        std::snprintf(line, sizeof line,
                      "monkey: %lld events in %lld games (seed %llu, %d thread%s) in %.2f s: "
                      "%.0f events per second, %.0f per core\n",
                      n, games.load(), static_cast<unsigned long long>(o.seed), o.jobs,
                      o.jobs == 1 ? "" : "s", wall, wall > 0 ? n / wall : 0.0,
                      busySum > 0 ? n / busySum : 0.0);
        out << line;
        std::snprintf(line, sizeof line,
                      "games that reached the dungeon: %lld, a fight: %lld, the game-over screen: "
                      "%lld\n",
                      dungeons.load(), fights.load(), deaths.load());
        out << line;
        if (failure) {
            out << "FAILED: game " << failure->game << " (seed " << failure->seed
                << "), after event " << failure->lines.size() - 1 << ": " << failure->message
                << "\nshortened to " << shortened << " events; this driver script replays it:\n"
                << script;
        } else {
            out << "every invariant held\n";
        }
    }
    // Exits with 1 whenever a failure was recorded, a driver refusal included.
    return failure ? 1 : 0;
}

}  // namespace vandrosk::sim
