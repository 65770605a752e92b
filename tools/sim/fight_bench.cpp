/*
 * Plays whole fights on the real fight screen for each monster strength and each weapon, and
 * reports the hero's win rates and how many fights run per wall second. One Arena owns a single
 * GameSession for the whole run, so all fights share its seeded generator and virtual clock.
 * fight() rearms the hero, opens the fight screen on a chosen foe, and looks every kLook virtual
 * milliseconds until the game-over screen, the Close Window button or kGiveUp ends it. fightBench
 * loops over the roster's strengths and the weapons calling fight, then prints a table or one JSON
 * object.
 */
#include "tools/sim/fight_bench.h"

#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "combat/fight_tables.h"
#include "session/game_session.h"
#include "shell/armoury.h"
#include "tools/sim/cli.h"
#include "tools/sim/player.h"

namespace vandrosk {

using namespace ui;

namespace {

constexpr std::int64_t kLook = 100;               // ms between two looks of the player
constexpr std::int64_t kGiveUp = 30 * 60 * 1000;  // a fight still on after half an hour is a draw

enum class Result { Won, Lost, Draw };

// The player eats a herb below a third of the hit points.
constexpr sim::FightHabits kHabits{.lowShare = 1, .lowOf = 3};

class Arena {
  public:
    explicit Arena(std::uint64_t seed) : session_(seed) {
        player_.newHero(1);
        runtime_.dispatch([this] { game_.Form1.show(); });
    }

    // One fight from the notice's end to Close Window or the game-over screen. The player waits
    // until neither fighter is busy, then skips while paralysed, eats a herb below a third of
    // the hit points, and otherwise attacks.
    Result fight(const MonsterKind& foe, Integer level, Integer weapon, double& seconds) {
        GameState& s = game_.state;
        // The hero is made afresh with the given weapon before every fight, and the defending flag
        // is cleared.
        player_.newHero(weapon);
        game_.fight.intDefending = 0;
        s.intLevel = level;
        // The foe's first encounter number selects which monster the fight screen brings on.
        s.intFighter = foe.numbers[0];
        const std::int64_t start = host_.now();
        runtime_.dispatch([&] {
            game_.Form1.hide();
            game_.Form3.show();
            if (foe.boss != 0) s.intBoss = foe.boss;
        });
        Result result = Result::Draw;
        bool defended = false;
        // The clock is virtual: each wait moves the host's time on by kLook without waiting in
        // real time.
        while (host_.now() - start < kGiveUp) {
            host_.wait(kLook);
            // The game-over screen is checked before the win button; a loss closes both screens.
            if (game_.Form8.visible()) {
                result = Result::Lost;
                runtime_.dispatch([this] {
                    game_.Form8.close();
                    game_.Form3.close();
                });
                break;
            }
            FightControls& c = *game_.Form3.peek();
            // The win button is clicked as the player would click it, and that ends the fight.
            if (c.Command1.visible()) {
                result = Result::Won;
                runtime_.click(c.Command1);
                break;
            }
            // No move is made while either fighter is still busy.
            if (sim::Player::anyoneActs(c)) continue;
            player_.move(c, kHabits, defended);
        }
        // A fight still on at kGiveUp is closed directly, without clicking anything.
        if (result == Result::Draw) runtime_.dispatch([this] { game_.Form3.close(); });
        // Message boxes are cleared so that they do not pile up from one fight to the next.
        host_.boxes.clear();
        seconds += (host_.now() - start) / 1000.0;
        return result;
    }

  private:
    // Declared first, so the references and the player below bind to a session that is already
    // built.
    GameSession session_;
    Runtime& runtime_{session_.runtime};
    HeadlessHost& host_{session_.host};
    Game& game_{session_.game};
    sim::Player player_{session_};
};

}  // namespace

int fightBench(std::ostream& out, long fightsPerPair, std::uint64_t seed, bool json) {
    Arena arena(seed);
    long fights = 0, won = 0, draws = 0;
    double virtualSeconds = 0;
    constexpr int kArms = kWeaponCount;
    struct Row {
        const MonsterKind* foe;
        Integer level;
        double wins[kArms];  // percent, by weapon
    };
    std::vector<Row> rows;
    const auto t0 = std::chrono::steady_clock::now();
    for (const MonsterKind& foe : kRoster)
        for (const MonsterLevel& strength : foe.levels) {
            // Strengths with level 0 are skipped. A kind of any level is fought on level 1 if it
            // is boss 1, and on level 2 otherwise.
            if (strength.level == 0) continue;
            // A kind of any level is fought where it comes: the Hydra on level 1, the others on 2.
            Row row{&foe,
                    Integer(strength.level != kAnyLevel ? strength.level
                            : foe.boss == 1             ? 1
                                                        : 2),
                    {}};
            for (Integer weapon = 1; weapon <= kArms; ++weapon) {
                long wins = 0;
                for (long i = 0; i < fightsPerPair; ++i) {
                    const Result r = arena.fight(foe, row.level, weapon, virtualSeconds);
                    wins += r == Result::Won;
                    draws += r == Result::Draw;
                    ++fights;
                }
                won += wins;
                // Stored as a percentage: 37 wins in 100 fights gives 37.0.
                row.wins[weapon - 1] = 100.0 * wins / fightsPerPair;
            }
            rows.push_back(row);
        }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Average virtual seconds per fight, which includes undecided fights at their full half hour.
    const double average = fights ? virtualSeconds / fights : 0.0;
    const double rate = wall > 0 ? fights / wall : 0.0;
    char line[400];
    if (json) {
        std::snprintf(line, sizeof line,
                      "{\"mode\":\"fights\",\"seed\":%llu,\"fights_per_pair\":%ld,\"fights\":%ld,"
                      "\"won\":%ld,\"undecided\":%ld,\"average_fight_seconds\":%.3f,"
                      "\"seconds\":%.3f,\"fights_per_second\":%.0f,\"monsters\":[",
                      static_cast<unsigned long long>(seed), fightsPerPair, fights, won, draws,
                      average, wall, rate);
        out << line;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            out << (r ? "," : "") << "{\"name\":" << sim::jsonText(rows[r].foe->name)
                << ",\"level\":" << rows[r].level << ",\"wins_percent\":{";
            for (int w = 0; w < kArms; ++w) {
                std::snprintf(line, sizeof line, "%s\"%s\":%.1f", w ? "," : "", kWeapons[w].tool,
                              rows[r].wins[w]);
                out << line;
            }
            out << "}}";
        }
        out << "]}\n";
        return 0;
    }
    // 22 columns match the row label below: 18 for the name, then " L", one digit and a space.
    std::snprintf(line, sizeof line, "%-22s", "hero's wins (%)");
    out << line;
    for (const Weapon& w : kWeapons) {
        std::snprintf(line, sizeof line, " %11s", w.tool);
        out << line;
    }
    out << '\n';
    for (const Row& row : rows) {
        std::snprintf(line, sizeof line, "%-18s L%d ", row.foe->name, row.level);
        out << line;
        for (double w : row.wins) {
            std::snprintf(line, sizeof line, " %11.1f", w);
            out << line;
        }
        out << '\n';
    }
    std::snprintf(line, sizeof line,
                  "fights: %ld (%ld won, %ld undecided after 30 min)\n"
                  "average fight: %.1f virtual seconds\n"
                  "speed: %.0f fights per wall second (%.2f s in all)\n",
                  fights, won, draws, average, rate, wall);
    out << line;
    return 0;
}

}  // namespace vandrosk
