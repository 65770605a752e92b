#include "dungeon/status_panel.h"

#include "combat/fight_rules.h"
#include "shell/game.h"
#include "shell/keyboard_ways.h"

namespace vandrosk {

using namespace ui;

namespace {

constexpr Color kBlue{0, 0, 255};
constexpr Color kYellow{255, 255, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Font kCaptionFont{12, false};
constexpr Font kNumberFont{9.75, false};

constexpr const char* kNiceTryText = "Haha, nice try...";

ScreenDesign windowDesign() {
    ScreenDesign d;
    d.caption = "Status";
    d.width = 2370;
    d.height = 3735;
    d.border = Border::None;
    d.closeButton = false;
    d.minButton = false;
    d.maxButton = false;
    d.showInTaskbar = false;
    d.back = kBlue;
    return d;
}

// A caption of the left column: yellow on blue, centred.
Props caption(Single top, Single width, const char* text) {
    return {.left = 120,
            .top = top,
            .width = width,
            .height = 375,
            .caption = text,
            .fore = kYellow,
            .back = kBlue,
            .font = kCaptionFont,
            .align = Align::Center};
}

// A number of the right column: green on blue, centred, filled by Timer1.
Props number(Single left, Single top, Single width) {
    return {.left = left,
            .top = top,
            .width = width,
            .height = 375,
            .fore = kGreen,
            .back = kBlue,
            .font = kNumberFont,
            .align = Align::Center};
}

}  // namespace

StatusControls::StatusControls(Screen& s)
    : Label1(s, Kind::Label, "Label1", caption(480, 975, "Strenght:")),
      str(s, Kind::Label, "str", number(1200, 480, 615)),
      Label2(s, Kind::Label, "Label2", caption(960, 975, "Attack:")),
      att(s, Kind::Label, "att", number(1200, 960, 615)),
      Label3(s, Kind::Label, "Label3", caption(1440, 975, "Defense:")),
      def(s, Kind::Label, "def", number(1200, 1440, 615)),
      Label4(s, Kind::Label, "Label4", caption(1920, 855, "HP:")),
      hp(s, Kind::Label, "hp", number(1080, 1920, 735)),
      // In front of the "HP:" text, and clickable although nothing shows it.
      Label6(s, Kind::Label, "Label6",
             {.left = 480, .top = 1920, .width = 255, .height = 255, .transparent = true}),
      Label5(s, Kind::Label, "Label5",
             {.left = 120,
              .top = 2400,
              .width = 855,
              .height = 375,
              .caption = "Herbs:",
              .fore = kYellow,
              .back = kBlack,
              .font = kCaptionFont,
              .align = Align::Center}),
      herbs(s, Kind::Label, "herbs",
            {.left = 960,
             .top = 2400,
             .width = 615,
             .height = 375,
             .fore = kBlack,
             .back = kWhite,
             .font = kCaptionFont,
             .align = Align::Center}),
      command1(s, Kind::Button, "command1",
               {.left = 1680, .top = 2400, .width = 615, .height = 375, .caption = "&Use"}),
      Command2(s, Kind::Button, "Command2",
               {.left = 840, .top = 3120, .width = 615, .height = 375, .caption = "&Store"}),
      Timer1(s, Kind::Timer, "Timer1", {.interval = 1}) {}

StatusPanel::StatusPanel(Game& game) : Form(game.runtime, "Form4", windowDesign()), game_(game) {
    // What a screen reader says of the controls beyond their captions: each number with what it
    // counts; the hot spot over "HP:" is not there.
    setAccessibleDesign({
        {.control = "str", .name = "Strength %"},
        {.control = "att", .name = "Attack %"},
        {.control = "def", .name = "Defense %"},
        {.control = "hp", .name = "Hit points %"},
        {.control = "Label6", .role = Role::Hidden},
        {.control = "herbs", .name = "Herbs %"},
        {.control = "command1", .name = "Use a herb"},
    });
}

void StatusPanel::wire(StatusControls& c) {
    c.Timer1.onTick = [this] { Timer1Tick(); };
    c.command1.onClick = [this] { command1Click(); };
    c.Command2.onClick = [this] { Command2Click(); };
    c.Label6.onClick = [this] { Label6Click(); };
}

std::string StatusPanel::hitPoints() const {
    const GameState& s = game_.state;
    return text(s.intMyCur) + "/" + text(s.intMyMax);
}

void StatusPanel::Timer1Tick() {
    StatusControls& c = ui();
    const GameState& s = game_.state;
    c.str.setCaption(text(s.intStr));
    c.def.setCaption(text(s.intDef));
    c.att.setCaption(text(s.intAtt));
    c.herbs.setCaption(text(s.intHerbs));
    c.hp.setCaption(hitPoints());
}

// Use: eats a herb outside fights. The fraction of the gain is rounded together with the hit
// points (the fight's herb rounds the gain on its own, so the two can differ by one point).
void StatusPanel::command1Click() {
    GameState& s = game_.state;
    if (s.intHerbs == 0) return;
    s.intHerbs = nearest(s.intHerbs - 1.0);
    s.intMyCur = nearest(runtime().rnd() * kHerbHeal.span + kHerbHeal.base + s.intMyCur);
    if (s.intMyCur > s.intMyMax) {
        s.intMyCur = s.intMyMax;
        ui().hp.setCaption(hitPoints());
    }
}

void StatusPanel::keyPress(int ch) {
    if (ch == kStatusKey) runtime().mouseMove(game_.Form1);
}

// Store: the outfitting screen again, as it was hidden; the dungeon stays as it is.
void StatusPanel::Command2Click() {
    game_.Form6.show();
}

void StatusPanel::Label6Click() {
    runtime().messageBox(kNiceTryText, "", Buttons::Ok);
}

}  // namespace vandrosk
