#include "dungeon/encounter_notice.h"

#include <string>

#include "shell/game.h"
#include "ui/stores.h"

namespace vandrosk {

using namespace ui;

namespace {

constexpr Color kGrey{224, 224, 224};

ScreenDesign windowDesign() {
    ScreenDesign d;
    d.caption = "Encounter";
    d.left = 3225;
    d.top = 2400;
    d.width = 5910;
    d.height = 3705;
    d.border = Border::None;
    d.showInTaskbar = false;
    d.back = kGrey;
    return d;
}

}  // namespace

NoticeControls::NoticeControls(Screen& s)
    : Label1(s, Kind::Label, "Label1",
             {.left = 120,
              .top = 360,
              .width = 5655,
              .height = 375,
              .back = kGrey,
              .font = {9.75, true},
              .align = Align::Center}),
      monsterpic(s, Kind::Image, "monsterpic",
                 {.left = 2280, .top = 1800, .width = 1455, .height = 1575, .stretch = true}),
      Timer1(s, Kind::Timer, "Timer1", {.interval = 1500}),
      stores(pictureStores<kNoticeStores.count>(s, kNoticeStores.stores)) {}

Control* NoticeControls::store(std::string_view name) {
    return storeNamed(stores, name);
}

EncounterNotice::EncounterNotice(Game& game)
    : Form(game.runtime, "Form2", windowDesign()), game_(game) {
    // What a screen reader says of the controls beyond their captions: the notice's text is
    // live, and its picture is named by the store it came from.
    setAccessibleDesign({
        {.control = "Label1", .live = true},
        {.control = "monsterpic",
         .compute =
             [](const Control& c) {
                 return noticePictureName(c.picture() ? c.picture()->origin : std::string());
             }},
    });
}

void EncounterNotice::wire(NoticeControls& c) {
    c.Timer1.onTick = [this] { Timer1Tick(); };
}

void EncounterNotice::load() {
    // No step can be made while the notice is up.
    game_.Form1.setEnabled(false);
}

void EncounterNotice::Timer1Tick() {
    GameState& s = game_.state;
    if (s.intCheck1 == 1) {
        // A find: the hero walks on.
        game_.Form1.setEnabled(true);
        s.intCheck1 = 0;
        close();
    } else {
        // A monster or a boss: the fight begins; the dungeon stays disabled behind it.
        close();
        game_.Form1.hide();
        game_.Form3.show();
    }
    // The notice is closed, but the boss it announced still reaches the fight screen.
    if (bossOfFlag(s.intBossOr)) {
        s.intBoss = s.intBossOr;
        s.intBossOr = 0;
    }
}

}  // namespace vandrosk
