// The roster of monsters: one row per kind of monster and level. The dungeon reads it for the
// encounter numbers and the notice, the fight for the pictures, hit points, factors and boss,
// and the simulator for all of it. Everything else about a monster (the encounter table, the
// notice's and the fight's picture stores, the flinch) is derived from its row, so a new
// ordinary monster is one row here plus its pictures in assets/.
#pragma once

#include <array>
#include <cstddef>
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
struct StoreArt {
    const char* store;
    ui::PictureDesign picture;
};

struct MonsterKind {
    std::array<ui::Integer, 3> numbers;  // encounter numbers of the kind (0 fills the group)
    ui::Integer level;                   // 1 or 2; 0 for any level
    const char* name;                    // as the tools name it
    const char* family;                  // the kind whatever the level, as the tools count it
    const char* notice;                  // the encounter notice's text
    StoreArt noticeArt;                  // the notice's picture store
    const char* picture;                 // the fight's store and asset of the monster ...
    const char* hit;                     // ... and of the monster hit
    int width, height;                   // their natural size in pixels
    double span, base;                   // starting hit points: Rnd x span + base, rounded
    float def, str, att;
    ui::Integer boss;  // 0 an ordinary monster, else the boss kind (intBoss): 1 Hydra, 2 Chaos
    FlinchExtra flinch;
    ui::Single widen;  // how much wider the notice shows the picture
};

