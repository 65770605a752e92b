// The fight screen's layout and its set-up: the hero's weapon and the monster of the encounter.
#include "combat/fight_tables.h"
#include "shell/game.h"
#include "ui/stores.h"

namespace vandrosk {

using namespace ui;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kNavy{0, 0, 128};
constexpr Color kOlive{128, 128, 0};

ScreenDesign windowDesign() {
    ScreenDesign d;
    d.caption = "Fighting Screen";
    d.left = 2250;
    d.top = 2820;
    d.width = 6855;
    d.height = 4245;
    d.border = Border::None;
    d.closeButton = false;
    d.minButton = false;
    d.maxButton = false;
    d.showInTaskbar = false;
    return d;
}

Props button(Single left, Single top, Single width, Single height, const char* caption,
             bool visible = true) {
    return {.left = left,
            .top = top,
            .width = width,
            .height = height,
            .caption = caption,
            .visible = visible};
}

// A hit-point label: centred, bold, black on white.
Props hitPoints(Single left) {
    return {.left = left,
            .top = 2640,
            .width = 1215,
            .height = 375,
            .font = {13.5, true},
            .align = Align::Center};
}

// A picture of the hero, natural size, placed by its top-left corner.
Props hero(Single left, Single top, bool visible) {
    return {.left = left, .top = top, .visible = visible};
}

Props line(Single x1, Single y1, Single x2, Single y2, Color color = kBlack, int width = 1,
           bool visible = true) {
    return {.visible = visible,
            .fore = color,
            .x1 = x1,
            .y1 = y1,
            .x2 = x2,
            .y2 = y2,
            .lineWidth = width};
}

Props stored(const char* asset = nullptr, int width = 0, int height = 0) {
    return {.visible = false, .picture = {asset, width, height}};
}

Props timer(int interval, bool running = false) {
    return {.enabled = running, .interval = interval};
}

}  // namespace

FightControls::FightControls(Screen& s)
    : you{{
          {s, Kind::Image, "you", hero(960, 1080, true), 0},
          {s, Kind::Image, "you", hero(840, 1080, false), 1},
          {s, Kind::Image, "you", hero(960, 960, false), 2},
          {s, Kind::Image, "you", hero(960, 960, false), 3},
          {s, Kind::Image, "you", hero(840, 1080, false), 4},
      }},
      enemypic(s, Kind::Image, "enemypic", {.left = 4440, .top = 720}),
      attack(s, Kind::Button, "attack", button(240, 3720, 975, 375, "Attack")),
      Command2(s, Kind::Button, "Command2", button(1440, 3720, 975, 375, "Defend")),
      item(s, Kind::Button, "item", button(2640, 3720, 1215, 375, "Item")),
      skip(s, Kind::Button, "skip", button(4080, 3720, 1095, 375, "Skip Turn")),
      message(s, Kind::Label, "message",
              {.left = 120,
               .top = 120,
               .width = 6495,
               .height = 615,
               .font = {12, true},
               .align = Align::Right}),
      Label3(s, Kind::Label, "Label3", hitPoints(600)),
      Label2(s, Kind::Label, "Label2", hitPoints(4680)),
      Line1{{
          {s, Kind::Line, "Line1", line(6840, 4200, 6840, 0), 0},
          {s, Kind::Line, "Line1", line(0, 4200, 6840, 4200), 1},
          {s, Kind::Line, "Line1", line(0, 4200, 0, -120), 2},
          {s, Kind::Line, "Line1", line(0, 0, 6840, 0), 3},
      }},
      herbbut(s, Kind::Button, "herbbut", button(2760, 3000, 975, 375, "", false)),
      kingabut(s, Kind::Button, "kingabut", button(2760, 3360, 975, 375, "", false)),
      Command1(s, Kind::Button, "Command1", button(5640, 3720, 1215, 495, "Close Window", false)),
      casher(s, Kind::Label, "casher",
             {.left = 1560,
              .top = 3120,
              .width = 4935,
              .height = 375,
              .visible = false,
              .fore = kRed,
              .font = {9.75, true},
              .align = Align::Right}),
      Line2(s, Kind::Line, "Line2", line(2160, 1920, 4080, 1920, kNavy, 3, false)),
      Line3(s, Kind::Line, "Line3", line(2160, 1920, 4080, 1920, kOlive, 3, false)),
      exit(s, Kind::Button, "exit",
           {.left = 7080, .top = 3600, .width = 135, .height = 195, .isCancel = true}),
      standing(s, Kind::Store, "standing", stored()),
      youhurt(s, Kind::Store, "youhurt", stored()),
      monsters(pictureStores<kMonsterFightStores.count>(s, kMonsterFightStores.stores)),
      Timer1(s, Kind::Timer, "Timer1", timer(200)),
      Timer2(s, Kind::Timer, "Timer2", timer(1)),
      Timer3(s, Kind::Timer, "Timer3", timer(1)),
      Timer4(s, Kind::Timer, "Timer4", timer(180)),
      Timer5(s, Kind::Timer, "Timer5", timer(220)),
      Timer6(s, Kind::Timer, "Timer6", timer(700)),
      Timer7(s, Kind::Timer, "Timer7", timer(1, true)) {
    // Item brings up the herb and kinga buttons just above it: Tab takes them right after Item,
    // as they are drawn, and not after Skip Turn, where their place in the design would put them.
    s.setTabOrder({&attack, &Command2, &item, &herbbut, &kingabut, &skip});
}

