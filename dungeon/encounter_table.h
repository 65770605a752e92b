// The encounter numbers rolled after each step of the hero, the find roll, and what each one
// brings: the notice's text, its picture and the find's reward.
#pragma once

#include <array>

#include "ui/numbers.h"

namespace vandrosk {

// The two dungeon levels: the door's digit, and the range of the encounter roll.
inline constexpr ui::Integer kLevel1MonFin = 225;
inline constexpr ui::Integer kLevel2MonFin = 260;

// The encounter roll: nearest(U * intMonFin + 2), so 2 to intMonFin + 2.
inline constexpr double kEncounterBase = 2;
// The reseeding before each check: nearest(U * 65 + 1) reseeds, so 1 to 66.
inline constexpr double kReseedSpan = 65;
inline constexpr double kReseedBase = 1;
// The find roll: nearest(U * 150 + 2), so 2 to 152.
inline constexpr double kFindSpan = 150;
inline constexpr double kFindBase = 2;

// What an encounter notice shows: its text, and the name of the notice's picture store whose
// picture it copies.
struct NoticeText {
    const char* text = nullptr;
    const char* picture = nullptr;
};

// A monster kind: the encounter numbers that bring it, and its notice on each level (an empty
// text where the kind does not live on that level).
struct MonsterRow {
    std::array<ui::Integer, 3> numbers;  // 0 fills the unused places; 0 is never rolled
    NoticeText level1;
    NoticeText level2;
};

inline constexpr MonsterRow kMonsterRows[] = {
    {{3, 15, 25},
     {"You were attacked by a green lizard!!", "lizard1"},
     {"You were attacked by a dark lizard!!", "darklizard"}},
    {{12, 34},
     {"You were attacked by a Demon Eagle!!", "eagle1"},
     {"You were attacked by a Gray Demon Eagle!!", "grayeagle"}},
    {{45, 56},
     {"You were attacked by a Giant Slug!!", "slug"},
     {"You were attacked by a Giant Slug!!", "slug"}},
    {{92},
     {"You were attacked by a Poisoned Lizard!!", "lizard2"},
     {"You were attacked by a Poisoned Lizard!!", "lizard2"}},
    {{233, 243}, {}, {"You were attacked by a Infested Beast!!", "infestedbeast"}},
};

// A boss behind the door: the pending boss flag that brings it, its encounter number, its
// notice, the boss kind handed to the fight screen, and how much wider its picture is shown.
struct BossRow {
    ui::Integer flag;
    ui::Integer number;
    NoticeText notice;
    ui::Integer bossOr;
    ui::Single widen;
};

inline constexpr BossRow kBossRows[] = {
    {1, 500, {"Level 1 Boss - Hydra", "hydra"}, 1, 100},
    {2, 600, {"Level 2 Boss - Captain Chaos", "chaos"}, 2, 0},
};

// The encounter numbers that make the find roll.
inline constexpr std::array<ui::Integer, 7> kFindNumbers = {23, 62, 76, 77, 89, 100, 177};

// A find: the find rolls that bring it, its notice, and what it adds to the cash and herbs.
struct FindRow {
    std::array<ui::Integer, 8> rolls;  // 0 fills the unused places; 0 is never rolled
    NoticeText notice;
    ui::Integer cash;
    ui::Integer herbs;
};

inline constexpr FindRow kFindRows[] = {
    {{12, 18, 21, 46, 56, 90, 91, 112},
     {"You just found $30 dollars on the ground!!", "cash"},
     30,
     0},
    {{11, 44, 76, 98, 113, 137}, {"You just found $50 dollars on the ground!!", "cash"}, 50, 0},
    {{8, 49, 81, 97}, {"You just found $100 dollars on the ground!!", "cash"}, 100, 0},
    {{126}, {"You just found $500 dollars on the ground!!!", "cash"}, 500, 0},
    {{16, 111, 145}, {"You just found a herb on the ground!!", "herb"}, 0, 1},
};

template <std::size_t N>
constexpr bool listed(const std::array<ui::Integer, N>& list, ui::Integer value) {
    for (ui::Integer v : list)
        if (v != 0 && v == value) return true;
    return false;
}

// The boss that an encounter number brings, or null.
constexpr const BossRow* bossOfNumber(ui::Integer number) {
    for (const BossRow& row : kBossRows)
        if (row.number == number) return &row;
    return nullptr;
}

// The boss that a pending boss flag brings, or null.
constexpr const BossRow* bossOfFlag(ui::Integer flag) {
    for (const BossRow& row : kBossRows)
        if (row.flag == flag) return &row;
    return nullptr;
}

// The monster notice of an encounter number on a level, or null when no monster comes.
constexpr const NoticeText* monsterOfNumber(ui::Integer number, ui::Integer level) {
    for (const MonsterRow& row : kMonsterRows) {
        if (!listed(row.numbers, number)) continue;
        const NoticeText& notice = level == 2 ? row.level2 : row.level1;
        return notice.text ? &notice : nullptr;
    }
    return nullptr;
}

constexpr bool isFindNumber(ui::Integer number) {
    return listed(kFindNumbers, number);
}

// The find that a find roll brings, or null when the hero finds nothing.
constexpr const FindRow* findOfRoll(ui::Integer roll) {
    for (const FindRow& row : kFindRows)
        if (listed(row.rolls, roll)) return &row;
    return nullptr;
}

// The tables' own consistency: no number means two things.
constexpr bool tablesDisjoint() {
    for (int n = -1; n <= 700; ++n) {
        const auto v = static_cast<ui::Integer>(n);
        int meanings = isFindNumber(v) ? 1 : 0;
        for (const BossRow& row : kBossRows)
            meanings += row.number == v ? 1 : 0;
        for (const MonsterRow& row : kMonsterRows)
            meanings += listed(row.numbers, v) ? 1 : 0;
        int finds = 0;
        for (const FindRow& row : kFindRows)
            finds += listed(row.rolls, v) ? 1 : 0;
        if (meanings > 1 || finds > 1) return false;
    }
    return true;
}
static_assert(tablesDisjoint(), "an encounter number or find roll is listed twice");

}  // namespace vandrosk
