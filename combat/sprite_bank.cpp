#include "combat/sprite_bank.h"

#include "shell/game.h"

namespace vandrosk {

using namespace ui;

namespace {

ScreenDesign windowDesign() {
    ScreenDesign d;
    d.caption = "Sprites";
    d.border = Border::None;
    d.showInTaskbar = false;
    return d;
}

// Natural sizes in pixels of the six frames of a sword; the crossbow's are all the stance's.
struct FrameSize {
    int width, height;
};
constexpr FrameSize kSwordFrames[6] = {{65, 114}, {65, 118}, {67, 119},
                                       {74, 108}, {72, 102}, {65, 114}};
constexpr FrameSize kWideFollowThrough{80, 102};  // frame 4 of the Darkness Sword
constexpr FrameSize kCrossbowFrame{65, 114};

// The six picture stores of a weapon. `assets` names each frame's picture: the crossbow's aim
// (frames 1 to 3) is one and the same picture.
FrameSet frameSet(Screen& s, const char* name, const std::array<const char*, 6>& assets,
                  const std::array<FrameSize, 6>& sizes) {
    auto frame = [&](int i) {
        return Control(s, Kind::Store, name,
                       {.visible = false, .picture = {assets[i], sizes[i].width, sizes[i].height}},
                       i);
    };
    return {frame(0), frame(1), frame(2), frame(3), frame(4), frame(5)};
}

std::array<FrameSize, 6> swordSizes(bool wide = false) {
    std::array<FrameSize, 6> sizes;
    for (int i = 0; i < 6; ++i)
        sizes[i] = kSwordFrames[i];
    if (wide) sizes[4] = kWideFollowThrough;
    return sizes;
}

}  // namespace

SpriteBankControls::SpriteBankControls(Screen& s)
    : sword1(frameSet(s, "sword1",
                      {"sword1_0", "sword1_1", "sword1_2", "sword1_3", "sword1_4", "sword1_5"},
                      swordSizes())),
      sword2(frameSet(s, "sword2",
                      {"sword2_0", "sword2_1", "sword2_2", "sword2_3", "sword2_4", "sword2_5"},
                      swordSizes())),
      sword3(frameSet(s, "sword3",
                      {"sword3_0", "sword3_1", "sword3_2", "sword3_3", "sword3_4", "sword3_5"},
                      swordSizes(true))),
      sword4(frameSet(s, "sword4",
                      {"sword4_0", "sword4_1", "sword4_2", "sword4_3", "sword4_4", "sword4_5"},
                      swordSizes())),
      sword5(frameSet(s, "sword5",
                      {"sword5_0", "sword5_1", "sword5_2", "sword5_3", "sword5_4", "sword5_5"},
                      swordSizes())),
      range1(frameSet(s, "range1",
                      {"range1_0", "range1_1", "range1_1", "range1_1", "range1_4", "range1_5"},
                      {kCrossbowFrame, kCrossbowFrame, kCrossbowFrame, kCrossbowFrame,
                       kCrossbowFrame, kCrossbowFrame})) {}

SpriteBank::SpriteBank(Game& game) : Form(game.runtime, "Form7", windowDesign()) {}

}  // namespace vandrosk
