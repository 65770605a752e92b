// The keyboard focus of the runtime: which control has it, the keys that move it, and the rules
// of input that Space obeys as a click does.
#include <gtest/gtest.h>

#include "tests/support/test_form.h"
#include "ui/accessible.h"

namespace {

using testing_support::ProbeScreen;
using testing_support::Rig;

TEST(Focus, KeysThatMoveOrPressTheFocusAreRefusedWhereAClickIs) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    int presses = 0;
    bool duringBox = true;
    s.onButton = [&] {
        ++presses;
        if (presses == 1) rig.runtime.messageBox("text", "", ui::Buttons::Ok);
    };
    s.onFast = [&] {
        if (!rig.runtime.boxOpen()) return;
        for (int key : {ui::kTab, ui::kShiftTab, ui::kSpace, ui::kRight, ui::kEnter})
            duringBox = duringBox && rig.runtime.keyPress(s, key);
    };
    auto& c = s.ui();  // open but hidden: no key is taken
    EXPECT_EQ(rig.runtime.focus(s), &c.button);
    EXPECT_FALSE(rig.runtime.keyPress(s, ui::kSpace));
    s.show();
    s.setEnabled(false);
    EXPECT_FALSE(rig.runtime.keyPress(s, ui::kTab));
    EXPECT_FALSE(rig.runtime.keyPress(s, ui::kSpace));
    EXPECT_EQ(presses, 0);
    s.setEnabled(true);
    c.fast.setEnabled(true);
    rig.host.answer(ui::Answer::Ok, 5);
    EXPECT_TRUE(rig.runtime.keyPress(s, ui::kSpace));  // the button opens a box
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(duringBox);
    EXPECT_EQ(rig.runtime.focus(s), &c.button);
}

TEST(Focus, OnlyReachableButtonsAndOptionsTakeItAndTheFocusComesBack) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    s.show();
    auto& c = s.ui();
    // The cancel button lies outside the window: never a stop. The options are one stop.
    EXPECT_EQ(rig.runtime.focus(s), &c.button);
    rig.runtime.keyPress(s, ui::kTab);
    EXPECT_EQ(rig.runtime.focus(s), &c.option0);
    rig.runtime.keyPress(s, ui::kTab);
    EXPECT_EQ(rig.runtime.focus(s), &c.button);
    rig.runtime.keyPress(s, ui::kShiftTab);
    EXPECT_EQ(rig.runtime.focus(s), &c.option0);
    // Disabled, the focused control lends the focus to the next one, and takes it back.
    c.option0.setEnabled(false);
    EXPECT_EQ(rig.runtime.focus(s), &c.option1);
    c.option0.setEnabled(true);
    EXPECT_EQ(rig.runtime.focus(s), &c.option0);
    c.option0.setEnabled(false);
    c.option1.setVisible(false);
    EXPECT_EQ(rig.runtime.focus(s), &c.button);
    c.button.setEnabled(false);
    EXPECT_EQ(rig.runtime.focus(s), nullptr);
    // Without a control to focus, Space is the screen's own key.
    int keys = 0;
    s.onKey = [&](int ch) { keys += ch == ui::kSpace; };
    rig.runtime.keyPress(s, ui::kSpace);
    EXPECT_EQ(keys, 1);
    // The cancel button moved into the window joins the order.
    c.outside.setLeft(2000);
    EXPECT_EQ(rig.runtime.focus(s), &c.outside);
    // Closing forgets the focus: the next opening starts on the first stop.
    s.close();
    EXPECT_EQ(rig.runtime.focus(s), nullptr);
    s.show();
    EXPECT_EQ(rig.runtime.focus(s), &s.ui().button);
}

