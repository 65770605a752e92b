#include "dungeon/encounter_notice.h"

#include <string_view>
#include <utility>

#include "shell/game.h"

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

// A hidden picture store holding one picture at its natural size.
Props stored(const char* asset, int width, int height) {
    return {.visible = false, .picture = {asset, width, height}};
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
      lizard1(s, Kind::Store, "lizard1", stored("lizard1", 80, 80)),
      darklizard(s, Kind::Store, "darklizard", stored("darklizard", 80, 80)),
      eagle1(s, Kind::Store, "eagle1", stored("eagle1", 115, 112)),
      grayeagle(s, Kind::Store, "grayeagle", stored("grayeagle", 115, 112)),
      slug(s, Kind::Store, "slug", stored("slug_notice", 200, 180)),
      lizard2(s, Kind::Store, "lizard2", stored("lizard2", 128, 109)),
      infestedbeast(s, Kind::Store, "infestedbeast", stored("infestedbeast_notice", 173, 187)),
      hydra(s, Kind::Store, "hydra", stored("hydra_notice", 250, 250)),
      // Captain Chaos's standing picture, the same file the fight screen shows.
      chaos(s, Kind::Store, "chaos", stored("chaos1", 145, 174)),
      cash(s, Kind::Store, "cash", stored("cash", 64, 64)),
      herb(s, Kind::Store, "herb", stored("herb", 64, 64)) {}

Control* NoticeControls::store(std::string_view name) {
    for (Control* c : {&lizard1, &darklizard, &eagle1, &grayeagle, &slug, &lizard2, &infestedbeast,
                       &hydra, &chaos, &cash, &herb})
        if (c->name() == name) return c;
    return nullptr;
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
                 static constexpr std::pair<std::string_view, const char*> kShown[] = {
                     {"lizard1", "A green lizard"},
                     {"darklizard", "A dark lizard"},
                     {"eagle1", "A demon eagle"},
                     {"grayeagle", "A gray demon eagle"},
                     {"slug", "A giant slug"},
                     {"lizard2", "A poisoned lizard"},
                     {"infestedbeast", "An infested beast"},
                     {"hydra", "The Hydra"},
                     {"chaos", "Captain Chaos"},
                     {"cash", "Cash"},
                     {"herb", "A herb"}};
                 const std::string origin = c.picture() ? c.picture()->origin : std::string();
                 for (const auto& [store, name] : kShown)
                     if (origin == store) return std::string(name);
                 return std::string("Nothing");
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
    if (s.intBossOr == 1 || s.intBossOr == 2) {
        s.intBoss = s.intBossOr;
        s.intBossOr = 0;
    }
}

}  // namespace vandrosk
