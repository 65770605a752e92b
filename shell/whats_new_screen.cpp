/*
 * Sets up the what's-new screen, Form9: a fixed-size dialog with a heading, an emblem and two
 * notes on the release. The constructor applies the window design and marks the three texts as
 * live for screen readers. load titles the window from the shared game state and borrows the
 * emblem from the title screen, and a single key closes the dialog.
 */
#include "shell/whats_new_screen.h"

#include "shell/game.h"
#include "shell/keyboard_ways.h"

namespace vandrosk {

using namespace ui;

namespace {

// Fixed single border with neither minimize nor maximize button and no menu bar, so the dialog
// keeps its size.
ScreenDesign windowDesign() {
    ScreenDesign d;
    d.caption = "What's New";
    d.left = 3420;
    d.top = 2865;
    d.width = 4725;
    d.height = 3540;
    d.border = Border::FixedSingle;
    d.minButton = false;
    d.maxButton = false;
    d.icon = "icon";
    return d;
}

}  // namespace

// Image1 has no picture in its design; load copies one in from the title screen.
WhatsNewControls::WhatsNewControls(Screen& s)
    : Label1(s, Kind::Label, "Label1",
             {.left = 480,
              .top = 240,
              .width = 3495,
              .height = 495,
              .caption = "What's New on v1.3",
              .font = {13.5, false},
              .align = Align::Center}),
      Image1(s, Kind::Image, "Image1",
             {.left = 1800, .top = 840, .width = 1095, .height = 1095, .stretch = true}),
      Label2(s, Kind::Label, "Label2",
             {.left = 480,
              .top = 2160,
              .width = 3735,
              .height = 495,
              .caption = "--Now level 2 is completely finished (Boss and all monsters are ready "
                         "to fight)",
              .font = {9.75, false},
              .align = Align::Center}),
      Label3(s, Kind::Label, "Label3",
             {.left = 360,
              .top = 2760,
              .width = 4215,
              .height = 615,
              .caption = " --Many minor bugs on the game are fixed (Negative Kingas, Dead Monster "
                         "Popups, etc).",
              .font = {9.75, false},
              .align = Align::Center}) {}

WhatsNewScreen::WhatsNewScreen(Game& game)
    : Form(game.runtime, "Form9", windowDesign()), game_(game) {
    // What a screen reader says of the controls beyond their captions.
    // The three texts are live: they are said when the screen opens.
    setAccessibleDesign({{.control = "Image1", .name = "The game's emblem"},
                         {.control = "Label1", .live = true},
                         {.control = "Label2", .live = true},
                         {.control = "Label3", .live = true}});
}

void WhatsNewScreen::keyPress(int ch) {
    // Other keys are ignored; closing is handed to the runtime rather than done here with close().
    if (ch == kCloseWhatsNewKey) runtime().closeRequested(*this);
}

void WhatsNewScreen::load() {
    setCaption(versionTitle(game_.state) + " - What's new");
    // Reads the picture of Form5's Image1 each time this screen loads, so the emblem follows
    // whatever the title screen shows.
    ui().Image1.setPicture(game_.Form5.ui().Image1.picture());
}

}  // namespace vandrosk
