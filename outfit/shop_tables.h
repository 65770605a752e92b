// The outfitting screen's price list: the stat, herb and potion prices and floors, and the texts
// shown when the mouse rests on a supply or a stat label. The weapons on sale are the armoury's
// (shell/armoury.h).
#pragma once

#include "shell/armoury.h"
#include "ui/numbers.h"

namespace vandrosk {

// Stat points, herbs and kinga potions.
inline constexpr ui::Integer kStatPrice = 50;
inline constexpr ui::Integer kHerbPrice = 50;
inline constexpr ui::Integer kKingaPrice = 100;
inline constexpr ui::Integer kStatFloor = 1;    // strength, attack, defense
inline constexpr ui::Integer kHpFloor = 10;     // hit points
inline constexpr ui::Integer kSupplyFloor = 0;  // herbs, kinga potions

// What a new game starts with.
inline constexpr ui::Integer kStartCash = 1250;
inline constexpr ui::Integer kStartStat = 5;
inline constexpr ui::Integer kStartHp = 15;
inline constexpr ui::Integer kStartHerbs = 2;
inline constexpr ui::Integer kStartKinga = 0;

// The Label7 bonus.
inline constexpr ui::Integer kBonusCash = 1000;

// The weapon panel on the right, and how much Load cuts off the window.
inline constexpr ui::Single kLoadNarrowing = 2000;
inline constexpr ui::Single kPanelWidth = 2100;

// Hover texts of the supplies and the stat labels.
inline constexpr const char* kHerbText =
    "Herbs are used to heal during and after battles. They heal from 10 to 20hp each.";
inline constexpr const char* kKingaText =
    "These incredible hand-made potions are only made in a small town north of China. They "
    "heal you some hp, decrease the enemy's damage permanentely, and do good damage that round.";
inline constexpr const char* kStrengthText =
    "Strenght is the skill that deals with the damage that you hit in your enemies.";
inline constexpr const char* kAttackText =
    "Attack is the skill that deals with how often you hit your enemies.";
inline constexpr const char* kDefenseText =
    "Defense is the stat that deals on how often you get hit by your enemies. It does not "
    "reduce the enemy's damage.";
inline constexpr const char* kHpText =
    "HP, or Hit Points, is the ammount of health you have. The more HP you got, the more you can "
    "get hit by your enemies without dieing.";

inline constexpr const char* kNoSwordText = "You need to have a sword in order to play.";

}  // namespace vandrosk
