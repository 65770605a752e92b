#include "outfit/game_over_screen.h"

#include "shell/game.h"

namespace vandrosk {

using namespace ui;

namespace {

ScreenDesign windowDesign() {
    ScreenDesign d;
    d.caption = "Game Over";
    d.left = 1875;
    d.top = 2580;
    d.width = 7290;
    d.height = 3195;
    d.border = Border::FixedSingle;
    d.minButton = false;
    d.maxButton = false;
    d.back = kWhite;
    d.icon = "icon";
    return d;
}

}  // namespace

GameOverControls::GameOverControls(Screen& s)
    : Label1(s, Kind::Label, "Label1",
             {.left = 1320,
              .top = 240,
              .width = 4575,
              .height = 495,
              .caption = "Game Over...",
              .font = {18, false},
              .align = Align::Center}),
      // The game's emblem, the picture the title screen shows.
      Image1(s, Kind::Image, "Image1",
             {.left = 3000,
              .top = 840,
              .width = 1215,
              .height = 1455,
              .picture = {"emblem", 265, 297},
              .stretch = true}),
      Command1(s, Kind::Button, "Command1",
               {.left = 480,
                .top = 1320,
                .width = 1935,
                .height = 735,
                .font = {9.75, false},
                .isDefault = true}),
      Command2(s, Kind::Button, "Command2",
               {.left = 4920,
                .top = 1320,
                .width = 1815,
                .height = 735,
                .caption = "Quit Game",
                .font = {12, false},
                .isCancel = true}),
      Label2(s, Kind::Label, "Label2",
             {.left = 3360,
              .top = 2640,
              .width = 495,
              .height = 375,
              .caption = "10",
              .font = {13.5, false},
              .align = Align::Center}),
      Timer1(s, Kind::Timer, "Timer1", {.interval = 1}),
      Timer2(s, Kind::Timer, "Timer2", {.interval = 1000}) {}

GameOverScreen::GameOverScreen(Game& game)
    : Form(game.runtime, "Form8", windowDesign()), game_(game) {
    // What a screen reader says of the controls beyond their captions; the countdown is live.
    setAccessibleDesign({
        {.control = "Image1", .name = "The game's emblem"},
        {.control = "Label2", .name = "Seconds left: %", .live = true},
    });
    // Its caption is the version alone, as the dungeon's is.
    setAccessibleWindowName("Game over");
}

void GameOverScreen::wire(GameOverControls& c) {
    c.Timer1.onTick = [this] { Timer1Tick(); };
    c.Timer2.onTick = [this] { Timer2Tick(); };
    c.Command1.onClick = [this] { Command1Click(); };
    c.Command2.onClick = [this] { Command2Click(); };
}

// Every death opens the screen afresh (Continue closes it): the countdown starts at 10.
void GameOverScreen::load() {
    setCaption(versionTitle(game_.state));
    runtime().speech().announce(
        *this, "Game over. Continue (" + text(game_.state.intContinues) + " Left)", true);
}

void GameOverScreen::Timer1Tick() {
    GameOverControls& c = ui();
    const Integer left = game_.state.intContinues;
    c.Command1.setCaption("Continue (" + text(left) + " Left)");
    if (left <= 0) c.Command1.setEnabled(false);
}

// The countdown lives in Label2's caption: one less each second, and the end below 0, eleven
// seconds after the screen opened.
void GameOverScreen::Timer2Tick() {
    Control& shown = ui().Label2;
    const Integer now = nearest(shownNumber(shown.caption()) - 1);
    shown.setCaption(text(now));
    if (now < 0) runtime().end();
}

// Continue: the hero back at the dungeon's start point, on the same level, with everything
// carried. The hit points are already full: the fight restored them before this screen opened.
void GameOverScreen::Command1Click() {
    GameState& s = game_.state;
    // No continue left: nothing at all happens, whatever the button's state. Timer1 disables the
    // button only on its first tick, a millisecond after the screen opened, so Enter or a click
    // can come first; the count never goes below 0, which would grant a fourth continue.
    if (s.intContinues <= 0) return;
    DungeonScreen& dungeon = game_.Form1;
    game_.Form3.close();  // hidden, not closed, when the hero died
    s.intContinues = nearest(s.intContinues - 1.0);
    close();  // the handler goes on to its end
    s.intFighter = 0;
    s.intPartFighter = 0;
    dungeon.backToStart();
    dungeon.show();
    // Values of the fight screen, which closing it does not reset.
    s.intPara = 0;
    s.intBoss = 0;
    // Drops a Hydra flag raised before the death, once the dungeon runs again.
    dungeon.ui().Timer7.setEnabled(true);
    dungeon.setEnabled(true);
}

void GameOverScreen::Command2Click() {
    runtime().end();
}

// The frame's close button quits the game, as Quit Game does: closing only this window would
// leave the dungeon and the fight screen hidden, a game running with no window to see.
void GameOverScreen::closeRequested() {
    Command2Click();
}

}  // namespace vandrosk