TEST(Focus, ArrowsMoveAmongTheOptionsWithoutChoosingAndSpaceChooses) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    int chosen = 0;
    s.onOption = [&] { ++chosen; };
    s.show();
    auto& c = s.ui();
    rig.runtime.keyPress(s, ui::kTab);
    rig.runtime.keyPress(s, ui::kRight);
    EXPECT_EQ(rig.runtime.focus(s), &c.option1);
    EXPECT_FALSE(c.option1.value());
    rig.runtime.keyPress(s, ui::kDown);  // round the group
    EXPECT_EQ(rig.runtime.focus(s), &c.option0);
    rig.runtime.keyPress(s, ui::kUp);
    EXPECT_EQ(chosen, 0);
    rig.runtime.keyPress(s, ui::kSpace);
    EXPECT_TRUE(c.option1.value());
    EXPECT_EQ(chosen, 1);
    rig.runtime.keyPress(s, ui::kLeft);
    rig.runtime.keyPress(s, ui::kSpace);
    EXPECT_TRUE(c.option0.value());
    EXPECT_EQ(chosen, 2);
    // Tab leaves the group; coming back lands on the chosen option.
    rig.runtime.keyPress(s, ui::kRight);
    rig.runtime.keyPress(s, ui::kTab);
    rig.runtime.keyPress(s, ui::kShiftTab);
    EXPECT_EQ(rig.runtime.focus(s), &c.option0);
}

TEST(Focus, TheGamesOwnEnterAndEscComeFirst) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    int button = 0, outside = 0;
    s.onButton = [&] { ++button; };
    s.onOutside = [&] { ++outside; };
    s.show();
    rig.runtime.keyPress(s, ui::kTab);  // the options have the focus
    rig.runtime.keyPress(s, ui::kEnter);
    rig.runtime.keyPress(s, ui::kEscape);
    EXPECT_EQ(button, 1);
    EXPECT_EQ(outside, 1);
    // A disabled default button keeps Enter: the focused control does not take it over.
    s.ui().button.setEnabled(false);
    rig.runtime.keyPress(s, ui::kEnter);
    EXPECT_EQ(button, 1);
}

TEST(Keys, NamesReadBackToTheirCodes) {
    for (const char* name : {"Enter", "Esc", "Tab", "Shift+Tab", "Space", "Left", "Right", "Up",
                             "Down", "F1", "F9", "F10", "F12", "Ctrl+Q", "w", "~", "!"})
        EXPECT_EQ(ui::keyName(ui::keyCode(name)), name) << name;
    for (const char* name : {"", "F0", "F13", "F01", "f1", "ww", "Ctrl+W", "ctrl+q", " "})
        EXPECT_EQ(ui::keyCode(name), 0) << name;
    EXPECT_EQ(ui::keyName(7), "");
    EXPECT_EQ(ui::keyName(0xe9), "");
}

// The hosts' names of keys come from one table: the desktop toolkit's and the browser's names
// give the codes the driver's names give.
TEST(Keys, EachHostsNamesGiveTheSameCodes) {
    struct Case {
        const char* host;
        bool browser, shift;
        const char* driverName;
    };
    for (const Case& c :
         {Case{"Return", false, false, "Enter"}, Case{"Enter", false, false, "Enter"},
          Case{"Enter", true, false, "Enter"}, Case{"Esc", false, false, "Esc"},
          Case{"Escape", true, false, "Esc"}, Case{"Tab", true, false, "Tab"},
          Case{"Tab", true, true, "Shift+Tab"}, Case{"Tab", false, true, "Shift+Tab"},
          Case{"Backtab", false, true, "Shift+Tab"}, Case{" ", true, false, "Space"},
          Case{"Space", false, false, "Space"}, Case{"ArrowLeft", true, true, "Left"},
          Case{"Down", false, false, "Down"}, Case{"F2", true, false, "F2"},
          Case{"F10", false, false, "F10"}, Case{"F12", true, true, "F12"}})
        EXPECT_EQ(ui::hostKeyCode(c.host, c.browser, c.shift), ui::keyCode(c.driverName)) << c.host;
    EXPECT_EQ(ui::hostKeyCode("Backspace", true, false), 8);
    for (const char* none : {"", "a", "KeyA", "Escape ", "Backtab"})
        EXPECT_EQ(ui::hostKeyCode(none, true, false), 0) << none;
    EXPECT_EQ(ui::hostKeyCode("Escape", false, false), 0);  // the browser's name, not Qt's
    EXPECT_EQ(ui::kMenuBarKey, ui::keyCode("F10"));
}