Control* FightControls::store(std::string_view name) {
    return storeNamed(monsters, name);
}

FightScreen::FightScreen(Game& game)
    : Form(game.runtime, "Form3", windowDesign()), game_(game), s_(game.state), f_(game.fight) {
    // What a screen reader says of the controls beyond their captions: the monster by name, the
    // hit points by whose they are; the message line, both hit points and the reward are live.
    // The hidden Esc button lies outside the window and is not there.
    auto monster = [this] {
        const MonsterKind* row = currentMonster();
        std::string name = row ? row->name : "The monster";
        if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = char(name[0] - 'a' + 'A');
        return name;
    };
    setAccessibleDesign({
        {.control = "you", .name = "The hero"},
        {.control = "enemypic", .compute = [monster](const Control&) { return monster(); }},
        {.control = "message", .live = true},
        {.control = "Label3", .name = "Your hit points %", .live = true},
        {.control = "Label2",
         .live = true,
         .compute =
             [monster](const Control& c) { return monster() + "'s hit points " + c.caption(); }},
        {.control = "casher", .live = true},
        {.control = "exit", .role = Role::Hidden},
    });
}

void FightScreen::wire(FightControls& c) {
    c.attack.onClick = [this] { attackClick(); };
    c.Command2.onClick = [this] { Command2Click(); };
    c.item.onClick = [this] { itemClick(); };
    c.herbbut.onClick = [this] { herbbutClick(); };
    c.kingabut.onClick = [this] { kingabutClick(); };
    c.skip.onClick = [this] { skipClick(); };
    c.exit.onClick = [this] { exitClick(); };
    c.Command1.onClick = [this] { Command1Click(); };
    c.Timer1.onTick = [this] { Timer1Tick(); };
    c.Timer2.onTick = [this] { Timer2Tick(); };
    c.Timer3.onTick = [this] { Timer3Tick(); };
    c.Timer4.onTick = [this] { Timer4Tick(); };
    c.Timer5.onTick = [this] { Timer5Tick(); };
    c.Timer6.onTick = [this] { Timer6Tick(); };
    c.Timer7.onTick = [this] { Timer7Tick(); };
}

const MonsterKind* FightScreen::currentMonster() const {
    return monsterOf(s_.intFighter, s_.intLevel);
}

void FightScreen::idleIfBoss() {
    if (idles(s_.intBoss)) ui().Timer6.setEnabled(true);
}

// The set-up, as the fight screen opens.
void FightScreen::load() {
    FightControls& c = *peek();

    // The fight monitor; its first tick comes after the set-up.
    c.Timer3.setInterval(1);
    c.Timer3.setEnabled(true);

    // The weapon in hand: its frames, stance, hurt picture and factors.
    if (const Weapon* weapon = weaponOf(s_.intSwords)) {
        FrameSet& frames = game_.Form7.ui().framesOf(*weapon);
        for (f_.intCount = 0; f_.intCount <= 4; ++f_.intCount)
            c.you[f_.intCount].setPicture(frames[f_.intCount].picture());
        c.standing.setPicture(frames[0].picture());
        c.youhurt.setPicture(frames[5].picture());
        f_.intWeaponAtt = weapon->att;
        f_.intWeaponStr = weapon->str;
    }
    c.you[0].setPicture(c.standing.picture());

    // The monster of the encounter.
    if (s_.intFighter == 0) return;
    if (!isMonsterNumber(s_.intFighter)) {
        // No monster answers to this number: there is nothing to fight.
        close();
        return;
    }
    const MonsterKind* row = currentMonster();
    if (!row) return;
    const MonsterLevel& strength = *levelOf(*row, s_.intLevel);
    c.enemypic.setPicture(c.store(row->picture)->picture());
    // The bosses' hit points are fixed; the others are rolled.
    f_.intMonMax = strength.span > 0 ? nearest(game_.runtime.rnd() * strength.span + strength.base)
                                     : nearest(strength.base);
    f_.intMonCur = f_.intMonMax;
    f_.intMonDef = strength.def;
    f_.intMonStr = strength.str;
    f_.intMonAtt = strength.att;
    if (const BossRow* boss = bossOf(row->boss)) {
        if (boss->raise != 0) c.enemypic.setTop(c.enemypic.top() - boss->raise);
        if (boss->ownsIntBoss) s_.intBoss = row->boss;
    }
}

// The single repaint once the window is up.
void FightScreen::Timer7Tick() {
    repaint();
    ui().Timer7.setEnabled(false);
}

}  // namespace vandrosk
