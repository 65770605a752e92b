#include "dungeon/dungeon_screen.h"

#include <cmath>

#include "combat/fight_tables.h"
#include "dungeon/encounter_table.h"
#include "shell/game.h"
#include "shell/keyboard_ways.h"
#include "ui/twips.h"

namespace vandrosk {

using namespace ui;

namespace {

constexpr Single kStep = 140;         // twips the hero moves per key press
constexpr Single kStartRaise = 1100;  // the start point lies this far above the room's bottom
constexpr double kBottomShare = 5.8;  // the bottom wall: H - H / 5.8 of the outer height
constexpr double kRightShare = 11;    // the right wall: W - W / 11 of the outer width
constexpr Integer kLeftSlack = -50;   // the hero may stand this far past the left edge
constexpr Single kDoorReach = 300;    // how near the door's centre line the hero must stand
// Where the status panel opens, from the window's outer top-left corner.
constexpr Single kPanelOffsetX = 100;
constexpr Single kPanelOffsetY = 400;

ScreenDesign windowDesign() {
    ScreenDesign d;
    d.caption = "Vandrosk";
    d.left = 1200;
    d.top = 900;
    d.width = 9645;
    d.height = 7290;
    d.border = Border::Sizable;
    d.maxButton = false;
    d.icon = "icon";
    return d;
}

// A hero frame at the start point of the room as designed.
Props heroFrame(const char* asset, int width, int height, bool visible) {
    return {.left = 4822.5,
            .top = 6190,
            .width = twipsOf(width),
            .height = twipsOf(height),
            .visible = visible,
            .picture = {asset, width, height},
            .stretch = true};
}

enum class Wall { Top, Bottom, Left, Right };

// The four ways the hero can face: the key that turns the hero that way, its two walking
// frames, the move of one step and the wall that stops it.
struct Facing {
    int key;
    const char* name;
    Control DungeonControls::*first;
    Control DungeonControls::*second;
    Single dx, dy;
    Wall wall;
};

constexpr Facing kFacings[] = {
    {kWalkDown, "Front", &DungeonControls::Image1, &DungeonControls::Image2, 0, kStep,
     Wall::Bottom},
    {kWalkUp, "Back", &DungeonControls::Image3, &DungeonControls::Image4, 0, -kStep, Wall::Top},
    {kWalkLeft, "Left", &DungeonControls::Image5, &DungeonControls::Image6, -kStep, 0, Wall::Left},
    {kWalkRight, "Right", &DungeonControls::Image7, &DungeonControls::Image8, kStep, 0,
     Wall::Right},
};

const Facing* facingOfKey(int ch) {
    for (const Facing& f : kFacings)
        if (f.key == ch) return &f;
    return nullptr;
}

const Facing* facingNamed(const std::string& name) {
    for (const Facing& f : kFacings)
        if (name == f.name) return &f;
    return nullptr;
}

}  // namespace

DungeonControls::DungeonControls(Screen& s)
    : Image1(s, Kind::Image, "Image1", heroFrame("hero_front1", 27, 68, false)),
      Image2(s, Kind::Image, "Image2", heroFrame("hero_front2", 27, 63, false)),
      Image3(s, Kind::Image, "Image3", heroFrame("hero_back1", 25, 55, true)),
      Image4(s, Kind::Image, "Image4", heroFrame("hero_back2", 33, 55, false)),
      Image5(s, Kind::Image, "Image5", heroFrame("hero_left1", 25, 60, false)),
      Image6(s, Kind::Image, "Image6", heroFrame("hero_left2", 25, 60, false)),
      Image7(s, Kind::Image, "Image7", heroFrame("hero_right1", 25, 60, false)),
      Image8(s, Kind::Image, "Image8", heroFrame("hero_right2", 25, 60, false)),
      door(s, Kind::Image, "door",
           {.left = 3960,
            .top = -240,
            .width = 495,
            .height = 570,
            .picture = {"door", 33, 38},
            .stretch = true}),
      doorlabel(s, Kind::Label, "doorlabel",
                {.left = 4080,
                 .top = 0,
                 .width = 255,
                 .height = 255,
                 .caption = "1",
                 .fore = kWhite,
                 .back = kBlack,
                 .align = Align::Center}),
      Label1(s, Kind::Label, "Label1",
             {.left = 8280,
              .top = 0,
              .width = 1335,
              .height = 615,
              .caption = "Click here to quit game",
              .align = Align::Center}),
      Image10(s, Kind::Image, "Image10",
              {.left = 120,
               .top = 120,
               .width = 360,
               .height = 360,
               .picture = {"status", 24, 24},
               .stretch = true}),
      Timer5(s, Kind::Timer, "Timer5", {.interval = 1}),
      Timer6(s, Kind::Timer, "Timer6", {.enabled = false, .interval = 1}),
      Timer7(s, Kind::Timer, "Timer7", {.enabled = false, .interval = 1}) {}

DungeonScreen::DungeonScreen(Game& game)
    : Form(game.runtime, "Form1", windowDesign()), game_(game) {
    // What a screen reader says of the controls beyond their captions: the one hero frame that
    // shows, the door with the digit of its boss, and the keys of the two mouse-only controls.
    setAccessibleDesign({
        {.control = "Image1", .name = "The hero, seen from the front"},
        {.control = "Image2", .name = "The hero, seen from the front"},
        {.control = "Image3", .name = "The hero, seen from behind"},
        {.control = "Image4", .name = "The hero, seen from behind"},
        {.control = "Image5", .name = "The hero, facing left"},
        {.control = "Image6", .name = "The hero, facing left"},
        {.control = "Image7", .name = "The hero, facing right"},
        {.control = "Image8", .name = "The hero, facing right"},
        {.control = "door", .name = "Door, marked {doorlabel}"},
        {.control = "doorlabel", .role = Role::Hidden},  // told with the door
        {.control = "Label1", .name = "% (Ctrl+Q)"},
        {.control = "Image10", .name = "Status icon (F2 opens the status panel)"},
    });
    // Its caption is the version alone, as the title screen's is.
    setAccessibleWindowName("Dungeon");
}

void DungeonScreen::wire(DungeonControls& c) {
    c.Label1.onClick = [this] { Label1Click(); };
    c.Image10.onMouseMove = [this] { Image10MouseMove(); };
    c.Timer5.onTick = [this] { Timer5Tick(); };
    c.Timer6.onTick = [this] { Timer6Tick(); };
    c.Timer7.onTick = [this] { Timer7Tick(); };
}

void DungeonScreen::load() {
    GameState& s = game_.state;
    setCaption(versionTitle(s));
    s.intMonFin = kLevel1MonFin;
    s.intLevel = 1;
    move(0, 0);
    s.intContinues = 3;
    s.intMyCur = s.intMyMax;
    placeAtStart();
}

// The hero's pictures, place and facing at the start point of the room as it is now sized.
void DungeonScreen::placeAtStart() {
    GameState& s = game_.state;
    DungeonControls& c = ui();
    const Single left = single(scaleWidth() / 2.0);
    const Single top = single(scaleHeight() - double(kStartRaise));
    for (Control* image :
         {&c.Image1, &c.Image2, &c.Image3, &c.Image4, &c.Image5, &c.Image6, &c.Image7, &c.Image8})
        image->move(left, top);
    s.IntX = nearest(scaleWidth() / 2.0);
    s.IntY = nearest(scaleHeight() - double(kStartRaise));
    s.intLastPosition = "Back";
    s.intChecker = 1;
}

void DungeonScreen::backToStart() {
    DungeonControls& c = ui();
    c.Image3.setVisible(true);
    for (Control* image : {&c.Image1, &c.Image2, &c.Image5, &c.Image6, &c.Image7, &c.Image8})
        image->setVisible(false);
    placeAtStart();
}

void DungeonScreen::bossReset() {
    GameState& s = game_.state;
    s.intMonFin = kLevel2MonFin;
    backToStart();
    s.intPartFighter = 0;
    s.intFighter = 0;
}

void DungeonScreen::bossKilled(Integer opensLevel) {
    if (opensLevel != 0) game_.state.intLevel = opensLevel;
    bossReset();
    if (opensLevel != 0) ui().doorlabel.setCaption(text(opensLevel));
}

void DungeonScreen::keyPress(int ch) {
    if (ch == kStatusKey || ch == kQuitKey) return keyboardWay(ch);
    if (ch == kWhereKey) return sayWhere();
    const Facing* f = facingOfKey(ch);
    if (!f) return;  // only the lower-case w, a, s and d walk
    GameState& s = game_.state;
    const Integer xBefore = s.IntX;
    const Integer yBefore = s.IntY;
    DungeonControls& c = ui();
    Control& first = c.*f->first;
    Control& second = c.*f->second;

    // Turning: the frames of the old facing go away.
    if (s.intLastPosition != f->name) {
        if (const Facing* old = facingNamed(s.intLastPosition)) {
            (c.*old->first).setVisible(false);
            (c.*old->second).setVisible(false);
        }
    }
    s.IntX = nearest(s.IntX + double(f->dx));
    s.IntY = nearest(s.IntY + double(f->dy));
    // The walking frame alternates with every step, whatever its direction.
    if (s.intChecker == 1) {
        first.setVisible(true);
        second.setVisible(false);
        s.intChecker = 2;
    } else if (s.intChecker == 2) {
        first.setVisible(false);
        second.setVisible(true);
        s.intChecker = 1;
    }
    first.move(s.IntX, s.IntY);
    second.move(s.IntX, s.IntY);
    // The walls hold the hero's place, read from the window's outer size as it is now; the
    // pictures stay where the step drew them until the next step.
    switch (f->wall) {
        case Wall::Top:
            if (s.IntY <= 0) s.IntY = 0;
            break;
        case Wall::Bottom: {
            const double h = height();
            const double limit = h - h / kBottomShare;
            if (s.IntY >= limit) s.IntY = nearest(limit);
            break;
        }
        case Wall::Left:
            if (s.IntX <= kLeftSlack) s.IntX = 0;
            break;
        case Wall::Right: {
            const double w = width();
            const Single limit = single(w - w / kRightShare);
            if (s.IntX >= limit) s.IntX = nearest(limit);
            break;
        }
    }
    s.intLastPosition = f->name;
    c.Timer6.setEnabled(true);
    // A step the wall held back is said; the screen shows it only by the hero not moving.
    if (s.IntX == xBefore && s.IntY == yBefore) {
        static constexpr const char* kBumped[] = {"The wall above", "The wall below",
                                                  "The wall on the left", "The wall on the right"};
        runtime().speech().announce(*this, kBumped[static_cast<int>(f->wall)]);
    }
}

namespace {

// "3 steps up" and the like; empty for none.
std::string steps(double twips, const char* way) {
    const int n = static_cast<int>(std::ceil(twips / kStep - 1e-9));
    if (n <= 0) return {};
    return std::to_string(n) + (n == 1 ? " step " : " steps ") + way;
}

}  // namespace

void DungeonScreen::sayWhere() {
    const GameState& s = game_.state;
    DungeonControls& c = ui();
    // The door is reached standing at the top wall within its reach of the door's centre line
    // (the door watch).
    const double across = c.door.left() + c.door.width() / 2.0 - s.IntX;
    std::string way = steps(s.IntY, "up");
    const std::string side = steps(std::fabs(across) - kDoorReach, across < 0 ? "left" : "right");
    if (!side.empty()) way += (way.empty() ? "" : ", ") + side;
    std::string said = "Level " + text(s.intLevel) + ". ";
    said += way.empty() ? "At the door" : "The door: " + way;
    said += ". Hit points " + text(s.intMyCur) + " of " + text(s.intMyMax) + ". Herbs " +
            text(s.intHerbs) + ". Cash $" + text(s.intCash);
    runtime().speech().announce(*this, said);
}

void DungeonScreen::closeRequested() {
    // The game never reopens the dungeon: closing its window leaves the game, like the quit
    // label.
    runtime().end();
}

void DungeonScreen::keyboardWay(int ch) {
    DungeonControls& c = ui();
    if (ch == kQuitKey) {
        runtime().click(c.Label1);
    } else if (game_.Form4.visible()) {
        runtime().mouseMove(*this);  // the pointer onto the floor
    } else {
        runtime().mouseMove(c.Image10);  // the pointer onto the status icon
    }
}

void DungeonScreen::Label1Click() {
    runtime().end();
}

void DungeonScreen::Image10MouseMove() {
    // Placed from the window's outer corner on every move: with the room at the screen's corner
    // the panel covers the icon, so the pointer is then over the panel.
    StatusPanel& panel = game_.Form4;
    panel.setLeft(left() + kPanelOffsetX);
    panel.setTop(top() + kPanelOffsetY);
    panel.show();
}

void DungeonScreen::mouseMove() {
    game_.Form4.close();
}

// The door watch: a hero standing at the door in the top wall raises the pending boss flag of
// the boss whose digit the door shows. Walking away does not lower it.
void DungeonScreen::Timer5Tick() {
    GameState& s = game_.state;
    DungeonControls& c = ui();
    const Single d = single(std::fabs(c.door.left() + c.door.width() / 2.0 - s.IntX));
    // At the door, the digit it shows calls its boss: the pending boss flag is the boss kind.
    if (d <= kDoorReach && s.IntY <= 0) {
        if (const BossRow* boss = bossAtDoor(c.doorlabel.caption())) s.intPartFighter = boss->boss;
    }
}

// The encounter check after a step: a monster, a boss from the door, a find, or nothing.
void DungeonScreen::Timer6Tick() {
    GameState& s = game_.state;
    Runtime& rt = runtime();

    const Integer reseeds = nearest(rt.rnd() * kReseedSpan + kReseedBase);
    for (intReseed = 1; intReseed <= reseeds; ++intReseed)
        rt.reseed();

    if (const MonsterKind* boss = bossOfFlag(s.intPartFighter)) {
        s.intFighter = boss->numbers[0];
        s.intPartFighter = 0;
    } else {
        s.intFighter = nearest(rt.rnd() * s.intMonFin + kEncounterBase);
    }

    // The notice opens as its text and picture are set (its Load disables the dungeon), then
    // shows.
    auto announce = [this](const char* text, const StoreArt& art) -> NoticeControls& {
        NoticeControls& n = game_.Form2.ui();
        n.Label1.setCaption(text);
        if (Control* store = n.store(art.store)) n.monsterpic.setPicture(store->picture());
        return n;
    };
    if (const MonsterKind* boss = bossOfNumber(s.intFighter)) {
        NoticeControls& n = announce(boss->notice, boss->noticeArt);
        if (boss->widen != 0) n.monsterpic.setWidth(n.monsterpic.width() + boss->widen);
        s.intBossOr = boss->boss;
        game_.Form2.show();
    } else if (const MonsterKind* monster = monsterOfNumber(s.intFighter, s.intLevel)) {
        announce(monster->notice, monster->noticeArt);
        game_.Form2.show();
    } else if (isFindNumber(s.intFighter)) {
        intFindRoll = nearest(rt.rnd() * kFindSpan + kFindBase);
        if (const FindRow* find = findOfRoll(intFindRoll)) {
            s.intCheck1 = 1;
            announce(find->notice.text, find->notice.art);
            game_.Form2.show();
            if (find->cash != 0) s.intCash = nearest(double(s.intCash) + find->cash);
            if (find->herbs != 0) s.intHerbs = nearest(double(s.intHerbs) + find->herbs);
        }
    }

    ui().Timer6.setEnabled(false);
}

// After a continue: a Hydra flag left from before the death is dropped, once.
void DungeonScreen::Timer7Tick() {
    GameState& s = game_.state;
    if (s.intPartFighter == 1) s.intPartFighter = 0;
    ui().Timer7.setEnabled(false);
}

}  // namespace vandrosk