TEST(Keys, ACaptionMarksItsAccessKeyWithAnAmpersand) {
    EXPECT_EQ(ui::accessKeyOf("&Start Game"), U's');
    EXPECT_EQ(ui::accessKeyOf("Q&uit"), U'u');
    EXPECT_EQ(ui::accessKeyOf("Fish && &Chips"), U'c');
    for (const char* none : {"", "File", "A&&B", "&", "ends&"})
        EXPECT_EQ(ui::accessKeyOf(none), 0U) << none;
}

// Alt and a letter press the control whose caption marks it, under the rules of a click.
TEST(Keys, AnAccessKeyClicksItsControlWhereTheMouseCould) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    int button = 0, option = 0, outside = 0;
    s.onButton = [&] { ++button; };
    s.onOption = [&] { ++option; };
    s.onOutside = [&] { ++outside; };
    auto& c = s.ui();
    c.outside.setCaption("&Out");
    c.option1.setCaption("&Second");
    EXPECT_FALSE(rig.runtime.accessKey(s, U'g'));  // open but hidden
    s.show();
    EXPECT_TRUE(rig.runtime.accessKey(s, U'G'));
    EXPECT_EQ(button, 1);
    EXPECT_FALSE(rig.runtime.accessKey(s, U'o'));  // the button lies outside the window
    EXPECT_EQ(outside, 0);
    EXPECT_FALSE(rig.runtime.accessKey(s, U'x'));
    EXPECT_TRUE(rig.runtime.accessKey(s, U's'));
    EXPECT_EQ(option, 1);
    EXPECT_TRUE(c.option1.value());
    EXPECT_EQ(rig.runtime.focus(s), &c.option1);
    // A disabled control lends its letter to the next one that marks it.
    c.option0.setCaption("&Gold");
    c.button.setEnabled(false);
    EXPECT_TRUE(rig.runtime.accessKey(s, U'g'));
    EXPECT_EQ(button, 1);
    EXPECT_TRUE(c.option0.value());
    s.setEnabled(false);
    EXPECT_FALSE(rig.runtime.accessKey(s, U's'));
    EXPECT_FALSE(c.option1.value());
}

TEST(Accessible, NamesRolesAndWhatIsNotShown) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    s.setAccessibleDesign({
        {.control = "label", .name = "Value: % ({button})", .live = true},
        {.control = "image", .name = "A picture"},
        {.control = "opt", .index = 1, .role = ui::Role::Hidden},
    });
    s.show();
    auto& c = s.ui();
    const ui::Accessible label = ui::accessible(c.label);
    EXPECT_EQ(label.role, ui::Role::Text);
    EXPECT_EQ(label.name, "Value: design (Go)");
    EXPECT_TRUE(label.live);
    EXPECT_TRUE(label.exposed);
    EXPECT_EQ(ui::accessible(c.button).name, "Go");
    EXPECT_EQ(ui::accessible(c.button).role, ui::Role::Button);
    EXPECT_EQ(ui::accessible(c.option0).role, ui::Role::Radio);
    EXPECT_FALSE(ui::accessible(c.option1).exposed);
    EXPECT_EQ(ui::accessible(c.image).name, "A picture");
    EXPECT_FALSE(ui::accessible(c.outside).exposed);  // outside the window
    EXPECT_FALSE(ui::accessible(c.fast).exposed);
    c.label.setVisible(false);
    EXPECT_FALSE(ui::accessible(c.label).exposed);
    EXPECT_EQ(ui::withoutAccessKey("&Fish && &Chips"), "Fish & Chips");
}

}  // namespace
