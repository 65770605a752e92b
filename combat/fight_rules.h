// The fight's formulas and rolls, named once: the hit chances of both sides, the rolls, the
// damage, the herb's heal, Defend's raise and the kinga's weakening. The fight's handlers, the
// status panel's herb and the simulator's odds check all use these.
#pragma once

#include <algorithm>
#include <array>
#include <limits>

#include "ui/numbers.h"

namespace vandrosk {

using ui::Integer;
using ui::Single;

// ---- The rolls --------------------------------------------------------------------------------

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

// ---- The formulas -----------------------------------------------------------------------------

// A rolled amount for a uniform draw u in [0, 1).
inline Integer rolled(const RollRange& range, double u) {
    return ui::nearest(u * range.span + range.base);
}

// A blow of the given strength for a uniform draw u.
inline Integer blow(const DamageRule& rule, double strength, double u) {
    return ui::nearest(strength * rule.factor * u + rule.base);
}

// The roll of a hit test, kept as a Single: 1 <= roll < 11.
inline Single hitRoll(double u) {
    return ui::single(u * kHitRoll.span + kHitRoll.base);
}

// Whether a hit test's roll hits the threshold: a roll equal to the threshold hits.
inline bool hits(Single roll, Integer chance) {
    return roll <= chance;
}

// The hero's hit threshold against a monster's defense, with the weapon's hit factor.
inline Integer heroChance(Integer att, Single weaponAtt, Single monDef) {
    const Integer chance =
        ui::nearest(double(att) * weaponAtt - double(monDef) * kMonsterDefFactor);
    return std::clamp(chance, kMinChance, kMaxChance);
}

// A monster's hit threshold against the hero's defense.
inline Integer monsterChance(Single monAtt, Integer def) {
    const Integer chance = ui::nearest(double(monAtt) * kMonsterAttFactor - def / kHeroDefDivisor);
    return std::clamp(chance, kMinChance, kMaxChance);
}

// Defend raises the hero's defense by this part of it until the kill takes the same part of
// the saved defense back; both are rounded, so the defense can change for good.
inline constexpr double kDefendRaise = 0.3;

// What the kill takes back of Defend's raise, given the defense Defend saved: 30 % of it, as
// the raise added 30 %. Where the raise was cut short at the top of the Integer range (a
// defense above 25,205 raised past 32767 stops there), only what the raise really put on is
// taken back: 30 % would take more than was added and lose defense for good (26,005 went into
// a fight and 24,966 came out). Below the ceiling nothing changes, rounding included.
inline double defendGiveBack(Integer saved) {
    constexpr double kCeiling = std::numeric_limits<Integer>::max();
    const double raised = saved * kDefendRaise + saved;  // as Defend reckoned it
    if (raised > kCeiling) return kCeiling - saved;
    return saved * kDefendRaise;
}

// The first kinga of a fight weakens the monster's attack and strength by these factors.
inline constexpr double kKingaAttWeakening = 0.9;
inline constexpr double kKingaStrWeakening = 0.8;

}  // namespace vandrosk