inline constexpr MonsterKind kRoster[] = {
    {.numbers = {3, 15, 25},
     .level = 1,
     .name = "green lizard",
     .family = "lizard kind",
     .notice = "You were attacked by a green lizard!!",
     .noticeArt = {"lizard1", {"lizard1", 80, 80}},
     .picture = "lizard1",
     .hit = "lizard1hit",
     .width = 80,
     .height = 80,
     .span = 5,
     .base = 12,
     .def = 1.7f,
     .str = 2.1f,
     .att = 2.8f,
     .boss = 0,
     .flinch = FlinchExtra::None,
     .widen = 0},
    {.numbers = {3, 15, 25},
     .level = 2,
     .name = "dark lizard",
     .family = "lizard kind",
     .notice = "You were attacked by a dark lizard!!",
     .noticeArt = {"darklizard", {"darklizard", 80, 80}},
     .picture = "darklizard",
     .hit = "darklizardhit",
     .width = 80,
     .height = 80,
     .span = 8,
     .base = 20,
     .def = 4.8f,
     .str = 5.0f,
     .att = 6.0f,
     .boss = 0,
     .flinch = FlinchExtra::None,
     .widen = 0},
    {.numbers = {12, 34, 0},
     .level = 1,
     .name = "Demon Eagle",
     .family = "eagle kind",
     .notice = "You were attacked by a Demon Eagle!!",
     .noticeArt = {"eagle1", {"eagle1", 115, 112}},
     .picture = "eagle1",
     .hit = "eagle1hit",
     .width = 115,
     .height = 112,
     .span = 5,
     .base = 16,
     .def = 2.2f,
     .str = 2.9f,
     .att = 3.4f,
     .boss = 0,
     .flinch = FlinchExtra::None,
     .widen = 0},
    {.numbers = {12, 34, 0},
     .level = 2,
     .name = "Gray Demon Eagle",
     .family = "eagle kind",
     .notice = "You were attacked by a Gray Demon Eagle!!",
     .noticeArt = {"grayeagle", {"grayeagle", 115, 112}},
     .picture = "grayeagle",
     .hit = "grayeaglehit",
     .width = 115,
     .height = 112,
     .span = 15,
     .base = 20,
     .def = 7.0f,
     .str = 6.0f,
     .att = 7.0f,
     .boss = 0,
     .flinch = FlinchExtra::None,
     .widen = 0},
    {.numbers = {45, 56, 0},
     .level = 1,
     .name = "Giant Slug",
     .family = "Giant Slug",
     .notice = "You were attacked by a Giant Slug!!",
     .noticeArt = {"slug", {"slug_notice", 200, 180}},
     .picture = "slug",
     .hit = "slughit",
     .width = 200,
     .height = 180,
     .span = 10,
     .base = 26,
     .def = 7.8f,
     .str = 14.7f,
     .att = 1.7f,
     .boss = 0,
     .flinch = FlinchExtra::ClearHurt,
     .widen = 0},
    {.numbers = {45, 56, 0},
     .level = 2,
     .name = "Giant Slug",
     .family = "Giant Slug",
     .notice = "You were attacked by a Giant Slug!!",
     .noticeArt = {"slug", {"slug_notice", 200, 180}},
     .picture = "slug",
     .hit = "slughit",
     .width = 200,
     .height = 180,
     .span = 20,
     .base = 35,
     .def = 10.0f,
     .str = 18.0f,
     .att = 3.1f,
     .boss = 0,
     .flinch = FlinchExtra::ClearHurt,
     .widen = 0},
    {.numbers = {92, 0, 0},
     .level = 1,
     .name = "Poisoned Lizard",
     .family = "Poisoned Lizard",
     .notice = "You were attacked by a Poisoned Lizard!!",
     .noticeArt = {"lizard2", {"lizard2", 128, 109}},
     .picture = "lizard2",
     .hit = "lizard2hit",
     .width = 128,
     .height = 109,
     .span = 6,
     .base = 22,
     .def = 6.1f,
     .str = 8.7f,
     .att = 4.2f,
     .boss = 0,
     .flinch = FlinchExtra::ClearHurt,
     .widen = 0},
    {.numbers = {92, 0, 0},
     .level = 2,
     .name = "Poisoned Lizard",
     .family = "Poisoned Lizard",
     .notice = "You were attacked by a Poisoned Lizard!!",
     .noticeArt = {"lizard2", {"lizard2", 128, 109}},
     .picture = "lizard2",
     .hit = "lizard2hit",
     .width = 128,
     .height = 109,
     .span = 10,
     .base = 30,
     .def = 7.0f,
     .str = 9.7f,
     .att = 5.6f,
     .boss = 0,
     .flinch = FlinchExtra::ClearHurt,
     .widen = 0},
    // Level 0: the encounter roll brings 233 and 243 on level 2 only.
    {.numbers = {233, 243, 0},
     .level = 0,
     .name = "Infested Beast",
     .family = "Infested Beast",
     .notice = "You were attacked by a Infested Beast!!",
     .noticeArt = {"infestedbeast", {"infestedbeast_notice", 173, 187}},
     .picture = "infestedbeast",
     .hit = "infestedbeasthit",
     .width = 173,
     .height = 187,
     .span = 20,
     .base = 30,
     .def = 7.0f,
     .str = 11.0f,
     .att = 7.0f,
     .boss = 0,
     .flinch = FlinchExtra::ClearHurt,
     .widen = 0},
    // The bosses: their numbers never come from the roll but from the door (the pending boss
    // flag is the boss kind); their hit points are fixed. What else differs on their turn is
    // in the fight's boss table (combat/fight_tables.h).
    {.numbers = {500, 0, 0},
     .level = 0,
     .name = "Hydra",
     .family = "boss",
     .notice = "Level 1 Boss - Hydra",
     .noticeArt = {"hydra", {"hydra_notice", 250, 250}},
     .picture = "hydra",
     .hit = "hydrahit",
     .width = 250,
     .height = 250,
     .span = 0,
     .base = 85,
     .def = 12.4f,
     .str = 12.0f,
     .att = 13.3f,
     .boss = 1,
     .flinch = FlinchExtra::Idle,
     .widen = 100},
    // The notice shows Captain Chaos's standing picture, the same file the fight shows.
    {.numbers = {600, 0, 0},
     .level = 0,
     .name = "Captain Chaos",
     .family = "boss",
     .notice = "Level 2 Boss - Captain Chaos",
     .noticeArt = {"chaos", {"chaos1", 145, 174}},
     .picture = "chaos1",
     .hit = "chaoshit",
     .width = 145,
     .height = 174,
     .span = 0,
     .base = 150,
     .def = 17.0f,
     .str = 18.0f,
     .att = 17.0f,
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

// Whether a kind lives on a level (a row without a level fits any).
constexpr bool onLevel(const MonsterKind& kind, ui::Integer level) {
    return kind.level == 0 || kind.level == level;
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

// The notice's picture stores of the monsters, one per picture a monster's notice shows.
template <std::size_t N = std::size(kRoster)>
constexpr StoreList<N> monsterNoticeStores() {
    StoreList<N> list;
    for (const MonsterKind& kind : kRoster)
        list.add(kind.noticeArt);
    return list;
}

}  // namespace vandrosk
