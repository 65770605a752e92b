// The fight's tables: the monsters, and the hero's swing. The weapons are the armoury's
// (shell/armoury.h).
#pragma once

#include <array>
#include <string_view>

#include "combat/fight_rules.h"
#include "combat/fight_state.h"
#include "shell/armoury.h"
#include "shell/roster.h"
#include "ui/runtime.h"

namespace vandrosk {

struct FightControls;

// ---- The opponents: what the fight does differently for each boss -----------------------------

// One frame of a boss's idle cycle: the picture it stands for, and what a tick of Timer6 that
// finds it shown does: shows frame `next`, then sets Timer6's interval (0 leaves it) and stops
// Timer6 when `stops`. A tick that finds none of the boss's frames shown (the flinch put the hit
// picture up) does nothing: the flinch puts the first frame back and starts Timer6 again.
struct IdleFrame {
    const char* picture;
    int next;
    int interval;
    bool stops;
};

// What a monster's turn does once its blow hits: the damage, the boss's move and the message.
struct Blow {
    GameState& s;
    FightState& f;
    FightControls& c;
    ui::Runtime& rt;
};
void plainBlow(const Blow& b);
void hydraBlow(const Blow& b);
void chaosBlow(const Blow& b);

// One row per value of intBoss: 0 for every ordinary monster, then each boss kind.
struct BossRow {
    Integer boss;
    const char* title;     // "Hydra takes 5 of damage!!"
    const char* missed;    // the message of the monster's miss
    const char* killHead;  // the message of the kill: head, the damage, tail
    const char* killTail;
    const char* paidFor;  // "You got $500 for killing Hydra!!"
    RollRange reward;     // without a span, a fixed reward and no draw
    void (*blow)(const Blow&);
    // Timer6's interval set at every tick of the idle cycle before anything else (0 leaves it):
    // setting it restarts the count.
    int pace;
    std::array<IdleFrame, 3> idle;  // frame 0 is the roster's picture; unused frames are null
    ui::Single raise;               // the fight shows the boss this much higher
    bool ownsIntBoss;               // the set-up writes intBoss (the Hydra's comes with its notice)
    Integer opensLevel;             // the level its kill opens (0: the dungeon stays as it is)
    Integer door;  // the level whose door calls it: the digit the door shows (0 for none)
};

inline constexpr BossRow kBosses[] = {
    {.boss = 0,
     .title = "The monster",
     .missed = "The monster missed!!!",
     .killHead = "You hit ",
     .killTail = " and kill the Monster!!",
     .paidFor = "the monster",
     .reward = {30, 15},
     .blow = plainBlow,
     .pace = 0,
     .idle = {},
     .raise = 0,
     .ownsIntBoss = false,
     .opensLevel = 0,
     .door = 0},
    // The Hydra sways its heads once.
    {.boss = 1,
     .title = "Hydra",
     .missed = "Hydra Missed!!",
     .killHead = "You do ",
     .killTail = " damage and kill Hydra!!",
     .paidFor = "Hydra",
     .reward = {0, 500},
     .blow = hydraBlow,
     .pace = 0,
     .idle = {{{"hydra", 1, 0, false}, {"hydra2", 0, 0, true}, {}}},
     .raise = 330,
     .ownsIntBoss = false,
     .opensLevel = 2,
     .door = 1},
    // Captain Chaos runs through his three frames at 330 ms, and is back at 700 ms at the end.
    {.boss = 2,
     .title = "Cpt. Chaos",
     .missed = "Captain Chaos missed!!",
     .killHead = "You do ",
     .killTail = " damage and kill Captain Chaos!!",
     .paidFor = "Cpt. Chaos",
     .reward = {0, 1000},
     .blow = chaosBlow,
     .pace = 330,
     .idle = {{{"chaos1", 1, 0, false}, {"chaos2", 2, 0, false}, {"chaos3", 0, 700, true}}},
     .raise = 0,
     .ownsIntBoss = true,
     .opensLevel = 0,
     .door = 2},
};

// The index of the row of a value of intBoss, or -1. The compile-time checks below go by the
// index, not by a pointer: under the sanitizers GCC does not fold a test of a pointer into the
// table.
constexpr int bossIndex(Integer boss) {
    for (std::size_t i = 0; i < std::size(kBosses); ++i)
        if (kBosses[i].boss == boss) return int(i);
    return -1;
}

// The row of a value of intBoss, or null.
constexpr const BossRow* bossOf(Integer boss) {
    const int i = bossIndex(boss);
    return i < 0 ? nullptr : &kBosses[std::size_t(i)];
}

// The boss that the door calls while it shows this digit, or null.
inline const BossRow* bossAtDoor(std::string_view digit) {
    for (const BossRow& row : kBosses)
        if (row.door != 0 && digit == ui::text(row.door)) return &row;
    return nullptr;
}

// Every boss has its own door, and an ordinary monster none.
constexpr bool doorsDistinct() {
    for (std::size_t i = 0; i < std::size(kBosses); ++i) {
        if ((kBosses[i].boss == 0) != (kBosses[i].door == 0)) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (kBosses[i].door != 0 && kBosses[j].door == kBosses[i].door) return false;
    }
    return true;
}
static_assert(doorsDistinct(), "two bosses share a door, or a boss has none");

// Whether a value of intBoss has an idle cycle.
constexpr bool idles(Integer boss) {
    const int i = bossIndex(boss);
    return i >= 0 && kBosses[std::size_t(i)].idle[0].picture;
}

// The fight's picture stores of the monsters, from the roster: each kind's picture and hit
// picture at their natural size, then a boss's idle frames; a picture two rows share is one store.
template <std::size_t N = 3 * std::size(kRoster)>
constexpr StoreList<N> monsterFightStores() {
    StoreList<N> list;
    for (const MonsterKind& kind : kRoster) {
        const ui::PictureDesign size{nullptr, kind.width, kind.height};
        list.add({kind.picture, {kind.picture, size.width, size.height}});
        list.add({kind.hit, {kind.hit, size.width, size.height}});
        if (const int boss = bossIndex(kind.boss); boss >= 0 && kind.boss != 0)
            for (const IdleFrame& frame : kBosses[std::size_t(boss)].idle)
                if (frame.picture)
                    list.add({frame.picture, {frame.picture, size.width, size.height}});
    }
    return list;
}
inline constexpr auto kMonsterFightStores = monsterFightStores();

// Every boss of the roster has its boss row, and its idle cycle starts at its picture.
constexpr bool bossesComplete() {
    for (const MonsterKind& kind : kRoster) {
        const int i = bossIndex(kind.boss);
        if (i < 0) return false;
        if (kind.boss == 0) continue;
        const BossRow& boss = kBosses[std::size_t(i)];
        if (!boss.idle[0].picture || !sameName(boss.idle[0].picture, kind.picture)) return false;
    }
    return true;
}
static_assert(bossesComplete(),
              "a boss of the roster has no boss row, or its idle cycle does not "
              "start at its picture");

// ---- The hero's swing: one row per value of intSwing after a tick of Timer1 ----------------

struct SwingStep {
    int hide;   // the hero's picture hidden, -1 none
    int show;   // the hero's picture shown, -1 none
    int line2;  // the strike line: 1 shown, 0 hidden, -1 left alone
    bool ends;  // back to 0, the swing stops and the strike follows
};

inline constexpr SwingStep kSwing[] = {
    {-1, -1, -1, false},  // 0: never reached
    {-1, -1, -1, false},  // 1: nothing is shown yet
    {-1, -1, -1, false},  // 2
    {0, 1, -1, false},    // 3: 600 ms after the click, the wind-up
    {1, 2, -1, false},    // 4
    {2, 3, -1, false},    // 5
    {3, 4, 1, false},     // 6: the blow, with the strike line
    {4, 0, 0, true},      // 7: back in the stance; the strike
};

}  // namespace vandrosk
