// The encounter numbers rolled after each step of the hero, the find roll, and what each one
// brings: the monsters and bosses from the roster (shell/roster.h), the finds with their notice
// and reward from the table below.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/roster.h"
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

// What a find's notice shows: its text, and its picture store.
struct NoticeText {
    const char* text = nullptr;
    StoreArt art{};
};

// The encounter numbers that make the find roll.
inline constexpr std::array<ui::Integer, 7> kFindNumbers = {23, 62, 76, 77, 89, 100, 177};

inline constexpr StoreArt kCashArt{"cash", {"cash", 64, 64}, "Cash"};
inline constexpr StoreArt kHerbArt{"herb", {"herb", 64, 64}, "A herb"};

// A find: the find rolls that bring it, its notice, and what it adds to the cash and herbs.
struct FindRow {
    std::array<ui::Integer, 8> rolls;  // 0 fills the unused places; 0 is never rolled
    NoticeText notice;
    ui::Integer cash;
    ui::Integer herbs;
};

inline constexpr FindRow kFindRows[] = {
    {{12, 18, 21, 46, 56, 90, 91, 112},
     {"You just found $30 dollars on the ground!!", kCashArt},
     30,
     0},
    {{11, 44, 76, 98, 113, 137}, {"You just found $50 dollars on the ground!!", kCashArt}, 50, 0},
    {{8, 49, 81, 97}, {"You just found $100 dollars on the ground!!", kCashArt}, 100, 0},
    {{126}, {"You just found $500 dollars on the ground!!!", kCashArt}, 500, 0},
    {{16, 111, 145}, {"You just found a herb on the ground!!", kHerbArt}, 0, 1},
};

// The boss that an encounter number brings, or null.
constexpr const MonsterKind* bossOfNumber(ui::Integer number) {
    for (const MonsterKind& kind : kRoster)
        if (kind.boss != 0 && listed(kind.numbers, number)) return &kind;
    return nullptr;
}

// The boss that a pending boss flag brings (the flag is the boss kind), or null.
constexpr const MonsterKind* bossOfFlag(ui::Integer flag) {
    return bossKind(flag);
}

// The ordinary monster that an encounter number brings on a level, or null.
constexpr const MonsterKind* monsterOfNumber(ui::Integer number, ui::Integer level) {
    const MonsterKind* kind = monsterOf(number, level);
    return kind && kind->boss == 0 ? kind : nullptr;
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
        int finds = 0;
        for (const FindRow& row : kFindRows)
            finds += listed(row.rolls, v) ? 1 : 0;
        if (finds > 1) return false;
        if (isFindNumber(v) && isMonsterNumber(v)) return false;
    }
    return true;
}
static_assert(tablesDisjoint(), "an encounter number or find roll is listed twice");

// The roster and the encounter roll agree: every number the roll can bring on a level has at
// most one kind there, every ordinary kind's numbers can be rolled on its level (on one at least,
// for a kind of any level), and a boss's number is never rolled and has exactly one row.
constexpr bool rosterFitsTheRoll() {
    constexpr ui::Integer kTop[] = {0, kLevel1MonFin + 2, kLevel2MonFin + 2};
    for (ui::Integer level = 1; level <= 2; ++level)
        for (int n = 2; n <= kTop[level]; ++n) {
            int kinds = 0;
            for (const MonsterKind& kind : kRoster)
                kinds += listed(kind.numbers, ui::Integer(n)) && onLevel(kind, level) ? 1 : 0;
            if (kinds > 1) return false;
        }
    for (const MonsterKind& kind : kRoster)
        for (ui::Integer n : kind.numbers) {
            if (n == 0) continue;
            if (kind.boss != 0) {
                int rows = 0;
                for (const MonsterKind& other : kRoster)
                    rows += listed(other.numbers, n) ? 1 : 0;
                if (rows != 1 || n <= kTop[2]) return false;
                continue;
            }
            bool rolled = false;
            for (ui::Integer level = 1; level <= 2; ++level)
                rolled = rolled || (onLevel(kind, level) && n >= 2 && n <= kTop[level]);
            if (!rolled) return false;
        }
    return true;
}
static_assert(rosterFitsTheRoll(), "the roster and the encounter roll disagree");

// The notice's picture stores: one per picture a monster's notice or a find shows.
constexpr auto noticeStores() {
    StoreList<std::size(kRoster) + std::size(kFindRows)> list =
        monsterNoticeStores<std::size(kRoster) + std::size(kFindRows)>();
    for (const FindRow& row : kFindRows)
        list.add(row.notice.art);
    return list;
}
inline constexpr auto kNoticeStores = noticeStores();

// What a screen reader says of the notice's picture, by the store it came from: the monster by
// its name in the roster, or the find; "Nothing" when no picture shows.
inline std::string noticePictureName(std::string_view store) {
    for (const MonsterKind& kind : kRoster)
        if (store == kind.noticeArt.store) return spokenName(kind);
    for (const FindRow& row : kFindRows)
        if (store == row.notice.art.store) return row.notice.art.spoken;
    return "Nothing";
}

// Every find's picture has words for a screen reader.
constexpr bool findsSpoken() {
    for (const FindRow& row : kFindRows)
        if (!row.notice.art.spoken) return false;
    return true;
}
static_assert(findsSpoken(), "a find's picture has nothing for a screen reader to say");

}  // namespace vandrosk
