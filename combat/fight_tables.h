// The fight's tables: the weapons' factors and frame sets, the monsters, and the hero's swing.
#pragma once

#include <array>

#include "combat/fight_screen.h"
#include "combat/sprite_bank.h"

namespace vandrosk {

// ---- Weapons, by intSwords (1 to 6) ----------------------------------------------------------

struct WeaponRow {
    FrameSet SpriteBankControls::*frames;
    float att;  // multiplies intAtt in the hit chance
    float str;  // multiplies intStr in the damage
};

inline constexpr WeaponRow kWeapons[] = {
    {&SpriteBankControls::sword1, 0.7f, 0.5f},    // the dagger
    {&SpriteBankControls::sword2, 1.057f, 0.8f},  // Crystal Sword of Power
    {&SpriteBankControls::sword3, 1.3f, 1.1f},    // Darkness Sword Of Glory
    {&SpriteBankControls::sword4, 1.7f, 1.6f},    // Colossus Blade Of the Sun
    {&SpriteBankControls::sword5, 2.3f, 2.2f},    // BloodHolder's Revenge
    {&SpriteBankControls::range1, 2.1f, 2.7f},    // Crossbow of Power
};

inline const WeaponRow* weaponOf(Integer swords) {
    if (swords < 1 || swords > 6) return nullptr;
    return &kWeapons[swords - 1];
}

// ---- The foes of a fight: the monsters, by intFighter and intLevel --------------------------

// What the end of a monster's flinch does besides starting its turn.
enum class FlinchExtra {
    None,
    ClearHurt,  // intHurtWho back to 0
    Idle,       // the boss's idle animation plays again
};

struct FoeRow {
    std::array<Integer, 3> numbers;  // encounter numbers of the kind (0 fills the group)
    Integer level;                   // 1 or 2; 0 for any level
    const char* name;
    ui::Control FightControls::*picture;
    ui::Control FightControls::*hit;
    double span, base;  // starting hit points: Rnd x span + base, rounded
    float def, str, att;
    Integer boss;  // 0 an ordinary monster, 1 the Hydra, 2 Captain Chaos
    FlinchExtra extra;
};

using F = FightControls;  // short for the table below
inline constexpr FoeRow kFoes[] = {
    {{3, 15, 25},
     1,
     "green lizard",
     &F::lizard1,
     &F::lizard1hit,
     5,
     12,
     1.7f,
     2.1f,
     2.8f,
     0,
     FlinchExtra::None},
    {{3, 15, 25},
     2,
     "dark lizard",
     &F::darklizard,
     &F::darklizardhit,
     8,
     20,
     4.8f,
     5.0f,
     6.0f,
     0,
     FlinchExtra::None},
    {{12, 34, 0},
     1,
     "Demon Eagle",
     &F::eagle1,
     &F::eagle1hit,
     5,
     16,
     2.2f,
     2.9f,
     3.4f,
     0,
     FlinchExtra::None},
    {{12, 34, 0},
     2,
     "Gray Demon Eagle",
     &F::grayeagle,
     &F::grayeaglehit,
     15,
     20,
     7.0f,
     6.0f,
     7.0f,
     0,
     FlinchExtra::None},
    {{45, 56, 0},
     1,
     "Giant Slug",
     &F::slug,
     &F::slughit,
     10,
     26,
     7.8f,
     14.7f,
     1.7f,
     0,
     FlinchExtra::ClearHurt},
    {{45, 56, 0},
     2,
     "Giant Slug",
     &F::slug,
     &F::slughit,
     20,
     35,
     10.0f,
     18.0f,
     3.1f,
     0,
     FlinchExtra::ClearHurt},
    {{92, 0, 0},
     1,
     "Poisoned Lizard",
     &F::lizard2,
     &F::lizard2hit,
     6,
     22,
     6.1f,
     8.7f,
     4.2f,
     0,
     FlinchExtra::ClearHurt},
    {{92, 0, 0},
     2,
     "Poisoned Lizard",
     &F::lizard2,
     &F::lizard2hit,
     10,
     30,
     7.0f,
     9.7f,
     5.6f,
     0,
     FlinchExtra::ClearHurt},
    {{233, 243, 0},
     0,
     "Infested Beast",
     &F::infestedbeast,
     &F::infestedbeasthit,
     20,
     30,
     7.0f,
     11.0f,
     7.0f,
     0,
     FlinchExtra::ClearHurt},
    {{500, 0, 0},
     0,
     "Hydra",
     &F::hydra,
     &F::hydrahit,
     0,
     85,
     12.4f,
     12.0f,
     13.3f,
     1,
     FlinchExtra::Idle},
    {{600, 0, 0},
     0,
     "Captain Chaos",
     &F::chaos1,
     &F::chaoshit,
     0,
     150,
     17.0f,
     18.0f,
     17.0f,
     2,
     FlinchExtra::Idle},
};

inline bool inGroup(const FoeRow& row, Integer fighter) {
    for (Integer n : row.numbers)
        if (n != 0 && n == fighter) return true;
    return false;
}

// Whether any kind of monster answers to this encounter number.
inline bool isFoeNumber(Integer fighter) {
    for (const FoeRow& row : kFoes)
        if (inGroup(row, fighter)) return true;
    return false;
}

// The row of a number's group for the level (rows without a level fit any), or null.
inline const FoeRow* foeOf(Integer fighter, Integer level) {
    for (const FoeRow& row : kFoes)
        if (inGroup(row, fighter) && (row.level == 0 || row.level == level)) return &row;
    return nullptr;
}

inline constexpr ui::Single kHydraRaise = 330;  // the Hydra stands this much higher

// ---- The fight's rolls ----------------------------------------------------------------------

// A rolled amount: nearest(Rnd x span + base), so both ends come up half as often as the values
// between them.
struct RollRange {
    double span, base;
};

inline constexpr RollRange kHitRoll{10, 1};  // the hit test of either side, kept as a Single
inline constexpr RollRange kHerbHeal{10, 10};
inline constexpr RollRange kKingaRoll{8, 1};
inline constexpr Integer kStrongKinga = 2;  // the kinga roll that brings the strong potion
inline constexpr RollRange kKingaStrong{30, 10};
inline constexpr RollRange kKingaWeak{6, 1};
inline constexpr RollRange kKingaHeal{13, 1};  // added to the hit points, rounded as a whole
inline constexpr RollRange kReward{30, 15};    // an ordinary monster's kill
inline constexpr Integer kHydraReward = 500;
inline constexpr Integer kChaosReward = 1000;

// A blow: nearest(strength x factor x Rnd + base). The hero's strength is intStr times the
// weapon's factor; a monster's is its intMonStr.
struct DamageRule {
    double factor, base;
};

inline constexpr DamageRule kHeroDamage{1, 1};
inline constexpr DamageRule kMonsterDamage{1.5, 1};
inline constexpr DamageRule kHydraDamage{1.5, 3};
inline constexpr DamageRule kChaosDamage{1.6, 3};
inline constexpr DamageRule kFirestorm{2, 15};

// The bosses' moves, rolled on each of their hits.
inline constexpr RollRange kHydraMove{4, 1};
inline constexpr Integer kHydraParalyse = 3;
inline constexpr RollRange kChaosMove{12, 1};
inline constexpr Integer kChaosHealMove = 3;
inline constexpr Integer kChaosFirestormMove = 8;
inline constexpr std::array<Integer, 2> kChaosParalyseMoves = {5, 10};
inline constexpr RollRange kChaosHeal{30, 30};

// The monster's hit threshold: nearest(intMonAtt x factor - intDef / divisor).
inline constexpr double kMonsterAttFactor = 2.85;
inline constexpr double kHeroDefDivisor = 2;
// The hero's: nearest(intAtt x weapon factor - intMonDef x factor).
inline constexpr double kMonsterDefFactor = 1.2;
// Either threshold is kept within these.
inline constexpr Integer kMinChance = 2;  // a 10 % hit chance
inline constexpr Integer kMaxChance = 8;  // a 70 % hit chance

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
