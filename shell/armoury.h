// The armoury: one row per weapon, in the order of the weapon numbers (intSwords, and the
// outfitting screen's intBought), 1 to 6. The shop reads a weapon's price, picture and
// description, the fight its factors, the sprite bank its frames, a screen reader its name and the
// simulator its short name. Everything else about a weapon (the shop's option button is Option1
// at the weapon's place, its caption the price) is derived from its row, so a weapon's facts are
// here and nowhere else.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "ui/numbers.h"
#include "ui/picture.h"

namespace vandrosk {

// A weapon in the hero's hand, its six frames: 0 the stance, 1 to 4 the swing, 5 the hero hurt.
using WeaponFrames = std::array<ui::PictureDesign, 6>;

struct Weapon {
    const char* name;       // the game's name, as its description gives it
    const char* tool;       // the short name the simulator's options give it
    ui::Integer price;      // what the shop charges, and pays back when it is traded in
    const char* shopImage;  // the outfitting screen's picture control that shows it ...
    const char* shopArt;    // ... and the picture there
    const char* text;       // the description shown when the mouse rests on that picture
    float att;              // multiplies intAtt in the hit chance
    float str;              // multiplies intStr in the damage
    const char* store;      // the sprite bank's store of its frames ("sword3(5)" is frame 5)
    WeaponFrames frames;
};

// Natural sizes in pixels of the frames.
struct FrameSize {
    int width, height;
};
using FrameSizes = std::array<FrameSize, 6>;

// A sword's six frames; the Darkness Sword's follow-through (frame 4) is wider. The crossbow's
// are all the size of its stance.
inline constexpr FrameSizes kSwordSizes{
    {{65, 114}, {65, 118}, {67, 119}, {74, 108}, {72, 102}, {65, 114}}};
inline constexpr FrameSizes kWideSwordSizes = [] {
    FrameSizes sizes = kSwordSizes;
    sizes[4] = {80, 102};
    return sizes;
}();
inline constexpr FrameSizes kCrossbowSizes = [] {
    FrameSizes sizes;
    sizes.fill(kSwordSizes[0]);
    return sizes;
}();

constexpr WeaponFrames frames(const std::array<const char*, 6>& assets, const FrameSizes& sizes) {
    WeaponFrames f{};
    for (std::size_t i = 0; i < f.size(); ++i)
        f[i] = {assets[i], sizes[i].width, sizes[i].height};
    return f;
}

inline constexpr Weapon kWeapons[] = {
    {.name = "Dagger",
     .tool = "dagger",
     .price = 50,
     .shopImage = "Image5",
     .shopArt = "dagger",
     .text = "A simple, small dagger with no special powers and no great damage.",
     .att = 0.7f,
     .str = 0.5f,
     .store = "sword1",
     .frames = frames({"sword1_0", "sword1_1", "sword1_2", "sword1_3", "sword1_4", "sword1_5"},
                      kSwordSizes)},
    {.name = "Crystal Sword of Power",
     .tool = "crystal",
     .price = 200,
     .shopImage = "Image2",
     .shopArt = "bluesword",
     .text = "Crystal Sword of Power: Its Sharp Blade gives powerful slices that can cut almost "
             "anything.  It has no bonus on Attack, so when you fight a monster expect to have "
             "good aim.",
     .att = 1.057f,
     .str = 0.8f,
     .store = "sword2",
     .frames = frames({"sword2_0", "sword2_1", "sword2_2", "sword2_3", "sword2_4", "sword2_5"},
                      kSwordSizes)},
    {.name = "Darkness Sword Of Glory",
     .tool = "darkness",
     .price = 500,
     .shopImage = "sword1",
     .shopArt = "blacksword",
     .text = "Darkness Sword Of Glory: The Darkness Power withheld in this Sword gives the warrior "
             "great power in getting the target and causing good damage on it.",
     .att = 1.3f,
     .str = 1.1f,
     .store = "sword3",
     .frames = frames({"sword3_0", "sword3_1", "sword3_2", "sword3_3", "sword3_4", "sword3_5"},
                      kWideSwordSizes)},
    {.name = "Colossus Blade Of the Sun",
     .tool = "colossus",
     .price = 1000,
     .shopImage = "Image1",
     .shopArt = "yellowsword",
     .text = "Colossus Blade Of the Sun: The powerful light of the sun gives power to this blade, "
             "causing incredible damage and great bonuses on hitting.",
     .att = 1.7f,
     .str = 1.6f,
     .store = "sword4",
     .frames = frames({"sword4_0", "sword4_1", "sword4_2", "sword4_3", "sword4_4", "sword4_5"},
                      kSwordSizes)},
    {.name = "BloodHolder's Revenge",
     .tool = "bloodholder",
     .price = 2000,
     .shopImage = "Image6",
     .shopArt = "redblade",
     .text = "BloodHolder's Revenge: The legend says this sword belong to the Gods. The power of "
             "the flesh makes this blade moves swiftly and cuts anything it sees without any "
             "trouble.",
     .att = 2.3f,
     .str = 2.2f,
     .store = "sword5",
     .frames = frames({"sword5_0", "sword5_1", "sword5_2", "sword5_3", "sword5_4", "sword5_5"},
                      kSwordSizes)},
    // The crossbow's aim (frames 1 to 3) is one and the same picture.
    {.name = "Crossbow of Power",
     .tool = "crossbow",
     .price = 2700,
     .shopImage = "Image7",
     .shopArt = "crossbow",
     .text = "Crossbow of Power - A special kind of Crossbow made with a completly new shotting "
             "system that does great damage on the enemies.",
     .att = 2.1f,
     .str = 2.7f,
     .store = "range1",
     .frames = frames({"range1_0", "range1_1", "range1_1", "range1_1", "range1_4", "range1_5"},
                      kCrossbowSizes)},
};

inline constexpr ui::Integer kWeaponCount = ui::Integer(std::size(kWeapons));

// Whether a number is a weapon's (0 stands for none).
constexpr bool isWeapon(ui::Integer number) {
    return number >= 1 && number <= kWeaponCount;
}

// The row of weapon `number`, or null for any number that is no weapon's.
constexpr const Weapon* weaponOf(ui::Integer number) {
    return isWeapon(number) ? &kWeapons[number - 1] : nullptr;
}

// The price of weapon `number`; 0 for any number that is no weapon's.
constexpr ui::Integer weaponPrice(ui::Integer number) {
    return isWeapon(number) ? kWeapons[number - 1].price : 0;
}

// The armoury's own consistency: every row complete, no two weapons of one name, short name,
// shop picture or store, and every frame a picture of some size.
constexpr bool armouryComplete() {
    for (std::size_t i = 0; i < std::size(kWeapons); ++i) {
        const Weapon& w = kWeapons[i];
        if (!w.name || !w.tool || !w.shopImage || !w.shopArt || !w.text || !w.store) return false;
        if (w.price <= 0 || w.att <= 0 || w.str <= 0) return false;
        for (const ui::PictureDesign& f : w.frames)
            if (!f.asset || f.width <= 0 || f.height <= 0) return false;
        for (std::size_t j = 0; j < i; ++j) {
            const Weapon& v = kWeapons[j];
            using S = std::string_view;
            if (S(v.name) == S(w.name) || S(v.tool) == S(w.tool) ||
                S(v.shopImage) == S(w.shopImage) || S(v.store) == S(w.store))
                return false;
        }
    }
    return true;
}
static_assert(armouryComplete(), "a weapon's row is incomplete, or two weapons share a name");

}  // namespace vandrosk
