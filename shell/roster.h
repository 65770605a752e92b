// The roster of monsters: one row per kind of monster. The dungeon reads it for the encounter
// numbers and the notice, the fight for the pictures, the hit points and factors of each level
// and the boss kind, and the simulator for all of it. Everything else about a monster (the
// encounter table, the notice's and the fight's picture stores, the flinch) is derived from its
// row, so a new ordinary monster is one row here plus its pictures in assets/.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "ui/numbers.h"
#include "ui/picture.h"

namespace vandrosk {

// What the end of a monster's flinch does besides starting its turn.
enum class FlinchExtra {
    None,
    ClearHurt,  // intHurtWho back to 0
    Idle,       // the boss's idle animation plays again
};

// A picture store: its name (what `Form3.enemypic.picture` prints) and the picture it holds.
// What a screen reader says of a find's picture goes with it; a monster's is its name.
struct StoreArt {
    const char* store;
    ui::PictureDesign picture;
    const char* spoken = nullptr;
};

// A kind on a level it lives on: its starting hit points (Rnd x span + base, rounded; without a
// span, fixed) and its factors there.
inline constexpr ui::Integer kAnyLevel = -1;
struct MonsterLevel {
    ui::Integer level;  // 1 or 2, or kAnyLevel; 0 marks an unused place
    double span, base;
    float def, str, att;
};

struct MonsterKind {
    std::array<ui::Integer, 3> numbers;  // encounter numbers of the kind (0 fills the group)
    const char* name;     // the game's name of it, as a screen reader and the tools give it
    const char* article;  // how a screen reader brings it in: "A", "An", "The", or "" for none
    const char* family;  // the kinds that share the numbers, one per level, as the tools count them
    const char* notice;  // the encounter notice's text
    StoreArt noticeArt;  // the notice's picture store
    const char* picture;                 // the fight's store and asset of the monster ...
    const char* hit;                     // ... and of the monster hit
    int width, height;                   // their natural size in pixels
    std::array<MonsterLevel, 2> levels;  // the levels it lives on, with its strength there
    ui::Integer boss;  // 0 an ordinary monster, else the boss kind (intBoss): 1 Hydra, 2 Chaos
    FlinchExtra flinch;
    ui::Single widen;  // how much wider the notice shows the picture
};

inline constexpr MonsterKind kRoster[] = {
    {.numbers = {3, 15, 25},
     .name = "green lizard",
     .article = "A",
     .family = "lizard kind",
     .notice = "You were attacked by a green lizard!!",
     .noticeArt = {"lizard1", {"lizard1", 80, 80}},
     .picture = "lizard1",
     .hit = "lizard1hit",
     .width = 80,
     .height = 80,
     .levels = {{{1, 5, 12, 1.7f, 2.1f, 2.8f}}},
     .boss = 0,
     .flinch = FlinchExtra::None,
     .widen = 0},
    {.numbers = {3, 15, 25},
     .name = "dark lizard",
     .article = "A",
     .family = "lizard kind",
     .notice = "You were attacked by a dark lizard!!",
     .noticeArt = {"darklizard", {"darklizard", 80, 80}},
     .picture = "darklizard",
     .hit = "darklizardhit",
     .width = 80,
     .height = 80,
     .levels = {{{2, 8, 20, 4.8f, 5.0f, 6.0f}}},
     .boss = 0,
     .flinch = FlinchExtra::None,
     .widen = 0},
    {.numbers = {12, 34, 0},
     .name = "Demon Eagle",
     .article = "A",
     .family = "eagle kind",
     .notice = "You were attacked by a Demon Eagle!!",
     .noticeArt = {"eagle1", {"eagle1", 115, 112}},
     .picture = "eagle1",
     .hit = "eagle1hit",
     .width = 115,
     .height = 112,
     .levels = {{{1, 5, 16, 2.2f, 2.9f, 3.4f}}},
     .boss = 0,
     .flinch = FlinchExtra::None,
     .widen = 0},
    {.numbers = {12, 34, 0},
     .name = "Gray Demon Eagle",
     .article = "A",
     .family = "eagle kind",
     .notice = "You were attacked by a Gray Demon Eagle!!",
     .noticeArt = {"grayeagle", {"grayeagle", 115, 112}},
     .picture = "grayeagle",
     .hit = "grayeaglehit",
     .width = 115,
     .height = 112,
     .levels = {{{2, 15, 20, 7.0f, 6.0f, 7.0f}}},
     .boss = 0,
     .flinch = FlinchExtra::None,
     .widen = 0},
    {.numbers = {45, 56, 0},
     .name = "Giant Slug",
     .article = "A",
     .family = "Giant Slug",
     .notice = "You were attacked by a Giant Slug!!",
     .noticeArt = {"slug", {"slug_notice", 200, 180}},
     .picture = "slug",
     .hit = "slughit",
     .width = 200,
     .height = 180,
     .levels = {{{1, 10, 26, 7.8f, 14.7f, 1.7f}, {2, 20, 35, 10.0f, 18.0f, 3.1f}}},
     .boss = 0,
     .flinch = FlinchExtra::ClearHurt,
     .widen = 0},
    {.numbers = {92, 0, 0},
     .name = "Poisoned Lizard",
     .article = "A",
     .family = "Poisoned Lizard",
     .notice = "You were attacked by a Poisoned Lizard!!",
     .noticeArt = {"lizard2", {"lizard2", 128, 109}},
     .picture = "lizard2",
     .hit = "lizard2hit",
     .width = 128,
     .height = 109,
     .levels = {{{1, 6, 22, 6.1f, 8.7f, 4.2f}, {2, 10, 30, 7.0f, 9.7f, 5.6f}}},
     .boss = 0,
     .flinch = FlinchExtra::ClearHurt,
     .widen = 0},
    // Of any level: the encounter roll brings 233 and 243 on level 2 only.
    {.numbers = {233, 243, 0},
     .name = "Infested Beast",
     .article = "An",
     .family = "Infested Beast",
     .notice = "You were attacked by a Infested Beast!!",
     .noticeArt = {"infestedbeast", {"infestedbeast_notice", 173, 187}},
     .picture = "infestedbeast",
     .hit = "infestedbeasthit",
     .width = 173,
     .height = 187,
     .levels = {{{kAnyLevel, 20, 30, 7.0f, 11.0f, 7.0f}}},
     .boss = 0,
     .flinch = FlinchExtra::ClearHurt,
     .widen = 0},
    // The bosses: their numbers never come from the roll but from the door (the pending boss
    // flag is the boss kind); their hit points are fixed. What else differs on their turn is
    // in the fight's boss table (combat/fight_tables.h).
    {.numbers = {500, 0, 0},
     .name = "Hydra",
     .article = "The",
     .family = "boss",
     .notice = "Level 1 Boss - Hydra",
     .noticeArt = {"hydra", {"hydra_notice", 250, 250}},
     .picture = "hydra",
     .hit = "hydrahit",
     .width = 250,
     .height = 250,
     .levels = {{{kAnyLevel, 0, 85, 12.4f, 12.0f, 13.3f}}},
     .boss = 1,
     .flinch = FlinchExtra::Idle,
     .widen = 100},
    // The notice shows Captain Chaos's standing picture, the same file the fight shows.
    {.numbers = {600, 0, 0},
     .name = "Captain Chaos",
     .article = "",
     .family = "boss",
     .notice = "Level 2 Boss - Captain Chaos",
     .noticeArt = {"chaos", {"chaos1", 145, 174}},
     .picture = "chaos1",
     .hit = "chaoshit",
     .width = 145,
     .height = 174,
     .levels = {{{kAnyLevel, 0, 150, 17.0f, 18.0f, 17.0f}}},
     .boss = 2,
     .flinch = FlinchExtra::Idle,
     .widen = 0},
};

template <std::size_t N>
constexpr bool listed(const std::array<ui::Integer, N>& list, ui::Integer value) {
    for (ui::Integer v : list)
        if (v != 0 && v == value) return true;
    return false;
}

constexpr bool sameName(const char* a, const char* b) {
    return std::string_view(a) == std::string_view(b);
}

// Whether a row of a kind's strengths is the one for a level.
constexpr bool strengthFor(const MonsterLevel& l, ui::Integer level) {
    return l.level != 0 && (l.level == kAnyLevel || l.level == level);
}

// A kind's hit points and factors on a level, or null where it does not live.
constexpr const MonsterLevel* levelOf(const MonsterKind& kind, ui::Integer level) {
    for (const MonsterLevel& l : kind.levels)
        if (strengthFor(l, level)) return &l;
    return nullptr;
}

// Whether a kind lives on a level. Asked without comparing pointers, so that the compile-time
// checks of the roster hold under the sanitizers too (GCC does not fold a pointer test there).
constexpr bool onLevel(const MonsterKind& kind, ui::Integer level) {
    for (const MonsterLevel& l : kind.levels)
        if (strengthFor(l, level)) return true;
    return false;
}

// Whether any kind of monster answers to this encounter number.
constexpr bool isMonsterNumber(ui::Integer number) {
    for (const MonsterKind& kind : kRoster)
        if (listed(kind.numbers, number)) return true;
    return false;
}

// The kind that an encounter number brings on a level, or null.
constexpr const MonsterKind* monsterOf(ui::Integer number, ui::Integer level) {
    for (const MonsterKind& kind : kRoster)
        if (listed(kind.numbers, number) && onLevel(kind, level)) return &kind;
    return nullptr;
}

// A kind as a screen reader brings it in: "A green lizard", "The Hydra", "Captain Chaos".
inline std::string spokenName(const MonsterKind& kind) {
    std::string name = kind.article;
    if (!name.empty()) name += ' ';
    name += kind.name;
    return name;
}

// The roster's row of a boss kind, or null.
constexpr const MonsterKind* bossKind(ui::Integer boss) {
    for (const MonsterKind& kind : kRoster)
        if (boss != 0 && kind.boss == boss) return &kind;
    return nullptr;
}

// The distinct picture stores that a list of them names, in the order first named: two rows
// that share a picture share its store.
template <std::size_t N>
struct StoreList {
    std::array<StoreArt, N> stores{};
    std::size_t count = 0;

    constexpr void add(const StoreArt& art) {
        for (std::size_t i = 0; i < count; ++i)
            if (sameName(stores[i].store, art.store)) return;
        stores[count++] = art;
    }
};

// Every kind's notice calls it by its name, and a screen reader has an article for it.
constexpr bool rosterNamesAgree() {
    for (const MonsterKind& kind : kRoster)
        if (!kind.article ||
            std::string_view(kind.notice).find(kind.name) == std::string_view::npos)
            return false;
    return true;
}
static_assert(rosterNamesAgree(), "a monster's notice does not call it by its name");

// The notice's picture stores of the monsters, one per picture a monster's notice shows.
template <std::size_t N = std::size(kRoster)>
constexpr StoreList<N> monsterNoticeStores() {
    StoreList<N> list;
    for (const MonsterKind& kind : kRoster)
        list.add(kind.noticeArt);
    return list;
}

}  // namespace vandrosk
