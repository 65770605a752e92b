// The shop at the top of the Integer range: a stat, the herbs or the potions at 32767 cannot take
// one more, so a purchase there is refused and takes no cash, as a sale whose money would not
// fit is refused (tests/scripts/outfit_ceiling.vds). Driver-script cases on the shared rig: the
// outfitting screen reopened from the status panel's Store, with the count given at the ceiling.
#include <gtest/gtest.h>

#include <string>

#include "tests/dungeon/dungeon_rig.h"

namespace {

using dungeon_testing::DungeonRig;

struct Case {
    const char* name;
    std::string script;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// At the ceiling the plus button takes nothing; one below it, a purchase is taken as ever.
std::string atCeiling(const std::string& value, const std::string& plus, const std::string& minus,
                      const std::string& label, int price) {
    const std::string sold = std::to_string(1000 + price);
    return "hover Form1.Image10\nclick Form4.Command2\nexpect Form6.visible true\n"
           "given " +
           value +
           " 32767\ngiven intCash 1000\n"
           "click Form6." +
           plus + "\nexpect intCash 1000\nexpect " + value +
           " 32767\n"
           "click Form6." +
           plus +
           "\nexpect intCash 1000\nwait 1\n"
           "expect Form6." +
           label +
           ".caption 32767\nexpect Form6.cash.caption $1000\n"
           "click Form6." +
           minus + "\nexpect " + value + " 32766\nexpect intCash " + sold +
           "\n"
           "click Form6." +
           plus + "\nexpect " + value +
           " 32767\nexpect intCash 1000\n"
           "click Form6." +
           plus + "\nexpect " + value + " 32767\nexpect intCash 1000\n";
}

class ShopCeiling : public testing::TestWithParam<Case> {};

TEST_P(ShopCeiling, RefusesThePurchase) {
    DungeonRig rig;
    EXPECT_TRUE(rig.run(GetParam().script)) << rig.output();
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ShopCeiling,
    testing::Values(
        Case{"Strength", atCeiling("intShopStr", "plusstr", "minusstr", "strenght", 50)},
        Case{"Attack", atCeiling("intShopAtt", "plusatt", "minusatt", "attack", 50)},
        Case{"Defense", atCeiling("intShopDef", "plusdef", "minusdef", "defense", 50)},
        Case{"HitPoints", atCeiling("intShopHp", "plushp", "minushp", "hits", 50)},
        Case{"Herbs", atCeiling("intHerbs", "plusherbs", "minusherbs", "herbs", 50)},
        Case{"KingaPotions", atCeiling("intKinga", "pluskingas", "minuskingas", "kingas", 100)},
        // The cash that cannot pay is still the first refusal: nothing changes either way.
        Case{"NoCashAtTheCeiling",
             "hover Form1.Image10\nclick Form4.Command2\ngiven intHerbs 32767\ngiven intCash 0\n"
             "click Form6.plusherbs\nexpect intCash 0\nexpect intHerbs 32767\n"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
