/*
 * Sets up the title screen, Form5, with a heading, emblem and credit images, and a File and Help
 * menu bar. The constructor applies the window design and the accessible names. wire hooks the
 * four leaf menu items to their handlers, and load stores the version in the shared game state
 * before titling the window from it.
 */
#include "shell/title_screen.h"

#include "shell/game.h"
#include "shell/version.h"

namespace vandrosk {

using namespace ui;

namespace {

constexpr Color kNavy{0, 0, 128};

// Sizable border with the maximize button off; the menu bar is on so the File and Help items have
// somewhere to show.
ScreenDesign windowDesign() {
    ScreenDesign d;
    d.caption = "Vandrosk";
    d.left = 1470;
    d.top = 1200;
    d.width = 7695;
    d.height = 6540;
    d.border = Border::Sizable;
    d.maxButton = false;
    d.icon = "icon";
    d.menuBar = true;
    return d;
}

}  // namespace

// Sub-items name their parent by its control name in .menu, so renaming mnuFile or mnuHelp
// detaches them; Image1's picture is also read by the what's-new screen.
TitleControls::TitleControls(Screen& s)
    : Label1(s, Kind::Label, "Label1",
             {.left = 1560,
              .top = 120,
              .width = 4095,
              .height = 735,
              .caption = "Vandrosk",
              .fore = kNavy,
              .font = {24, true},
              .align = Align::Center}),
      Image1(s, Kind::Image, "Image1",
             {.left = 1680,
              .top = 1080,
              .width = 3975,
              .height = 4455,
              .picture = {"emblem", 265, 297},
              .stretch = true}),
      Image2(s, Kind::Image, "Image2",
             {.left = 2760, .top = 5640, .picture = {"credit", 120, 50}, .stretch = false}),
      mnuFile(s, Kind::Menu, "mnuFile", {.caption = "File"}),
      mnuNew(s, Kind::Menu, "mnuNew", {.caption = "&New Game", .menu = "mnuFile"}),
      mnuExit(s, Kind::Menu, "mnuExit", {.caption = "&Exit", .menu = "mnuFile"}),
      mnuHelp(s, Kind::Menu, "mnuHelp", {.caption = "Help"}),
      mnuwNew(s, Kind::Menu, "mnuwNew", {.caption = "&What's New in v1.3?", .menu = "mnuHelp"}),
      mnuAbout(s, Kind::Menu, "mnuAbout", {.caption = "&About Author", .menu = "mnuHelp"}) {}

TitleScreen::TitleScreen(Game& game) : Form(game.runtime, "Form5", windowDesign()), game_(game) {
    // What a screen reader says of the controls beyond their captions.
    setAccessibleDesign({
        {.control = "Image1", .name = "The game's emblem"},
        {.control = "Image2", .name = "Credits"},
    });
}

// mnuFile and mnuHelp only open their menus and get no handler; each lambda calls back into this
// form through this.
void TitleScreen::wire(TitleControls& c) {
    c.mnuNew.onClick = [this] { mnuNewClick(); };
    c.mnuExit.onClick = [this] { mnuExitClick(); };
    c.mnuwNew.onClick = [this] { mnuwNewClick(); };
    c.mnuAbout.onClick = [this] { mnuAboutClick(); };
}

void TitleScreen::load() {
    // Stored before versionTitle is given the state, which the what's-new screen also passes to
    // versionTitle for its caption.
    game_.state.intVersion = kVersion;
    setCaption(versionTitle(game_.state));
}

void TitleScreen::mnuNewClick() {
    // This screen closes before Form6 is shown, whereas What's New shows Form9 over it.
    close();
    game_.Form6.show();
}

void TitleScreen::mnuExitClick() {
    runtime().end();
}

void TitleScreen::mnuwNewClick() {
    game_.Form9.show();
}

void TitleScreen::mnuAboutClick() {
    runtime().messageBox("Coming soon...", "", Buttons::Ok);
}

}  // namespace vandrosk
