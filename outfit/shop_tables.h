// The outfitting screen's price list: the six weapons on sale, the stat, herb and potion prices
// and floors, and the texts shown when the mouse rests on a picture or a stat label.
#pragma once

#include <array>

#include "ui/numbers.h"

namespace vandrosk {

// One weapon of the shop. Its weapon number (stored in intSwords) is its place in the table
// plus 1, and its option button is Option1 at the same index.
struct ShopWeapon {
    ui::Integer price;
    const char* caption;  // the option button's caption
    const char* image;    // the picture control that shows it
    const char* asset;    // its picture
    const char* text;     // the description shown on hover
};

inline constexpr std::array<ShopWeapon, 6> kShopWeapons{{
    {50, "$50", "Image5", "dagger",
     "A simple, small dagger with no special powers and no great damage."},
    {200, "$200", "Image2", "bluesword",
     "Crystal Sword of Power: Its Sharp Blade gives powerful slices that can cut almost "
     "anything.  It has no bonus on Attack, so when you fight a monster expect to have good "
     "aim."},
    {500, "$500", "sword1", "blacksword",
     "Darkness Sword Of Glory: The Darkness Power withheld in this Sword gives the warrior great "
     "power in getting the target and causing good damage on it."},
    {1000, "$1000", "Image1", "yellowsword",
     "Colossus Blade Of the Sun: The powerful light of the sun gives power to this blade, "
     "causing incredible damage and great bonuses on hitting."},
    {2000, "$2000", "Image6", "redblade",
     "BloodHolder's Revenge: The legend says this sword belong to the Gods. The power of the "
     "flesh makes this blade moves swiftly and cuts anything it sees without any trouble."},
    {2700, "$2700", "Image7", "crossbow",
     "Crossbow of Power - A special kind of Crossbow made with a completly new shotting system "
     "that does great damage on the enemies."},
}};

// The price of weapon number `number` (1 to 6); 0 for any other number.
constexpr ui::Integer weaponPrice(int number) {
    return number >= 1 && number <= 6 ? kShopWeapons[number - 1].price : 0;
}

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
